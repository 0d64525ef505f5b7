/*
 * Writes the end forces of members and panels to a file, reads them back, and hands them on in
 * memory between steps. The file holds the members first and then the panels, without counts, so
 * the reader takes the counts from the frame and must consume exactly the items that the writer
 * put out. What the file lacks is filled in from the solution by completed_by_solution.
 * as_read_back takes results in memory through the same changes, so that a later step gets the
 * same values by either route.
 */
#include "frame/run/forces/result_file.hpp"

#include <utility>

#include "frame/run/forces/node_displacements.hpp"
#include "shared/text/records.hpp"

// Every record is padded with zeros to the length that it has with four load conditions.

namespace tirn {
namespace {

// Writer and reader both size the padding with these counts, so a field added to a record must
// change its count and both functions together.
constexpr int member_line_items = 7;
constexpr int panel_line_items = 6;
constexpr int panel_closing_items = 7;

std::string result_file_path(const Configuration& configuration) {
    return configuration.temp_folder + "TIRN.MA2";
}

void write_zeros(RecordWriter& file, int lines, int items_per_line) {
    for (int line = 0; line < lines; ++line) {
        for (int item = 0; item < items_per_line; ++item) {
            file.item(0);
        }
        file.end_record();
    }
}

// Padding is passed over by number of items, whatever records they were written in.
void skip_items(RecordReader& file, int count) {
    for (int item = 0; item < count; ++item) {
        file.real();
    }
}

void write_member_result_record(RecordWriter& file, const MemberResultRecord& member) {
    write_header(file, member.header);
    for (const MemberEndForces& forces : member.conditions) {
        file.record(forces.moment_i, forces.shear_i, forces.axial_i, forces.moment_j,
                    forces.axial_j, forces.transverse_disp_i, forces.rotation_i);
    }
    // The span peaks come before the padding, so they follow directly on the last real condition,
    // and the reader takes them in that place.
    file.record(member.span_peak_min, member.span_peak_max);
    write_zeros(file, max_load_conditions - member.conditions.size(), member_line_items);
}

MemberResultRecord read_member_result_record(RecordReader& file, int condition_count) {
    MemberResultRecord member{read_member_header(file), Numbered<MemberEndForces>(condition_count)};
    for (MemberEndForces& forces : member.conditions) {
        // Items of a braced list are evaluated from left to right, which is what ties each read to
        // its field. The 0 stands for the shear at j, so seven items are read for eight values.
        forces = {{file.real(), file.real(), file.real(), file.real(), 0, file.real()},
                  file.real(),
                  file.real()};
    }
    member.span_peak_min = file.real();
    member.span_peak_max = file.real();
    skip_items(file, (max_load_conditions - condition_count) * member_line_items);
    return member;
}

void write_panel_result_record(RecordWriter& file, const PanelResultRecord& panel) {
    write_header(file, panel.header);
    for (const EndForces& forces : panel.conditions) {
        file.record(forces.moment_i, forces.shear_i, forces.axial_i, forces.moment_j,
                    forces.shear_j, forces.axial_j);
    }
    // Panel padding has one item per record, unlike that of members. Two conditions short of the
    // maximum give 12 records of one zero, then the closing record of seven.
    write_zeros(file, (max_load_conditions - panel.conditions.size()) * panel_line_items, 1);
    write_zeros(file, 1, panel_closing_items);
}

PanelResultRecord read_panel_result_record(RecordReader& file, int condition_count) {
    PanelResultRecord panel{read_panel_header(file), Numbered<EndForces>(condition_count)};
    for (EndForces& forces : panel.conditions) {
        forces = {file.real(), file.real(), file.real(), file.real(), file.real(), file.real()};
    }
    // This is the same padding counted in items: two conditions short of the maximum give 2 * 6 +
    // 7 = 19. A wrong count would shift every panel after this one.
    skip_items(file,
               (max_load_conditions - condition_count) * panel_line_items + panel_closing_items);
    return panel;
}

/// Gives the file's records what it does not keep: how the ends of each member move.
ElementResults completed_by_solution(ElementResults results, const FrameModel& frame) {
    for (const int number : results.members.numbers()) {
        MemberResultRecord& member = results.members[number];
        for (const int condition : member.conditions.numbers()) {
            // This sets the movements of both ends, so those of end i that came through the file
            // are replaced by the solution's as well.
            set_end_movements(member.conditions[condition], frame.run, frame.members[number],
                              member.header, condition);
        }
    }
    return results;
}

}  // namespace

void write_element_results(const Files& files, const Configuration& configuration,
                           const ElementResults& results) {
    // The records are gathered in memory, and the file is written once, after the last panel.
    RecordWriter file;
    for (const MemberResultRecord& member : results.members) {
        write_member_result_record(file, member);
    }
    for (const PanelResultRecord& panel : results.panels) {
        write_panel_result_record(file, panel);
    }
    // Replaced whole, for a step started another way; a run that computes the same leaves it.
    files.write(result_file_path(configuration), file.bytes(), Survives::kill);
}

ElementResults read_element_results(const Files& files, const Configuration& configuration,
                                    const FrameModel& frame) {
    RecordReader file(files, result_file_path(configuration));
    // The tables are sized from the frame, which must therefore have the same members, panels and
    // load conditions as when the file was written.
    ElementResults results{Numbered<MemberResultRecord>(frame.member_count()),
                           Numbered<PanelResultRecord>(frame.panel_count())};
    for (MemberResultRecord& member : results.members) {
        member = read_member_result_record(file, frame.load_condition_count);
    }
    for (PanelResultRecord& panel : results.panels) {
        panel = read_panel_result_record(file, frame.load_condition_count);
    }
    return completed_by_solution(std::move(results), frame);
}

ElementResults as_read_back(ElementResults results, const FrameModel& frame) {
    for (MemberResultRecord& member : results.members) {
        // The header goes first because completed_by_solution takes the direction of the axis from
        // it; the end movements then come from the same sine and cosine as after a real read.
        member.header = as_read_back(member.header);
        for (MemberEndForces& forces : member.conditions) {
            // The file keeps no shear at j; the solution tells how the ends move.
            forces = {{as_read_back(forces.moment_i), as_read_back(forces.shear_i),
                       as_read_back(forces.axial_i), as_read_back(forces.moment_j), 0,
                       as_read_back(forces.axial_j)},
                      as_read_back(forces.transverse_disp_i),
                      as_read_back(forces.rotation_i)};
        }
        member.span_peak_min = as_read_back(member.span_peak_min);
        member.span_peak_max = as_read_back(member.span_peak_max);
    }
    for (PanelResultRecord& panel : results.panels) {
        panel.header = as_read_back(panel.header);
        for (EndForces& forces : panel.conditions) {
            forces = {as_read_back(forces.moment_i), as_read_back(forces.shear_i),
                      as_read_back(forces.axial_i),  as_read_back(forces.moment_j),
                      as_read_back(forces.shear_j),  as_read_back(forces.axial_j)};
        }
    }
    return completed_by_solution(std::move(results), frame);
}

const ElementResults& handed_on_results(const Files& files, const Configuration& configuration,
                                        const FrameModel& frame, ElementResults& from_file) {
    // The reference returned points either into the frame's run products or to from_file. It holds
    // only while that object lives, and pass_end_forces_on may empty the first.
    const ElementResults& handed = frame.run.element_results;
    // The counts of members, panels and conditions decide whether the results in memory fit this
    // frame; otherwise the file is read and from_file overwritten.
    if (handed.are_of(frame.member_count(), frame.panel_count(), frame.load_condition_count)) {
        return handed;
    }
    from_file = read_element_results(files, configuration, frame);
    return from_file;
}

}  // namespace tirn
