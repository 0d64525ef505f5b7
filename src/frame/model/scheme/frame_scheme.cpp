/*
 * Draws a frame as a scheme: node numbers or crosses, supports, members and panels, in a window
 * measured in metres. draw_frame_scheme fits the window and keeps it in the chain state,
 * draw_scheme_in sets up the screen and calls the pieces in order, and the viewing functions
 * redraw on each Esc. The pieces set neither window nor colour, so both must be in place before
 * they are called. Lines of members, panels and supports go through a pen, while dots, crosses and
 * circles go straight to the canvas.
 */
#include "frame/model/scheme/frame_scheme.hpp"

#include "shared/text/numbers.hpp"

namespace tirn {
namespace {

/// A closed figure: two steps from the pen, and back.
void draw_triangle(RecordingPen& pen, Point first_step, Point second_step) {
    pen.line_step(first_step.x, first_step.y);
    pen.line_step(second_step.x, second_step.y);
    // The third step undoes the sum of the first two, so the pen ends where it began.
    // draw_restraint relies on this to draw up to three triangles from a single move. With steps
    // (-2, -1) and (0, 2), the last is (2, -1).
    pen.line_step(-first_step.x - second_step.x, -first_step.y - second_step.y);
}

void draw_restraint(RecordingPen& pen, const Node& node, const SchemeWindow& window) {
    const double dx = window.symbol_dx;
    const double dy = window.symbol_dy;
    // The sign is independent of the digits: -1.110 gives a circle and the triangles for x and y.
    if (node.restraint.lacks_rotation()) {
        pen.canvas().circle(position_of(node), restraint_circle_radius(window));
    }
    // Each triangle has one corner on the node: the one for x opens to the left, the one for y
    // downward, and the one for rotation is a smaller right-angled one to the lower right.
    pen.move_to(position_of(node));
    if (node.restraint.fixes_x()) {
        draw_triangle(pen, {-dx, -dy}, {0, 2 * dy});
    }
    if (node.restraint.fixes_y()) {
        draw_triangle(pen, {dx, -dy}, {-2 * dx, 0});
    }
    if (node.restraint.fixes_rotation()) {
        draw_triangle(pen, {dx, 0}, {0, -dy});
    }
}

}  // namespace

void set_scheme_window(Canvas& canvas, const SchemeWindow& window) {
    const BoundingBox& box = window.box;
    canvas.set_window({box.x_min - window.margin_x, box.y_min - window.margin_y},
                      {box.x_max + window.margin_x, box.y_max + window.margin_y});
}

void draw_polyline(RecordingPen& pen, const Polyline& points) {
    // An element whose nodes are missing has an empty polyline, and front() on an empty vector is
    // undefined.
    if (points.empty()) {
        return;
    }
    pen.move_to(points.front());
    for (std::size_t k = 1; k < points.size(); ++k) {
        pen.line_to(points[k]);
    }
}

std::vector<TextCell> draw_node_labels(Screen& screen, const GraphicsRow& mode, const Frame& frame,
                                       const SchemeWindow& window) {
    std::vector<TextCell> cells;
    for (const int number : frame.nodes.numbers()) {
        const Node& node = frame.nodes[number];
        // The move comes first, since the label cell is found from the graphics cursor. The cells
        // are returned in the order of the node numbers.
        screen.canvas().move_to({node.x + window.symbol_dx, node.y});
        cells.push_back(locate_label_cell(screen, mode));
        screen.write(number_text(number));
    }
    return cells;
}

void draw_node_numbers(Screen& screen, const Frame& frame, Point shift) {
    for (const int number : frame.nodes.numbers()) {
        const Node& node = frame.nodes[number];
        screen.canvas().move_to({node.x + shift.x, node.y + shift.y});
        locate_at_graphics_cursor(screen);
        screen.write(number_text(number));
    }
}

void draw_node_crosses(Canvas& canvas, const Frame& frame, const SchemeWindow& window) {
    // Half the length of each stroke. Both strokes use the x size, so they are equally long in
    // metres.
    const double arm = window.symbol_dx / 3;
    for (const Node& node : frame.nodes) {
        canvas.move_to({node.x - arm, node.y});
        canvas.line_step(2 * arm, 0);
        canvas.move_to({node.x, node.y - arm});
        canvas.line_step(0, 2 * arm);
    }
}

void draw_restraints(RecordingPen& pen, const Frame& frame, const SchemeWindow& window) {
    for (const Node& node : frame.nodes) {
        if (node.restraint.is_set()) {
            draw_restraint(pen, node, window);
        }
    }
}

void draw_members(RecordingPen& pen, const Frame& frame) {
    for (const Member& member : frame.members) {
        draw_polyline(pen, member_polyline(frame, member));
    }
}

void draw_panel_outlines(RecordingPen& pen, const Frame& frame) {
    for (const Panel& panel : frame.panels) {
        draw_polyline(pen, panel_polyline(frame, panel));
    }
}

void draw_panel_dots(Canvas& canvas, const Frame& frame, const SchemeWindow& window) {
    for (const Panel& panel : frame.panels) {
        for (const Point dot : panel_dot_lattice(frame, panel, window).dots()) {
            canvas.plot(dot);
        }
    }
}

void draw_elements(Canvas& canvas, const Frame& frame, const SchemeWindow& window) {
    RecordingPen pen(canvas);
    draw_members(pen, frame);
    draw_panel_outlines(pen, frame);
    draw_panel_dots(canvas, frame, window);
}

void draw_scheme_in(const SchemeWindow& window, Screen& screen, const Configuration& configuration,
                    const Frame& frame, SchemeStyle style, Point number_shift) {
    Canvas& canvas = set_graphics_screen(screen, configuration);
    // Must precede all drawing, since the pieces give their positions in metres.
    set_scheme_window(canvas, window);

    // Texts go first, for they rub out what lies under them.
    screen.set_colour(configuration.video_table.text.drawing_colour_b);
    if (style.show_node_numbers) {
        draw_node_numbers(screen, frame, number_shift);
    }
    if (style.node_crosses) {
        draw_node_crosses(canvas, frame, window);
    }
    RecordingPen pen(canvas);
    draw_restraints(pen, frame, window);

    screen.set_colour(configuration.video_table.text.drawing_colour_a);
    draw_elements(canvas, frame, window);
}

void draw_frame_scheme(Screen& screen, ChainState& state, const Frame& frame, SchemeStyle style,
                       std::string_view label) {
    // Refitted on every call, so the window in the state follows the frame as it now stands.
    state.window = fit_scheme_window(frame_bounding_box(frame), state.graphics_scale());
    const Point beside{state.window.symbol_dx / 2, state.window.symbol_dy / 2};
    // With crosses the number is placed from the node itself; otherwise it stands off by half a
    // symbol each way.
    draw_scheme_in(state.window, screen, state, frame, style,
                   style.node_crosses ? Point{} : beside);
    // Written after the drawing, so that the label lies on top of whatever reaches the last row.
    screen.locate(screen.rows(), 1);
    screen.write(label);
}

void view_frame_scheme(Dialog& dialog, ChainState& state, const Frame& frame, SchemeStyle& style) {
    dialog.show_wait_message();
    // The lambda holds the style by reference, so each redraw sees the flag just toggled, and the
    // caller keeps the user's last choice.
    view_with_number_toggle(dialog, style.show_node_numbers,
                            [&] { draw_frame_scheme(dialog.screen(), state, frame, style); });
}

void view_with_number_toggle(Dialog& dialog, bool& show_node_numbers,
                             const std::function<void()>& draw) {
    draw();
    // Draws at least once. Starting with numbers shown, Esc, Esc and Return show them, hide them,
    // show them again and then go back to the text screen.
    while (dialog.machine().wait_key() == key::escape) {
        show_node_numbers = !show_node_numbers;
        draw();
    }
    dialog.set_text_screen();
}

}  // namespace tirn
