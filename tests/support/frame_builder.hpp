#pragma once

#include "frame/model/files/job_files.hpp"
#include "frame/model/files/settings_files.hpp"
#include "frame/model/frame_model.hpp"
#include "support/work_folder.hpp"

namespace tirn::testing {

inline constexpr RestraintCode fixed{1.111};
inline constexpr RestraintCode pinned{1.110};
inline constexpr RestraintCode roller{1.010};

// Profiles of the library that the suite ships with.
inline constexpr int profile_30x30 = 1;
inline constexpr int profile_30x50 = 3;

/// The folders of a `WorkFolder`, for the readers and writers.
inline Configuration work_folders() {
    Configuration folders;
    folders.data_folder = "dati\\";
    folders.temp_folder = "temp\\";
    folders.report_folder = "relazioni\\";
    return folders;
}

/// Builds a frame item by item; nodes and elements are numbered in the order given. The frame asks
/// for a calculation with its own options, all off, and has usable design parameters.
class FrameBuilder {
public:
    FrameBuilder() {
        frame.title = "telaio di prova";
        frame.calc_options.own_values = true;
        frame.calc_options.analysis = JobAnalysis::calculation;
        const BendingParams bending{85, 2600, 15, 3};
        frame.design_params = {{bending, 16.9, 5.3, 0, 0}, bending, 1};
    }

    Frame frame;

    FrameBuilder& node(double x, double y, RestraintCode restraint = {}) {
        frame.nodes.push_back({.x = x, .y = y, .restraint = restraint});
        return *this;
    }
    /// Of the last node.
    FrameBuilder& nodal_load(double fx, double fy, double mz = 0) {
        last_node().load = {fx, fy, mz};
        return *this;
    }
    /// Puts the last node on a floor and ties it there; a floor's first node is its master.
    FrameBuilder& on_floor(int floor, int column_line = 0) {
        last_node().master = last_node().floor = floor;
        last_node().column_line = column_line;
        if (floor > frame.floor_count()) {
            frame.floors.resize(floor);
        }
        if (floor > 0 && !frame.floors[floor].is_connected()) {
            frame.floors[floor].master_node = frame.node_count();
        }
        return *this;
    }

    FrameBuilder& member(int i, int j, int code, int profile) {
        frame.members.push_back({i, j, profile, {code}, frame.material_type});
        return *this;
    }
    FrameBuilder& column(int i, int j) { return member(i, j, 1, profile_30x30); }
    FrameBuilder& beam(int i, int j) { return member(i, j, 2, profile_30x50); }

    // Of the last member.
    FrameBuilder& load(double qn) { return load(qn, qn); }
    FrameBuilder& load(double qni, double qnj, double qt = 0) {
        last_member().load = {qni, qnj, qt};
        return *this;
    }
    FrameBuilder& offsets(EndOffset at_i, EndOffset at_j) {
        last_member().offset_i = at_i;
        last_member().offset_j = at_j;
        return *this;
    }
    FrameBuilder& subgrade(Subgrade normal, Subgrade tangential = {}) {
        last_member().normal_subgrade = normal;
        last_member().tangential_subgrade = tangential;
        return *this;
    }

    FrameBuilder& panel(PanelCorners corners, double width, double height, int profile,
                        PanelLoad load = {}) {
        frame.panels.push_back({corners, width, height, profile, frame.material_type, load});
        return *this;
    }

    FrameBuilder& floor_force(int floor, int condition, double force) {
        frame.floors[floor].force[condition] = force;
        if (condition > frame.load_condition_count) {
            frame.load_condition_count = condition;
        }
        return *this;
    }
    FrameBuilder& plan(PlanLine line) {
        frame.plan = line;
        return *this;
    }

    /// The frame with the library of a work folder, as a run has it in hand.
    FrameModel model(const WorkFolder& folder) const {
        FrameModel model;
        model.load(frame);
        model.library = read_section_library(folder.files(), work_folders());
        return model;
    }
    void store(const WorkFolder& folder, int job) const {
        write_frame_file(folder.files(), work_folders(), frame_file_name(job), frame);
    }

private:
    Node& last_node() { return frame.nodes[frame.node_count()]; }
    Member& last_member() { return frame.members[frame.member_count()]; }
};

inline Frame stored_frame(const WorkFolder& folder, int job) {
    return read_frame_file(folder.files(), work_folders(), frame_file_name(job));
}

/// Bays of 5 m and storeys of 3 m, fixed at the ground, with `load` [kg/m] on every beam. Nodes go
/// row by row from the ground; each storey has its columns and then its beams.
inline FrameBuilder regular_frame(int bays, int storeys, double load = 2000) {
    FrameBuilder builder;
    const int lines = bays + 1;
    for (const int floor : Range{0, storeys}) {
        for (const int line : Range{1, lines}) {
            builder.node(5.0 * (line - 1), 3.0 * floor, floor == 0 ? fixed : RestraintCode{})
                .on_floor(floor, line);
        }
    }
    for (const int floor : Range{1, storeys}) {
        for (const int line : Range{1, lines}) {
            builder.column((floor - 1) * lines + line, floor * lines + line);
        }
        for (const int bay : Range{1, bays}) {
            builder.beam(floor * lines + bay, floor * lines + bay + 1).load(load);
        }
    }
    return builder.plan({0, 0, 5.0 * bays, 0});
}

}  // namespace tirn::testing
