#pragma once

#include <optional>
#include <string>

#include "bracing/masses/mass_list.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn::bracing {

/// The file menu of the mass lists. Reading one puts it in `list`, and its name in the heading.
void manage_mass_files(Dialog& dialog, CommonState& state, std::optional<MassList>& list);

/// Asks in which file to store the list, and gives that file's name; nothing when the user gives
/// up after a failure.
std::optional<std::string> save_mass_list(Dialog& dialog, const MassList& list);

}  // namespace tirn::bracing
