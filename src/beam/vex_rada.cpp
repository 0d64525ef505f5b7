/*
 * Ends a beam run by appending the strip design to the report if that option is set, then drawing
 * the envelope diagrams asked for, and hands control to vex_auto. Both steps take the model as
 * const, so neither alters it. While pictures are being recorded, each diagram also goes to a file
 * and a timed pause follows it; otherwise end_graphics_page closes the page.
 */
#include <vector>

#include "beam/diagrams/envelope_diagram.hpp"
#include "beam/diagrams/picture_files.hpp"
#include "beam/model/beam_file.hpp"
#include "beam/programs.hpp"
#include "beam/strips/strip_report.hpp"
#include "shared/dialog/dialog.hpp"
#include "shared/print/completion_stamp.hpp"
#include "shared/print/printing.hpp"
#include "shared/print/report.hpp"

namespace tirn::beam {
namespace {

constexpr double recorded_diagram_pause = 3;  // s

void strip_semi_design(Machine& machine, const BeamChainState& state, const BeamModel& model) {
    Report report = open_report(machine, state, report_path(state), Report::Opening::append);
    if (model.beam.section_type == SectionType::generic) {
        report.lines({"", "ATTENZIONE : sezioni date dalla sola inerzia : armature non calcolate"});
    } else {
        print_strip_design(report, model);
    }
    write_completion_stamp(machine, state, report);
}

std::vector<DiagramKind> diagrams_asked(const BeamOptions& options) {
    std::vector<DiagramKind> kinds;
    if (options.has(BeamOption::moment_diagram)) {
        kinds.push_back(DiagramKind::moment);
    }
    if (options.has(BeamOption::shear_diagram)) {
        kinds.push_back(DiagramKind::shear);
    }
    return kinds;
}

void show_diagrams_of_run(Machine& machine, const BeamChainState& state, const BeamModel& model,
                          const DrawingColours& colours) {
    Dialog dialog(machine, state);
    // One length scale, chosen before the loop, serves both the moment and the shear diagram.
    // Without one, nothing is drawn and no picture or scheme file is written.
    const auto scale = choose_length_scale(model.beam, state.graphics());
    if (!scale) {
        dialog.show_notice("ATTENZIONE : trave fuori scala : diagrammi non disegnati",
                           state.pause_seconds);
        return;
    }
    const auto kinds = diagrams_asked(model.beam.options);
    for (const DiagramKind kind : kinds) {
        const auto [picture, scheme] =
            draw_envelope_diagram(machine.screen, state, colours, model, kind, *scale);
        if (state.records_pictures()) {
            write_picture_file(machine.files, picture_path(state, kind), picture);
            // The scheme is written once per run, with the first diagram: the moment when both are
            // asked for, the shear when it stands alone.
            if (kind == kinds.front()) {
                write_scheme_file(machine.files, scheme_path(state), scheme);
            }
            machine.wait_seconds(recorded_diagram_pause);
        } else {
            end_graphics_page(machine, state);
        }
        // The screen returns to text after each diagram, the last one included.
        dialog.set_text_screen();
    }
}

}  // namespace

Program vex_rada(Machine& machine, BeamChainState& state, BeamModel& model) {
    const auto colours = read_beam_colours(machine.files, state);
    if (model.beam.options.has(BeamOption::strip_design)) {
        strip_semi_design(machine, state, model);
    }
    if (model.beam.options.asks_for_diagram()) {
        show_diagrams_of_run(machine, state, model, colours);
    }
    return Program::vex_auto;
}

}  // namespace tirn::beam
