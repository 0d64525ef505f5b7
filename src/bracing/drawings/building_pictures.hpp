#pragma once

#include <string>

#include "bracing/building/building.hpp"
#include "bracing/drawings/drawing_setup.hpp"
#include "bracing/drawings/sheet.hpp"

// The pictures of a building, drawn from its frames each time. The options of the sheet say what
// they show besides the structure.

namespace tirn::bracing {

struct DrawingData {
    Building building;
    SectionLibrary library;
    Numbered<PlacedFrame> frames;
    DrawingSetup setup;
};

/// A plan or an axonometric view is shown in a window so many times its size.
inline constexpr double building_enlargement = 10.0 / 9;

/// Frame `number` of the data, to the scale of all.
void draw_bracing_scheme(const Sheet& sheet, const DrawingData& data, int number);

/// The beams of a floor, and the columns and panels that carry it.
void draw_floor_plan(const Sheet& sheet, const DrawingData& data, int floor);

void draw_axonometric_view(const Sheet& sheet, const DrawingData& data, int view_index);

/// The line that says where a frame stands.
std::string plan_position_text(const PlanLine& plan);

}  // namespace tirn::bracing
