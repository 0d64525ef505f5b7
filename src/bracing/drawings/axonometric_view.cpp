/*
 * Draws the building's frames in space, as seen through the projection of the chosen view. A point
 * of a frame goes from the frame's own plane into space and then through the projection onto the
 * sheet. The window must be set before anything is drawn in these coordinates, and axes and frames
 * share it.
 */
#include <algorithm>
#include <cmath>

#include "bracing/drawings/building_pictures.hpp"
#include "frame/model/scheme/frame_scheme.hpp"

namespace tirn::bracing {
namespace {

/// The three axes, each a metre long, with its letter `gap` beyond its tip.
void draw_axes(const Sheet& sheet, const Projection& projection, double gap) {
    const std::pair<std::string_view, Point> tips[] = {{"x", projection.project_point({1, 0, 0})},
                                                       {"y", projection.project_point({0, 1, 0})},
                                                       {"z", projection.project_point({0, 0, 1})}};
    if (sheet.options().labels) {
        for (const auto& [letter, tip] : tips) {
            // Lengthens the projected axis by the gap: a tip 0.8 from the origin with a gap of 0.2
            // gives 1.25, which puts the letter at 1.0. The view must not look straight along an
            // axis, whose projected length would be zero.
            const double stretch = 1 + gap / std::hypot(tip.x, tip.y);
            sheet.label(Point{stretch * tip.x, stretch * tip.y}, letter);
        }
    }
    for (const auto& [letter, tip] : tips) {
        sheet.canvas().move_to({0, 0});
        sheet.canvas().line_to(tip);
    }
}

void draw_frame(const Sheet& sheet, const PlacedFrame& placed, const Projection& projection,
                double symbol_dx) {
    RecordingPen pen(sheet.canvas());
    // Works on its own copy of the points, so the frame's geometry stays in its plane.
    const auto projected = [&](Polyline points) {
        for (Point& point : points) {
            point = projection.project_point(placed.in_space(point));
        }
        return points;
    };
    const Frame& frame = placed.frame;
    for (const Member& member : frame.members) {
        draw_polyline(pen, projected(member_polyline(frame, member)));
    }
    for (const Panel& panel : frame.panels) {
        draw_polyline(pen, projected(panel_polyline(frame, panel)));
        if (sheet.options().panel_dots) {
            // The lattice is laid out in the plane of the frame and projected afterwards, so the
            // dots follow the slant of the panel.
            const auto lattice = panel_dot_lattice(frame, panel, 2 * symbol_dx, symbol_dx / 4);
            for (const Point dot : projected(lattice.dots())) {
                sheet.canvas().plot(dot);
            }
        }
    }
}

}  // namespace

void draw_axonometric_view(const Sheet& sheet, const DrawingData& data, int view_index) {
    const auto& [projection, box] = data.setup.views[view_index];
    const auto window = fit_scheme_window(box, sheet.scale(), building_enlargement);
    set_scheme_window(sheet.canvas(), window);

    sheet.building_label(sheet.last_row());
    sheet.title({1, 1}, data.building.building_title);
    // A quarter of the smaller margin keeps the letters close to the tips: margins of 2 and 1.2
    // give a gap of 0.3.
    draw_axes(sheet, projection, std::min(window.margin_x, window.margin_y) / 4);

    sheet.use_structure_colour();
    // The width of one text column in drawing units, margins included: a box 20 wide with margins
    // of 2 gives 24 / Screen::columns.
    const double column_width = (box.width() + 2 * window.margin_x) / Screen::columns;
    for (const PlacedFrame& placed : data.frames) {
        draw_frame(sheet, placed, projection, column_width);
    }
}

}  // namespace tirn::bracing
