/*
 * Draws the stored pen steps of the scheme and of the envelope diagrams, with their labels. The
 * pictures come from the manager's last scan, and the browser's options decide whether file name
 * and title are written. show_scheme runs its own key loop, while show_diagrams hands a drawing
 * function to the browser.
 */
#include "beam/manager/diagram_views.hpp"

#include <functional>

#include "beam/model/beam_file.hpp"
#include "shared/manager/replay.hpp"

namespace tirn::beam {

namespace {

constexpr BrowseKeys diagram_keys{
    .redraw = "FC", .print = "PS", .stays_after_print = false, .home_and_end = false};

void draw_point_codes(Screen& screen, std::span<const PenStep> steps, const Placement& place) {
    replay_steps(screen, steps, {.place = place, .colour = std::identity()});
}

void write_file_label(const BeamManager& manager) {
    Screen& screen = manager.dialog.screen();
    if (manager.browser.options.file_name) {
        write_at_right(screen, screen.rows(), job_path(manager.session.state));
    }
}

void draw_diagram(const BeamManager& manager, const EnvelopePicture& picture, Band band) {
    Screen& screen = manager.dialog.screen();
    draw_point_codes(screen, picture.steps, band.placement(screen));
    screen.set_colour(manager.colour_table.outline());
    write_on_picture(screen, band.caption_cell(screen), picture.caption);
    screen.set_colour(manager.colour_table.text());
    if (manager.browser.options.comment) {
        // One short of the band's end: 12 rows above and 12 in the band give row 23.
        const int row = band.rows_above(screen) + band.rows(screen) - 1;
        write_on_picture(screen, {row, 40}, picture.title);
    }
}

}  // namespace

void draw_small_scheme(const BeamManager& manager) {
    Screen& screen = manager.dialog.screen();
    draw_point_codes(screen, manager.scheme->steps, under_the_menu(screen));
}

void show_scheme(BeamManager& manager) {
    Screen& screen = manager.dialog.screen();
    Key pressed = 0;
    // Each pass draws everything again, because a flipped option shows only in a new drawing. A
    // key outside the four ends the loop.
    do {
        set_recorded_screen(screen, manager.scheme->screen);
        screen.set_colour(manager.colour_table.text());
        write_file_label(manager);
        if (manager.browser.options.comment) {
            write_at_right(screen, 1, manager.session.model.beam.job_title);
        }
        draw_point_codes(screen, manager.scheme->steps, at_full_size);
        pressed = read_capital_key(manager.session.machine);
        manager.browser.options.flip(pressed);
    } while (is_one_of(pressed, "FVLC"));
}

// Needs at least one picture, because the count per screen is the divisor below.
void show_diagrams(BeamManager& manager) {
    const int per_screen = manager.diagrams_per_screen;
    const auto draw = [&](int shown) {
        // With two pictures at one per screen, screen 2 has 1 picture before it and shows picture
        // 2.
        const int above = (shown - 1) * per_screen;
        // The first picture of a screen sets the screen mode and the paper for the whole of it.
        const RecordedScreen& recorded = manager.pictures[above + 1].screen;
        set_recorded_screen(manager.dialog.screen(), recorded);
        manager.printer.set_viewed_paper(recorded.paper);
        for (const int band : Range{1, per_screen}) {
            draw_diagram(manager, manager.pictures[above + band], {band, per_screen});
        }
        write_file_label(manager);
    };
    manager.browser.browse(manager.pictures.size() / per_screen, draw, diagram_keys);
}

}  // namespace tirn::beam
