/*
 * Searches and changes the nodes, members, panels and floors of a frame, which refer to nodes by
 * number. Deleting a node closes the gap in the numbering, so the references held elsewhere are
 * shifted in the same call. Adding or deleting a node, member or panel marks the structure as
 * changed; splitting a member does so through insert_member(). The preconditions, such as a node
 * without references or a member that can be split, are left to the caller to check beforehand.
 */
#include "frame/model/utilities/frame_edits.hpp"

#include <algorithm>

namespace tirn {
namespace {

// Gives the numbers, not the items, in the order in which the container lists them. They hold
// until an insertion or deletion shifts the items.
template <class Item, class Predicate>
std::vector<int> numbers_where(const Numbered<Item>& items, Predicate matches) {
    std::vector<int> numbers;
    for (const int number : items.numbers()) {
        if (matches(items[number])) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

/// Of a load that varies linearly from end i to end j [kg/m], at the point of the member that is
/// nearest to the node.
double load_at(const Frame& frame, const Member& member, int node) {
    const Node& i = frame.nodes[member.node_i];
    const Node& j = frame.nodes[member.node_j];
    const Node& there = frame.nodes[node];
    const double dx = j.x - i.x;
    const double dy = j.y - i.y;
    const double square_length = dx * dx + dy * dy;
    // With both ends at the same point there is no direction to project on, and the division below
    // would be by zero.
    if (square_length == 0) {
        return member.load.qni;
    }
    // Projects the node on the member's axis: 0 at end i, 1 at end j. The clamp keeps a node
    // beyond an end from extrapolating the load. With qni = 100, qnj = 300 and a node a quarter of
    // the way along, the result is 150.
    const double along = ((there.x - i.x) * dx + (there.y - i.y) * dy) / square_length;
    return member.load.qni + (member.load.qnj - member.load.qni) * std::clamp(along, 0.0, 1.0);
}

}  // namespace

int NodeReferences::count() const {
    return static_cast<int>(members.size() + panels.size() + slave_nodes.size() + floors.size());
}

NodeReferences references_to_node(const Frame& frame, int node) {
    const auto ends_there = [&](const Member& member) {
        return member.node_i == node || member.node_j == node;
    };
    const auto has_corner_there = [&](const Panel& panel) {
        return std::ranges::count(panel.corners.all(), node) > 0;
    };
    // A slave node holds its master's number with a minus sign, so master -7 means a slave of node
    // 7.
    const auto is_its_slave = [&](const Node& other) { return other.master == -node; };
    const auto has_it_as_master = [&](const Floor& floor) { return floor.master_node == node; };
    return {numbers_where(frame.members, ends_there), numbers_where(frame.panels, has_corner_there),
            numbers_where(frame.nodes, is_its_slave),
            numbers_where(frame.floors, has_it_as_master)};
}

std::vector<int> find_members_between(const Frame& frame, int h, int k) {
    return numbers_where(frame.members, [&](const Member& member) {
        // Putting both pairs in ascending order makes a member from 7 to 3 match a search for 3
        // and 7.
        return std::minmax(member.node_i, member.node_j) == std::minmax(h, k);
    });
}

std::vector<int> find_panels(const Frame& frame, PanelCorners corners) {
    return numbers_where(frame.panels,
                         [&](const Panel& panel) { return panel.corners == corners; });
}

int add_node(Frame& frame, const Node& node) {
    frame.mark_structure_changed();
    return frame.nodes.push_back(node);
}

void delete_node(Frame& frame, int node) {
    frame.nodes.erase(node);
    // After node 4 is deleted, 7 becomes 6 while 3 stays. A reference to 4 itself would stay 4 and
    // so mean the node that followed, which is why none may be left. A 0 is not touched.
    const auto renumbered = [node](int number) { return number > node ? number - 1 : number; };
    for (Member& member : frame.members) {
        member.node_i = renumbered(member.node_i);
        member.node_j = renumbered(member.node_j);
    }
    for (Panel& panel : frame.panels) {
        const auto [is, id, js, jd] = panel.corners;
        panel.corners = {renumbered(is), renumbered(id), renumbered(js), renumbered(jd)};
    }
    for (Node& other : frame.nodes) {
        // Only negative values are references to a master. The sign is taken off for the
        // comparison and put back, so -7 becomes -6.
        if (other.master < 0) {
            other.master = -renumbered(-other.master);
        }
    }
    for (Floor& floor : frame.floors) {
        floor.master_node = renumbered(floor.master_node);
    }
    frame.mark_structure_changed();
}

int change_column_code(Frame& frame, int old_line, int new_line) {
    int changed = 0;
    for (Node& node : frame.nodes) {
        if (node.column_line == old_line) {
            node.column_line = new_line;
            ++changed;
        }
    }
    return changed;
}

void insert_member(Frame& frame, int number, const Member& member) {
    frame.members.insert(number, member);
    frame.mark_structure_changed();
}

void delete_member(Frame& frame, int number) {
    frame.members.erase(number);
    frame.mark_structure_changed();
}

bool can_be_split(const Member& member) {
    return member.kind() != ElementKind::axial_bar;
}

void split_member(Frame& frame, int number, int node) {
    Member& first = frame.members[number];
    // Copied before anything changes, so the second half starts with the code, profile, material
    // and loads of the whole member.
    Member second = first;
    // A load that varies along the member goes on varying as it did. The kinds that take a uniform
    // load keep qni, which they carry all along.
    if (!first.takes_uniform_load_only() && first.load.qni != first.load.qnj) {
        // Has to come before the ends are altered, since load_at() measures along the member up to
        // its old end j. A load from 100 to 300 divided at a quarter becomes 100 to 150 and 150 to
        // 300.
        first.load.qnj = second.load.qni = load_at(frame, first, node);
    }
    first.node_j = second.node_i = node;
    // The offsets at the new node are cleared; those at the outer ends stay with the half that has
    // that end.
    first.offset_j = second.offset_i = {};
    // A hinge stays at the end where it was; the new node joins the halves rigidly.
    const ElementCode plain = first.is_column() ? ElementCode::column(ElementKind::plain)
                                                : ElementCode::beam(ElementKind::plain);
    // The copy took the hinge along with the code, so it is removed from the half whose hinged end
    // is now the new node.
    if (first.kind() == ElementKind::hinge_at_j) {
        first.code = plain;
    } else if (first.kind() == ElementKind::hinge_at_i) {
        second.code = plain;
    }
    // Comes last, when `first` is no longer needed: the insertion shifts the members that follow.
    insert_member(frame, number + 1, second);
}

void add_panel(Frame& frame, const Panel& panel) {
    frame.panels.push_back(panel);
    frame.mark_structure_changed();
}

void delete_panel(Frame& frame, int number) {
    frame.panels.erase(number);
    frame.mark_structure_changed();
}

}  // namespace tirn
