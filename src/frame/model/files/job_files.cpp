/*
 * Reads, stores and deletes the files of a job, and keeps what was computed from a frame in step
 * with its data and with the section library. Reading merges the three files into one frame, then
 * drops a floor matrix whose recorded fingerprint no longer matches the library. Saving, deleting
 * and changing the library each gather new contents and outdated results first, and hand them to
 * one joint write, so the files change together.
 */
#include "frame/model/files/job_files.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <set>
#include <vector>

#include "frame/model/files/floor_files.hpp"
#include "frame/model/files/packed_codes.hpp"
#include "frame/model/files/record_items.hpp"
#include "frame/model/files/settings_files.hpp"
#include "platform/error.hpp"
#include "platform/text.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/results/dependencies.hpp"

namespace tirn {
namespace {

// Takes the items in the order in which `write_node` puts them; a change to one needs the same
// change in the other.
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
    // The braces fix the order of the two reads: the first code of the record becomes `first`.
    return {read_code(reader, pair_code_limit), read_code(reader, pair_code_limit)};
}

Member read_member(RecordReader& reader) {
    const MemberCode code = unpack_member_code(read_code(reader, code_limit));
    // The member is built from its connection code before the auxiliary codes are unpacked,
    // because their meaning depends on `member.kind()`.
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
    // Steps over the repeated qx; without this read, qy would receive its value.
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
    // The counts come before the rows because the reader sizes its lists from them and has no
    // other mark of where nodes end and members begin.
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

/// Stores `contents` in the data folder with the results of the older data gone: those of the
/// jobs in `outdated`, and what they void in the buildings that they brace.
void store_voiding(const Files& files, const Configuration& folders,
                   const std::vector<FileContent>& contents, std::vector<OutdatedFiles> outdated,
                   const BuildingVoiding& buildings) {
    // The buildings are asked for their results only here, so a caller must have added every job
    // to `buildings` before the call.
    std::ranges::copy(buildings.results(), std::back_inserter(outdated));
    files.write_together(folders.data_folder, contents, outdated);
}

// One element is enough: a member or panel whose profile or material number is in the change makes
// the whole frame count as touched.
bool uses_changed_library(const Frame& frame, const LibraryChange& change) {
    const auto changed = [&](int profile, int material) {
        return change.profiles.contains(profile) || change.materials.contains(material);
    };
    return std::ranges::any_of(frame.members,
                               [&](const Member& m) { return changed(m.profile, m.material); }) ||
           std::ranges::any_of(frame.panels,
                               [&](const Panel& p) { return changed(p.profile, p.material); });
}

std::string matrix_record_path(const Configuration& folders, std::string_view job_name) {
    return data_path(folders, job_name) + std::string(floor_matrix_record_extension);
}

// Compares the new library with the one still in the folder, so it has to run before the new one
// is stored. If the stored one cannot be read, `stored` stays empty and every profile and material
// counts as changed.
LibraryChange library_change(const Files& files, const Configuration& folders,
                             const SectionLibrary& library) {
    LibraryChange change;
    std::optional<SectionLibrary> stored;
    try {
        stored = read_section_library(files, folders);
    } catch (const Error&) {
        // Whatever was computed from a library that cannot be read no longer holds.
    }
    for (const int number : profile_numbers) {
        const Profile& profile = library.profile(number);
        // A profile counts as changed when either its shape or its given values differ, since both
        // enter the fingerprint of a matrix.
        if (!stored || profile.shape != stored->profile(number).shape ||
            profile.given != stored->profile(number).given) {
            change.profiles.insert(number);
        }
    }
    for (const int number : material_numbers) {
        if (!stored || library.materials[number] != stored->materials[number]) {
            change.materials.insert(number);
        }
    }
    return change;
}

}  // namespace

std::string section_fingerprint(const Frame& frame, const SectionLibrary& library) {
    // Sets make the result independent of the order of the elements and of how many share a
    // section: members with profiles 5, 2, 5 contribute 2 and 5, once each.
    std::set<int> profiles;
    std::set<int> materials;
    for (const Member& member : frame.members) {
        profiles.insert(member.profile);
        materials.insert(member.material);
    }
    for (const Panel& panel : frame.panels) {
        profiles.insert(panel.profile);
        materials.insert(panel.material);
    }
    RecordWriter values;
    for (const int number : materials) {
        // A number outside the library has no entry to look up, so it adds nothing to the
        // fingerprint; the same holds for profiles below.
        if (material_numbers.contains(number)) {
            const Material& material = library.materials[number];
            values.record(number, material.elastic_modulus, material.shear_modulus);
        }
    }
    for (const int number : profiles) {
        if (profile_numbers.contains(number)) {
            const Profile& profile = library.profile(number);
            const SectionShape& shape = profile.shape;
            values.record(number, shape.height, shape.flange_width, shape.flange_thickness,
                          shape.web, profile.given.inertia, profile.given.area,
                          profile.given.shear_factor);
        }
    }
    // FNV-1a, which any change of a value changes.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char byte : values.bytes()) {
        // The cast keeps a byte above 127 from being sign-extended, which would alter the upper
        // bits of the hash where `char` is signed. The product wraps modulo 2^64, as unsigned
        // arithmetic defines.
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    }
    return std::to_string(hash);
}

bool matrix_outlived_library(const Files& files, const Configuration& folders,
                             std::string_view job_name, const Frame& frame) {
    const std::string path = matrix_record_path(folders, job_name);
    if (!files.exists(path)) {
        return false;
    }
    try {
        RecordReader record(files, path);
        const std::string computed_with = record.text();
        record.end_file();
        // Compares the recorded text with a fingerprint taken from the library now in the folder.
        // A library that cannot be read throws here too, and so also ends in the answer true.
        return computed_with != section_fingerprint(frame, read_section_library(files, folders));
    } catch (const Error&) {
        return true;  // what it was computed with cannot be told
    }
}

std::vector<FileContent> floor_matrix_contents(std::string_view job_name, const Frame& frame,
                                               const SectionLibrary& library) {
    const std::string name(job_name);
    std::vector<FileContent> contents{
        {name + floor_matrix_extension, floor_matrix_bytes(floor_matrix_file_of(frame))}};
    // Only a frame with a matrix gets a record. Without one, the matrix file is still written, for
    // the plan line and the floor count.
    if (frame.floor_matrix) {
        RecordWriter record;
        record.record(section_fingerprint(frame, library));
        contents.push_back({name + std::string(floor_matrix_record_extension), record.bytes()});
    }
    return contents;
}

bool LibraryChange::touches(const Frame& frame) const {
    return uses_changed_library(frame, *this);
}

std::string frame_file_name(int job) {
    return numbered_name(frame_job_prefix, job);
}

int frame_job_number(std::string_view job_name) {
    if (!job_name.starts_with(frame_job_prefix)) {
        return 0;
    }
    int job = 0;
    // If no digits follow the prefix, `job` stays 0. Parsing also stops quietly at the first
    // character that is not a digit, which the next line catches.
    std::from_chars(job_name.data() + frame_job_prefix.size(), job_name.data() + job_name.size(),
                    job);
    // Rebuilding the name accepts only the exact form: "TIRN0007" gives 7, while "TIRN7" and
    // "TIRN0007x" also parse as 7 but differ from the rebuilt name and give 0.
    return job_numbers.contains(job) && job_name == frame_file_name(job) ? job : 0;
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
    // Members and panels share one limit, so panels may only take what the members leave; with
    // `max_elements` members, the one count accepted here is 0.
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
    // The parameters and options follow the last panel, in the order of `frame_data_bytes`;
    // nothing may stand after them, as `end_file` checks.
    frame.design_params = read_design_params(reader);
    frame.calc_options = read_calc_options(reader);
    reader.end_file();
    return frame;
}

Frame read_frame_file(const Files& files, const Configuration& folders, std::string_view job_name) {
    // Comes before the first read, so that the three files are not read while an interrupted joint
    // write is still pending.
    files.finish_interrupted_write(folders.data_folder);
    const std::string path = data_path(folders, job_name);
    Frame frame = read_frame_data(files, path);

    FloorForceFile forces = read_floor_force_file(files, path + floor_force_extension);
    frame.analysis_type = forces.analysis_type;
    frame.load_condition_count = forces.load_condition_count;
    frame.floors = std::move(forces.floors);

    FloorMatrixFile stiffness = read_floor_matrix_file(files, path + floor_matrix_extension);
    frame.plan = stiffness.plan;
    // The count in the matrix file prevails, so that the floors agree with the matrix. If the
    // force file has 3 floors and this one says 4, a fourth is added with default values; if it
    // says 2, the third is dropped.
    frame.floors.resize(stiffness.floor_count);
    frame.floor_matrix = std::move(stiffness.matrix);
    // The fingerprint is taken from the members and panels, so the frame data must already be in
    // place. Dropping the matrix leaves the floors and the plan line as they were read.
    if (frame.floor_matrix && matrix_outlived_library(files, folders, job_name, frame)) {
        frame.floor_matrix.reset();
    }
    return frame;
}

void write_frame_file(const Files& files, const Configuration& folders, std::string_view job_name,
                      const Frame& frame) {
    const std::string name(job_name);
    BuildingVoiding buildings(files, folders);
    // A name that is not a numbered job gives 0, and then no building is voided.
    if (const int job = frame_job_number(name)) {
        buildings.add(job);
    }
    // A matrix that is kept was read with the library as it is, or computed with it.
    SectionLibrary library;
    try {
        library = read_section_library(files, folders);
    } catch (const Error&) {
        // Then the record names no library, and the matrix is computed again.
    }
    std::vector<FileContent> contents{
        {name, frame_data_bytes(frame)},
        {name + floor_force_extension, floor_force_bytes(floor_force_file_of(frame))},
    };
    std::ranges::copy(floor_matrix_contents(name, frame, library), std::back_inserter(contents));
    store_voiding(files, folders, contents, frame_job_results(folders, name, {}), buildings);
}

void delete_job_files(const Files& files, const Configuration& folders, std::string_view job_name) {
    BuildingVoiding buildings(files, folders);
    if (const int job = frame_job_number(job_name)) {
        buildings.add(job);
    }
    // With no contents to store and no file named to be spared, the job's own three files go along
    // with its results.
    store_voiding(files, folders, {}, frame_job_results(folders, job_name, {}), buildings);
}

LibraryChange store_section_library(const Files& files, const Configuration& folders,
                                    const SectionLibrary& library) {
    files.finish_interrupted_write(folders.data_folder);
    // Has to precede the write at the end: once the new library is in the folder, there is nothing
    // left to compare it with.
    const LibraryChange change = library_change(files, folders, library);
    std::vector<FileContent> contents{
        {std::string(section_library_name), section_library_bytes(library)}};
    std::vector<OutdatedFiles> outdated;
    BuildingVoiding buildings(files, folders);
    for (const std::string& name : files.list(folders.data_folder, frame_job_pattern)) {
        const std::string path = data_path(folders, name);
        std::optional<FloorMatrixFile> stiffness;
        // A frame that reads well and is not touched is skipped. One that fails to read goes on
        // with an empty `stiffness`: its results are voided, but no matrix file is rewritten for
        // it. The same happens when only the matrix file is damaged.
        try {
            if (!change.touches(read_frame_data(files, path))) {
                continue;
            }
            stiffness = read_floor_matrix_file(files, path + floor_matrix_extension);
        } catch (const Error&) {
            // A frame that cannot be read has no results to keep.
        }
        const std::string matrix = name + floor_matrix_extension;
        if (stiffness && stiffness->matrix) {
            // Only the matrix goes. Rewriting the rest of the struct keeps the plan line, the
            // floor count and the kind of bracing element, which do not come from the library.
            stiffness->matrix.reset();
            contents.push_back({matrix, floor_matrix_bytes(*stiffness)});
        }
        // The job's three files are named as exceptions because they are input or have just been
        // renewed; everything else that was computed for the job is outdated.
        std::ranges::copy(
            frame_job_results(folders, name, {name, name + floor_force_extension, matrix}),
            std::back_inserter(outdated));
        if (const int job = frame_job_number(name)) {
            buildings.add(job);
        }
    }
    // The library, the emptied matrix files and the voided results go into a single write, so that
    // a new library is not stored beside results of the old one.
    store_voiding(files, folders, contents, std::move(outdated), buildings);
    return change;
}

}  // namespace tirn
