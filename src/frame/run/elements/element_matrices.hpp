#pragma once

#include "shared/mechanics/units.hpp"
#include "shared/numbered.hpp"

// Elements are computed in kg and cm; moments and rotations are counter-clockwise.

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

ElementVector operator*(const ElementMatrix& matrix, const ElementVector& vector);
ElementMatrix transposed(const ElementMatrix& matrix);

/// Copies the upper triangle into the lower.
void mirror_stiffness(ElementMatrix& stiffness);

/// T, which turns end forces from the axes of a member into those of the frame. "Across" is the
/// member's axis turned 90 degrees counter-clockwise.
ElementMatrix member_to_frame_axes(double sine, double cosine);

/// T K T' and T R: the same element on other freedoms, where T carries its end forces to them.
ElementMatrices transformed(const ElementMatrices& element, const ElementMatrix& transformation);

bool is_finite(const ElementMatrices& element);

}  // namespace tirn
