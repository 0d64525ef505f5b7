/*
 * The step of the chain that yields the floor stiffness matrix of a frame. Depending on the
 * analysis type, it either computes the matrix from the stored floor displacements, saves it and
 * passes on to the next program, or prints the one already on file and ends the job. Both paths
 * run inside run_job_step, which hands them the report, and both return the program to run next.
 */
#include "frame/model/files/floor_files.hpp"
#include "frame/model/files/job_files.hpp"
#include "frame/run/error_log.hpp"
#include "frame/run/floors/floor_report.hpp"
#include "frame/run/job_step.hpp"
#include "frame/run/programs.hpp"
#include "frame/run/solution/frame_system.hpp"
#include "shared/print/printing.hpp"

namespace tirn {
namespace {

std::string floor_matrix_path(const ChainState& state) {
    return state.data_folder + state.job_name + floor_matrix_extension;
}

/// Says whether there is any.
bool print_blocked_floors(Report& report, const FrameModel& frame) {
    // Equation 0 means that the floor has no free x. This is a warning; the caller goes on and
    // uses the result to explain a failed inversion.
    bool blocked = false;
    for (const int floor : connected_floors(frame)) {
        if (floor_equation(frame, frame.floors[floor]) == 0) {
            report.line("Attenzione l'impalcato n." + free_form(floor) +
                        " e' bloccato alla traslazione orizzontale !!!");
            blocked = true;
        }
    }
    return blocked;
}

Program compute_floor_matrix(Machine& machine, ChainState& state, FrameModel& frame,
                             Report& report) {
    const bool blocked = print_blocked_floors(report, frame);
    FloorReport tables(report, state, frame);
    const ConnectedFloorTable flexibility = floor_flexibility(frame);
    // Printed before the inversion is tried, so the report shows the matrix even if it can't be
    // inverted.
    tables.print_flexibility(flexibility);

    const auto stiffness = floor_stiffness(flexibility);
    if (!stiffness) {
        const char* const reason =
            blocked ? "ATTENZIONE : la matrice presenta righe e colonne nulle !!!"
                    : "ATTENZIONE : irregolarita' nella matrice !!!!!!!!!!!!!";
        const char* const outcome = "inversione IMPOSSIBILE !!!";
        report.lines({"", reason, outcome});
        // The lines are already on the report, so they are logged with append_error_log;
        // report_error would print them a second time.
        ErrorLog(machine, state).append_error_log(reason, outcome);
        return abandon_job(machine, state);
    }
    tables.print_stiffness(*stiffness);

    // The file contents are built from the frame, so the matrix has to be in it first.
    frame.floor_matrix = to_floor_matrix(frame, *stiffness);
    machine.files.write_together(state.data_folder,
                                 floor_matrix_contents(state.job_name, frame, frame.library));
    if (state.prints_reports()) {
        send_page_end(machine, state);
    }
    return Program::tirnupda;
}

/// The matrix of an earlier run, computed with the section library as it is. Nothing is computed,
/// so the job ends here without a stamp.
Program print_stored_matrix(Machine& machine, ChainState& state, const Frame& frame,
                            Report& report) {
    const auto stored = read_floor_matrix_file(machine.files, floor_matrix_path(state)).matrix;
    // A matrix is used if it could be read and covers as many floors as the frame has; otherwise
    // the problem is reported and logged.
    if (stored && stored->floor_count() == frame.floor_count()) {
        report.lines({"", "Matrice di rigidezza gia' registrata nel file " + state.job_name +
                              floor_matrix_extension + " (non ricalcolata)"});
        FloorReport(report, state, frame).print_stiffness(from_floor_matrix(frame, *stored));
    } else {
        report.line("Attenzione : irregolarita' nella matrice di rigidezza del file " +
                    state.job_name);
        ErrorLog(machine, state)
            .append_error_log("ATTENZIONE : irregolarita' nella matrice di rigidezza del file " +
                              state.job_name);
    }
    // Reached with or without a usable matrix: printing it doesn't lead on to another step of the
    // job.
    return abandon_job(machine, state);
}

}  // namespace

Program tirnexpa(Machine& machine, ChainState& state, FrameModel& frame) {
    // This path opens its report with an explicit `create`, while the computing path leaves the
    // opening to the default of run_job_step.
    if (frame.analysis_type == AnalysisType::stored_matrix) {
        const auto step = [&](Report& report) {
            return print_stored_matrix(machine, state, frame, report);
        };
        return run_job_step(machine, state, frame, step, Report::Opening::create);
    }
    return run_job_step(machine, state, frame, [&](Report& report) {
        return compute_floor_matrix(machine, state, frame, report);
    });
}

}  // namespace tirn
