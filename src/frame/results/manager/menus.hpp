#pragma once

#include "frame/results/manager/frame_manager.hpp"
#include "shared/manager/manager_menu.hpp"

// What the main menu of the report and graphics manager leads to.

namespace tirn {

/// Views and prints the reports of the job in hand.
void show_report_menu(FrameManager& manager);

/// Views and prints its scheme and pictures.
MenuExit show_graphics_menu(FrameManager& manager);

/// Prints the reports and the pictures of a range of jobs, and comes back to the job in hand.
void print_series(FrameManager& manager);

}  // namespace tirn
