/*
 * Compares the steel chosen by design_column_section with PlaneSection, a separate calculation of
 * the stresses. The designed area goes into that check with the same section and forces, and the
 * concrete and both faces of bars must stay within their allowable stresses. Named cases also
 * compare the reported stresses and try slightly less steel, random sections carry three sets of
 * forces each, and the last test looks at axial forces close to zero.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "frame/results/columns/column_section.hpp"
#include "support/plane_section.hpp"

namespace tirn {
namespace {

using testing::PlaneSection;

struct SectionCase {
    const char* what;
    ColumnSection section;
    AllowableStresses allowable;
    // Axial force in kg, positive in compression, then the moment in kgm, while the section is in
    // cm: 20000 and 14000 act 70 cm off centre.
    SectionForces forces;
    /// Whether the steel is the least. The balanced areas that decide the steel of a section in
    /// tension outside the kernel, or where the search for the axis leaves the section, are more.
    bool is_least = true;
};

/// Where n sc exceeds sf, the bars on the compressed face can reach their limit before the
/// concrete does.
constexpr AllowableStresses strong_column_concrete{110, 1400, 15};
// Here n sc is 15 x 85 = 1275, below 2600, so the compressed bars cannot reach their limit before
// the concrete. In the set above it is 15 x 110 = 1650 against 1400.
constexpr AllowableStresses usual_column_limits{85, 2600, 15};

const SectionCase section_cases[] = {
    {"a wall in pure bending", {25, 300, 3}, usual_column_limits, {0, 25600}},
    {"a wall with 0.4 kg", {25, 300, 3}, usual_column_limits, {0.4, 25600}},
    {"a wall with 0.4 kg of tension", {25, 300, 3}, usual_column_limits, {-0.4, 25600}},
    {"a wall with 0.6 kg", {25, 300, 3}, usual_column_limits, {0.6, 25600}},
    {"pure bending, n sc > sf", {30, 50, 3}, strong_column_concrete, {0.3, 9000}},
    {"compressed bars govern a cracked column", {30, 24, 2}, strong_column_concrete, {42434, 1881}},
    {"compressed bars govern, cracked", {30, 50, 3}, {120, 1600, 15}, {150000, 12000}},
    {"compressed bars govern, fully reacting", {30, 30, 3}, strong_column_concrete, {90000, 1500}},
    {"pure compression, n sc > sf", {30, 30, 3}, strong_column_concrete, {120000, 0}},
    {"large eccentricity, n sc > sf", {30, 50, 3}, strong_column_concrete, {20000, 14000}, false},
    {"large eccentricity", {30, 50, 3}, usual_column_limits, {20000, 14000}},
    {"tension outside the kernel, n sc > sf",
     {30, 50, 3},
     strong_column_concrete,
     {-30000, 9000},
     false},
    {"tension within the kernel", {30, 50, 3}, strong_column_concrete, {-40000, 500}},
};

/// What the independent check finds with this much steel.
testing::PlaneSectionStresses found_in_section(const SectionCase& example, double steel) {
    const ColumnSection& section = example.section;
    // The steel is the area on each face, not the total, and the axial force goes in as given,
    // even below half a kilogram.
    return PlaneSection{section.width, section.depth, section.cover, steel,
                        example.allowable.modular_ratio}
        .stresses(example.forces.axial, example.forces.moment);
}

// The default tolerance absorbs rounding where the steel must suffice. The trial with less steel
// passes 0, so that a slight excess already counts.
bool is_within_limits(const testing::PlaneSectionStresses& stresses,
                      const AllowableStresses& allowable, double tolerance = 1) {
    return stresses.are_within(allowable.concrete, allowable.steel, tolerance);
}

TEST(ColumnSection, NeitherTheConcreteNorEitherFaceOfBarsIsLeftBeyondItsAllowableStress) {
    for (const SectionCase& example : section_cases) {
        SCOPED_TRACE(example.what);
        const auto design =
            design_column_section(example.section, example.allowable, std::array{example.forces});
        ASSERT_TRUE(design);
        EXPECT_TRUE(is_within_limits(found_in_section(example, design->steel), example.allowable));
        // The steps by which the steel rises are of 0.2 cmq.
        EXPECT_TRUE(!example.is_least ||
                    !is_within_limits(found_in_section(example, design->steel - 0.25),
                                      example.allowable, 0));

        const testing::PlaneSectionStresses found = found_in_section(example, design->steel);
        const ColumnStresses& printed = design->stresses[1];
        EXPECT_NEAR(printed.concrete, found.concrete, 0.001 * example.allowable.concrete);
        EXPECT_NEAR(printed.compression_steel, found.compression, 0.001 * example.allowable.steel);
        // With no bars in tension, the steel field repeats the compression. The sign is tested
        // too, so that a section in tension is compared with its tension whatever its state.
        const bool is_compressed_throughout =
            printed.state == SectionState::fully_reacting && example.forces.axial > 0;
        EXPECT_NEAR(printed.steel, is_compressed_throughout ? found.compression : found.tension,
                    0.001 * example.allowable.steel);
    }
}

TEST(ColumnSection, WhereNScExceedsSfNoRandomSectionIsLeftBeyondAnAllowableStress) {
    std::mt19937 random(11);
    const auto between = [&](double low, double high) {
        // The product is a double before it is divided, so nothing is truncated. The fixed seed
        // and this plain scaling repeat the same sections at each run.
        return low + (high - low) * random() / random.max();
    };
    const AllowableStresses allowables[] = {
        strong_column_concrete, {120, 1600, 15}, {150, 1600, 10}};
    for (int trial = 0; trial < 3000; ++trial) {
        const AllowableStresses& allowable = allowables[trial % 3];
        const ColumnSection section{between(20, 60), between(20, 100), between(2, 5)};
        const double area = section.width * section.depth;
        std::array<SectionForces, 3> load_sets;
        for (SectionForces& forces : load_sets) {
            // The ranges grow with the section: at 30 x 50, N runs from -30000 to 165000 kg and M
            // reaches 18750 kgm either way.
            forces = {between(-20, 110) * area, between(-0.25, 0.25) * area * section.depth};
        }
        // One trial in five has a first force too small to count, beside two ordinary sets. As 5
        // and 3 share no factor, each set of allowables meets it.
        if (trial % 5 == 0) {
            load_sets[0].axial = between(-0.49, 0.49);
        }
        const auto design = design_column_section(section, allowable, load_sets);
        ASSERT_TRUE(design) << trial;
        const PlaneSection check{section.width, section.depth, section.cover, design->steel,
                                 allowable.modular_ratio};
        for (const SectionForces& forces : load_sets) {
            // Below half a kilogram the axial force is taken as nil.
            const double axial = std::abs(forces.axial) < 0.5 ? 0 : forces.axial;
            ASSERT_TRUE(is_within_limits(check.stresses(axial, forces.moment), allowable)) << trial;
        }
    }
}

TEST(ColumnSection, BelowHalfAKilogramTheSectionIsInPureBendingAndSaysSo) {
    const ColumnSection wall{25, 300, 3};
    const auto steel_under = [&](double axial) {
        const auto design = design_column_section(wall, usual_column_limits,
                                                  std::array{SectionForces{axial, 25600}});
        return design ? design->steel : -1;
    };
    // 0.6 kg is above the threshold and 0 below it, yet the steel must not jump between them.
    EXPECT_NEAR(steel_under(0), steel_under(0.6), 0.001);
    EXPECT_NEAR(steel_under(0.4), steel_under(-0.4), 0.001);

    const auto design = design_column_section({30, 50, 3}, usual_column_limits,
                                              std::array{SectionForces{0.4, 9000}});
    ASSERT_TRUE(design);
    const ColumnStresses& bent = design->stresses[1];
    EXPECT_EQ(bent.state, SectionState::no_axial_force);
    EXPECT_GT(bent.neutral_axis, 0);
    EXPECT_NEAR(bent.steel, 2600, 1);  // with concrete to spare, the bars reach their limit
    // The state says no axial force, but the mean still spreads the real 0.4 kg over 30 x 50 of
    // concrete plus n times the bars of both faces.
    EXPECT_NEAR(bent.mean, 0.4 / (1500 + 2 * 15 * design->steel), 1e-12);

    // Nil forces are a valid design, not a failure: the result is filled, with exactly no steel
    // and no stress.
    const auto unloaded =
        design_column_section({30, 50, 3}, usual_column_limits, std::array{SectionForces{}});
    ASSERT_TRUE(unloaded);
    EXPECT_EQ(unloaded->steel, 0);
    EXPECT_EQ(unloaded->stresses[1].concrete, 0);
}

}  // namespace
}  // namespace tirn
