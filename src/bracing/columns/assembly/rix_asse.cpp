#include <algorithm>
#include <iterator>
#include <map>

#include "bracing/building/building_file.hpp"
#include "bracing/building/building_name.hpp"
#include "bracing/columns/assembly/assembly_report.hpp"
#include "bracing/columns/assembly/frame_archives.hpp"
#include "bracing/columns/assembly/section_review.hpp"
#include "bracing/programs.hpp"
#include "frame/model/files/settings_files.hpp"
#include "frame/run/interruption.hpp"
#include "shared/dialog/saving.hpp"
#include "shared/print/completion_stamp.hpp"

namespace tirn::bracing {
namespace {

/// By column number; `given` gets what each frame gives to each column.
std::map<int, BuildingColumn> assemble_columns(const FrameArchives& archives, Report& report,
                                               bool print_details,
                                               std::map<int, std::vector<FrameSection>>& given) {
    std::map<int, BuildingColumn> columns;
    for (const auto& [name, frame] : archives.frames) {
        if (print_details) {
            print_frame_bearing(report, name, FrameBearing(frame));
        }
        for (const ArchivedColumn& met : frame.columns) {
            if (!columns.contains(met.column)) {
                columns[met.column] = empty_column(
                    *std::ranges::find(archives.index.columns, met.column, &ArchivedColumn::column),
                    frame);
            }
            add_frame_to_column(columns[met.column], frame);
            std::ranges::move(frame_sections(name, frame, met.column),
                              std::back_inserter(given[met.column]));
            if (print_details) {
                print_assembled_column(report, columns[met.column]);
            }
        }
    }
    return columns;
}

/// Whether the assembly was made. The files say at every moment how far it has come: none, then
/// assembled, then reviewed.
bool assemble_building(Dialog& dialog, ChainState& state, Report& report) {
    Machine& machine = dialog.machine();
    read_print_options(machine.files, state);
    Building building = read_building_file(machine.files, building_path(state));
    auto archives = gather_frame_archives(machine, state, building, report);
    if (!archives) {
        return false;
    }

    const ColumnFiles files(machine.files, state);
    if (building.assembly_blocks.sizes_file != 0) {
        // The older assembly and its reports go with the building file that voids them: its own
        // report too, which a new one sent to the printer would not replace.
        building.assembly_blocks = {};
        auto voided = files.all();
        std::ranges::move(voided_assembly_reports(state), std::back_inserter(voided));
        machine.files.write_together(
            state.data_folder,
            {building_file_content(state.job_name, building, TrailerLayout::one_line)}, voided);
    }
    std::map<int, std::vector<FrameSection>> given;
    auto columns = assemble_columns(*archives, report, state.print_options.archived_forces, given);
    // What a new assembly makes again survives a kill; only what is typed in the review must also
    // survive a power cut.
    for (const auto& [number, column] : columns) {
        files.write_column(column, Survives::kill);
    }
    files.write_index(archives->index, Survives::kill);
    building.assembly_blocks = files.write_sizes(archives->index);
    write_building_file(machine.files, building_path(state), building);

    // A column that the user gives up on stays as assembled, and is designed once reviewed.
    for (auto& [number, column] : columns) {
        const Survives survives =
            review_column(dialog, column, given[number]) ? Survives::power_cut : Survives::kill;
        save_or_give_up(dialog, [&] { files.write_column(column, survives); });
    }
    // Given up, the index says that the review was not finished, and the columns wait for it.
    archives->index.assembly_state = ColumnProgress::reviewed;
    return save_or_give_up(dialog, [&] { files.write_index(archives->index); });
}

}  // namespace

Program rix_asse(Machine& machine, ChainState& state, FrameModel&) {
    Dialog dialog(machine, state);
    auto report = open_report(machine, state, result_file_name(state.report_folder, state, "ASS"),
                              Report::Opening::create);
    Program successor = Program::rix_auto;
    try {
        if (assemble_building(dialog, state, report)) {
            successor = Program::rix_pila;
        } else {
            machine.beep();
        }
    } catch (const Error& error) {
        if (!is_fault_of_data(error)) {
            throw;
        }
        report_interruption(machine, state, report, error);
    }
    write_completion_stamp(machine, state, report, ElapsedTime::omitted);
    return successor;
}

}  // namespace tirn::bracing
