#pragma once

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
};

/// The three counts, to follow "nodi =".
std::string size_text(const Frame& frame);

/// Beeps, and waits until the user has read the screen.
void await_reading(Dialog& dialog);

/// Whether the frame could still be stored with so many more, or fewer. If not, the user is told.
bool allows_nodes(Dialog& dialog, const Frame& frame, int change);
bool allows_elements(Dialog& dialog, const Frame& frame, int change);

}  // namespace tirn
