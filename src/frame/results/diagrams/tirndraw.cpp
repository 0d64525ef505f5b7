/*
 * Runs the drawing step of a job: it prepares the solved members once, draws each kind of picture
 * that the calculation options ask for, and names the program that follows. The drawing functions
 * share one DrawingJob and return how many pictures they numbered. Those counts are gathered as
 * the kinds are drawn and written down at the end.
 */
#include "frame/results/diagrams/beam_line_pictures.hpp"
#include "frame/results/diagrams/frame_pictures.hpp"
#include "frame/results/programs.hpp"
#include "frame/run/job_step.hpp"
#include "frame/run/scheme/scheme_file.hpp"
#include "shared/dialog/dialog.hpp"
#include "shared/print/printing.hpp"

namespace tirn {
namespace {

void draw_pictures(Machine& machine, ChainState& state, FrameModel& frame) {
    Dialog dialog(machine, state);
    dialog.draw_screen_frame();
    ElementResults from_file;
    // The last value tells whether the pictures are seen: printing is enough even on a machine
    // without a screen. When it is false, the pens only note their steps.
    const DrawingJob job{
        machine,
        state,
        frame,
        read_colour_file(machine.files, state.data_folder + "TIRN.COL"),
        solved_members(frame, handed_on_results(machine.files, state, frame, from_file)),
        state.prints_pictures() || machine.shows_screen()};
    const CalcOptions& options = frame.calc_options;
    // Ends the page in hand before the first picture, and only when some diagram will follow on
    // paper.
    if (state.prints_pictures() && options.draws_diagrams()) {
        send_printer_codes(machine, state, {PrinterCode::page_end});
    }

    PictureCounts counts;
    if (options.moment_diagrams) {
        counts.moments = draw_frame_diagrams(job, DiagramKind::moment);
    }
    if (options.shear_diagrams) {
        counts.shears = draw_frame_diagrams(job, DiagramKind::shear);
    }
    if (options.deformed_shapes) {
        counts.deformed_shapes = draw_deformed_shapes(job);
    }
    if (options.member_moment_diagrams) {
        counts.beam_line_moments = draw_beam_line_diagrams(job, DiagramKind::moment);
    }
    if (options.member_shear_diagrams) {
        counts.beam_line_shears = draw_beam_line_diagrams(job, DiagramKind::shear);
    }

    dialog.set_text_screen();
    // The counts are known only after all the drawing, so they are appended last. A kind that was
    // not asked for keeps its initial count.
    if (state.records_pictures()) {
        append_picture_counts(machine.files, scheme_file_path(state), counts);
    }
}

}  // namespace

Program tirndraw(Machine& machine, ChainState& state, FrameModel& frame) {
    const Program successor = run_job_step(machine, state, frame, [&](Report&) {
        draw_pictures(machine, state, frame);
        return Program::tirnupda;
    });
    return pass_end_forces_on(frame, successor);
}

}  // namespace tirn
