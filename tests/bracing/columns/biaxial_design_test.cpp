#include <gtest/gtest.h>

#include "bracing/columns/manager/biaxial_design.hpp"
#include "support/plane_section.hpp"

namespace tirn::bracing {
namespace {

struct StoreyCase {
    const char* what;
    int x_size, y_size;  // cm
    BendingParams params;
    BiaxialForces forces;  // the same at head and foot
};

constexpr BendingParams usual_storey_limits{85, 2600, 15, 3};
constexpr BendingParams strong_storey_concrete{110, 1400, 15, 2};  // n sc > sf

const StoreyCase storey_cases[] = {
    {"a wall in pure bending", 25, 300, usual_storey_limits, {25600, 0, 0}},
    {"a wall with 0.4 kg", 25, 300, usual_storey_limits, {25600, 0, 0.4}},
    {"pure bending about y', n sc > sf", 50, 30, strong_storey_concrete, {0, 9000, 0.3}},
    {"compressed bars govern both ways", 30, 24, strong_storey_concrete, {1881, 1500, 42434}},
    {"tension", 30, 50, strong_storey_concrete, {6000, 3000, -30000}},
};

/// Whether the steel of one pair of faces is within the allowable stresses, in whole kg/cmq.
bool storey_holds(const StoreyCase& example, int width, int depth, double steel, double moment,
                  double tolerance) {
    const BendingParams& params = example.params;
    return testing::PlaneSection{double(width), double(depth), params.cover, steel,
                                 params.modular_ratio}
        .stresses(example.forces.axial, moment)
        .are_within(params.sigma_c, params.sigma_f, tolerance);
}

TEST(BiaxialDesign, EachPairOfFacesHoldsItsMomentAndTheStoredAreaIsNeverShort) {
    for (const StoreyCase& example : storey_cases) {
        SCOPED_TRACE(example.what);
        BuildingColumn column{.number = 1, .angle = upright_angle};
        ColumnStorey storey{{SectionType::rectangular, example.x_size, example.y_size}, {}, {}, {}};
        storey.head.push_back(example.forces);
        storey.foot.push_back(example.forces);
        column.storeys.push_back(storey);

        const auto design = design_storey(column, 1, example.params);
        ASSERT_TRUE(design);
        const StoreySteel steel = design->steel();
        const BiaxialForces& forces = example.forces;
        // Mx' bends the depth y' and is carried by the faces x' long; My' the other way.
        EXPECT_TRUE(
            storey_holds(example, example.x_size, example.y_size, steel.x_faces, forces.mx, 1));
        EXPECT_TRUE(
            storey_holds(example, example.y_size, example.x_size, steel.y_faces, forces.my, 1));
        // Stored in hundredths of a cmq, never below what the design found.
        for (const auto& [stored, found] : {std::pair{steel.x_faces, design->foot.for_mx.steel},
                                            std::pair{steel.y_faces, design->foot.for_my.steel}}) {
            EXPECT_GE(stored, found);
            EXPECT_LT(stored - 0.01, found);
            EXPECT_NEAR(std::round(100 * stored), 100 * stored, 1e-9);
        }
        // In pure bending the steel is the least: a hundredth less does not hold.
        if (std::abs(forces.axial) < 0.5) {
            EXPECT_TRUE(steel.x_faces == 0 || !storey_holds(example, example.x_size, example.y_size,
                                                            steel.x_faces - 0.01, forces.mx, 0));
            EXPECT_TRUE(steel.y_faces == 0 || !storey_holds(example, example.y_size, example.x_size,
                                                            steel.y_faces - 0.01, forces.my, 0));
            EXPECT_GT(steel.x_faces + steel.y_faces, 0);
        }

        const ColumnStresses& printed = design->foot.for_my.stresses[1];
        EXPECT_EQ(printed.state == SectionState::no_axial_force, std::abs(forces.axial) < 0.5);
    }
}

}  // namespace
}  // namespace tirn::bracing
