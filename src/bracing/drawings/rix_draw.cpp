/*
 * Runs the drawing step of the program chain: it loads the building, asks which pictures are
 * wanted, scans the frames, draws, and saves the report and the drawing set-up. The value returned
 * names the next program: rix_ripa after a successful save, and rix_auto when loading, scanning or
 * saving leaves nothing to go on with. The report is open from before the scan until the save, so
 * the warnings and the drawing run share it.
 */
#include <algorithm>

#include "bracing/building/building_file.hpp"
#include "bracing/building/building_name.hpp"
#include "bracing/building/package_dialogs.hpp"
#include "bracing/distribution/distribution_report.hpp"
#include "bracing/drawings/drawing_run.hpp"
#include "bracing/drawings/frame_scan.hpp"
#include "bracing/programs.hpp"
#include "frame/model/files/settings_files.hpp"
#include "frame/run/error_log.hpp"
#include "frame/run/waiting_screen.hpp"
#include "shared/dialog/saving.hpp"

namespace tirn::bracing {
namespace {

enum DrawingOption { frame_schemes = 1, floor_plans = 2, axonometric_views = 3 };
// Both ends must stay the lowest and highest option, since the typed answers are checked against
// this range.
constexpr Range valid_options{frame_schemes, axonometric_views};

/// The answers as they were typed; nothing for a count that makes no sense.
std::optional<std::vector<int>> ask_which_options(Dialog& dialog) {
    const auto ask = [&](std::string_view prompt) { return dialog.ask_integer(plain(prompt)); };
    switch (ask("Quante opzioni vuoi eseguire ")) {
        case 0: return std::vector<int>{};
        case 1: return std::vector{ask("Introduci l'opzione desiderata ")};
        case 2:
            // Items in braces are evaluated from left to right, which puts the two questions in
            // their proper order.
            return std::vector{ask("Introduci la prima opzione "),
                               ask("Introduci la seconda opzione ")};
        case 3: return std::vector<int>{frame_schemes, floor_plans, axonometric_views};
        default: return std::nullopt;
    }
}

std::vector<int> ask_drawing_options(Dialog& dialog) {
    while (true) {
        dialog.clear();
        dialog.lines({"", "Opzione 1 : disegno schemi dei controventi (scala unica)",
                      "Opzione 2 : disegno schemi in pianta degli impalcati",
                      "Opzione 3 : disegno assonometrie della struttura spaziale assemblata", ""});
        const auto options = ask_which_options(dialog);
        // An empty list passes this test, so answering 0 is accepted and draws nothing. A
        // senseless count or an unknown option brings a beep and the questions again.
        if (options && std::ranges::all_of(
                           *options, [](int option) { return valid_options.contains(option); })) {
            return *options;
        }
        dialog.beep();
    }
}

void draw_chosen_pictures(DrawingRun run, const std::vector<int>& drawing_options) {
    // The count serves as a yes or no, so an option typed twice is drawn once, and the pictures
    // come in a fixed order whatever order was typed.
    const auto is_chosen = [&](int option) { return std::ranges::count(drawing_options, option); };
    if (is_chosen(frame_schemes)) {
        run.draw_frame_schemes();
    }
    if (is_chosen(floor_plans)) {
        run.draw_floor_plans();
    }
    if (is_chosen(axonometric_views)) {
        run.draw_axonometric_views();
    }
}

}  // namespace

Program rix_draw(Machine& machine, ChainState& state, FrameModel&) {
    const Files& files = machine.files;
    Dialog dialog(machine, state);
    dialog.draw_screen_frame();
    DrawingData data;
    SheetColours colours{};
    if (!attempt(dialog, [&] {
            colours = read_sheet_colours(files, state);
            data.library = read_section_library(files, state);
            data.building = read_building_file(files, building_path(state));
        })) {
        return Program::rix_auto;
    }
    const auto drawing_options = ask_drawing_options(dialog);

    Report report = open_distribution_report(machine, state);
    show_waiting_screen(dialog);
    report.lines({"", "File : " + building_path(state)});
    ErrorLog log(machine, state);
    data.frames = scan_frames(files, state, data.building, report, log);
    // Taken straight after the scan, so errors logged later, while drawing, do not alter it.
    const bool has_warnings = log.errors() > 0;
    // This exit must come before set_up_drawings, which needs at least one frame.
    if (data.frames.empty()) {
        dialog.show_wait_message();
        return Program::rix_auto;
    }
    if (has_warnings) {
        report.line(state.printer_code(PrinterCode::page_end));
    }

    // The set-up must be complete before the drawing run, whose pictures take their boxes from it.
    data.setup = set_up_drawings(data.frames, data.library);
    draw_chosen_pictures(DrawingRun(machine, state, report, data, colours), drawing_options);
    dialog.set_text_screen();
    const bool stored = save_or_give_up(dialog, [&] {
        report.close();
        // With warnings the pictures and the report are still made, but the set-up file is not
        // written.
        if (!has_warnings) {
            write_drawing_setup(files,
                                result_file_name(state.data_folder, state, drawing_setup_extension),
                                data.setup);
        }
    });
    if (!stored) {
        report.discard();
        dialog.show_wait_message();
        return Program::rix_auto;
    }
    // Set only once the save has succeeded, so a discarded report is never marked as begun.
    state.distribution_report_begun = true;
    dialog.show_wait_message();
    return Program::rix_ripa;
}

}  // namespace tirn::bracing
