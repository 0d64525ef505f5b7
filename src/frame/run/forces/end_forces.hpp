/*
 * Declares field-by-field sums and differences of end forces, with separate operators for members
 * so that their end movements are carried along.
 */
#pragma once

#include "frame/model/element_results.hpp"

// The arithmetic of end forces.

namespace tirn {

EndForces operator+(const EndForces& left, const EndForces& right);
EndForces operator-(const EndForces& left, const EndForces& right);
MemberEndForces operator+(const MemberEndForces& left, const MemberEndForces& right);
MemberEndForces operator-(const MemberEndForces& left, const MemberEndForces& right);

}  // namespace tirn
