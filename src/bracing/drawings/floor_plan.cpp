/*
 * Draws the plan of one floor: two rulers along the building's axes, then each frame's beams,
 * columns and panels on that floor, with the job number beside them. A FrameInPlan is built for
 * each frame and keeps only the sections of the wanted floor. Lines are in metres of the building,
 * while labels sit in text cells, so a label is placed by turning a point into a cell and looking
 * for one with room. That search reads what is already on the screen, which makes the order of
 * lines and labels matter.
 */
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
    // The ticks are counted back from the last whole metre, so they fall on whole metres even
    // where the ruler starts between two. From -2.5 to 12.7 the line ends at 12 and the ticks go
    // 12, 11, 10 and so on.
    const double end = std::floor(last);
    draw_line(canvas, axis.at(first), axis.at(end));
    // The test comes before the conversion to int, so a huge or reversed box gives a ruler without
    // ticks rather than a number that int cannot hold.
    if (const double metres = end - first; metres >= 0 && metres < max_ticks) {
        for (const int back : Range{0, static_cast<int>(metres)}) {
            draw_line(canvas, axis.at(end - back, -tick_length / 2),
                      axis.at(end - back, tick_length / 2));
        }
    }
}

/// One frame on the plan of one floor.
class FrameInPlan {
public:
    // The sheet, library and frame are kept by reference and must outlive this object.
    FrameInPlan(const Sheet& sheet, const SectionLibrary& library, const PlacedFrame& placed,
                int floor, double cross_arm)
        : sheet_(sheet),
          library_(library),
          placed_(placed),
          floor_(floor),
          cross_arm_(cross_arm),
          sections_(plan_sections(placed.frame)) {
        // A panel whose upper corners lie on different floors carries floor 0, so it shows on no
        // plan of a floor numbered from 1.
        std::erase_if(sections_, [&](const auto& section) { return section.floor != floor; });
    }

    void write_label() const;
    void draw() const;

private:
    // Needs at least one section, which write_label checks first.
    TextCell find_label_cell(int width) const;
    void draw_beams() const;
    void draw_section(const PlanSection& section) const;

    const Sheet& sheet_;
    const SectionLibrary& library_;
    const PlacedFrame& placed_;
    int floor_;
    double cross_arm_;  // m
    std::vector<PlanSection> sections_;
};

void FrameInPlan::write_label() const {
    if (!sections_.empty()) {
        const std::string text = "#" + number_text(placed_.job);
        sheet_.label(find_label_cell(text_width(text)), text);
    }
}

/// Beside the first section or, where it could not be read there, a little further along the frame.
TextCell FrameInPlan::find_label_cell(int width) const {
    constexpr Range steps_along{0, 20};
    const PlanSection& first = sections_.front();
    const Point corner = section_label_corner(library_.profile(first.profile), cross_arm_);
    const auto cell_after = [&](int steps) {
        // Each step moves the place by one cross arm along the frame's line, so the search keeps
        // to the frame whatever its direction in the plan.
        const Point place = placed_.axis.at(first.centre + corner.x + steps * cross_arm_, corner.y);
        return sheet_.label_cell({place.x + label_gap, place.y});
    };
    for (const int steps : steps_along) {
        const auto [row, column] = cell_after(steps);
        // Around each place the cell itself is tried, then the two to its right, then the one
        // above; the row is held at 1 so that the search cannot leave the top of the screen.
        const TextCell nearby[] = {
            {row, column}, {row, column + 1}, {row, column + 2}, {std::max(row - 1, 1), column}};
        for (const TextCell cell : nearby) {
            if (sheet_.has_room(cell, width)) {
                return cell;
            }
        }
    }
    // With no room anywhere the label goes to its first place and may cover something, rather than
    // being left out.
    return cell_after(0);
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
        // A member may name a node that the frame does not have, so its presence is tested before
        // it is looked up.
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
    // Offsets are along the frame's line and across it, from the section's centre; the frame's
    // axis turns them into building coordinates.
    const auto at = [&](Point offset) {
        return placed_.axis.at(section.centre + offset.x, offset.y);
    };
    // The link from node to centre is drawn only for an eccentric column. A panel has the same
    // value in both fields, so the exact comparison holds.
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
            // The outline is already stretched along the frame by the sine, so it only needs
            // moving into place.
            Polyline outline = section_outline(profile.shape, section.sine);
            std::ranges::transform(outline, outline.begin(), at);
            RecordingPen pen(canvas);
            draw_polyline(pen, outline);
    }
}

// Called twice for each plan, so it sets both colours itself and must give the same lines each
// time.
void draw_plan_lines(const Sheet& sheet, const BoundingBox& box,
                     const std::vector<FrameInPlan>& frames) {
    sheet.use_notes_colour();
    draw_ruler(sheet.canvas(), {.cos = 0, .sin = 1}, box.y_min, box.y_max);
    draw_ruler(sheet.canvas(), {.cos = 1, .sin = 0}, box.x_min, box.x_max);
    sheet.use_structure_colour();
    std::ranges::for_each(frames, &FrameInPlan::draw);
}

}  // namespace

void draw_floor_plan(const Sheet& sheet, const DrawingData& data, int floor) {
    const BoundingBox& box = data.setup.plan_box;
    const auto window = fit_scheme_window(box, sheet.scale(), building_enlargement);
    // The smaller margin sets the size of the crosses and the distance of the axis letters, so
    // both follow the window and not the building.
    const double margin = std::min(window.margin_x, window.margin_y);
    set_scheme_window(sheet.canvas(), window);

    sheet.title({sheet.last_row(), 5}, "pianta schematica dell'impalcato " + free_form(floor));
    sheet.building_label(2);
    if (sheet.options().labels) {
        sheet.label(Point{box.x_max - margin / 2, -margin / 2}, "x");
        sheet.label(Point{-margin / 2, box.y_max - margin / 4}, "y");
    }

    std::vector<FrameInPlan> frames;
    for (const PlacedFrame& placed : data.frames) {
        frames.emplace_back(sheet, data.library, placed, floor, margin / 5);
    }
    // The lines come first for the labels to avoid them, and last to mend what a label rubbed out.
    draw_plan_lines(sheet, box, frames);
    std::ranges::for_each(frames, &FrameInPlan::write_label);
    draw_plan_lines(sheet, box, frames);
}

}  // namespace tirn::bracing
