/*
 * Shows the pictures of a building as a series of pages, one series each for frames, floors and
 * views. Each series announces itself, then passes a drawing function, a number and the options to
 * show_page, which draws and ends the page. The series share no changing state of their own, so
 * none relies on another having run.
 */
#include "bracing/drawings/drawing_run.hpp"

#include <algorithm>

#include "frame/model/files/job_files.hpp"
#include "frame/model/scheme/frame_scheme.hpp"
#include "shared/print/printing.hpp"

namespace tirn::bracing {

void DrawingRun::draw_frame_schemes() {
    announce({"Schemi strutturali dei controventi :", ""});
    for (const int number : data_.frames.numbers()) {
        const auto& [job, frame, axis] = data_.frames[number];
        announce({"Controvento n. " + free_form(number) + "  (" + state_.data_folder +
                      frame_file_name(job) + ")",
                  frame.title, "posizione in pianta :", plan_position_text(frame.plan), ""});
        // A crowded frame gets two pages: one without labels and restraints, where the structure
        // can be read, and one that does not switch them off. A frame with exactly
        // max_uncrowded_nodes still gets a single page.
        if (frame.node_count() > max_uncrowded_nodes) {
            show_page(draw_bracing_scheme, number,
                      {.data_folder = true, .labels = false, .restraints = false});
            show_page(draw_bracing_scheme, number,
                      {.file_name = false, .comment = false, .title = false});
        } else {
            show_page(draw_bracing_scheme, number, {.data_folder = true});
        }
    }
}

void DrawingRun::draw_floor_plans() {
    announce({"Piante schematiche degli impalcati :", ""});
    // From the top down: a building of 3 floors gives pages 3, 2, 1.
    for (int floor = data_.building.floor_count(); floor >= 1; --floor) {
        show_page(draw_floor_plan, floor, {.file_name = false});
    }
}

void DrawingRun::draw_axonometric_views() {
    announce({"schemi assonometrici della struttura :", ""});
    const bool has_panels = std::ranges::any_of(
        data_.frames, [](const PlacedFrame& placed) { return !placed.frame.panels.empty(); });
    for (const int view_index : data_.setup.views.numbers()) {
        show_page(draw_axonometric_view, view_index,
                  {.file_name = false, .panel_dots = false, .title = false});
        // The second page adds the panel dots. Without panels in any frame it would only repeat
        // the first.
        if (has_panels) {
            show_page(draw_axonometric_view, view_index, {.file_name = false, .title = false});
        }
    }
}

void DrawingRun::announce(std::initializer_list<std::string_view> lines) {
    if (state_.prints_pictures()) {
        report_.lines(lines);
    }
}

void DrawingRun::show_page(Picture draw, int number, const ViewOptions& options) {
    // The sheet lives only for this call, so each page starts with its own options. The page is
    // ended after the picture is complete.
    draw(Sheet(machine_.screen, state_, colours_, options, state_.job_name), data_, number);
    end_graphics_page(machine_, state_);
}

}  // namespace tirn::bracing
