/*
 * Redraws recorded pen steps through two replaceable functions: a Placement that turns a recorded
 * pixel into a screen point, and an optional one that picks colours. The reduced and banded
 * placements take their offset from the canvas when they are made, so set_recorded_screen must
 * come first if the mode changes.
 */
#include "shared/manager/replay.hpp"

#include <cmath>

namespace tirn {

void set_recorded_screen(Screen& screen, RecordedScreen recorded) {
    screen.set_graphics_mode(recorded.screen_mode, recorded.text_rows);
}

Point at_full_size(Pixel pixel) {
    return {static_cast<double>(pixel.x), static_cast<double>(pixel.y)};
}

Placement under_the_menu(const Screen& screen) {
    // 55% of the height: a canvas 350 high gives 192.5, which nearbyint takes to the even 192 in
    // the default rounding mode.
    const double top = std::nearbyint(screen.canvas().height() * 55 / 100.0);
    return [top](Pixel pixel) {
        const Point full = at_full_size(pixel);
        return Point{std::round(full.x / small_scheme_divisor),
                     std::round(full.y / small_scheme_divisor) + top};
    };
}

Placement Band::placement(const Screen& screen) const {
    // At a height of 350, band 2 of 3 starts at 116, and recorded row 200 lands at 116 + 66 = 182.
    const int top = (number - 1) * (screen.canvas().height() / count);
    return [top, divisor = count](Pixel pixel) {
        return at_full_size({pixel.x, top + pixel.y / divisor});
    };
}

void replay_steps(Screen& screen, std::span<const PenStep> steps, const Replay& replay) {
    Canvas& canvas = screen.canvas();
    for (const PenStep step : steps) {
        if (replay.colour) {
            screen.set_colour(replay.colour(step.colour));
        }
        const Point point = replay.place(step.to);
        if (step.draws) {
            canvas.line_to(point);
        } else if (replay.plots_moves) {
            canvas.plot(point);
        } else {
            canvas.move_to(point);
        }
    }
}

}  // namespace tirn
