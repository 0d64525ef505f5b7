#pragma once

#include <string>
#include <string_view>

#include "bracing/drawings/sheet.hpp"
#include "bracing/masses/seismic_forces.hpp"
#include "platform/files.hpp"

// The building as a row of masses on a stick, and the file from which it is drawn again.

namespace tirn::bracing {

inline constexpr const char* mass_section_extension = "SSG";

struct MassSection {
    std::string title;
    Numbered<FloorMass> floors;  // from the ground up; at least one
};

MassSection read_mass_section(const Files& files, std::string_view path);
void write_mass_section(const Files& files, std::string_view path, const MassSection& section,
                        const GraphicsRow& mode);

/// The width of the window [m] on a screen of x/y proportion `scale`.
double mass_section_width(const MassSection& section, double scale);

void draw_mass_section(const Sheet& sheet, const MassSection& section, double width);

}  // namespace tirn::bracing
