#pragma once

#include <optional>

#include "bracing/building/building.hpp"
#include "bracing/building/plan_axis.hpp"
#include "frame/model/floors.hpp"

// Rigid floors, each with two translations and a rotation about its centre, share their horizontal
// forces among the elements that brace them.

namespace tirn::bracing {

/// On the freedoms of one floor: forces [kg, kgcm] or displacements [cm, rad, counter-clockwise].
struct FloorVector {
    double x = 0;
    double y = 0;
    double rotation = 0;
};

/// By floor.
using FloorTable = Numbered<FloorVector>;

/// It resists along its line in plan or, without one, only the rotation of the floors. Its floors
/// are the lowest of the building.
struct BracingElement {
    std::optional<PlanAxis> line;
    FloorMatrix matrix;

    bool is_torsional() const { return !line; }
};

/// What an element takes at one floor in one condition.
struct FloorShare {
    double force = 0;         // kg along its line; kgm for a torsional element
    double displacement = 0;  // cm; rad
};

/// By load condition, then by floor.
using ElementShares = Numbered<Numbered<FloorShare>>;

struct Distribution {
    Numbered<FloorTable> loads;  // by load condition, as are the next two
    Numbered<FloorTable> displacements;
    Numbered<FloorTable> residuals;  // the forces of the elements less the loads
    Numbered<ElementShares> shares;  // by element
};

/// For the building's one, three or four load conditions. The first includes what the elements' own
/// loads do to the floors, and their shares leave that out again. Nothing when a floor can slide or
/// turn.
std::optional<Distribution> distribute_forces(const Building& building,
                                              const Numbered<BracingElement>& elements);

/// A floor and the way in which no element holds it.
struct FreeFloorMovement {
    enum class Way { x, y, rotation };
    int floor = 0;
    Way way = Way::x;
};

/// Of a building whose forces `distribute_forces` cannot distribute: the first movement, x of
/// each floor, then y, then rotation, that the elements leave free when those before it are free
/// too, or else the one that moves most in the building's mode of least stiffness.
FreeFloorMovement free_floor_movement(const Building& building,
                                      const Numbered<BracingElement>& elements);

inline constexpr int condition_without_rotation_x = 1;
inline constexpr int condition_without_rotation_y = 2;

/// For the alternating Fx and for the alternating Fy, with floors that cannot turn.
std::optional<Distribution> distribute_without_rotation(const Building& building,
                                                        const Numbered<BracingElement>& elements);

/// Where the resultants of the elements' forces cross [m]. A floor without a force along one axis
/// has no coordinate on the other.
struct StiffnessCentre {
    std::optional<double> x;
    std::optional<double> y;
};

StiffnessCentre centre_of_stiffness(const Distribution& without_rotation, int floor);

/// Whether every floor is in balance in every condition.
struct EquilibriumChecks {
    bool x = true;
    bool y = true;
    bool rotation = true;
};

EquilibriumChecks check_floor_equilibrium(const Distribution& distribution);

}  // namespace tirn::bracing
