#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files.hpp"
#include "shared/chain/chain_state.hpp"

// A building's files are `name.RIX` and its results `name.*`, in the data and report folders.

namespace tirn::bracing {

/// The name that an answer stands for: what it holds before the first point. Nothing when that is
/// longer than 8 characters (cut, it could open and change another building), when `name.*`,
/// which every save deletes, could reach a file that is not the building's, or when code page 437
/// cannot hold the name as it was typed (the screen would show one name, the disk another).
std::optional<std::string> building_name_from(std::string_view answer);

/// The name in the letter case of the building's file, if it has one. Written in another, its files
/// would stand beside the older ones instead of replacing them.
std::string spelled_as_stored(const Files& files, const Configuration& folders,
                              const std::string& name);

/// "name.RIX", which is the `job_name` of a building.
std::string building_file_name(std::string_view name);

/// The name of the building in hand.
std::string building_name(const CommonState& state);

/// The path of its building file.
std::string building_path(const CommonState& state);

/// The path of the file of the building in hand with this extension ("RIP", "12").
std::string result_file_name(std::string_view folder, const CommonState& state,
                             std::string_view extension);

}  // namespace tirn::bracing
