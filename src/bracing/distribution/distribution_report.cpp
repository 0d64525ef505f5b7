/*
 * Opens the report file of a distribution, appending to it or creating it.
 */
#include "bracing/distribution/distribution_report.hpp"

#include <utility>

#include "bracing/building/building_name.hpp"

namespace tirn::bracing {

Report open_distribution_report(Machine& machine, ChainState& state) {
    // Reading the flag also clears it, so the next opening creates the file again.
    const bool begun = std::exchange(state.distribution_report_begun, false);
    return open_report(machine, state, result_file_name(state.report_folder, state, "RIP"),
                       begun ? Report::Opening::append : Report::Opening::create);
}

}  // namespace tirn::bracing
