#pragma once

#include "frame/model/mesh/mesh.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn {

/// Starts a frame without nodes: asks for its title, position and size. The grid stays.
void define_new_structure(Dialog& dialog, Mesh& mesh);

/// The input of the alignments. False when the user abandons the structure.
bool grid_menu(Dialog& dialog, Mesh& mesh);

/// The floor and the column line of a node or an alignment: 0, unasked, in a frame that has none.
int ask_matching_floor(Dialog& dialog, const Mesh& mesh);
int ask_matching_column(Dialog& dialog, const Mesh& mesh);

/// A beep, and a text that stays in view for the configured pause.
void warn_and_pause(Dialog& dialog, std::string_view warning);

}  // namespace tirn
