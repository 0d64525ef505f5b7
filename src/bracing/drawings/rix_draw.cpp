#include <algorithm>

#include "bracing/building/building_file.hpp"
#include "bracing/building/building_name.hpp"
#include "bracing/building/distribution_report.hpp"
#include "bracing/building/refusals.hpp"
#include "bracing/drawings/drawing_run.hpp"
#include "bracing/programs.hpp"
#include "frame/model/files/floor_files.hpp"
#include "frame/model/files/job_files.hpp"
#include "frame/model/files/settings_files.hpp"
#include "frame/run/error_log.hpp"
#include "frame/run/waiting_screen.hpp"

namespace tirn::bracing {
namespace {

enum DrawingOption { frame_schemes = 1, floor_plans = 2, axonometric_views = 3 };
constexpr Range valid_options{frame_schemes, axonometric_views};

/// The answers as they were typed; nothing for a count that makes no sense.
std::optional<std::vector<int>> ask_which_options(Dialog& dialog) {
    const auto ask = [&](std::string_view prompt) { return dialog.ask_integer(plain(prompt)); };
    switch (ask("Quante opzioni vuoi eseguire ")) {
        case 0: return std::vector<int>{};
        case 1: return std::vector{ask("Introduci l'opzione desiderata ")};
        case 2:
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
        if (options && std::ranges::all_of(
                           *options, [](int option) { return valid_options.contains(option); })) {
            return *options;
        }
        dialog.beep();
    }
}

/// Reads the frames of the building, and reports and logs those not ready for the distribution.
class FrameScan {
public:
    FrameScan(Machine& machine, ChainState& state, TextOutput& report)
        : files_(machine.files), state_(state), report_(report), log_(machine, state) {}

    Numbered<PlacedFrame> read_frames(const Building& building);
    bool has_warnings() const { return log_.errors() > 0; }

private:
    bool has_floor_files(int job) const;
    void check(const PlacedFrame& placed, const Building& building);
    void warn(const std::string& message, std::string_view detail = "");
    void warn_no_frames(ElementRange range);

    const Files& files_;
    const ChainState& state_;
    TextOutput& report_;
    ErrorLog log_;
};

Numbered<PlacedFrame> FrameScan::read_frames(const Building& building) {
    Numbered<PlacedFrame> frames;
    for (const int job : building.bracing.numbers()) {
        if (!has_floor_files(job)) {
            continue;
        }
        try {
            frames.push_back(read_placed_frame(files_, state_, job));
        } catch (const Error& error) {
            warn("ATTENZIONE : il controvento " + frame_file_name(job) + " non viene disegnato !",
                 error.what());
            continue;
        }
        check(frames[frames.size()], building);
    }
    if (frames.empty()) {
        warn_no_frames(building.bracing);
    }
    return frames;
}

bool FrameScan::has_floor_files(int job) const {
    const std::string path = state_.data_folder + frame_file_name(job);
    return files_.exists(path + floor_force_extension) &&
           files_.exists(path + floor_matrix_extension);
}

void FrameScan::check(const PlacedFrame& placed, const Building& building) {
    const std::string name = frame_file_name(placed.job);
    if (!placed.frame.floor_matrix) {
        warn("ATTENZIONE : la matrice [K] del file " + name + " deve ancora essere elaborata !");
    }
    if (placed.frame.floor_count() > building.floor_count()) {
        warn("ATTENZIONE : il numero di impalcati di " + name + " supera quello della struttura !");
    }
}

void FrameScan::warn(const std::string& message, std::string_view detail) {
    report_.line(message);
    if (!detail.empty()) {
        report_.line(detail);
    }
    log_.append_error_log(message, detail);
}

void FrameScan::warn_no_frames(ElementRange range) {
    const auto message = [&](std::string (*text_of)(double)) {
        return "ATTENZIONE : non vi sono file TIRN validi tra " + text_of(range.first) + " e " +
               text_of(range.last) + "  !!!";
    };
    report_.line(message(free_form));
    log_.append_error_log(message(number_text));
}

void draw_chosen_pictures(DrawingRun run, const std::vector<int>& drawing_options) {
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
            data.building = read_building_file(files, state.data_folder + state.job_name);
        })) {
        return Program::rix_auto;
    }
    const auto drawing_options = ask_drawing_options(dialog);

    Report report = open_distribution_report(machine, state);
    show_waiting_screen(dialog);
    report.lines({"", "File : " + state.data_folder + state.job_name});
    FrameScan scan(machine, state, report);
    data.frames = scan.read_frames(data.building);
    if (data.frames.empty()) {
        dialog.show_wait_message();
        return Program::rix_auto;
    }
    if (scan.has_warnings()) {
        report.line(state.printer_code(PrinterCode::page_end));
    }

    data.setup = set_up_drawings(data.frames, data.library);
    draw_chosen_pictures(DrawingRun(machine, state, report, data, colours), drawing_options);
    dialog.set_text_screen();
    report.close();
    if (!scan.has_warnings()) {
        write_drawing_setup(
            files, result_file_name(state.data_folder, state, drawing_setup_extension), data.setup);
    }
    state.distribution_report_begun = true;
    dialog.show_wait_message();
    return Program::rix_ripa;
}

}  // namespace tirn::bracing
