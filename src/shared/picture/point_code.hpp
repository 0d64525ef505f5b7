#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/screen/canvas.hpp"

namespace tirn {

/// One step of the pen in a stored picture.
struct PenStep {
    Pixel to;
    bool draws = false;  // a line to the pixel, not just a move
    int colour = 0;      // an index into the colour file, a colour, or 0: as the file format says

    friend bool operator==(PenStep, PenStep) = default;
};

/// The pixel that a code can hold: each coordinate held to 0..999.
[[gnu::always_inline]] inline Pixel storable_pixel(Pixel pixel) {
    return {std::clamp(pixel.x, 0, 999), std::clamp(pixel.y, 0, 999)};
}

/// colour * 1000000 + x * 1000 + y, negative for a line; x and y are held to 0..999.
int pack_point_code(PenStep step);
PenStep unpack_point_code(int code);

/// Draws on a canvas and notes each step, so that the picture can be stored and played again.
class RecordingPen {
public:
    explicit RecordingPen(Canvas& canvas) : canvas_(canvas) { steps_.reserve(usual_steps); }

    /// A pen for a picture that nobody will look at: it notes the same steps, in the canvas's
    /// window and from its cursor, and leaves the pixels alone.
    static RecordingPen unseen(Canvas& canvas) {
        RecordingPen pen(canvas);
        pen.draws_ = false;
        return pen;
    }

    /// The colour part of the steps to come; the colour on the screen is the caller's business.
    void set_recorded_colour(int colour) { colour_ = colour; }

    // Compiled into each caller, as `step_to` is.
    [[gnu::always_inline]] void move_to(Point point) { step_to(point.x, point.y, false); }
    [[gnu::always_inline]] void line_to(Point point) { step_to(point.x, point.y, true); }
    [[gnu::always_inline]] void line_step(double dx, double dy) {
        line_to({canvas_.cursor().x + dx, canvas_.cursor().y + dy});
    }

    Canvas& canvas() { return canvas_; }
    const std::vector<PenStep>& steps() const { return steps_; }
    /// Gives the steps so far and starts a new list, with the same room.
    std::vector<PenStep> take_steps();

private:
    /// Room for the steps of most pictures, made at once: a list that grows as it goes copies
    /// itself over and over.
    static constexpr std::size_t usual_steps = 4096;

    /// A step of either kind. The step of a pen that only notes, with room in its list, is the
    /// most common by far: it is compiled into each caller, the mapping of the point included,
    /// and calls nothing; drawing and growing the list are kept apart. Left to itself, the
    /// compiler keeps a step, or the mapping under it, as a call of its own within the larger
    /// drawing routines.
    [[gnu::always_inline]] void step_to(double x, double y, bool draws) {
        if (draws_ || steps_.size() == steps_.capacity()) [[unlikely]] {
            step_slowly(x, y, draws);
            return;
        }
        canvas_.place_cursor({x, y});
        steps_.push_back(step_to_cursor(draws));
    }
    /// The same for a pen that draws, or whose list is full.
    void step_slowly(double x, double y, bool draws);
    /// The step that brought the pen where the cursor is.
    [[gnu::always_inline]] PenStep step_to_cursor(bool draws) const {
        return {storable_pixel(canvas_.cursor_pixel()), draws, colour_};
    }

    Canvas& canvas_;
    bool draws_ = true;
    int colour_ = 0;
    std::vector<PenStep> steps_;
};

}  // namespace tirn
