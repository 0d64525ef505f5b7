#pragma once

#include <optional>
#include <string>

#include "bracing/drawings/building_pictures.hpp"
#include "bracing/masses/mass_section.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn::bracing {

/// What can be drawn of a building.
struct StoredDrawings {
    std::string building_file;
    std::optional<DrawingData> structure;
    std::optional<MassSection> masses;

    bool empty() const { return !structure && !masses; }
};

/// Names each file that cannot be read. With one part of the structure missing the rest is still
/// drawn; with more, or without the set-up file, none of it.
StoredDrawings load_drawing_data(Dialog& dialog, const std::string& building_name);

}  // namespace tirn::bracing
