#pragma once

#include <algorithm>
#include <tuple>

#include "frame/model/frame_matrices.hpp"
#include "shared/numbered.hpp"

// The end forces of the elements of a frame, as a run computes them, stores them in TIRN.MA2 and
// hands them on.

namespace tirn {

/// What acts on an element at its ends; moments are counter-clockwise. A member's are in its own
/// axes: axial from i to j, shear turned 90 degrees counter-clockwise from that. A panel's shear
/// is along x, its axial force along y, and its end i the lower level. So compression is positive
/// at i and negative at j.
struct EndForces {
    double moment_i = 0;  // kgm
    double shear_i = 0;   // kg
    double axial_i = 0;   // kg
    double moment_j = 0;
    double shear_j = 0;
    double axial_j = 0;

    friend bool operator==(const EndForces&, const EndForces&) = default;
};

/// With the movements of the ends, which the deflection and the forces along a Winkler member
/// depend on.
struct MemberEndForces : EndForces {
    double transverse_disp_i = 0;  // cm
    double rotation_i = 0;         // rad
    double transverse_disp_j = 0;
    double rotation_j = 0;

    friend bool operator==(const MemberEndForces&, const MemberEndForces&) = default;
};

struct MemberResultRecord {
    MemberHeader header;
    Numbered<MemberEndForces> conditions;  // base conditions; the file does not keep `shear_j`
    // kgm: the least and the greatest of 0 and, in every row, the moments at the zeros of the
    // shear inside the span, or at mid-span where it has none
    double span_peak_min = 0;
    double span_peak_max = 0;

    auto fields() { return std::tie(header, conditions, span_peak_min, span_peak_max); }
};

struct PanelResultRecord {
    PanelHeader header;
    Numbered<EndForces> conditions;

    auto fields() { return std::tie(header, conditions); }
};

struct ElementResults {
    Numbered<MemberResultRecord> members;
    Numbered<PanelResultRecord> panels;

    /// Whether these are the results of a frame of so many members and panels, solved for so many
    /// base load conditions.
    bool are_of(int member_count, int panel_count, int condition_count) const {
        const auto has_conditions = [&](const auto& record) {
            return record.conditions.size() == condition_count;
        };
        return members.size() == member_count && panels.size() == panel_count &&
               std::ranges::all_of(members, has_conditions) &&
               std::ranges::all_of(panels, has_conditions);
    }

    auto fields() { return std::tie(members, panels); }
};

}  // namespace tirn
