#pragma once

#include <optional>

#include "bracing/columns/building_column.hpp"
#include "frame/model/calc_options.hpp"
#include "frame/results/columns/column_section.hpp"

// The steel of a rectangular column, designed for one moment at a time.

namespace tirn::bracing {

/// One end of a storey.
struct ColumnEndDesign {
    Numbered<BiaxialForces> rows;  // in the column's axes
    ColumnDesign for_mx;           // on the width x' and the depth y'; its steel is Afx'
    ColumnDesign for_my;           // on the width y' and the depth x'; its steel is Afy'
};

struct StoreyDesign {
    ColumnEndDesign head;
    ColumnEndDesign foot;

    /// The larger of the two ends, for each pair of faces, rounded up to the hundredths of a cmq
    /// that the column file keeps.
    StoreySteel steel() const;
};

/// Nothing for a section that cannot be designed.
std::optional<StoreyDesign> design_storey(const BuildingColumn& column, int order,
                                          const BendingParams& params);

/// The least total steel that the regulations ask of a storey [cmq].
double minimum_storey_steel(const ColumnStorey& storey, const BendingParams& params);

}  // namespace tirn::bracing
