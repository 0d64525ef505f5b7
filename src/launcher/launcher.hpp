#pragma once

#include "platform/machine.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/chain/configuration_file.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn::launcher {

/// What the dialogs of a launcher work on.
struct Launcher {
    /// Fills the chain state from the package's files and draws the screen frame.
    Launcher(Machine& machine, CommonState& chain_state, Package own_package);

    Dialog dialog;
    CommonState& state;
    Package package;

    void draw_screen_frame();
};

}  // namespace tirn::launcher
