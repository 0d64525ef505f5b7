/*
 * Runs the column manager's passes over the whole building: the force report, the foundation loads
 * and the design of the steel. Each pass reads all the columns through the index, opens a report,
 * has it filled by the printing functions and ends it with a completion stamp. The design also
 * changes what it read: it writes back each reviewed column, prints the summary from the same
 * columns in memory, and marks the index as designed last of all.
 */
#include "bracing/columns/manager/column_run.hpp"

#include "bracing/building/building_name.hpp"
#include "bracing/columns/manager/design_reports.hpp"
#include "bracing/columns/manager/force_reports.hpp"
#include "frame/results/design_texts.hpp"
#include "frame/run/waiting_screen.hpp"
#include "shared/print/completion_stamp.hpp"

namespace tirn::bracing {
namespace {

std::vector<BuildingColumn> read_columns(Dialog& dialog, const ColumnIndex& index) {
    return ColumnFiles(dialog.machine().files, dialog.state()).read_columns(index);
}

Report open_column_report(Dialog& dialog, std::string_view extension) {
    const CommonState& state = dialog.state();
    show_waiting_screen(dialog);
    return open_report(dialog.machine(), state,
                       result_file_name(state.report_folder, state, extension),
                       Report::Opening::create);
}

void close_column_report(Dialog& dialog, Report& report) {
    write_completion_stamp(dialog.machine(), dialog.state(), report, ElapsedTime::omitted);
}

/// Designs the storeys that the request asks for, and prints them when there is a `report`.
void design_column(BuildingColumn& column, const ColumnDesignRequest& request,
                   const CommonState& state, std::optional<Report>& report, ErrorLog& log) {
    for (const int order : column.storeys.numbers()) {
        ColumnStorey& storey = column.storeys[order];
        // With `changed_only`, a storey that keeps its steel is also left out of the full report,
        // since the skip comes before the printing.
        if (storey.section.type != SectionType::rectangular ||
            (request.changed_only && storey.steel)) {
            continue;
        }
        const auto design = design_storey(column, order, request.params);
        if (design) {
            storey.steel = design->steel();
            // One designed storey is enough to mark the column. A column without rectangular
            // storeys keeps the state it had.
            column.column_state = ColumnProgress::designed;
        } else {
            // Steel from an earlier run must not outlive a failed design, or the summary would
            // print it as valid. It also makes a later `changed_only` run try this storey again.
            storey.steel.reset();
            log_undesignable(
                log, "pilastro" + number_text(column.number) + " ordine" + number_text(order));
        }
        if (report) {
            print_storey_design(*report, state, column, order, request.params, design);
        }
    }
}

}  // namespace

void report_column_forces(Dialog& dialog, const ColumnIndex& index, bool with_sections) {
    // The columns are read before the report is created, so an unreadable column file stops the
    // run with the previous report still untouched.
    const auto columns = read_columns(dialog, index);
    auto report = open_column_report(dialog, "SOL");
    print_column_forces(report, columns, with_sections);
    close_column_report(dialog, report);
}

void report_foundation_loads(Dialog& dialog, const ColumnIndex& index) {
    const auto columns = read_columns(dialog, index);
    auto report = open_column_report(dialog, "FON");
    print_foundation_loads(report, columns);
    close_column_report(dialog, report);
}

void design_building_columns(Dialog& dialog, ChainState& state, ColumnIndex& index,
                             const ColumnDesignRequest& request) {
    Machine& machine = dialog.machine();
    // Taken before the columns are read, so that a time measured from here covers the whole run.
    state.run_start_time = machine.clock.now().seconds;
    const ColumnFiles files(machine.files, state);
    auto columns = files.read_columns(index);
    ErrorLog log(machine, state);

    std::optional<Report> full_report;
    if (!request.summary_only) {
        full_report.emplace(open_column_report(dialog, "VER"));
        print_design_heading(*full_report, request.params);
    }
    for (BuildingColumn& column : columns) {
        // A column that is only assembled may still have no agreed angle or sections, so it is
        // neither designed nor rewritten.
        if (column.column_state != ColumnProgress::assembled) {
            design_column(column, request, state, full_report, log);
            files.write_column(column, Survives::kill);
        } else if (full_report) {
            print_unreviewed_warning(*full_report, column);
        }
    }
    // The full report is stamped before the summary is opened.
    if (full_report) {
        close_column_report(dialog, *full_report);
    }

    auto summary = open_column_report(dialog, "ARM");
    print_steel_summary(summary, columns, request.params);
    write_completion_stamp(machine, state, summary);
    // Set only when the columns and the summary are done: if an error is thrown earlier, the
    // stored index keeps its former state, though some column files may already hold new steel.
    index.assembly_state = ColumnProgress::designed;
    files.write_index(index, Survives::kill);
}

}  // namespace tirn::bracing
