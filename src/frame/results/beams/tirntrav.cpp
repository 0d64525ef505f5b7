/*
 * Runs the beam design step of a job: it takes the element results, prints and logs the design of
 * each beam that has a section, and names the program that follows.
 */
#include <algorithm>
#include <string>

#include "frame/model/files/packed_codes.hpp"
#include "frame/results/beams/beam_design_report.hpp"
#include "frame/results/design_texts.hpp"
#include "frame/results/programs.hpp"
#include "frame/run/elements/frame_elements.hpp"
#include "frame/run/job_step.hpp"

namespace tirn {
namespace {

void design_beams(Machine& machine, ChainState& state, const FrameModel& frame, Report& report) {
    const BeamParams& params = frame.design_params.beams;
    // Has to live as long as `results`, which may refer to it.
    ElementResults from_file;
    const ElementResults& results = handed_on_results(machine.files, state, frame, from_file);
    ErrorLog log(machine, state);
    print_beam_design_heading(report, params);
    for (const int number : frame.members.numbers()) {
        const Member& member = frame.members[number];
        const MemberResultRecord& record = results.members[number];
        // The section comes from the result record, not from the frame's member. One without
        // height is passed over, with neither title nor log entry.
        const SectionShape shape = unpack_section_code(record.header.section.section_code);
        if (!member.is_beam() || shape.height == 0) {
            continue;
        }
        const BeamSection section{static_cast<double>(shape.web), static_cast<double>(shape.height),
                                  params.bending.cover};
        print_beam_title(report, frame, number, section);
        const BeamDesign design =
            design_beam(section, params, member_properties(frame, member), record);
        const std::string place = "asta n." + number_text(number);
        // One line and one log entry stand for the whole beam, and its shear is not printed
        // either.
        if (design.designs_nothing()) {
            report.lines({undesignable_text, ""});
            log_undesignable(log, place);
            continue;
        }
        print_beam_design(report, machine, state, params, design);
        log_undesignable_stations(log, place, design);
    }
}

}  // namespace

Program tirntrav(Machine& machine, ChainState& state, FrameModel& frame) {
    const Program successor = run_job_step(machine, state, frame, [&](Report& report) {
        // Without the option, or in a frame without beams, not even the heading is printed, but
        // the step still names its successor.
        if (frame.calc_options.design_beams &&
            std::ranges::any_of(frame.members, &Member::is_beam)) {
            design_beams(machine, state, frame, report);
        }
        return next_result_step(frame, Program::tirntrav);
    });
    // Comes after the step because it needs the successor that the step returns.
    return pass_end_forces_on(frame, successor);
}

}  // namespace tirn
