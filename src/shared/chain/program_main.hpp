#pragma once

#include <functional>

#include "platform/hand_over/archive.hpp"
#include "platform/machine.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/chain/program.hpp"

// The one `main` of every program: it takes over the chain state, calls the program, reports what
// that throws, and hands over to the successor that it names. The exit status of the suite is 0
// after K10, 1 after a fatal error, and 2 when the keys run out.

namespace tirn {

/// A program with its package's types hidden.
struct ChainLink {
    Program self;
    const CommonState& state;
    std::function<void(Unpacker&)> take_over;  // empty for a launcher
    std::function<Program(Machine&)> run;
    std::function<void(Packer&)> pass_on;
};

int run_chain_link(const ChainLink& link);

/// For a launcher, which fills the chain state and knows no model.
template <class State>
int program_main(Program self, Program (*entry)(Machine&, State&)) {
    State state;
    return run_chain_link({
        .self = self,
        .state = state,
        .run = [&](Machine& machine) { return entry(machine, state); },
        .pass_on = [&](Packer& pack) { pack(state); },
    });
}

/// For every other program. The first after the launcher finds an empty model.
template <class State, class Model>
int program_main(Program self, Program (*entry)(Machine&, State&, Model&)) {
    State state;
    Model model{};
    const auto take_over = [&](Unpacker& unpack) {
        unpack(state);
        if (!unpack.at_end()) {
            unpack(model);
        }
    };
    return run_chain_link({
        .self = self,
        .state = state,
        .take_over = take_over,
        .run = [&](Machine& machine) { return entry(machine, state, model); },
        .pass_on = [&](Packer& pack) { pack(state, model); },
    });
}

}  // namespace tirn
