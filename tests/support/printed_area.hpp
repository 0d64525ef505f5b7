#pragma once

#include <gmock/gmock.h>

#include "support/plane_section.hpp"

namespace tirn::testing {

/// Expects a printed area, on each of two faces of `section`, to be the least that holds the forces
/// to a hundredth, and its printed stresses to lie between those of the area as designed, which
/// the printed one rounds up, and those of a hundredth less.
inline void expect_least_printed_area(const PlaneSection& section, double axial, double moment,
                                      double allowable_concrete, double allowable_steel,
                                      double printed_concrete, double printed_tension) {
    using ::testing::AllOf;
    using ::testing::Ge;
    using ::testing::Le;
    PlaneSection a_hundredth_less = section;
    a_hundredth_less.steel -= 0.01;
    EXPECT_TRUE(section.is_admissible(axial, moment, allowable_concrete, allowable_steel));
    EXPECT_FALSE(
        a_hundredth_less.is_admissible(axial, moment, allowable_concrete, allowable_steel));
    const PlaneSectionStresses at_most = section.stresses(axial, moment);
    const PlaneSectionStresses at_least = a_hundredth_less.stresses(axial, moment);
    EXPECT_THAT(printed_concrete, AllOf(Ge(at_most.concrete - 0.01), Le(at_least.concrete + 0.01)));
    EXPECT_THAT(printed_tension, AllOf(Ge(at_most.tension - 1), Le(at_least.tension + 1)));
}

}  // namespace tirn::testing
