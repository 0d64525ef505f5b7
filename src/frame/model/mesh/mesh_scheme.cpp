/*
 * Draws the frame as it grows, in a window wide enough for the grid, and the finished frame in a
 * window of its own. While the mesh is being made, the grid sets the scale along with the nodes,
 * so the first nodes already appear in their place within the whole. The final drawing leaves its
 * window in the chain state.
 */
#include "frame/model/mesh/mesh_scheme.hpp"

#include "frame/model/scheme/frame_scheme.hpp"
#include "platform/text.hpp"

namespace tirn {
namespace {

BoundingBox box_with_grid(const Mesh& mesh) {
    const MeshGrid& grid = mesh.grid;
    BoundingBox box = frame_bounding_box(mesh.frame);
    if (mesh.frame.nodes.empty()) {
        // Without nodes there is nothing to measure, so the box starts from the first vertical and
        // the first horizontal, with 0 for a family that is empty.
        box = BoundingBox::around({grid.verticals.empty() ? 0 : grid.verticals[1].x,
                                   grid.horizontals.empty() ? 0 : grid.horizontals[1].y});
    }
    for (const VerticalAlignment& vertical : grid.verticals) {
        // The y is already within the box, so a vertical can widen it only along x; the
        // horizontals below do the same along y. Oblique alignments do not count.
        extend_bounding_box(box, {vertical.x, box.y_min});
    }
    for (const HorizontalAlignment& horizontal : grid.horizontals) {
        extend_bounding_box(box, {box.x_min, horizontal.y});
    }
    return box;
}

void show_with_caption(Dialog& dialog) {
    const CommonState& state = dialog.state();
    dialog.locate(dialog.screen().rows(), 1);
    dialog.print(fitted("Schema  : " + state.data_folder + state.job_name, Screen::columns));
    // Printed second because it shares the row with the name, and would be overwritten by a long
    // one.
    dialog.locate(dialog.screen().rows(), 50);
    dialog.print("Premi un tasto per proseguire");
    dialog.machine().wait_key();
}

}  // namespace

void show_mesh(Dialog& dialog, Mesh& mesh) {
    const CommonState& state = dialog.state();
    // The window depends on the nodes and the grid, not on the numbers, so it is computed once and
    // serves each redrawing.
    const SchemeWindow window = fit_scheme_window(box_with_grid(mesh), state.graphics_scale());
    view_with_number_toggle(dialog, mesh.show_node_numbers, [&] {
        draw_scheme_in(window, dialog.screen(), state, mesh.frame,
                       {.node_crosses = true, .show_node_numbers = mesh.show_node_numbers},
                       {window.symbol_dx, 0});
    });
}

void draw_final_mesh_scheme(Dialog& dialog, ChainState& state, const Frame& frame) {
    Screen& screen = dialog.screen();
    state.window = fit_scheme_window(frame_bounding_box(frame), state.graphics_scale());
    // A crowded frame is first shown with its elements alone, and a key then leads to the full
    // scheme. Smaller frames go straight to the latter.
    if (frame.node_count() > max_uncrowded_nodes) {
        Canvas& canvas = set_graphics_screen(screen, state);
        set_scheme_window(canvas, state.window);
        screen.set_colour(state.video_table.text.drawing_colour_a);
        draw_elements(canvas, frame, state.window);
        show_with_caption(dialog);
    }
    draw_scheme_in(state.window, screen, state, frame, {}, {state.window.symbol_dx, 0});
    show_with_caption(dialog);
    dialog.set_text_screen();
}

}  // namespace tirn
