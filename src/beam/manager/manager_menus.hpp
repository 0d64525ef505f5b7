#pragma once

#include "beam/manager/beam_manager.hpp"
#include "shared/manager/manager_menu.hpp"

namespace tirn::beam {

/// The report and graphics manager, from which the user goes back to the main program. False
/// when it ends because the data folder holds no job.
bool report_graphics_menu(UtilitySession& session, const DrawingColours& colour_table);

/// Its menu for the scheme and the diagrams of a job that has some.
MenuExit graphics_menu(BeamManager& manager);

/// Prints the reports and the diagrams of a range of jobs, and comes back to the job in hand.
void serial_print(BeamManager& manager);

}  // namespace tirn::beam
