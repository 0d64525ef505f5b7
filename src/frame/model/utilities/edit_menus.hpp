#pragma once

#include <optional>
#include <string>

#include "frame/model/utilities/workbench.hpp"

// The two menus of the data transformation, and what they share.

namespace tirn {

void node_menu(Workbench& bench);
void member_panel_menu(Workbench& bench);

/// The two nodes by which the user names a member.
struct NodePair {
    int h = 0;
    int k = 0;

    std::string text() const { return free_form(h) + " e " + free_form(k); }
    bool are_two_nodes_of(const Frame& frame) const {
        return frame.nodes.has(h) && frame.nodes.has(k) && h != k;
    }
};

/// Nothing once either answer is 0. With a frame, each is asked until they are two of its nodes.
std::optional<NodePair> ask_node_pair(Dialog& dialog, const Prompt& h_prompt,
                                      const Prompt& k_prompt, const Frame* frame = nullptr);

/// The three counts, to follow "nodi =".
std::string size_text(const Frame& frame);

/// Beeps, and waits until the user has read the screen.
void await_reading(Dialog& dialog);

/// Whether the frame could still be stored with so many more, or fewer. If not, the user is told.
bool allows_nodes(Dialog& dialog, const Frame& frame, int change);
bool allows_elements(Dialog& dialog, const Frame& frame, int change);

}  // namespace tirn
