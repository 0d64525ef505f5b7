/*
 * Runs the step that computes element forces, writes them to file, prints them, checks equilibrium
 * and chooses the next step. Everything happens inside run_job_step, which supplies the report and
 * handles errors. The results are written, exported and printed first, because the last action may
 * move them into the frame.
 */
#include <utility>

#include "frame/run/error_log.hpp"
#include "frame/run/forces/force_export.hpp"
#include "frame/run/forces/force_report.hpp"
#include "frame/run/job_step.hpp"
#include "frame/run/programs.hpp"

namespace tirn {

Program tirnstre(Machine& machine, ChainState& state, FrameModel& frame) {
    return run_job_step(machine, state, frame, [&](Report& report) {
        const FrameMatrices elements = take_element_matrices(machine.files, state, frame);
        FrameForces forces = compute_element_forces(frame, elements);
        write_element_results(machine.files, state, forces.results);
        if (frame.calc_options.export_member_forces) {
            export_element_forces(machine.files, state, frame, forces.results);
        }
        print_floor_displacements(report, frame);
        print_element_forces(report, frame, forces, state.print_options);

        const NodeEquilibrium equilibrium = check_equilibrium(frame, forces.global);
        ErrorLog log(machine, state);
        // An imbalance is reported and logged but does not end the step; reactions and maxima
        // still follow.
        for (const Imbalance& imbalance : equilibrium.imbalances) {
            machine.beep();
            report.line(imbalance_message(imbalance, free_form));
            log.append_error_log(imbalance_message(imbalance, number_text));
        }
        print_reactions(report, equilibrium.reactions);
        report.line();

        // The maxima go into the run products through require_finite, before a successor is
        // chosen.
        frame.run.moment_abs_max = require_finite(forces.maxima.moment);
        frame.run.shear_abs_max = require_finite(forces.maxima.shear);
        frame.run.displacement_abs_max = require_finite(forces.maxima.displacement);
        const Program successor = next_result_step(frame, Program::tirnstre);
        if (reads_end_forces(successor)) {
            // The move empties forces.results, so nothing after this may use it. For any other
            // successor the results remain only in the file.
            frame.run.element_results = as_read_back(std::move(forces.results), frame);
        }
        return successor;
    });
}

}  // namespace tirn
