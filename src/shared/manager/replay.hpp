#pragma once

#include <functional>
#include <span>

#include "shared/picture/drawing.hpp"
#include "shared/picture/picture_records.hpp"

// Drawing stored pictures again.

namespace tirn {

/// Switches to a clear screen in the mode in which a picture was recorded.
void set_recorded_screen(Screen& screen, RecordedScreen recorded);

/// Where on the screen a recorded pixel goes.
using Placement = std::function<Point(Pixel)>;

Point at_full_size(Pixel pixel);

/// The scheme under a manager's menu is so many times smaller.
inline constexpr int small_scheme_divisor = 3;
/// Reduced, in the lower left part of the screen.
Placement under_the_menu(const Screen& screen);

/// One of the equal horizontal parts of the screen, each of which holds a diagram.
struct Band {
    int number = 1;  // from the top
    int count = 1;

    bool is_first() const { return number == 1; }
    bool is_last() const { return number == count; }

    int rows(const Screen& screen) const { return screen.rows() / count; }
    /// The text rows of the bands above this one.
    int rows_above(const Screen& screen) const { return (number - 1) * rows(screen); }
    /// Where a diagram tells its scales.
    TextCell caption_cell(const Screen& screen) const { return {rows_above(screen) + 1, 5}; }
    /// At full width, squeezed in height.
    Placement placement(const Screen& screen) const;
};

/// How recorded steps are drawn.
struct Replay {
    Placement place = at_full_size;
    /// The colour for a step's colour part; without it, the colour in use.
    std::function<Colour(int)> colour = nullptr;
    bool plots_moves = false;  // a move leaves a dot
};

void replay_steps(Screen& screen, std::span<const PenStep> steps, const Replay& replay = {});

}  // namespace tirn
