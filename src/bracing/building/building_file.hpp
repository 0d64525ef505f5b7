#pragma once

#include <string_view>

#include "bracing/building/building.hpp"
#include "platform/files.hpp"
#include "shared/chain/configuration.hpp"

namespace tirn::bracing {

/// How the five items after the forces are laid out; the distribution spreads them.
enum class TrailerLayout { one_line, three_lines };

bool building_exists(const Files& files, const Configuration& folders, std::string_view name);

/// Element numbers come back within 0..9999 and the floor count within 1..20, or this throws.
Building read_building_file(const Files& files, std::string_view path);

void write_building_file(const Files& files, std::string_view path, const Building& building,
                         TrailerLayout layout = TrailerLayout::one_line);

/// The same file as `write_building_file` writes it under `name`, for `Files::write_together`.
FileContent building_file_content(std::string_view name, const Building& building,
                                  TrailerLayout layout);

/// Stores new data: the building starts again without a distribution or an assembly, and the
/// results of the older data are deleted with them. The mass section and the seismic forces stay:
/// they come from the mass lists.
void save_building(const Files& files, const Configuration& configuration, std::string_view name,
                   Building building);

/// Deletes the building file with all its results.
void delete_building(const Files& files, const Configuration& configuration, std::string_view name);

}  // namespace tirn::bracing
