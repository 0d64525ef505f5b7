/*
 * Records a drawing as strokes and turns them into pixels late. The pen methods map points to
 * pixels through `place_cursor` and queue strokes, which `draw_strokes` plays back in order once
 * the pixels are read, filled or scrolled, or the queue is full. A stroke holds pixels and its own
 * colour, so a later change of window or colour leaves it as it was. Lines are queued unclipped
 * and cut to the screen when they are played back.
 */
#include "platform/screen/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

namespace tirn {
namespace {

constexpr Colour background = 0;

/// Strokes that wait for the pixels; beyond them, they are drawn, so that their memory stays small.
constexpr std::size_t most_waiting_strokes = 1 << 16;

/// The part of a line that lies on the screen, as fractions of its length.
struct VisiblePart {
    double first = 0;
    double last = 1;

    // Narrows the part along one axis. From x = -100 with a change of 400 on 640 pixels, the edges
    // lie at 0.25 and 1.85, so 0.25 to 1 remains. A part whose `first` exceeds its `last` shows
    // nothing.
    void keep_within(int start, int change, int size) {
        // There is no edge to divide for here: the line is wholly inside on this axis or wholly
        // outside, and -1 makes the part empty.
        if (change == 0) {
            last = start < 0 || start >= size ? -1 : last;
            return;
        }
        const double at_low = -static_cast<double>(start) / change;
        const double at_high = static_cast<double>(size - 1 - start) / change;
        first = std::max(first, std::min(at_low, at_high));
        last = std::min(last, std::max(at_low, at_high));
    }
};

}  // namespace

Canvas::Canvas(int width, int height) : width_(width), height_(height) {}

void Canvas::reset(int width, int height) {
    // The assignment below would free both vectors, so they are taken out, emptied and put back
    // with their memory. Window, cursor and colour do return to their defaults.
    auto pixels = std::move(pixels_);
    auto strokes = std::move(strokes_);
    pixels.clear();
    strokes.clear();
    *this = Canvas(width, height);
    pixels_ = std::move(pixels);
    strokes_ = std::move(strokes);
}

const std::vector<std::uint8_t>& Canvas::pixels() const {
    draw_strokes();
    return pixels_;
}

void Canvas::set_window(Point lower_left, Point upper_right) {
    // The size less one puts both borders on the screen: on 640 by 480, a window from (0, 0) to
    // (10, 10) maps its corners to pixels (0, 479) and (639, 0). A window of no width gives a
    // scale that is not finite, which `nearest_pixel` turns into a place off the screen.
    const Point scale{(width_ - 1) / (upper_right.x - lower_left.x),
                      -(height_ - 1) / (upper_right.y - lower_left.y)};
    mapping_ = {{-scale.x * lower_left.x, -scale.y * upper_right.y}, scale};
    // The cursor keeps its coordinates, so its pixel has to be worked out again.
    place_cursor(cursor_);
}

void Canvas::move_to(Point point) {
    place_cursor(point);
    set(cursor_pixel_.x, cursor_pixel_.y, background);
}

void Canvas::move_step(double dx, double dy) {
    move_to({cursor_.x + dx, cursor_.y + dy});
}

void Canvas::line_to(Point point) {
    const Pixel from = cursor_pixel_;
    place_cursor(point);
    draw_line(from, cursor_pixel_);
}

void Canvas::line_step(double dx, double dy) {
    line_to({cursor_.x + dx, cursor_.y + dy});
}

void Canvas::plot(Point point) {
    place_cursor(point);
    set(cursor_pixel_.x, cursor_pixel_.y, colour_);
}

void Canvas::box(Point corner, Point opposite) {
    // Starting here takes the pen round all four sides and leaves the cursor at `opposite`.
    place_cursor(opposite);
    line_to({corner.x, opposite.y});
    line_to(corner);
    line_to({opposite.x, corner.y});
    line_to(opposite);
}

void Canvas::circle(Point centre, double radius) {
    place_cursor(centre);
    const double radius_x = std::abs(radius * mapping_.scale.x);
    // Written as a negation so that a radius that is not a number is turned away too. The width
    // divides below.
    if (!(radius_x < far_away) || width_ == 0) {
        return;
    }
    // Pixels are not square in every mode: at 640 by 350, a radius of 100 across becomes about 73
    // down.
    const double radius_y = radius_x * (4.0 * height_) / (3.0 * width_);
    // From 8 sides for a tiny circle to 512 for a large one; a radius of 100 pixels gets 400.
    const int sides = 8 * std::clamp(static_cast<int>(radius_x / 2), 1, 64);
    const Pixel middle = cursor_pixel();
    const auto corner = [&](int k) {
        const double angle = 2 * std::numbers::pi * k / sides;
        return Pixel{middle.x + static_cast<int>(std::lround(radius_x * std::cos(angle))),
                     middle.y + static_cast<int>(std::lround(radius_y * std::sin(angle)))};
    };
    for (int k = 0; k < sides; ++k) {
        draw_line(corner(k), corner(k + 1));
    }
}

void Canvas::fill(Point seed) {
    place_cursor(seed);
    // What it paints depends on what is there already.
    draw_strokes();
    std::vector<Pixel> open{cursor_pixel()};
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        // A painted pixel has the drawing colour and fails this test when it comes up again, so
        // the loop ends although pixels are stacked more than once. Only the four direct
        // neighbours follow, so the fill does not slip through a diagonal line.
        if (contains(x, y) && pixels_[index(x, y)] != colour_) {
            pixels_[index(x, y)] = static_cast<std::uint8_t>(colour_);
            open.insert(open.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
        }
    }
}

void Canvas::add_stroke(const Stroke& stroke) {
    if (strokes_.size() == most_waiting_strokes) {
        draw_strokes();
    }
    strokes_.push_back(stroke);
}

void Canvas::set(int x, int y, Colour colour) {
    if (contains(x, y) && !(colour == background && blank())) {
        add_stroke({{x, y}, {x, y}, static_cast<std::uint8_t>(colour)});
    }
}

void Canvas::draw_line(Pixel from, Pixel to) {
    if (width_ > 0) {
        add_stroke({from, to, static_cast<std::uint8_t>(colour_)});
    }
}

void Canvas::erase(Pixel top_left, int width, int height) {
    // Clearing everything drops the waiting strokes as well and makes the canvas `blank` again,
    // without a raster.
    if (top_left.x == 0 && top_left.y == 0 && width == width_ && height == height_) {
        pixels_.clear();
        strokes_.clear();
    } else if (width > 0 && height > 0) {
        add_stroke({top_left, {width, height}, background, true});
    }
}

void Canvas::scroll_up(int top, int bottom, int distance) {
    // The copy needs a raster that exists and already holds every earlier stroke.
    draw_strokes();
    std::uint8_t* const start = pixels_.data();
    std::copy(start + index(0, top + distance), start + index(0, bottom), start + index(0, top));
    erase_now({0, bottom - distance}, width_, distance);
}

void Canvas::draw_strokes() const {
    if (pixels_.empty()) {
        pixels_.assign(static_cast<std::size_t>(width_) * height_, background);
    }
    for (const Stroke& stroke : strokes_) {
        if (stroke.clears_box) {
            erase_now(stroke.from, stroke.to.x, stroke.to.y);
        } else {
            draw_line_now(stroke.from, stroke.to, stroke.colour);
        }
    }
    strokes_.clear();
}

void Canvas::draw_line_now(Pixel from, Pixel to, std::uint8_t colour) const {
    if (!contains(from.x, from.y) || !contains(to.x, to.y)) {
        const Pixel change{to.x - from.x, to.y - from.y};
        VisiblePart part;
        part.keep_within(from.x, change.x, width_);
        part.keep_within(from.y, change.y, height_);
        if (part.first > part.last) {
            return;
        }
        // Keeps its own copy of the start, because `from` is overwritten before `to` is worked
        // out.
        const auto at_fraction = [start = from, change](double fraction) {
            return Pixel{nearest_pixel(start.x + fraction * change.x),
                         nearest_pixel(start.y + fraction * change.y)};
        };
        from = at_fraction(part.first);
        to = at_fraction(part.last);
    }

    // A step along the longer side each time, and one across whenever the drift asks for it.
    int length = std::abs(to.x - from.x);
    int rise = std::abs(to.y - from.y);
    std::ptrdiff_t along = to.x < from.x ? -1 : 1;
    std::ptrdiff_t across = to.y < from.y ? -width_ : width_;
    if (rise > length) {
        std::swap(length, rise);
        std::swap(along, across);
    }
    std::uint8_t* pixel = &pixels_[index(from.x, from.y)];
    *pixel = colour;
    // `drift` starts at half the length to centre the steps across. From (0, 0) to (4, 2) it
    // starts at 2, and the line passes (1, 1), (2, 1) and (3, 2) before (4, 2). With both ends on
    // the screen, the pointer stays inside the raster.
    for (int left = length, drift = length / 2; left > 0; --left) {
        pixel += along;
        drift += rise;
        if (drift >= length) {
            drift -= length;
            pixel += across;
        }
        *pixel = colour;
    }
}

// Clips nothing: the box must lie on the canvas, and the raster must have been made, as
// `draw_strokes` does first.
void Canvas::erase_now(Pixel top_left, int width, int height) const {
    for (int y = top_left.y; y < top_left.y + height; ++y) {
        std::fill_n(&pixels_[index(top_left.x, y)], width, std::uint8_t{background});
    }
}

}  // namespace tirn
