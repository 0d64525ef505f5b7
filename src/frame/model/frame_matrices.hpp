#pragma once

#include <tuple>

#include "shared/numbered.hpp"

// The matrices of the elements of a frame, as a run computes them, stores them in TIRN.MA1 and
// hands them on. Elements are computed in kg and cm; moments and rotations are counter-clockwise.

namespace tirn {

/// The six degrees of freedom of an element.
inline constexpr Range element_freedoms{1, 6};

using ElementVector = NumberedArray<double, 6>;

/// `matrix[row][column]`
using ElementMatrix = NumberedArray<ElementVector, 6>;

/// An element whose end forces are `stiffness` times its end displacements, less `end_loads`.
///
/// The freedoms of a member are rotation, across and along at end i, then at end j; in the axes of
/// the frame, rotation, y and x. Those of a panel are y(is), y(id), x(is), y(js), y(jd), x(js).
struct ElementMatrices {
    ElementMatrix stiffness;
    ElementVector end_loads;  // equivalent to the span loads

    friend bool operator==(const ElementMatrices&, const ElementMatrices&) = default;
};

/// The profile of an element, as the files of a run describe it.
struct ElementSection {
    double section_code = 0;  // 0 for a generic profile
    double inertia = 0;       // cm^4
    double area = 0;          // cmq, not amplified
    double shear_factor = 0;

    friend bool operator==(ElementSection, ElementSection) = default;
};

/// The first line of a member's record, here and in the file of results.
struct MemberHeader {
    ElementSection section;
    double length = 0;  // cm, without rigid or eccentric ends
    double sin_angle = 0;
    double cos_angle = 0;

    /// Its transverse axis, the axis from i to j turned counter-clockwise, then points down: the
    /// member stands the other way round from its own axes.
    bool runs_right_to_left() const { return cos_angle < 0; }

    friend bool operator==(MemberHeader, MemberHeader) = default;
};

/// The same for a panel.
struct PanelHeader {
    ElementSection section;
    double width = 0;   // cm
    double height = 0;  // cm

    friend bool operator==(PanelHeader, PanelHeader) = default;
};

struct MemberMatrixRecord {
    MemberHeader header;
    ElementMatrices matrices;

    friend bool operator==(const MemberMatrixRecord&, const MemberMatrixRecord&) = default;
};

struct PanelMatrixRecord {
    PanelHeader header;
    ElementMatrices matrices;

    friend bool operator==(const PanelMatrixRecord&, const PanelMatrixRecord&) = default;
};

struct FrameMatrices {
    Numbered<MemberMatrixRecord> members;
    Numbered<PanelMatrixRecord> panels;

    /// Whether these are the elements of a frame of so many members and panels.
    bool are_of(int member_count, int panel_count) const {
        return members.size() == member_count && panels.size() == panel_count;
    }

    friend bool operator==(const FrameMatrices&, const FrameMatrices&) = default;

    auto fields() { return std::tie(members, panels); }
};

}  // namespace tirn
