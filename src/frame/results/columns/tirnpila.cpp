#include <algorithm>

#include "frame/model/files/packed_codes.hpp"
#include "frame/results/columns/column_design_report.hpp"
#include "frame/results/design_texts.hpp"
#include "frame/results/programs.hpp"
#include "frame/run/elements/frame_elements.hpp"
#include "frame/run/forces/combination_rows.hpp"
#include "frame/run/forces/result_file.hpp"
#include "frame/run/job_step.hpp"
#include "frame/run/span/member_span.hpp"

namespace tirn {
namespace {

/// Nothing for a generic or a circular profile, which are not designed.
std::optional<DesignedColumn> design_column(const ElementSection& profile,
                                            const BendingParams& params,
                                            const Numbered<EndForces>& rows) {
    const SectionShape shape = unpack_section_code(profile.section_code);
    if (shape.height == 0) {
        return std::nullopt;
    }
    DesignedColumn column;
    column.section = {static_cast<double>(shape.web), static_cast<double>(shape.height),
                      params.cover};
    for (const EndForces& row : rows) {
        column.end_i.rows.push_back({row.axial_i, row.moment_i});
        column.end_j.rows.push_back({-row.axial_j, row.moment_j});
    }
    for (DesignedEnd* end : {&column.end_i, &column.end_j}) {
        end->design = design_column_section(column.section, params.allowable(), end->rows);
    }
    return column;
}

Numbered<EndForces> rows_at_faces(const MemberProperties& member,
                                  const MemberResultRecord& record) {
    Numbered<EndForces> rows;
    for (const MemberEndForces& row : combine_base_conditions(record.conditions)) {
        rows.push_back(shift_to_zone_ends(member, row));
    }
    return rows;
}

void design_members(const FrameModel& frame, const Numbered<MemberResultRecord>& records,
                    Report& report, ErrorLog& log) {
    for (const int number : frame.members.numbers()) {
        const Member& member = frame.members[number];
        if (!member.is_column()) {
            continue;
        }
        const MemberResultRecord& record = records[number];
        if (const auto column =
                design_column(record.header.section, frame.design_params.columns,
                              rows_at_faces(member_properties(frame, member), record))) {
            print_column_design(report, frame, number, *column);
            if (!column->is_complete()) {
                log_undesignable(log, "asta n." + number_text(number));
            }
        }
    }
}

void design_panels(const Frame& frame, const Numbered<PanelResultRecord>& records, Report& report,
                   ErrorLog& log) {
    for (const int number : frame.panels.numbers()) {
        const PanelResultRecord& record = records[number];
        if (const auto column = design_column(record.header.section, frame.design_params.columns,
                                              combine_base_conditions(record.conditions))) {
            print_panel_design(report, frame, number, *column);
            if (!column->is_complete()) {
                log_undesignable(log, "pannello n." + number_text(number));
            }
        }
    }
}

}  // namespace

Program tirnpila(Machine& machine, ChainState& state, FrameModel& frame) {
    return run_job_step(machine, state, frame, [&](Report& report) {
        const bool has_columns =
            !frame.panels.empty() || std::ranges::any_of(frame.members, &Member::is_column);
        if (frame.calc_options.design_columns && has_columns) {
            const ElementResults results = read_element_results(machine.files, state, frame);
            ErrorLog log(machine, state);
            print_column_design_heading(report, frame.design_params.columns);
            design_members(frame, results.members, report, log);
            design_panels(frame, results.panels, report, log);
        }
        return next_result_step(frame, Program::tirnpila);
    });
}

}  // namespace tirn
