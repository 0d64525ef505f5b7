#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bracing/building/building.hpp"
#include "bracing/columns/column_files.hpp"
#include "platform/machine.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/text/text_output.hpp"

namespace tirn::bracing {

struct FrameArchive {
    std::string name;
    FrameColumnForces forces;
};

/// All that an assembly starts from.
struct FrameArchives {
    std::vector<FrameArchive> frames;  // by job number
    ColumnIndex index;
};

/// Checks that every frame has been calculated for the distribution in force, reads its column
/// forces, and lists the columns in the report. Nothing after an error, which is printed and
/// logged.
std::optional<FrameArchives> gather_frame_archives(Machine& machine, ChainState& state,
                                                   const Building& building, TextOutput& report);

}  // namespace tirn::bracing
