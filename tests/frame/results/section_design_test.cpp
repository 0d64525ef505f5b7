/*
 * Designs reinforced concrete columns, beams and shear steel and checks the result from two sides:
 * the steel found must carry the forces, and slightly less of it must not. For bending the judge
 * is StripSection, which iterates to the stresses of a given section and shares no formula with
 * the design functions. Shear is compared with figures that can be worked by hand. Forces are in
 * kg and kgm but sections in cm, so moments are multiplied by 100 before they meet a stress.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "frame/results/beams/beam_shear.hpp"
#include "frame/results/columns/column_section.hpp"

namespace tirn {
namespace {

// In order: the limit for concrete, the limit for steel, and the modular ratio by which a bar
// counts as concrete. Compressed bars need no check of their own: beside concrete at 85 they reach
// at most 15 x 85 = 1275, well below 2200.
constexpr AllowableStresses allowable{85, 2200, 15};

/// A section checked without any of the design formulas: thin strips of concrete and two layers of
/// bars, whose plane of stress is corrected until they carry the forces.
struct StripSection {
    double width, depth, cover, upper_steel, lower_steel;

    /// The greatest ratio of a stress to its allowable value. A positive moment compresses the top.
    double usage(double axial, double moment) const {
        constexpr int strips = 400;
        const double arm = depth / 2 - cover;
        double mean = 1;  // stress = mean + slope * height above the centre, compression positive
        double slope = 0;
        // Each pass takes from the last plane which strips are compressed, then solves the two
        // equations of equilibrium, axial force and moment, for a new mean and slope. The starting
        // plane, mean 1 and slope 0, treats the whole section as compressed.
        for (int pass = 0; pass < 30; ++pass) {
            double area = 0, first = 0, second = 0;
            const auto add = [&](double part, double y) {
                area += part, first += part * y, second += part * y * y;
            };
            for (int strip = 0; strip < strips; ++strip) {
                const double y = depth * ((strip + 0.5) / strips - 0.5);
                // A strip in tension keeps a weight of 1e-9 rather than 0: with bars in one layer
                // only and no strip compressed, the determinant would otherwise be zero.
                add(width * depth / strips * (mean + slope * y > 0 ? 1 : 1e-9), y);
            }
            add(allowable.modular_ratio * upper_steel, arm);
            add(allowable.modular_ratio * lower_steel, -arm);
            const double determinant = area * second - first * first;
            mean = (axial * second - 100 * moment * first) / determinant;
            slope = (100 * moment * area - axial * first) / determinant;
        }
        // Edges and layers lie symmetrically about the centre, so the size of the slope is enough
        // for either sign of moment. In pure tension the mean is negative and the slope 0: the
        // concrete term drops below zero and the steel governs.
        const double concrete = mean + std::abs(slope) * depth / 2;
        const double steel = allowable.modular_ratio * (std::abs(slope) * arm - mean);
        return std::max(concrete / allowable.concrete, steel / allowable.steel);
    }
};

/// Stresses are compared in whole kg/cmq.
constexpr double admitted_usage = 86.05 / 85;

// The designed steel is that of one face; a column has the same on both.
double column_usage(ColumnSection section, double steel, SectionForces forces) {
    return StripSection{section.width, section.depth, section.cover, steel, steel}.usage(
        forces.axial, forces.moment);
}

TEST(ColumnSection, SteelIsEnoughAndCloseToTheLeastFromPureCompressionToPureTension) {
    const ColumnSection section{30, 50, 3};
    // The two ends of the list can be checked by hand. 160000 / 85 = 1882 cmq, less 1500 of
    // concrete, leaves 382 = 2 x 15 x 12.75, so 12.75 cmq per face; in tension 40000 / 2200 / 2 =
    // 9.09 cmq per face.
    const SectionForces cases[] = {{160000, 0},     {140000, 3000}, {100000, -8000}, {60000, 12000},
                                   {20000, 14000},  {10000, 6000},  {100, 5000},     {-5000, 12000},
                                   {-30000, 14000}, {-30000, 3000}, {-40000, 0}};
    for (const SectionForces forces : cases) {
        SCOPED_TRACE(::testing::Message() << "N " << forces.axial << " M " << forces.moment);
        const auto design = design_column_section(section, allowable, std::array{forces});
        ASSERT_TRUE(design);
        const double usage = column_usage(section, design->steel, forces);
        EXPECT_LE(usage, admitted_usage);
        // A design more than about 8.7% above the least (1 / 0.92) would still carry the forces
        // after this cut, and fail here.
        EXPECT_GT(column_usage(section, 0.92 * design->steel, forces), 1);

        // Stresses are numbered from 1, like the load sets they belong to.
        const ColumnStresses& printed = design->stresses[1];
        EXPECT_NEAR(std::max(printed.concrete / 85, printed.steel / 2200), usage, 0.002);
    }
}

TEST(ColumnSection, NoLoadSetIsLeftAboveTheAllowableStresses) {
    std::mt19937 random(7);
    const auto between = [&](double low, double high) {
        // The product comes first and is a double, so the division by the greatest integer is not
        // an integer division.
        return low + (high - low) * random() / random.max();
    };
    for (int trial = 0; trial < 20000; ++trial) {
        const ColumnSection section{between(20, 60), between(20, 100), 3};
        const double area = section.width * section.depth;
        std::array<SectionForces, 3> load_sets;
        for (SectionForces& forces : load_sets) {
            // For a section of 30 by 50 this means -30000 to 120000 kg and up to 15000 kgm either
            // way.
            forces = {between(-20, 80) * area, between(-0.2, 0.2) * area * section.depth};
        }
        const auto design = design_column_section(section, allowable, load_sets);
        ASSERT_TRUE(design) << trial;
        for (const ColumnStresses& stresses : design->stresses) {
            ASSERT_LT(stresses.concrete, 86) << trial;
            ASSERT_LT(stresses.steel, 2201) << trial;
        }
    }
}

TEST(ColumnSection, AwkwardSectionsGetEnoughSteelAndLittleMore) {
    const struct {
        const char* trouble;
        ColumnSection section;
        SectionForces forces;
    } cases[] = {
        {"the search for the axis circles", {54, 23, 3}, {4010.71, 3552.79}},
        {"the balanced state asks for no steel in tension", {100, 24, 4}, {-100, 300}},
        {"the balanced axis lies above the near bars", {42, 14, 4}, {-50, 300}},
    };
    for (const auto& [trouble, section, forces] : cases) {
        SCOPED_TRACE(trouble);
        const auto design = design_column_section(section, allowable, std::array{forces});
        ASSERT_TRUE(design);
        EXPECT_LE(column_usage(section, design->steel, forces), admitted_usage);
        // The margin is a fixed 0.25 cmq per face here, not a share of the steel.
        EXPECT_GT(column_usage(section, design->steel - 0.25, forces), 1);
    }
}

TEST(ColumnSection, NoAxialForceIsPureBendingAndTheMinimumIsOnlyStated) {
    // An axial force of 0.4 kg is taken as none, so the strips are loaded with 0. The second set
    // is there for the minimum: without loads 1500 cmq ask for 4.5, with these sets for 8.
    const std::array load_sets{SectionForces{0.4, 9000}, SectionForces{59500, 0}};
    const auto design = design_column_section({30, 50, 3}, allowable, load_sets);
    ASSERT_TRUE(design);
    EXPECT_LE(column_usage({30, 50, 3}, design->steel, {0, 9000}), admitted_usage);
    EXPECT_EQ(design->stresses[1].state, SectionState::no_axial_force);
    EXPECT_DOUBLE_EQ(design->minimum_steel, 8);
    EXPECT_DOUBLE_EQ(minimum_column_steel(1500, 85, {}), 4.5);
}

TEST(BeamSection, SteelOfBothFacesIsEnoughAndCloseToTheLeast) {
    const BeamSection section{30, 50, 3};
    const MomentRange cases[] = {{0, 300},      {0, 6000},      {-9000, 0},   {0, 18000},
                                 {-6000, 2500}, {-9000, 16000}, {-7000, 7000}};
    for (const MomentRange moments : cases) {
        SCOPED_TRACE(::testing::Message() << moments.least << " to " << moments.greatest);
        const auto station = design_beam_station(section, allowable, moments);
        ASSERT_TRUE(station);
        const auto usage = [&](double upper, double lower) {
            const StripSection strips{30, 50, 3, upper, lower};
            return std::max(strips.usage(0, moments.least), strips.usage(0, moments.greatest));
        };
        const double upper = station->upper_steel;
        const double lower = station->lower_steel;
        EXPECT_LE(usage(upper, lower), 1.003);
        // Each face is reduced alone, so steel wasted on one cannot hide behind the other. A face
        // without steel has nothing to give up.
        EXPECT_TRUE(upper == 0 || usage(upper - 0.25, lower) > 1);
        EXPECT_TRUE(lower == 0 || usage(upper, lower - 0.25) > 1);
    }
}

TEST(SectionDesign, RefusesWhatCannotBeDesigned) {
    const std::array forces{SectionForces{1000, 500}};
    // A cover of 10 in a depth of 20 puts both layers at mid-depth, with no arm between them.
    EXPECT_FALSE(design_column_section({30, 20, 10}, allowable, forces));
    EXPECT_FALSE(design_column_section({30, 30, 3}, {0, 2200, 15}, forces));
    EXPECT_FALSE(design_beam_station({30, 20, 10}, allowable, {0, 10}));
    EXPECT_FALSE(design_beam_station({30, 50, 3}, {85, 2200, 0}, {0, 10}));

    // The compression steel would lie below the balanced axis: it matters only if it is needed.
    EXPECT_TRUE(design_beam_station({30, 12, 4}, allowable, {0, 100}));
    // Concrete at 85 and steel at 2200 / 15 = 147 put the axis at 85 / 232 x 8 = 2.9 cm, above the
    // upper bars at 4 cm. Without their help the section carries about 263 kgm: enough for 100,
    // not for 1000.
    EXPECT_FALSE(design_beam_station({30, 12, 4}, allowable, {0, 1000}));
}

TEST(BeamShear, StirrupsTakeTheirMinimumThenTwoFifthsAndBentBarsTheRest) {
    // Stretches of 1 m and a lever arm of 45 cm; the least stirrups carry 6000 kg of sliding.
    const ShearDesign design = design_beam_shear(
        {20, 53, 3}, 2000, 5, {6, 9000, -1800, {9000, 4950, 1800, 0, 0, -1800}, false});
    EXPECT_DOUBLE_EQ(design.at_left.stress, 10);
    EXPECT_DOUBLE_EQ(design.at_right.steel, 0.9);
    // Sliding is shear x 100 / 45, so 9000 gives 20000. Two fifths, 8000 kg at 2000 kg/cmq, need 4
    // cmq of stirrups, and the other 12000 need 12000 / 2000 / sqrt(2) = 4.243 of bars at 45
    // degrees. For 11000 two fifths are only 4400, so the least stirrups take 6000 and the bars
    // 5000.
    const struct {
        double sliding, stirrups, bars;
        bool beyond_concrete;
    } expected[] = {{20000, 4, 4.243, true}, {11000, 3, 1.768, true}, {4000, 3, 0, false}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(design.stretches[k].sliding_force, expected[k].sliding, 1e-6);
        EXPECT_NEAR(design.stretches[k].stirrups, expected[k].stirrups, 1e-6);
        EXPECT_NEAR(design.stretches[k].bent_bars, expected[k].bars, 1e-3);
        EXPECT_EQ(design.stretches[k].beyond_concrete, expected[k].beyond_concrete);
    }
}

}  // namespace
}  // namespace tirn
