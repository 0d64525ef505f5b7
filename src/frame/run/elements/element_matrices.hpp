#pragma once

#include "frame/model/frame_matrices.hpp"
#include "shared/mechanics/units.hpp"

// The arithmetic of element matrices.

namespace tirn {

ElementVector operator*(const ElementMatrix& matrix, const ElementVector& vector);

/// Copies the upper triangle into the lower.
void mirror_stiffness(ElementMatrix& stiffness);

/// T, which turns end forces from the axes of a member into those of the frame. "Across" is the
/// member's axis turned 90 degrees counter-clockwise.
ElementMatrix member_to_frame_axes(double sine, double cosine);

/// T K T' and T R: the same element on other freedoms, where T carries its end forces to them.
ElementMatrices transformed(const ElementMatrices& element, const ElementMatrix& transformation);

bool is_finite(const ElementMatrices& element);

}  // namespace tirn
