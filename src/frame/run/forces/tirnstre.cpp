#include <utility>

#include "frame/run/error_log.hpp"
#include "frame/run/forces/force_export.hpp"
#include "frame/run/forces/force_report.hpp"
#include "frame/run/job_step.hpp"
#include "frame/run/programs.hpp"

namespace tirn {
namespace {

/// Those that the solution read; the file only when the run did not come from it.
FrameMatrices handed_on_matrices(const Machine& machine, const Configuration& configuration,
                                 FrameModel& frame) {
    FrameMatrices elements = std::exchange(frame.run.element_matrices, {});
    if (elements.are_of(frame.member_count(), frame.panel_count())) {
        return elements;
    }
    return read_element_matrices(machine.files, configuration, frame.member_count(),
                                 frame.panel_count());
}

}  // namespace

Program tirnstre(Machine& machine, ChainState& state, FrameModel& frame) {
    return run_job_step(machine, state, frame, [&](Report& report) {
        const FrameMatrices elements = handed_on_matrices(machine, state, frame);
        const FrameForces forces = compute_element_forces(frame, elements);
        write_element_results(machine.files, state, forces.results);
        if (frame.calc_options.export_member_forces) {
            export_element_forces(machine.files, state, frame, forces.results);
        }
        print_floor_displacements(report, frame);
        print_element_forces(report, frame, forces, state.print_options);

        const NodeEquilibrium equilibrium = check_equilibrium(frame, forces.global);
        ErrorLog log(machine, state);
        for (const Imbalance& imbalance : equilibrium.imbalances) {
            machine.beep();
            report.line(imbalance_message(imbalance, free_form));
            log.append_error_log(imbalance_message(imbalance, number_text));
        }
        print_reactions(report, equilibrium.reactions);
        report.line();

        frame.run.moment_abs_max = require_finite(forces.maxima.moment);
        frame.run.shear_abs_max = require_finite(forces.maxima.shear);
        frame.run.displacement_abs_max = require_finite(forces.maxima.displacement);
        return next_result_step(frame, Program::tirnstre);
    });
}

}  // namespace tirn
