/*
 * Sets up and solves the equations of rigid floors held by bracing elements. `FloorSystem` adds
 * the elements into one stiffness matrix, solves it for each load condition, and turns the floor
 * movements back into a force and a displacement per element and floor. `influence` serves the
 * stiffness, the loads and the shares, so the three agree on signs and units. The public functions
 * choose the loads, the floor centres and the freedoms: three for the real distribution, two when
 * the floors cannot turn.
 */
#include "bracing/distribution/distribution.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "shared/mechanics/skyline.hpp"
#include "shared/mechanics/units.hpp"

namespace tirn::bracing {
namespace {

using Freedom = double FloorVector::*;
// The order matters twice: `free_movement` casts a position in it to `FreeFloorMovement::Way`, and
// `distribute_without_rotation` takes the first two to leave out the rotation.
constexpr std::array<Freedom, 3> all_freedoms{&FloorVector::x, &FloorVector::y,
                                              &FloorVector::rotation};

void add_scaled(FloorVector& sum, double factor, FloorVector vector) {
    for (const Freedom freedom : all_freedoms) {
        sum.*freedom += factor * vector.*freedom;
    }
}

double dot(FloorVector left, FloorVector right) {
    return left.x * right.x + left.y * right.y + left.rotation * right.rotation;
}

/// Of a force about a point [kgcm].
double moment_about(Point centre, PlanForce force) {
    // Positive counter-clockwise, with the points in metres. An fy of 100 kg at x = 3 about a
    // centre at x = 1 gives 2 * 100 kgm, that is 20000 kgcm.
    return cm_per_m *
           ((centre.y - force.point.y) * force.fx + (force.point.x - centre.x) * force.fy);
}

/// In cm. That of a line through the centre is made exactly 0, or its rounding would stand for a
/// stiffness against turning.
double lever_arm(const PlanAxis& line, Point centre) {
    constexpr double negligible = 1e-6;
    // The arm is the moment of a unit force that acts along the line at its start.
    const double arm = moment_about(centre, {line.cos, line.sin, line.start});
    return std::abs(arm) < negligible ? 0 : arm;
}

/// The matrix of a torsional element is in kgcm, its shares in kgm.
double force_unit(const BracingElement& element) {
    // The divisor from matrix units to share units: 5000 kgcm on a torsional element becomes 50
    // kgm, while a force in kg stays as it is.
    return element.is_torsional() ? cm_per_m : 1;
}

/// The equations of the building under one hypothesis on its floors.
class FloorSystem {
public:
    // The span does not own the freedoms; they must outlive the system, as the constant array
    // does.
    FloorSystem(Numbered<Point> centres, std::span<const Freedom> freedoms)
        : centres_(std::move(centres)), freedoms_(freedoms) {}

    /// What a unit force of the element is to a floor, and so also how far it moves with the floor.
    FloorVector influence(const BracingElement& element, int floor) const {
        if (element.is_torsional()) {
            return {.rotation = 1};
        }
        return {element.line->cos, element.line->sin, lever_arm(*element.line, centres_[floor])};
    }

    // Turns the number of an equation back into a floor and a direction by walking the same
    // numbering that built the matrix. With 3 floors, equation 5 is the y of floor 2.
    FreeFloorMovement free_movement(const Numbered<BracingElement>& elements) const {
        const int equation =
            CholeskyFactor::equation_without_stiffness(building_stiffness(elements));
        FreeFloorMovement found;
        for_each_equation(centres_.numbers(), [&](int number, int floor, Freedom freedom) {
            if (number == equation) {
                const auto way = std::ranges::find(all_freedoms, freedom) - all_freedoms.begin();
                found = {floor, static_cast<FreeFloorMovement::Way>(way)};
            }
        });
        return found;
    }

    std::optional<Distribution> solve(const Numbered<BracingElement>& elements,
                                      Numbered<FloorTable> loads) const {
        // Without a factor there is no solution to give. The matrix is factorised once and serves
        // all the load conditions.
        const auto factor = CholeskyFactor::factorise(building_stiffness(elements));
        if (!factor) {
            return std::nullopt;
        }
        Distribution distribution{std::move(loads)};
        for (const FloorTable& condition : distribution.loads) {
            distribution.displacements.push_back(to_table(factor->solve(to_vector(condition))));
            FloorTable residuals(centres_.size());
            for (const int floor : residuals.numbers()) {
                // The residuals start as the loads with their sign turned. `add_shares` then adds
                // the force of each element, so a floor in balance ends near 0.
                add_scaled(residuals[floor], -1, condition[floor]);
            }
            distribution.residuals.push_back(std::move(residuals));
        }
        // Comes after the loop over the conditions, because each element reads the displacements
        // and adds to the residuals of all of them.
        for (const BracingElement& element : elements) {
            add_shares(distribution, element);
        }
        return distribution;
    }

private:
    int order() const { return static_cast<int>(freedoms_.size()) * centres_.size(); }

    /// All the x come first, then all the y, then the rotations.
    template <class Visit>
    void for_each_equation(Range floors, Visit visit) const {
        // The offset grows by the floors of the building, not by those visited. In a building of 4
        // floors, an element on the lowest 2 touches equations 1 and 2, then 5 and 6, then 9 and
        // 10.
        int first = 0;
        for (const Freedom freedom : freedoms_) {
            for (const int floor : floors) {
                visit(first + floor, floor, freedom);
            }
            first += centres_.size();
        }
    }

    Numbered<double> to_vector(const FloorTable& table) const {
        Numbered<double> vector(order());
        for_each_equation(table.numbers(), [&](int equation, int floor, Freedom freedom) {
            vector[equation] = table[floor].*freedom;
        });
        return vector;
    }

    // A freedom that is not in the system keeps its 0, so the rotations are 0 when the floors
    // cannot turn.
    FloorTable to_table(const Numbered<double>& vector) const {
        FloorTable table(centres_.size());
        for_each_equation(table.numbers(), [&](int equation, int floor, Freedom freedom) {
            table[floor].*freedom = vector[equation];
        });
        return table;
    }

    // Each element adds its stiffness between floors i and j, multiplied by its influence on both.
    // With cos 0.6, sin 0.8 and a stiffness of 1000 on one floor, the x-y term is 0.6 * 1000 * 0.8
    // = 480.
    SkylineMatrix building_stiffness(const Numbered<BracingElement>& elements) const {
        auto matrix = SkylineMatrix::full(order());
        for (const BracingElement& element : elements) {
            const Range floors = element.matrix.floors();
            for_each_equation(floors, [&](int row, int i, Freedom of_row) {
                const double row_influence = influence(element, i).*of_row;
                for_each_equation(floors, [&](int column, int j, Freedom of_column) {
                    // The matrix is symmetric, so each pair of equations is added once, on or
                    // above the diagonal.
                    if (row <= column) {
                        matrix.add(row, column,
                                   row_influence * element.matrix.stiffness(i, j) *
                                       influence(element, j).*of_column);
                    }
                });
            });
        }
        return matrix;
    }

    void add_shares(Distribution& distribution, const BracingElement& element) const {
        const Range floors = element.matrix.floors();
        ElementShares shares;
        for (const int condition : distribution.displacements.numbers()) {
            Numbered<FloorShare> share(floors.last);
            // The force at one floor depends on the displacements of all the element's floors, so
            // these are complete before the first force is summed.
            for (const int floor : floors) {
                share[floor].displacement =
                    dot(influence(element, floor), distribution.displacements[condition][floor]);
            }
            for (const int floor : floors) {
                double force = 0;
                for (const int other : floors) {
                    force += element.matrix.stiffness(floor, other) * share[other].displacement;
                }
                // The residual takes the force in the unit of the matrix, before the division that
                // makes it a share.
                add_scaled(distribution.residuals[condition][floor], force,
                           influence(element, floor));
                share[floor].force = force / force_unit(element);
            }
            shares.push_back(std::move(share));
        }
        // One entry per element, in the order of the elements, so that both lists have the same
        // numbers.
        distribution.shares.push_back(std::move(shares));
    }

    Numbered<Point> centres_;
    std::span<const Freedom> freedoms_;
};

// The two vectors say what 1 kg of Fx and 1 kg of Fy do to a floor; an empty one drops that force.
// With an eccentricity of 0.5 m, an Fy of 1000 kg gives a moment of 50000 kgcm.
FloorTable alternating_loads(const Building& building, FloorVector per_fx, FloorVector per_fy) {
    FloorTable loads(building.floor_count());
    for (const int floor : loads.numbers()) {
        const PlanForce force = building.floors[floor].alternating_forces;
        add_scaled(loads[floor], force.fx, per_fx);
        add_scaled(loads[floor], force.fy, per_fy);
    }
    return loads;
}

FloorTable permanent_loads(const Building& building, const Numbered<BracingElement>& elements,
                           const FloorSystem& system) {
    FloorTable loads;
    for (const BuildingFloor& floor : building.floors) {
        const PlanForce force = floor.permanent_forces;
        loads.push_back({force.fx, force.fy, moment_about(floor.centre(), force)});
    }
    // The actions of the elements' own loads reach the floors through the same influence as their
    // stiffness; a torsional element adds only to the rotation.
    for (const BracingElement& element : elements) {
        for (const int floor : element.matrix.floors()) {
            add_scaled(loads[floor], element.matrix.action(floor),
                       system.influence(element, floor));
        }
    }
    return loads;
}

/// An element is calculated with its own loads, which already do this much.
void deduct_own_actions(Numbered<FloorShare>& permanent, const BracingElement& element) {
    // Uses the divisor of `add_shares`, so both terms have the same unit. A force of 800 kg with
    // an own action of 300 kg leaves 500 kg.
    for (const int floor : permanent.numbers()) {
        permanent[floor].force -= element.matrix.action(floor) / force_unit(element);
    }
}

Numbered<Point> floor_centres(const Building& building) {
    Numbered<Point> centres;
    for (const BuildingFloor& floor : building.floors) {
        centres.push_back(floor.centre());
    }
    return centres;
}

}  // namespace

std::optional<Distribution> distribute_forces(const Building& building,
                                              const Numbered<BracingElement>& elements) {
    const FloorSystem system(floor_centres(building), all_freedoms);
    // The order gives the conditions their numbers: permanent, Fx, Fy and the torque of the
    // eccentric Fy. The report relies on it for its titles.
    Numbered<FloorTable> loads{
        permanent_loads(building, elements, system), alternating_loads(building, {.x = 1}, {}),
        alternating_loads(building, {}, {.y = 1}),
        alternating_loads(building, {}, {.rotation = cm_per_m * building.eccentricity})};
    // Cuts the list from the end, so a building with fewer conditions keeps the first ones under
    // the same numbers.
    loads.resize(building.load_condition_count());

    auto distribution = system.solve(elements, std::move(loads));
    if (distribution) {
        for (const int element : elements.numbers()) {
            // Only the shares are corrected. The residuals were summed with the whole forces and
            // still compare them with the whole loads.
            deduct_own_actions(distribution->shares[element][permanent_condition],
                               elements[element]);
        }
    }
    return distribution;
}

FreeFloorMovement free_floor_movement(const Building& building,
                                      const Numbered<BracingElement>& elements) {
    // The same centres and freedoms as in `distribute_forces`, so the movement found belongs to
    // the matrix that could not be solved.
    return FloorSystem(floor_centres(building), all_freedoms).free_movement(elements);
}

std::optional<Distribution> distribute_without_rotation(const Building& building,
                                                        const Numbered<BracingElement>& elements) {
    // With every centre at the origin, the residual moments locate the resultants in the plan.
    const FloorSystem system(Numbered<Point>(building.floor_count()),
                             std::span(all_freedoms).first(2));
    // The order must match `condition_without_rotation_x` and `condition_without_rotation_y`. The
    // rotation is not solved for, but the elements still add their moments to the residuals.
    return system.solve(elements, {alternating_loads(building, {.x = 1}, {}),
                                   alternating_loads(building, {}, {.y = 1})});
}

StiffnessCentre centre_of_stiffness(const Distribution& without_rotation, int floor) {
    // Divides the moment about the origin by the force. With Fy = 1000 kg and a moment of 400000
    // kgcm, x is 4 m. An Fx at a positive y turns clockwise, hence the minus: -300000 kgcm with
    // 1000 kg gives y = 3 m.
    const auto arm = [&](int condition, Freedom direction, double sign) -> std::optional<double> {
        const double force = without_rotation.loads[condition][floor].*direction;
        // Without a force there is no resultant to locate, and the division below would be by
        // zero.
        if (force == 0) {
            return std::nullopt;
        }
        return sign * without_rotation.residuals[condition][floor].rotation / (cm_per_m * force);
    };
    return {arm(condition_without_rotation_y, &FloorVector::y, +1),
            arm(condition_without_rotation_x, &FloorVector::x, -1)};
}

EquilibriumChecks check_floor_equilibrium(const Distribution& distribution) {
    constexpr double force_tolerance = 10;    // kg
    constexpr double moment_tolerance = 100;  // kgcm
    EquilibriumChecks checks;
    for (const FloorTable& condition : distribution.residuals) {
        // One floor beyond the tolerance makes its check false for good. The limits are absolute
        // and included: 10 kg passes, 10.1 does not. Without residuals all three checks stay true.
        for (const FloorVector residual : condition) {
            checks.x = checks.x && std::abs(residual.x) <= force_tolerance;
            checks.y = checks.y && std::abs(residual.y) <= force_tolerance;
            checks.rotation = checks.rotation && std::abs(residual.rotation) <= moment_tolerance;
        }
    }
    return checks;
}

}  // namespace tirn::bracing
