/*
 * Finds the node that a node is tied to, and resets the loads, material and floors of a frame.
 * None of these methods calls mark_structure_changed, so the caller that edits a frame has to.
 */
#include "frame/model/frame.hpp"

namespace tirn {

int Frame::master_node_of(int node) const {
    const int master = nodes[node].master;
    // A negative master is a node number with its sign turned, -7 for node 7; a positive one is a
    // floor number.
    if (master < 0) {
        return -master;
    }
    return floors.has(master) ? floors[master].master_node : 0;
}

void Frame::clear_distributed_loads() {
    for (Member& member : members) {
        member.load = {};
    }
    for (Panel& panel : panels) {
        panel.load = {};
    }
}

void Frame::clear_floor_forces() {
    for (Floor& floor : floors) {
        floor.force = {};
    }
}

void Frame::clear_loads() {
    for (Node& node : nodes) {
        node.load = {};
    }
    clear_distributed_loads();
    clear_floor_forces();
    load_condition_count = 0;
}

void Frame::set_material(int material) {
    material_type = material;
    for (Member& member : members) {
        member.material = material;
    }
    for (Panel& panel : panels) {
        panel.material = material;
    }
}

void Frame::trim_floors() {
    while (!floors.empty() && !floors[floor_count()].is_connected()) {
        floors.erase(floor_count());
    }
    // Counted anew over the floors that remain: forces in conditions 1 and 3 alone give 3.
    load_condition_count = 0;
    for (Floor& floor : floors) {
        if (!floor.is_connected()) {
            floor.force = {};
        }
        for (const int condition : floor.force.numbers()) {
            if (floor.force[condition] != 0 && condition > load_condition_count) {
                load_condition_count = condition;
            }
        }
    }
}

}  // namespace tirn
