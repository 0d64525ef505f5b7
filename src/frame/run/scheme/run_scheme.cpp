/*
 * Draws the scheme of a frame on the graphics screen and gathers the same strokes, label cells and
 * dot grids in a SchemeFile, which is written to disk when pictures are recorded. The window is
 * fitted to the frame and stored in the state first, because the later conversions from frame
 * coordinates to pixels depend on it. Nodes and restraints come next, then members and panels,
 * each group in its own colour.
 */
#include "frame/run/scheme/run_scheme.hpp"

#include <algorithm>

#include "frame/model/scheme/frame_scheme.hpp"
#include "frame/run/scheme/scheme_file.hpp"
#include "platform/text.hpp"
#include "shared/print/printing.hpp"

namespace tirn {
namespace {

void print_title(Screen& screen, const ChainState& state) {
    const auto file = state.data_folder + state.job_name;
    screen.locate(screen.rows(), 1);
    screen.write("Schema strutturale");
    // Of a path too long for the row, the end tells more.
    const int room = Screen::columns - screen.cursor().column - 1;
    // With 50 columns of room, a path 60 wide is cut from column 60 - 50 + 1 = 11 and keeps its
    // last 50; a path 30 wide gives -19, raised to 1, and stays whole.
    const auto shown = text_columns(file, std::max(1, text_width(file) - room + 1), room);
    // The path ends one column short of the right edge. The longest one starts at columns - room,
    // one past the cursor, so a blank still parts it from the label.
    screen.locate(screen.rows(), Screen::columns - text_width(shown));
    screen.write(shown);
}

/// How many pixels a step to the right and up covers.
Pixel pixel_step(const Canvas& canvas, Point from, double step) {
    const Pixel near = canvas.pixel_of(from);
    const Pixel far = canvas.pixel_of({from.x + step, from.y + step});
    // Pixel rows grow downwards, so y is subtracted the other way round: from row 180 up to row
    // 175 is 5, not -5.
    return {far.x - near.x, near.y - far.y};
}

void record_nodes(Screen& screen, const ChainState& state, const Frame& frame, SchemeFile& scheme) {
    for (const TextCell cell : draw_node_labels(screen, state.graphics(), frame, state.window)) {
        scheme.node_points.push_back(cell);
    }

    Canvas& canvas = screen.canvas();
    RecordingPen pen(canvas);
    draw_restraints(pen, frame, state.window);
    scheme.restraint_lines = pen.take_steps();
    // One radius, measured along x at node 1, serves all the circles, so the frame must have at
    // least one node.
    scheme.circle_radius =
        pixel_step(canvas, position_of(frame.nodes[1]), restraint_circle_radius(state.window)).x;
    for (const Node& node : frame.nodes) {
        if (node.restraint.lacks_rotation()) {
            scheme.restraint_circles.push_back(canvas.pixel_of(position_of(node)));
        }
    }
}

void record_elements(Canvas& canvas, const SchemeWindow& window, const Frame& frame,
                     SchemeFile& scheme) {
    RecordingPen pen(canvas);
    draw_members(pen, frame);
    // Taken before the same pen draws the outlines, so that members and panels stay separate
    // groups in the file.
    scheme.member_lines = pen.take_steps();
    draw_panel_outlines(pen, frame);
    scheme.panel_outlines = pen.take_steps();

    // The dots are not recorded one by one: the file keeps the first, the last and the spacing of
    // each grid, whatever the number of dots.
    draw_panel_dots(canvas, frame, window);
    for (const Panel& panel : frame.panels) {
        const DotLattice dots = panel_dot_lattice(frame, panel, window);
        // A panel whose corners leave no room for dots gets a single one, hidden in its outline.
        const Pixel corner = canvas.pixel_of(position_of(frame.nodes[panel.corners.is]));
        scheme.panel_dots.push_back({dots.empty() ? corner : canvas.pixel_of(dots.first),
                                     dots.empty() ? corner : canvas.pixel_of(dots.last()),
                                     pixel_step(canvas, dots.first, dots.step)});
    }
}

}  // namespace

void draw_run_scheme(Machine& machine, ChainState& state, const Frame& frame,
                     const DrawingColours& colours) {
    Screen& screen = machine.screen;
    Canvas& canvas = set_graphics_screen(screen, state);
    state.window = fit_scheme_window(frame_bounding_box(frame), state.graphics_scale());
    set_scheme_window(canvas, state.window);
    screen.set_colour(colours.outline());
    print_title(screen, state);

    // A crowded frame gets a page of its elements alone, without node numbers, before the complete
    // scheme. That page is drawn straight on the canvas, so it adds nothing to the recorded
    // scheme.
    if (frame.node_count() > max_uncrowded_nodes) {
        draw_elements(canvas, frame, state.window);
        end_graphics_page(machine, state);
        screen.clear();
    }

    const GraphicsRow& mode = state.graphics();
    SchemeFile scheme{.screen_mode = mode.screen_mode,
                      .text_rows = mode.text_rows,
                      .text_columns = mode.text_columns,
                      .text_colour = colours.text(),
                      .frame_colour = colours.outline()};
    // The colour on the screen must be the one stored for the group about to be recorded, or the
    // file would describe another picture.
    screen.set_colour(scheme.text_colour);
    record_nodes(screen, state, frame, scheme);
    screen.set_colour(scheme.frame_colour);
    record_elements(canvas, state.window, frame, scheme);

    // The scheme is filled whether or not it is stored. Its picture counts are still absent here
    // and can be appended to the file later.
    if (state.records_pictures()) {
        write_scheme_file(machine.files, scheme_file_path(state), scheme);
    }
    end_graphics_page(machine, state);
}

}  // namespace tirn
