/*
 * Reduces a solved frame to its connected floors. The displacements under the permanent loads and
 * under a unit load at each floor are packed into a flat store, read back as a flexibility matrix,
 * and inverted into the stiffness. The last two functions translate between positions among the
 * connected floors and floor numbers of the whole frame.
 */
#include "frame/run/floors/floor_stiffness.hpp"

#include "frame/run/forces/node_displacements.hpp"
#include "frame/run/solution/frame_system.hpp"

namespace tirn {

Numbered<int> connected_floors(const Frame& frame) {
    Numbered<int> connected;
    for (const int floor : frame.floors.numbers()) {
        if (frame.floors[floor].is_connected()) {
            connected.push_back(floor);
        }
    }
    return connected;
}

DeformabilityCases solve_deformability_cases(const FrameModel& frame,
                                             const CholeskyFactor& stiffness,
                                             const Numbered<double>& permanent_loads) {
    DeformabilityCases cases{stiffness.solve(permanent_loads)};
    // A case is added for each floor, connected or not, so that `unit_load` can be indexed by
    // floor number.
    for (const Floor& floor : frame.floors) {
        cases.unit_load.push_back(solve_unit_load(frame, stiffness, floor_equation(frame, floor)));
    }
    return cases;
}

// The permanent block comes first, then one block per connected floor, each with one value per
// connected floor. Two floors give 2 + 2 * 2 = 6 values. floor_flexibility relies on this order.
std::vector<double> floor_displacement_store(const FrameModel& frame,
                                             const DeformabilityCases& cases) {
    const Numbered<int> floors = connected_floors(frame);
    std::vector<double> store;
    const auto add_block = [&](const Numbered<double>& solution) {
        for (const int floor : floors) {
            store.push_back(solved_value(solution, floor_equation(frame, frame.floors[floor])));
        }
    };
    add_block(cases.permanent);
    for (const int floor : floors) {
        add_block(cases.unit_load[floor]);
    }
    return store;
}

ConnectedFloorTable floor_flexibility(const FrameModel& frame) {
    const int count = connected_floors(frame).size();
    std::size_t position = 0;
    const auto next_block = [&] {
        // Blocks are taken in sequence through the shared `position`; `at` throws if the store is
        // too short.
        Numbered<double> block(count);
        for (double& displacement : block) {
            displacement = frame.run.floor_displacement_store.at(position++);
        }
        return block;
    };
    ConnectedFloorTable flexibility{.permanent = next_block()};
    while (flexibility.matrix.size() < count) {
        flexibility.matrix.push_back(next_block());
    }
    return flexibility;
}

// Inverts by solving for one unit displacement at a time. The solutions are columns of the
// inverse, but can be stored as rows because the matrix is symmetric.
std::optional<ConnectedFloorTable> floor_stiffness(const ConnectedFloorTable& flexibility) {
    const Range floors = flexibility.matrix.numbers();
    auto symmetric = SkylineMatrix::full(floors.last);
    for (const int column : floors) {
        // Just the upper triangle is read, the lower one being taken as equal.
        for (const int row : Range{1, column}) {
            symmetric.add(row, column, flexibility.matrix[row][column]);
        }
    }
    // A floor that can't move has a row and column of zeros, which can't be factorised.
    const auto factor = CholeskyFactor::factorise(std::move(symmetric));
    if (!factor) {
        return std::nullopt;
    }
    // Stiffness times displacement: the forces that would produce the permanent displacements.
    ConnectedFloorTable stiffness{.permanent = factor->solve(flexibility.permanent)};
    for (const int floor : floors) {
        Numbered<double> unit_displacement(floors.last);
        unit_displacement[floor] = 1;
        stiffness.matrix.push_back(factor->solve(std::move(unit_displacement)));
    }
    return stiffness;
}

FloorMatrix to_floor_matrix(const Frame& frame, const ConnectedFloorTable& stiffness) {
    const Numbered<int> floors = connected_floors(frame);
    FloorMatrix stored(frame.floor_count());
    for (const int row : floors.numbers()) {
        stored.action(floors[row]) = stiffness.permanent[row];
        // Each pair is written once, upper triangle first to last. With floors 1 and 3 connected,
        // the term at row 1, column 2 goes to floors 1 and 3.
        for (const int column : Range{row, floors.size()}) {
            stored.stiffness(floors[row], floors[column]) = stiffness.matrix[row][column];
        }
    }
    return stored;
}

ConnectedFloorTable from_floor_matrix(const Frame& frame, const FloorMatrix& stored) {
    const Numbered<int> floors = connected_floors(frame);
    ConnectedFloorTable stiffness;
    for (const int row_floor : floors) {
        Numbered<double> row;
        // Asks for pairs in both orders, so it counts on `stiffness` giving the same term for
        // either.
        for (const int column_floor : floors) {
            row.push_back(stored.stiffness(row_floor, column_floor));
        }
        stiffness.matrix.push_back(std::move(row));
        stiffness.permanent.push_back(stored.action(row_floor));
    }
    return stiffness;
}

}  // namespace tirn
