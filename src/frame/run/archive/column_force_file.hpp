#pragma once

#include <string_view>
#include <vector>

#include "frame/model/section_library.hpp"
#include "platform/files.hpp"
#include "shared/numbered.hpp"

// `TIRNnnnn.PIL` in the data folder: the column forces of one frame, storey by storey, for their
// assembly across the frames of a building.

namespace tirn {

inline constexpr const char* column_force_extension = ".PIL";

/// At one end of a column segment.
struct ColumnEndForces {
    double moment = 0;  // kgm, on the column, counter-clockwise in the plane of the frame
    double axial = 0;   // kg, compression positive at either end

    friend ColumnEndForces operator+(ColumnEndForces left, ColumnEndForces right) {
        return {left.moment + right.moment, left.axial + right.axial};
    }
    friend ColumnEndForces operator-(ColumnEndForces left, ColumnEndForces right) {
        return {left.moment - right.moment, left.axial - right.axial};
    }
    friend bool operator==(ColumnEndForces, ColumnEndForces) = default;
};

/// The stretch of a column line from one floor to the next.
struct ColumnSegment {
    int column = 0;
    int order = 0;                     // the floor at its top
    SectionShape section;              // at its base; all 0 for a generic profile
    Numbered<ColumnEndForces> bottom;  // by base load condition
    Numbered<ColumnEndForces> top;

    friend bool operator==(const ColumnSegment&, const ColumnSegment&) = default;
};

struct ArchivedColumn {
    int column = 0;
    int highest_order = 0;

    friend bool operator==(ArchivedColumn, ArchivedColumn) = default;
};

struct FrameColumnForces {
    double frame_sin = 0;  // of the frame's line in plan; both 0 when it has none
    double frame_cos = 0;
    int load_condition_count = 1;
    std::vector<ArchivedColumn> columns;  // in the order in which the elements name them
    std::vector<ColumnSegment> segments;

    friend bool operator==(const FrameColumnForces&, const FrameColumnForces&) = default;
};

/// Columns come back distinct and within 1..999, and every segment on a listed column, with an
/// order from 1 to that column's highest; or this throws.
FrameColumnForces read_column_force_file(const Files& files, std::string_view path);
void write_column_force_file(const Files& files, std::string_view path,
                             const FrameColumnForces& forces);

}  // namespace tirn
