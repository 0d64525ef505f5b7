#pragma once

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

/// colour * 1000000 + x * 1000 + y, negative for a line; x and y are held to 0..999.
int pack_point_code(PenStep step);
PenStep unpack_point_code(int code);

/// Draws on a canvas and notes each step, so that the picture can be stored and played again.
class RecordingPen {
public:
    explicit RecordingPen(Canvas& canvas) : canvas_(canvas) {}

    /// The colour part of the steps to come; the colour on the screen is the caller's business.
    void set_recorded_colour(int colour) { colour_ = colour; }

    void move_to(Point point);
    void line_to(Point point);
    void line_step(double dx, double dy);

    Canvas& canvas() { return canvas_; }
    const std::vector<PenStep>& steps() const { return steps_; }
    /// Gives the steps so far and starts a new list.
    std::vector<PenStep> take_steps();

private:
    void record_point(bool draws);

    Canvas& canvas_;
    int colour_ = 0;
    std::vector<PenStep> steps_;
};

}  // namespace tirn
