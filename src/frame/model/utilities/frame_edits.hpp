#pragma once

#include <vector>

#include "frame/model/frame.hpp"

// Changes to a finished frame. Each keeps every node number in the frame pointing at the node that
// it meant, and one that alters the structure marks the frame as changed.

namespace tirn {

/// What stands in the way of deleting a node.
struct NodeReferences {
    std::vector<int> members;
    std::vector<int> panels;
    std::vector<int> slave_nodes;
    std::vector<int> floors;  // of which it is the master

    int count() const;
};

NodeReferences references_to_node(const Frame& frame, int node);

/// The members that join two nodes, in either direction.
std::vector<int> find_members_between(const Frame& frame, int h, int k);
/// The panels that have these corners, in this order.
std::vector<int> find_panels(const Frame& frame, PanelCorners corners);

/// Gives the new node's number.
int add_node(Frame& frame, const Node& node);
/// For a node that nothing refers to. The nodes after it move down by one.
void delete_node(Frame& frame, int node);
/// Gives the number of nodes that were on the old column line.
int change_column_code(Frame& frame, int old_line, int new_line);

/// The members from `number` on move up by one.
void insert_member(Frame& frame, int number, const Member& member);
void delete_member(Frame& frame, int number);
/// Not an axial bar, whose two halves would leave the new node without any stiffness across them.
bool can_be_split(const Member& member);
/// The member now ends at `node`, and a copy of it, next in number, goes on from there. The copy
/// has the same code and loads, a varying load divided at the node; rigid and eccentric pieces and
/// hinges stay at the outer ends.
void split_member(Frame& frame, int number, int node);

void add_panel(Frame& frame, const Panel& panel);
void delete_panel(Frame& frame, int number);

}  // namespace tirn
