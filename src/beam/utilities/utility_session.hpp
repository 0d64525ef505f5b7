#pragma once

#include <optional>

#include "beam/model/beam_model.hpp"
#include "shared/dialog/dialog.hpp"
#include "shared/manager/manager_printer.hpp"

namespace tirn::beam {

/// What the operations of the utility program work on.
struct UtilitySession {
    UtilitySession(Machine& host, BeamChainState& chain_state, BeamModel& beam_model)
        : machine(host), state(chain_state), model(beam_model), dialog(machine, state) {}

    /// Makes `job` the current one and shows it in the heading. False when it has no data file.
    bool name_job(int job);
    /// The beam of the current job. A damaged file is refused by name, and gives nothing.
    std::optional<Beam> read_beam();
    /// Both, into the model. A job without a beam leaves the model as it was.
    bool select_job(int job);

    /// A printer that is not yet activated.
    ManagerPrinter new_printer();

    Machine& machine;
    BeamChainState& state;
    BeamModel& model;
    Dialog dialog;
};

/// The wait for a key, with its message where this program has it.
void wait_utility_key(Dialog& dialog);

}  // namespace tirn::beam
