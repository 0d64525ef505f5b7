/*
 * Wraps the steps of a run: opens the report, runs the step, and turns a fault of the data into a
 * move to the next job. It also decides which step follows, from the options of the job, and
 * whether the end forces stay in memory for it.
 */
#include "frame/run/job_step.hpp"

#include <algorithm>
#include <array>

#include "frame/run/interruption.hpp"
#include "shared/print/printing.hpp"

namespace tirn {

Report open_calculation_report(Machine& machine, const ChainState& state, const Frame& frame,
                               Report::Opening opening) {
    const bool deformability = frame.analysis_type == AnalysisType::deformability ||
                               frame.analysis_type == AnalysisType::stored_matrix;
    const auto path = state.report_folder + state.job_name + (deformability ? ".DEF" : ".CAL");
    return open_report(machine, state, path, opening);
}

Program run_job_step(Machine& machine, ChainState& state, const Frame& frame,
                     const std::function<Program(Report&)>& step, Report::Opening opening) {
    // Opened outside the try block so that the handler can still write to it; an error in opening
    // it goes straight to the caller.
    auto report = open_calculation_report(machine, state, frame, opening);
    try {
        const Program successor = step(report);
        report.close();
        return successor;
    } catch (const Error& error) {
        if (!is_fault_of_data(error)) {
            throw;
        }
        report_interruption(machine, state, report, error);
        // Closed before abandon_job, which may send a page end to the printer itself.
        report.close();
        return abandon_job(machine, state);
    }
}

Program next_result_step(const Frame& frame, Program finished) {
    struct Step {
        Program program;
        bool wanted;
    };
    const CalcOptions& options = frame.calc_options;
    const std::array steps{
        Step{Program::tirnstre, true},
        Step{Program::tirntrav, options.design_beams && frame.member_count() > 0},
        Step{Program::tirnpila, options.design_columns},
        Step{Program::tirnstrc, options.archives_forces()},
        Step{Program::tirndraw, options.draws_diagrams()},
    };
    // The flag is set after the test, so the finished step never names itself. After tirnstre,
    // with only columns and diagrams wanted, the first answer is tirnpila and the next tirndraw.
    bool passed = false;
    for (const Step& step : steps) {
        if (passed && step.wanted) {
            return step.program;
        }
        passed = passed || step.program == finished;
    }
    return Program::tirnupda;
}

bool reads_end_forces(Program step) {
    const auto readers = {Program::tirntrav, Program::tirnpila, Program::tirnstrc,
                          Program::tirndraw};
    return std::ranges::find(readers, step) != readers.end();
}

Program pass_end_forces_on(FrameModel& frame, Program successor) {
    if (!reads_end_forces(successor)) {
        // The file is untouched, so handed_on_results can still read the forces from there.
        frame.run.element_results = {};
    }
    return successor;
}

Program next_job(ChainState& state) {
    // Counted up before the comparison: with last_job 3, job 2 leads to job 3 and tirnstam, and
    // job 3 leads to 4 and tirnauto.
    ++state.current_job;
    return state.current_job > state.last_job ? Program::tirnauto : Program::tirnstam;
}

Program abandon_job(Machine& machine, ChainState& state) {
    if (state.prints_reports()) {
        send_page_end(machine, state);
    }
    return next_job(state);
}

}  // namespace tirn
