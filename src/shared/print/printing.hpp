#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.hpp"
#include "shared/chain/configuration.hpp"
#include "shared/dialog/dialog.hpp"

// Driving the printer. Text reaches it through `Report::on_printer`.

namespace tirn {

/// Control strings, with nothing added.
void send_printer_codes(Machine& machine, const Configuration& configuration,
                        std::initializer_list<PrinterCode> codes);
void send_set_up_sequence(Machine& machine, const Configuration& configuration);
/// The page end, and a line end.
void send_page_end(Machine& machine, const Configuration& configuration);

/// Asks the user to get the printer ready, before a run.
void ask_for_printer(Dialog& dialog);
/// Clears the dialog area, asks so, and sends the set-up sequence.
void prepare_printer(Dialog& dialog);

/// The report managers' way to do the same. A printer that fails is explained and asked for again.
void activate_printer(Dialog& dialog);
/// Runs `print`; after a printer error, explains it, activates the printer and runs it again.
void handle_printer_error(Dialog& dialog, const std::function<void()>& print);

/// Copies a file to the printer, byte for byte.
void print_file(Machine& machine, const Configuration& configuration, std::string_view path);

/// The size on paper of a hard copy of a screen in `screen_mode`: as wide as the row of the video
/// table that describes the mode says (the active row for a mode that none describes), in the
/// proportion of its calibration, so that the scales of a drawing hold on paper.
PaperSize hard_copy_size(const Configuration& configuration, int screen_mode);

/// The factor, at most 1, that brings a hard copy `wanted` large within `largest_hard_copy`.
double hard_copy_reduction(PaperSize wanted);

/// Prints the screen at the size of the paper that its picture was drawn for, or without one at
/// `hard_copy_size`; smaller where the page cannot hold that, and then says that its scales are
/// lost.
void hard_copy_screen(Machine& machine, const Configuration& configuration,
                      std::optional<PaperSize> drawn_for = std::nullopt);
/// The hard copy on a page of its own, between its control strings.
void print_picture(Machine& machine, const Configuration& configuration,
                   std::optional<PaperSize> drawn_for = std::nullopt);

/// Leaves a finished picture in view, and prints it when pictures go to the printer.
void end_graphics_page(Machine& machine, const Configuration& configuration);
/// The same for a scheme, printed under `heading`.
void end_scheme_page(Machine& machine, const Configuration& configuration,
                     const std::vector<std::string>& heading);

}  // namespace tirn
