/*
 * Writes the loads, sections and end forces of members, then panels, as records with lengths in
 * metres. The records gather in one RecordWriter and go to disk in a single call at the end.
 */
#include "frame/run/forces/force_export.hpp"

#include "shared/text/records.hpp"

namespace tirn {
namespace {

template <class Conditions>
void write_end_forces(RecordWriter& file, const Conditions& conditions) {
    // Binding to EndForces lets members and panels share this loop; the end movements of members
    // are left out.
    for (const EndForces& forces : conditions) {
        file.record(forces.moment_i, forces.shear_i, forces.axial_i, forces.moment_j,
                    forces.shear_j, forces.axial_j);
    }
}

void write_member(RecordWriter& file, const Member& member, const MemberResultRecord& result) {
    // A copy, so that the caller's results keep their length in cm.
    MemberHeader in_metres = result.header;
    in_metres.length /= cm_per_m;
    // The first value is the length with both offsets along the axis: 0.3 + 4.0 + 0.2 = 4.5 m.
    file.record(member.offset_i.along + in_metres.length + member.offset_j.along, member.load.qni,
                member.load.qnj, member.load.qt);
    write_header(file, in_metres);
    write_end_forces(file, result.conditions);
}

void write_panel(RecordWriter& file, const Panel& panel, const PanelResultRecord& result) {
    const auto [section, width, height] = result.header;
    file.record(panel.load.qx, panel.load.qy);
    write_header(file, PanelHeader{section, width / cm_per_m, height / cm_per_m});
    write_end_forces(file, result.conditions);
}

}  // namespace

void export_element_forces(const Files& files, const ChainState& state, const Frame& frame,
                           const ElementResults& results) {
    RecordWriter file;
    // The counts come first, so a reader knows how many blocks follow.
    file.record(frame.member_count(), frame.panel_count(), frame.load_condition_count);
    for (const int member : frame.members.numbers()) {
        file.record(member);
        write_member(file, frame.members[member], results.members[member]);
    }
    for (const int panel : frame.panels.numbers()) {
        file.record(panel);
        write_panel(file, frame.panels[panel], results.panels[panel]);
    }
    // Nothing is put between folder and name, so data_folder must end with its separator.
    files.write_result(state.data_folder + state.job_name + ".SOL", file.bytes());
}

}  // namespace tirn
