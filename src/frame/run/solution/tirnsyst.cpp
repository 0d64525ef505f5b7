/*
 * Carries a job through the solution of its equations and chooses the program that comes next. It
 * assembles and checks the matrix, factorises it, and then solves either the deformability cases
 * or the base load conditions. Results are left in the run data of the frame for the following
 * steps. Each stage is reported as soon as it is known, so a job refused later still shows the
 * size of its system.
 */
#include <algorithm>
#include <utility>

#include "frame/run/error_log.hpp"
#include "frame/run/floors/floor_stiffness.hpp"
#include "frame/run/job_step.hpp"
#include "frame/run/programs.hpp"
#include "frame/run/solution/frame_system.hpp"
#include "frame/run/solution/solution_report.hpp"

namespace tirn {
namespace {

/// Names also where the frame has no stiffness, in the report and in the log.
Program refuse_matrix(Machine& machine, ChainState& state, Report& report, std::string_view message,
                      const ErrorLine& where) {
    machine.beep();
    report.lines({"", message, where.printed});
    ErrorLog(machine, state).append_error_log(message, where.logged);
    return abandon_job(machine, state);
}

/// A job that is itself set for the deformability analysis has its first condition only; the later
/// steps see no other.
int conditions_to_solve(const Frame& frame) {
    const bool first_only = frame.calc_options.analysis == JobAnalysis::deformability;
    // At least one condition is solved, even when the job lists none, so the permanent loads
    // always get a solution. A job with 4 conditions gives 4, or 1 if it is set for deformability.
    return first_only ? 1 : std::max(frame.load_condition_count, 1);
}

Program solve_frame(Machine& machine, ChainState& state, FrameModel& frame, Report& report) {
    FrameMatrices elements = take_element_matrices(machine.files, state, frame);
    SkylineMatrix stiffness = assemble_stiffness(frame, elements);
    print_system_size(report, stiffness);
    // Both refusals search the assembled matrix, not a factor, for the equation to blame, and only
    // once something has failed.
    const auto refuse = [&](std::string_view message) {
        const int equation = CholeskyFactor::equation_without_stiffness(stiffness);
        return refuse_matrix(machine, state, report, message,
                             missing_stiffness_line(frame, frame.run.equations, equation));
    };
    if (!stiffness.has_positive_diagonal()) {
        return refuse("ATTENZIONE : la matrice di rigidezza e' NON POSITIVA !!!!!!!!!!!!!");
    }
    print_extreme_terms(report, stiffness);
    const auto factor = CholeskyFactor::factorise(stiffness);
    // A positive diagonal is not enough: with 1 on the diagonal and 2 beside it, the second pivot
    // is 1 - 4 = -3. Such a matrix passes the test above and is stopped here.
    if (!factor) {
        return refuse("ATTENZIONE : irregolarita' nella matrice !!!!!!!!!!!!!");
    }

    const Numbered<double> permanent = permanent_loads(frame, elements);
    // This is the analysis of the present run; conditions_to_solve looks at the one set in the
    // job's own options.
    if (frame.analysis_type == AnalysisType::deformability) {
        const DeformabilityCases cases = solve_deformability_cases(frame, *factor, permanent);
        print_deformability_cases(report, frame, cases, state.print_options.displacements);
        frame.run.floor_displacement_store = floor_displacement_store(frame, cases);
        // Without a connected floor there are no floor displacements to pass on, so the job ends
        // once its report is written.
        return connected_floors(frame).empty() ? abandon_job(machine, state) : Program::tirnexpa;
    }
    // The job's own count is saved before it is overwritten. With 4 conditions of which 1 is
    // solved, the report then lists 2 to 4 as unsolved.
    frame.run.job_condition_count = frame.load_condition_count;
    frame.load_condition_count = conditions_to_solve(frame);
    print_unsolved_conditions(report, frame.load_condition_count + 1,
                              frame.run.job_condition_count);
    // Must follow the change of the count, which sets how many conditions are solved.
    frame.run.solution = solve_base_conditions(frame, *factor, permanent);
    if (state.print_options.displacements) {
        print_base_displacements(report, frame.run);
    }
    // Moved only now, because the permanent loads above still read the matrices; `elements` must
    // not be used after this.
    frame.run.element_matrices = std::move(elements);
    return Program::tirnstre;
}

}  // namespace

Program tirnsyst(Machine& machine, ChainState& state, FrameModel& frame) {
    const auto step = [&](Report& report) { return solve_frame(machine, state, frame, report); };
    return run_job_step(machine, state, frame, step, Report::Opening::create);
}

}  // namespace tirn
