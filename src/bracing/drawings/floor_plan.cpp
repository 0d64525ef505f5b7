#include <algorithm>
#include <cmath>

#include "bracing/drawings/building_pictures.hpp"
#include "bracing/drawings/plan_sections.hpp"
#include "frame/model/scheme/frame_scheme.hpp"
#include "platform/text.hpp"

namespace tirn::bracing {
namespace {

constexpr double tick_length = 0.4;  // m
constexpr double max_ticks = 1000;   // more than a screen has pixels
constexpr double label_gap = 0.5;    // m, to the right of a section

void draw_line(Canvas& canvas, Point from, Point to) {
    canvas.move_to(from);
    canvas.line_to(to);
}

/// One axis of the building, from `first` to the last whole metre before `last`.
void draw_ruler(Canvas& canvas, const PlanAxis& axis, double first, double last) {
    const double end = std::floor(last);
    draw_line(canvas, axis.at(first), axis.at(end));
    if (const double metres = end - first; metres >= 0 && metres < max_ticks) {
        for (const int back : Range{0, static_cast<int>(metres)}) {
            draw_line(canvas, axis.at(end - back, -tick_length / 2),
                      axis.at(end - back, tick_length / 2));
        }
    }
}

bool is_free(const Screen& screen, TextCell cell, int width) {
    return trimmed(text_columns(screen.row_text(cell.row), cell.column, width)).empty();
}

/// One frame on the plan of one floor.
class FrameInPlan {
public:
    FrameInPlan(const Sheet& sheet, const SectionLibrary& library, const PlacedFrame& placed,
                int floor, double cross_arm)
        : sheet_(sheet),
          library_(library),
          placed_(placed),
          floor_(floor),
          cross_arm_(cross_arm),
          sections_(plan_sections(placed.frame)) {
        std::erase_if(sections_, [&](const auto& section) { return section.floor != floor; });
    }

    void write_label() const;
    void draw() const;

private:
    void draw_beams() const;
    void draw_section(const PlanSection& section) const;

    const Sheet& sheet_;
    const SectionLibrary& library_;
    const PlacedFrame& placed_;
    int floor_;
    double cross_arm_;  // m
    std::vector<PlanSection> sections_;
};

/// Frames that start from one column would write over each other: the later one moves on along its
/// own line.
void FrameInPlan::write_label() const {
    if (sections_.empty()) {
        return;
    }
    constexpr int max_steps = 20;
    const std::string text = "#" + number_text(placed_.job);
    const PlanSection& first = sections_.front();
    const Point corner = section_label_corner(library_.profile(first.profile), cross_arm_);
    TextCell cell;
    for (const int step : Range{0, max_steps}) {
        const Point place = placed_.axis.at(first.centre + corner.x + step * cross_arm_, corner.y);
        cell = sheet_.label_cell({place.x + label_gap, place.y});
        if (is_free(sheet_.screen(), {cell.row, std::max(cell.column - 2, 1)},
                    text_width(text) + 4)) {
            break;
        }
    }
    sheet_.label(cell, text);
}

void FrameInPlan::draw() const {
    draw_beams();
    for (const PlanSection& section : sections_) {
        draw_section(section);
    }
}

void FrameInPlan::draw_beams() const {
    const auto& nodes = placed_.frame.nodes;
    const auto is_on_floor = [&](int node) {
        return nodes.has(node) && nodes[node].floor == floor_;
    };
    for (const Member& member : placed_.frame.members) {
        if (member.is_beam() && is_on_floor(member.node_i) && is_on_floor(member.node_j)) {
            draw_line(sheet_.canvas(), placed_.axis.at(nodes[member.node_i].x),
                      placed_.axis.at(nodes[member.node_j].x));
        }
    }
}

void FrameInPlan::draw_section(const PlanSection& section) const {
    Canvas& canvas = sheet_.canvas();
    const auto at = [&](Point offset) {
        return placed_.axis.at(section.centre + offset.x, offset.y);
    };
    if (section.node != section.centre) {
        draw_line(canvas, placed_.axis.at(section.node), at({}));
    }
    const Profile& profile = library_.profile(section.profile);
    switch (section_mark(profile)) {
        case SectionMark::cross:
            draw_line(canvas, at({-cross_arm_, -cross_arm_}), at({cross_arm_, cross_arm_}));
            draw_line(canvas, at({-cross_arm_, cross_arm_}), at({cross_arm_, -cross_arm_}));
            break;
        case SectionMark::circle: canvas.circle(at({}), section_radius(profile)); break;
        default:
            Polyline outline = section_outline(profile.shape, section.sine);
            std::ranges::transform(outline, outline.begin(), at);
            RecordingPen pen(canvas);
            draw_polyline(pen, outline);
    }
}

}  // namespace

void draw_floor_plan(const Sheet& sheet, const DrawingData& data, int floor) {
    const BoundingBox& box = data.setup.plan_box;
    const auto window = fit_scheme_window(box, sheet.scale(), building_enlargement);
    const double margin = std::min(window.margin_x, window.margin_y);
    set_scheme_window(sheet.canvas(), window);

    sheet.title({sheet.last_row(), 5}, "pianta schematica dell'impalcato " + free_form(floor));
    sheet.building_label(2);
    if (sheet.options().labels) {
        sheet.label(Point{box.x_max - margin / 2, -margin / 2}, "x");
        sheet.label(Point{-margin / 2, box.y_max - margin / 4}, "y");
    }
    std::vector<FrameInPlan> frames;
    sheet.use_structure_colour();
    for (const PlacedFrame& placed : data.frames) {
        frames.emplace_back(sheet, data.library, placed, floor, margin / 5).write_label();
    }

    sheet.use_notes_colour();
    draw_ruler(sheet.canvas(), {.cos = 0, .sin = 1}, box.y_min, box.y_max);
    draw_ruler(sheet.canvas(), {.cos = 1, .sin = 0}, box.x_min, box.x_max);
    sheet.use_structure_colour();
    for (const FrameInPlan& frame : frames) {
        frame.draw();
    }
}

}  // namespace tirn::bracing
