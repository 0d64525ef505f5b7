/*
 * Decides which pictures share a screen and in what order the browser steps through them. Most of
 * the work is in functions that draw one screen from scratch, which the browser calls with a
 * screen number counted from 1. Frame pictures lie over the scheme, singly or overlaid, while beam
 * line pictures are first sorted into banded screens. Those screens point into the pictures held
 * by the manager, which must not be rescanned while the view is open.
 */
#include "frame/results/manager/picture_views.hpp"

#include <iterator>
#include <map>
#include <ranges>
#include <vector>

namespace tirn {

namespace {

/// A new screen with the scheme, on the text grid of the drawing that it will carry.
void start_on_scheme(FrameManager& manager, int text_rows) {
    // Needs a scheme; scan_job_pictures reads pictures only where there is one.
    const SchemeFile& scheme = *manager.pictures.scheme;
    set_recorded_screen(manager.machine.screen, {scheme.screen_mode, text_rows});
    manager.player().draw_scheme(scheme, manager.frame.title);
}

/// Each picture, and then all of them together if they are several and the overlay has a title.
bool show_frame_kind(FrameManager& manager, const FramePictures& pictures,
                     std::string_view overlay_title = "") {
    const PicturePlayer player = manager.player();
    const int count = static_cast<int>(pictures.size());
    const bool has_overlay = count > 1 && !overlay_title.empty();
    return manager.browser.browse(count + (has_overlay ? 1 : 0), [&](int shown) {
        // The browser counts positions, not picture numbers: with pictures 1 and 3, screen 2 shows
        // picture 3 and screen 3 the overlay.
        const bool overlay = shown > count;
        const auto first = std::next(pictures.begin(), overlay ? 0 : shown - 1);
        const auto end = overlay ? pictures.end() : std::next(first);
        start_on_scheme(manager, first->second.screen.text_rows);
        manager.printer.set_viewed_paper(first->second.screen.paper);
        player.write_footer(overlay ? overlay_title : first->second.title);
        for (const auto& [number, picture] : std::ranges::subrange(first, end)) {
            player.replay_frame_picture(picture, number);
        }
    });
}

struct BandedPicture {
    const BeamLinePicture* picture;
    Band band;
};

/// The screens of a view of beam lines; none of them is empty.
using BeamLineScreens = Numbered<std::vector<BandedPicture>>;

/// All the moments and then all the shears, in successive bands.
BeamLineScreens screens_by_kind(const JobPictures& job, int per_screen) {
    BeamLineScreens screens;
    for (const BeamLinePictures* kind : {&job.beam_line_moments, &job.beam_line_shears}) {
        // Starts again for each kind, so the shears never continue a screen of moments. With 3 per
        // screen, 4 moments fill bands 1, 2, 3 and then 1 of a second screen; the first shear
        // opens the third.
        int placed = 0;
        for (const auto& [number, picture] : *kind) {
            const Band band{placed++ % per_screen + 1, per_screen};
            if (band.is_first()) {
                screens.push_back({});
            }
            screens[screens.size()].push_back({&picture, band});
        }
    }
    return screens;
}

/// Line by line, the moment above the shear, or with `apart` one after the other.
BeamLineScreens screens_by_line(const JobPictures& job, bool apart) {
    // The map sorts the lines, and moments go in first, so they lead within a line. A line that
    // has just a shear keeps the lower band, with the upper one empty.
    std::map<int, std::vector<BandedPicture>> lines;
    for (const auto& [number, picture] : job.beam_line_moments) {
        lines[number].push_back({&picture, Band{1, 2}});
    }
    for (const auto& [number, picture] : job.beam_line_shears) {
        lines[number].push_back({&picture, Band{2, 2}});
    }
    BeamLineScreens screens;
    for (const auto& [number, line] : lines) {
        if (!apart) {
            screens.push_back(line);
            continue;
        }
        for (const BandedPicture& diagram : line) {
            screens.push_back({{diagram.picture, Band{}}});
        }
    }
    return screens;
}

}  // namespace

bool show_frame_pictures(FrameManager& manager) {
    const JobPictures& job = manager.pictures;
    // The chain stops at the first kind left with Esc. The deformed shapes get no title for an
    // overlay and so are shown singly.
    return show_frame_kind(manager, job.moments, "diagramma del momento : inviluppo") &&
           show_frame_kind(manager, job.shears, "diagramma del taglio : inviluppo") &&
           show_frame_kind(manager, job.deformed_shapes);
}

void show_beam_line_pictures(FrameManager& manager) {
    const JobPictures& job = manager.pictures;
    const BeamLineLayout layout = manager.layout;
    const BeamLineScreens screens =
        layout.mixes_kinds
            ? screens_by_line(job, layout.diagrams_per_screen < job.beam_line_kinds())
            : screens_by_kind(job, layout.diagrams_per_screen);
    const auto draw = [&](int shown) {
        // The first picture sets mode and paper for the whole screen; front() relies on no screen
        // being empty.
        const RecordedScreen& recorded = screens[shown].front().picture->screen;
        set_recorded_screen(manager.machine.screen, recorded);
        manager.printer.set_viewed_paper(recorded.paper);
        for (const auto& [picture, band] : screens[shown]) {
            // Bands of a mixed screen show the same beam line, so they can share its labels.
            manager.player().replay_beam_line_picture(*picture, band, layout.mixes_kinds);
        }
    };
    manager.browser.browse(screens.size(), draw, {.redraw = "F", .home_and_end = false});
}

void show_scheme(FrameManager& manager) {
    do {
        start_on_scheme(manager, manager.pictures.scheme->text_rows);
        manager.player().write_footer("schema strutturale");
    } while (manager.browser.options.flip(read_capital_key(manager.machine)));
}

}  // namespace tirn
