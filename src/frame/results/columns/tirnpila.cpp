/*
 * Runs the job step that designs the columns and panels of a solved frame and prints them. Each
 * element's result record gives its section and forces; the design made from them is printed, and
 * logged as well when it is incomplete. The heading comes first, then members, then panels, and
 * the step names its successor whether or not anything was designed.
 */
#include <algorithm>

#include "frame/model/files/packed_codes.hpp"
#include "frame/results/columns/column_design_report.hpp"
#include "frame/results/design_texts.hpp"
#include "frame/results/programs.hpp"
#include "frame/run/elements/frame_elements.hpp"
#include "frame/run/job_step.hpp"

namespace tirn {
namespace {

/// Nothing for a generic or a circular profile, which are not designed.
std::optional<ColumnSection> section_to_design(const ElementSection& profile, double cover) {
    const SectionShape shape = unpack_section_code(profile.section_code);
    if (shape.height == 0) {
        return std::nullopt;
    }
    // The steel keeps its default of 0, since its area is what the design has to find.
    return ColumnSection{static_cast<double>(shape.web), static_cast<double>(shape.height), cover};
}

void design_members(const FrameModel& frame, const Numbered<MemberResultRecord>& records,
                    Report& report, ErrorLog& log) {
    const BendingParams& params = frame.design_params.columns;
    for (const int number : frame.members.numbers()) {
        const Member& member = frame.members[number];
        // The record is read before the member is known to be a column, so there must be one for
        // every member number.
        const auto section = section_to_design(records[number].header.section, params.cover);
        if (!member.is_column() || !section) {
            continue;
        }
        const DesignedColumn column = design_column(
            *section, params.allowable(), member_properties(frame, member), records[number]);
        print_column_design(report, frame, number, column);
        // An incomplete design has already been printed like the others; the log entry adds which
        // member it was, and the loop goes on.
        if (!column.is_complete()) {
            log_undesignable(log, "asta n." + number_text(number));
        }
    }
}

void design_panels(const Frame& frame, const Numbered<PanelResultRecord>& records, Report& report,
                   ErrorLog& log) {
    const BendingParams& params = frame.design_params.columns;
    for (const int number : frame.panels.numbers()) {
        // Panels need no test like `is_column`: the shape of the section alone decides.
        const auto section = section_to_design(records[number].header.section, params.cover);
        if (!section) {
            continue;
        }
        const DesignedColumn panel = design_panel(*section, params.allowable(), records[number]);
        print_panel_design(report, frame, number, panel);
        if (!panel.is_complete()) {
            log_undesignable(log, "pannello n." + number_text(number));
        }
    }
}

}  // namespace

Program tirnpila(Machine& machine, ChainState& state, FrameModel& frame) {
    const Program successor = run_job_step(machine, state, frame, [&](Report& report) {
        // A frame with panels but no columns still has something to design.
        const bool has_columns =
            !frame.panels.empty() || std::ranges::any_of(frame.members, &Member::is_column);
        if (frame.calc_options.design_columns && has_columns) {
            ElementResults from_file;
            // `results` may refer to `from_file`, which therefore has to live as long as it does.
            const ElementResults& results =
                handed_on_results(machine.files, state, frame, from_file);
            ErrorLog log(machine, state);
            print_column_design_heading(report, frame.design_params.columns);
            design_members(frame, results.members, report, log);
            design_panels(frame, results.panels, report, log);
        }
        return next_result_step(frame, Program::tirnpila);
    });
    return pass_end_forces_on(frame, successor);
}

}  // namespace tirn
