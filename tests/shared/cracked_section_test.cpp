#include <gtest/gtest.h>

#include <algorithm>

#include "shared/mechanics/cracked_section.hpp"

namespace tirn {
namespace {

/// The stresses of a cracked section must balance: the compressed concrete and bars push as hard
/// as the tension bars pull, both forces turn the moment, and every stress lies on one plane.
TEST(CrackedSection, StressesOfBothFacesOfBarsBalanceTheMoment) {
    const struct {
        const char* section;
        BendingShape shape;
        BendingSteel steel;
        double moment;  // kgcm
    } cases[] = {
        {"tension bars alone", BendingShape::rectangle(30, 47, 3), {12, 0}, 1.8e6},
        {"both faces", BendingShape::rectangle(25, 38, 2), {65.8, 42.8}, 3.177e6},
        {"compression bars below the axis", BendingShape::rectangle(100, 8, 5), {3, 3}, 2e4},
        {"a tee with the axis in its web", {80, 25, 6, 55, 4}, {40, 8}, 9e6},
        {"a tee with the axis in its flange", {120, 25, 10, 45, 3}, {10, 4}, 2e6},
    };
    constexpr double n = 15;
    for (const auto& [name, shape, steel, moment] : cases) {
        SCOPED_TRACE(name);
        const SectionStresses found = bending_stresses(shape, steel, n, moment);
        const double x = found.neutral_axis;
        const double slope = found.concrete / x;  // kg/cmq of concrete per cm
        EXPECT_NEAR(found.steel, n * slope * (shape.effective_depth - x), 1e-9 * found.steel);
        const double bars_stress = steel.compression == 0 ? 0 : n * slope * (x - shape.cover);
        EXPECT_NEAR(found.compression_steel, bars_stress, 1e-9 * found.steel);

        // The concrete above the axis, as a web and the wings of any flange beside it.
        const double wing = shape.flange_width - shape.web_width;
        const double wing_depth = std::min(shape.flange_thickness, x);
        const double wing_force = wing * wing_depth * slope * (x - wing_depth / 2);
        const double wing_centre = wing_depth * (x / 2 - wing_depth / 3) / (x - wing_depth / 2);
        const double web_force = shape.web_width * x * found.concrete / 2;
        const double bars_force = found.compression_steel * steel.compression;
        const double pull = found.steel * steel.tension;
        EXPECT_NEAR(web_force + wing_force + bars_force, pull, 1e-9 * pull);
        const double d = shape.effective_depth;
        EXPECT_NEAR(web_force * (d - x / 3) + wing_force * (d - wing_centre) +
                        bars_force * (d - shape.cover),
                    moment, 1e-9 * moment);
    }
}

TEST(CrackedSection, CompressionBarsCanExceedTheirAllowableStressBeforeTheTensionBars) {
    // 110 and 1400 kg/cmq with n = 15: the balanced axis lies at 54% of the depth.
    const SectionStresses found =
        bending_stresses(BendingShape::rectangle(25, 38, 2), {65.8, 42.8}, 15, 3.177e6);
    EXPECT_NEAR(found.steel, 1399.2, 0.1);
    EXPECT_NEAR(found.compression_steel, 1490.1, 0.1);
    EXPECT_EQ(found.greatest_steel(), found.compression_steel);

    const SectionStresses single =
        bending_stresses(BendingShape::rectangle(25, 38, 2), {20, 0}, 15, 1e6);
    EXPECT_EQ(single.compression_steel, 0);
    EXPECT_EQ(single.greatest_steel(), single.steel);
}

}  // namespace
}  // namespace tirn
