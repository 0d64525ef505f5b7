/*
 * Draws a single frame in its own plane, with texts, node numbers, restraints and panel dots as
 * the sheet's options ask. The window is fitted to the box that the setup holds for all schemes,
 * not to the frame itself, so a small frame looks small beside a large one. The window is set
 * before any drawing, since nodes and members are given in frame coordinates.
 */
#include "bracing/drawings/building_pictures.hpp"
#include "frame/model/files/job_files.hpp"
#include "frame/model/scheme/frame_scheme.hpp"
#include "shared/manager/replay.hpp"

namespace tirn::bracing {
namespace {

constexpr double scheme_enlargement = 8.0 / 7;

void write_scheme_texts(const Sheet& sheet, const PlacedFrame& placed, int number) {
    sheet.title({1, 1}, placed.frame.title);
    sheet.file_label(2, "Controvento n." + number_text(number), frame_file_name(placed.job));
    if (sheet.options().comment) {
        write_on_picture(sheet.screen(), {sheet.last_row(), 1},
                         plan_position_text(placed.frame.plan));
    }
}

void label_nodes(const Sheet& sheet, const Frame& frame, const SchemeWindow& window) {
    for (const int number : frame.nodes.numbers()) {
        const Node& node = frame.nodes[number];
        // Shifted right by one symbol width, so that the number does not start on the node itself.
        sheet.label(Point{node.x + window.symbol_dx, node.y}, number_text(number));
    }
}

}  // namespace

void draw_bracing_scheme(const Sheet& sheet, const DrawingData& data, int number) {
    const Frame& frame = data.frames[number].frame;
    const auto window = fit_scheme_window(data.setup.scheme_box, sheet.scale(), scheme_enlargement);
    set_scheme_window(sheet.canvas(), window);
    RecordingPen pen(sheet.canvas());

    write_scheme_texts(sheet, data.frames[number], number);
    if (sheet.options().labels) {
        label_nodes(sheet, frame, window);
    }
    if (sheet.options().restraints) {
        draw_restraints(pen, frame, window);
    }
    // Restraints are drawn before this call and members and panels after it, so only the latter
    // take the structure colour from here.
    sheet.use_structure_colour();
    draw_members(pen, frame);
    draw_panel_outlines(pen, frame);
    if (sheet.options().panel_dots) {
        draw_panel_dots(sheet.canvas(), frame, window);
    }
}

// The values fill the fields from left to right, so their order must follow the template. The
// report's announcement of a frame uses the same line.
std::string plan_position_text(const PlanLine& plan) {
    return fill_template(
        " posizione: xin = +###.##  yin = +###.##    xfin = +###.##  yfin = +###.##  [m]",
        plan.x_start, plan.y_start, plan.x_end, plan.y_end);
}

}  // namespace tirn::bracing
