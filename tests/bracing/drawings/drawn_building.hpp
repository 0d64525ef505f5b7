#pragma once

#include <gmock/gmock.h>

#include "bracing/building/building_file.hpp"
#include "bracing/programs.hpp"
#include "support/frame_builder.hpp"
#include "support/test_machine.hpp"

namespace tirn::bracing {

/// CASA: two floors on a right triangle of sides 10, 5 and a skew one, as frames 1, 2 and 4. Frame
/// 2 stops at the first floor.
class DrawnBuilding : public ::testing::Test, protected testing::TestMachine {
protected:
    DrawnBuilding() {
        state.job_name = "CASA.RIX";
        write_building_file(
            folder.files(), "dati/CASA.RIX",
            {.bracing = {1, 5}, .building_title = "casa", .floors = Numbered<BuildingFloor>(2)});
        store(testing::regular_frame(2, 2), 1);
        store(testing::regular_frame(1, 1).plan({0, 0, 0, 5}), 2);
        store(testing::regular_frame(2, 2).plan({10, 0, 2, 6}), 4);
    }

    /// As after its deformability analysis.
    void store(testing::FrameBuilder builder, int job) {
        builder.frame.floor_matrix = FloorMatrix(builder.frame.floor_count());
        builder.store(folder, job);
    }

    Program run(Program (*program)(Machine&, ChainState&, FrameModel&), std::string_view keys) {
        FrameModel frame;
        type(keys);
        return program(machine, state, frame);
    }

    ChainState state = frame_state();
};

}  // namespace tirn::bracing
