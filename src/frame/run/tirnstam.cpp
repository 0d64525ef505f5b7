#include <optional>
#include <utility>

#include "frame/model/files/job_files.hpp"
#include "frame/model/files/settings_files.hpp"
#include "frame/run/data/job_review.hpp"
#include "frame/run/programs.hpp"
#include "frame/run/scheme/run_scheme.hpp"
#include "frame/run/waiting_screen.hpp"
#include "shared/dialog/dialog.hpp"
#include "shared/dialog/job_choice.hpp"
#include "shared/print/printing.hpp"
#include "shared/print/report.hpp"

namespace tirn {
namespace {

/// What all the jobs of a data folder share, besides the section library.
struct RunSettings {
    DesignDefaults defaults;
    DrawingColours colours;
};

RunSettings read_settings(const Files& files, ChainState& state, FrameModel& frame) {
    frame.library = read_section_library(files, state);
    read_print_options(files, state);
    return {read_design_defaults(files, state),
            read_colour_file(files, state.data_folder + "TIRN.COL")};
}

void name_current_job(Dialog& dialog, ChainState& state) {
    require_job_number(dialog, state.current_job);
    state.job_name = frame_file_name(state.current_job);
    state.name_job_in_heading();
    dialog.draw_screen_frame();
}

/// A job without a frame file is a mere gap in the series; one that cannot be read, or a folder
/// under its name, is an error.
bool load_job(Dialog& dialog, ChainState& state, FrameModel& frame) {
    Machine& machine = dialog.machine();
    if (!frame_job_exists(machine.files, state, state.job_name) &&
        !machine.files.is_folder(state.data_folder + state.job_name)) {
        return false;
    }
    try {
        frame.load(read_frame_file(machine.files, state, state.job_name));
        return true;
    } catch (const Error& error) {
        const auto message = std::string("ATTENZIONE : ") + error.what();
        ErrorLog(machine, state).append_error_log(message);
        dialog.show_notice(message, state.pause_seconds);
        return false;
    }
}

/// Whether the run of the job is its deformability analysis; one whose own option says nothing is
/// refused as such.
bool analyses_deformability(const ChainState& state, const Frame& frame) {
    switch (state.run_analysis_choice) {
        case AnalysisChoice::deformability: return true;
        case AnalysisChoice::calculation: return false;
        case AnalysisChoice::as_in_each_job: break;
    }
    const JobAnalysis own = frame.calc_options.analysis;
    return own == JobAnalysis::deformability || own == JobAnalysis::as_at_launch;
}

/// The first job of a series asks for the printer, if the run needs it. A run first voids what it
/// makes again, so that nothing of the earlier one outlives a run that stops half way.
void start_job(Dialog& dialog, ChainState& state, const Frame& frame) {
    if (state.run_mode == RunMode::print_and_calculate) {
        dialog.machine().files.remove(
            frame_run_results(state, state.job_name, analyses_deformability(state, frame)));
    }
    if (state.uses_printer() && state.status_word == StatusWord::printer_not_prepared) {
        prepare_printer(dialog);
    }
    state.status_word = StatusWord::run_started;
    state.run_start_time = dialog.machine().clock.now().seconds;
}

Report open_data_report(Machine& machine, const ChainState& state, const Frame& frame) {
    const auto file_line = "File : " + state.data_folder + state.job_name;
    if (state.prints_pictures() && !state.prints_reports()) {
        Report::on_printer(machine, state).line(file_line);
    }
    auto report = open_report(machine, state, state.report_folder + state.job_name + ".DAT",
                              Report::Opening::create);
    report.lines({file_line, frame.title, "", ""});
    return report;
}

/// The scheme and the data report. Gives the element matrices if the job is to be calculated.
std::optional<FrameMatrices> report_job(Dialog& dialog, ChainState& state,
                                        const RunSettings& settings, FrameModel& frame) {
    Machine& machine = dialog.machine();
    const auto draw_scheme = [&] {
        draw_run_scheme(machine, state, frame, settings.colours);
        show_waiting_screen(dialog);
    };

    auto report = open_data_report(machine, state, frame);
    InputErrors errors(machine, state, report);
    std::optional<FrameMatrices> elements;
    try {
        elements = review_job(report, errors, state, settings.defaults, frame, draw_scheme);
    } catch (const Error& error) {
        if (!error.is(ErrorNumber::overflow)) {
            throw;
        }
        errors.add("ATTENZIONE : valori numerici fuori scala !!!!!");
    }

    if (errors.any()) {
        errors.print_error_summary();
    } else {
        report.line();
    }
    report.close();
    return elements;
}

void end_data_report(Machine& machine, const ChainState& state) {
    if (state.prints_reports()) {
        send_page_end(machine, state);
    }
}

bool wants_to_change_data(Dialog& dialog) {
    dialog.draw_screen_frame();
    dialog.line();
    dialog.print("Vuoi modificare qualche dato");
    dialog.line(yes_no_suffix);
    dialog.beep();
    const bool answer = dialog.answer_no_on_timeout();
    show_waiting_screen(dialog);
    return answer;
}

Program start_calculation(const Files& files, const ChainState& state, FrameModel& frame,
                          FrameMatrices elements) {
    if (frame.analysis_type == AnalysisType::deformability && frame.floor_matrix) {
        frame.analysis_type = AnalysisType::stored_matrix;
        return Program::tirnexpa;
    }
    write_element_matrices(files, state, elements);
    frame.run.element_matrices = as_read_back(std::move(elements));
    return Program::tirnsyst;
}

}  // namespace

Program tirnstam(Machine& machine, ChainState& state, FrameModel& frame) {
    Dialog dialog(machine, state);
    const RunSettings settings = read_settings(machine.files, state, frame);

    for (; state.current_job <= state.last_job; ++state.current_job) {
        name_current_job(dialog, state);
        if (!load_job(dialog, state, frame)) {
            continue;
        }
        start_job(dialog, state, frame);
        const auto elements = report_job(dialog, state, settings, frame);
        if (!elements) {
            end_data_report(machine, state);
            continue;
        }
        if (wants_to_change_data(dialog)) {
            end_data_report(machine, state);
            return Program::tirnauto;
        }
        return start_calculation(machine.files, state, frame, std::move(*elements));
    }
    show_waiting_screen(dialog);
    return Program::tirnauto;
}

}  // namespace tirn
