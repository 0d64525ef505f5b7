#pragma once

#include "platform/machine.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/print/report.hpp"

namespace tirn::bracing {

/// The report channel of a distribution run, `name.RIP`. It starts anew unless the drawing step has
/// just begun it.
Report open_distribution_report(Machine& machine, ChainState& state);

}  // namespace tirn::bracing
