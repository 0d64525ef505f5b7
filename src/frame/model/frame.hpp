#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "frame/model/calc_options.hpp"
#include "frame/model/elements.hpp"
#include "frame/model/floors.hpp"
#include "frame/model/node.hpp"
#include "frame/model/section_library.hpp"
#include "shared/numbered.hpp"

namespace tirn {

inline constexpr int min_nodes = 2;
inline constexpr int max_nodes = 150;
inline constexpr int max_elements = 250;  // members and panels together
inline constexpr int max_title_length = 250;

/// One plane frame, as the files of its job hold it. It may be incomplete: the nodes, profiles,
/// materials, codes, masters and floors that it names are not checked until it is run.
struct Frame {
    std::string title;
    int material_type = 1;  // given to new members and panels
    Numbered<Node> nodes;
    Numbered<Member> members;
    Numbered<Panel> panels;  // panel k is element `member_count() + k`
    Numbered<Floor> floors;
    int load_condition_count = 0;
    DesignParams design_params;
    CalcOptions calc_options;
    PlanLine plan;
    AnalysisType analysis_type = AnalysisType::changed;
    std::optional<FloorMatrix> floor_matrix;  // from the last deformability analysis

    int node_count() const { return nodes.size(); }
    int member_count() const { return members.size(); }
    int panel_count() const { return panels.size(); }
    int element_count() const { return member_count() + panel_count(); }
    int floor_count() const { return floors.size(); }

    /// The node to which a node's x is tied, which for a floor's master is itself; 0 when it is
    /// free, or on a floor that has no master or that the frame does not reach.
    int master_node_of(int node) const;

    /// Forgets what the last analysis found. Every edit of the structure or its loads calls it.
    void mark_structure_changed() {
        analysis_type = AnalysisType::changed;
        floor_matrix.reset();
    }

    void clear_distributed_loads();
    void clear_floor_forces();
    /// Nodal loads, distributed loads and floor forces, and with them the load conditions.
    void clear_loads();
    /// Gives every member and panel, and those to come, this material.
    void set_material(int material);
    /// Drops the floors above the highest connected one and the forces of the others that are not
    /// connected; the load conditions then end with the last that has a force. The nodes of a
    /// dropped floor keep its number, like those of any floor without a master: their x is free.
    void trim_floors();

    friend bool operator==(const Frame&, const Frame&) = default;

    auto fields() {
        return std::tie(title, material_type, nodes, members, panels, floors, load_condition_count,
                        design_params, calc_options, plan, analysis_type, floor_matrix);
    }
};

}  // namespace tirn
