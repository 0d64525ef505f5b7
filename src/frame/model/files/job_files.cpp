#include "frame/model/files/job_files.hpp"

#include <charconv>
#include <vector>

#include "frame/model/files/floor_files.hpp"
#include "frame/model/files/packed_codes.hpp"
#include "frame/model/files/record_items.hpp"
#include "frame/model/files/settings_files.hpp"
#include "platform/text.hpp"
#include "shared/chain/chain_state.hpp"

namespace tirn {
namespace {

Node read_node(RecordReader& reader) {
    Node node;
    node.x = reader.real();
    node.y = reader.real();
    const NodeCode code = unpack_node_code(read_code(reader, node_code_limit));
    node.master = code.master;
    node.column_line = code.column_line;
    node.floor = code.floor;
    node.restraint = {reader.real()};
    node.load = {reader.real(), reader.real(), reader.real()};
    reader.end_record();
    return node;
}

void write_node(RecordWriter& writer, const Node& node) {
    writer.record(node.x, node.y, pack_node_code({node.master, node.column_line, node.floor}),
                  node.restraint.value, node.load.fx, node.load.fy, node.load.mz);
}

AuxCodes read_aux_codes(RecordReader& reader) {
    return {read_code(reader, pair_code_limit), read_code(reader, pair_code_limit)};
}

Member read_member(RecordReader& reader) {
    const MemberCode code = unpack_member_code(read_code(reader, code_limit));
    Member member{code.node_i, code.node_j, code.profile, {code.element_code}, code.material};
    unpack_aux_codes(read_aux_codes(reader), member);
    member.load = {reader.real(), reader.real(), reader.real()};
    reader.end_record();
    return member;
}

void write_member(RecordWriter& writer, const Member& member) {
    const MemberCode code{member.node_i, member.node_j, member.profile, member.code.number,
                          member.material};
    const AuxCodes aux = pack_aux_codes(member);
    writer.record(pack_member_code(code), aux.first, aux.second, member.load.qni, member.load.qnj,
                  member.load.qt);
}

// A panel's record has the three loads of a member's: qx stands in the first two.

Panel read_panel(RecordReader& reader) {
    Panel panel{unpack_panel_code(read_code(reader, code_limit))};
    unpack_aux_codes(read_aux_codes(reader), panel);
    panel.load.qx = reader.real();
    reader.real();
    panel.load.qy = reader.real();
    reader.end_record();
    return panel;
}

void write_panel(RecordWriter& writer, const Panel& panel) {
    const AuxCodes aux = pack_aux_codes(panel);
    writer.record(pack_panel_code(panel.corners), aux.first, aux.second, panel.load.qx,
                  panel.load.qx, panel.load.qy);
}

std::string frame_data_bytes(const Frame& frame) {
    RecordWriter writer;
    writer.record(frame.title, frame.node_count(), frame.member_count(), frame.panel_count(),
                  frame.material_type);
    for (const Node& node : frame.nodes) {
        write_node(writer, node);
    }
    for (const Member& member : frame.members) {
        write_member(writer, member);
    }
    for (const Panel& panel : frame.panels) {
        write_panel(writer, panel);
    }
    write_design_params(writer, frame.design_params);
    write_calc_options(writer, frame.calc_options);
    return writer.bytes();
}

std::string data_path(const Configuration& folders, std::string_view job_name) {
    return folders.data_folder + std::string(job_name);
}

/// Every file of the job, in the data folder and in the report folder, which may be the same. No
/// calculation reads a report or a picture, so one that stays is no failure.
std::vector<OutdatedFiles> job_files(const Configuration& folders, std::string_view job_name) {
    const std::string companions = std::string(job_name) + ".*";
    return {
        {folders.data_folder, companions},
        {folders.report_folder, companions, {}, true},
        {folders.report_folder, picture_prefix(job_name) + "*.*", {}, true},
    };
}

}  // namespace

// Within one tick of the clock the two files cannot be told apart, and the matrix is taken as it
// is.
bool predates_section_library(const Files& files, const Configuration& folders,
                              const std::string& matrix_path) {
    const auto library_time = files.modification_time(section_library_path(folders));
    const auto matrix_time = files.modification_time(matrix_path);
    return library_time && matrix_time && *library_time > *matrix_time;
}

std::string frame_file_name(int job) {
    return numbered_name(frame_job_prefix, job);
}

int frame_job_number(std::string_view job_name) {
    if (!job_name.starts_with(frame_job_prefix)) {
        return 0;
    }
    int job = 0;
    std::from_chars(job_name.data() + frame_job_prefix.size(), job_name.data() + job_name.size(),
                    job);
    return job_numbers.contains(job) && job_name == frame_file_name(job) ? job : 0;
}

std::string picture_prefix(std::string_view job_name) {
    return "T" + text_columns(job_name, 5, 4);
}

bool frame_job_exists(const Files& files, const Configuration& folders, std::string_view job_name) {
    return files.exists(data_path(folders, job_name));
}

Frame read_frame_data(const Files& files, std::string_view path) {
    RecordReader reader(files, path, Layout::line_by_line);
    Frame frame;
    frame.title = reader.text();
    frame.nodes.resize(reader.integer(Range{min_nodes, max_nodes}));
    frame.members.resize(reader.integer(Range{0, max_elements}));
    frame.panels.resize(reader.integer(Range{0, max_elements - frame.member_count()}));
    if (frame.element_count() == 0) {
        reader.reject("nessuna asta e nessun pannello");
    }
    frame.material_type = reader.integer(Range{0, 9});
    reader.end_record();

    for (Node& node : frame.nodes) {
        node = read_node(reader);
    }
    for (Member& member : frame.members) {
        member = read_member(reader);
    }
    for (Panel& panel : frame.panels) {
        panel = read_panel(reader);
    }
    frame.design_params = read_design_params(reader);
    frame.calc_options = read_calc_options(reader);
    reader.end_file();
    return frame;
}

Frame read_frame_file(const Files& files, const Configuration& folders, std::string_view job_name) {
    files.finish_interrupted_write(folders.data_folder);
    const std::string path = data_path(folders, job_name);
    Frame frame = read_frame_data(files, path);

    FloorForceFile forces = read_floor_force_file(files, path + floor_force_extension);
    frame.analysis_type = forces.analysis_type;
    frame.load_condition_count = forces.load_condition_count;
    frame.floors = std::move(forces.floors);

    const std::string matrix_path = path + floor_matrix_extension;
    FloorMatrixFile stiffness = read_floor_matrix_file(files, matrix_path);
    frame.plan = stiffness.plan;
    frame.floors.resize(stiffness.floor_count);
    if (!predates_section_library(files, folders, matrix_path)) {
        frame.floor_matrix = std::move(stiffness.matrix);
    }
    return frame;
}

void write_frame_file(const Files& files, const Configuration& folders, std::string_view job_name,
                      const Frame& frame) {
    const std::string name(job_name);
    const std::vector<FileContent> contents{
        {name, frame_data_bytes(frame)},
        {name + floor_force_extension, floor_force_bytes(floor_force_file_of(frame))},
        {name + floor_matrix_extension, floor_matrix_bytes(floor_matrix_file_of(frame))},
    };
    files.write_together(folders.data_folder, contents, job_files(folders, name));
}

void delete_job_files(const Files& files, const Configuration& folders, std::string_view job_name) {
    files.remove(job_files(folders, job_name));
}

}  // namespace tirn
