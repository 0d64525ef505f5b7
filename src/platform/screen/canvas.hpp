#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

namespace tirn {

/// One of the 16 colours of the PC: 0 black, 1 blue, ... 15 white.
using Colour = int;
inline constexpr Colour white = 15;

/// A position in the world window; without a window, in pixels.
struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(Point, Point) = default;
};

/// A pixel, counted from the top left corner (0, 0). It may lie off the screen.
struct Pixel {
    int x = 0;
    int y = 0;

    friend bool operator==(Pixel, Pixel) = default;
};

/// The pixels of a graphics mode, which always fill a screen of proportion 4:3. Whatever lies
/// outside is clipped, and no value, however wild, makes a drawing fail or take long.
///
/// The pen moves at once, but its strokes reach the pixels only when something looks at them: a
/// picture that is stored and never shown or printed costs no raster.
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    /// Starts a clear canvas of this size; the memory of the pixels is kept for it.
    void reset(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    /// From now on points are in this window, y upward; until then they are pixels.
    void set_window(Point lower_left, Point upper_right);
    // The mapping is compiled into each caller, as a pen that notes a step at every point needs.
    [[gnu::always_inline]] Pixel pixel_of(Point point) const {
        return {nearest_pixel(mapping_.origin.x + mapping_.scale.x * point.x),
                nearest_pixel(mapping_.origin.y + mapping_.scale.y * point.y)};
    }

    /// The graphics cursor: the last point drawn or moved to.
    Point cursor() const { return cursor_; }
    Pixel cursor_pixel() const { return cursor_pixel_; }
    /// Moves the cursor and leaves every pixel as it is.
    [[gnu::always_inline]] void place_cursor(Point point) {
        cursor_ = point;
        cursor_pixel_ = pixel_of(point);
    }

    /// Moves the cursor, and leaves the pixel under it in the background colour.
    void move_to(Point point);
    void move_step(double dx, double dy);
    void line_to(Point point);
    void line_step(double dx, double dy);
    void plot(Point point);
    void box(Point corner, Point opposite);
    /// A circle that looks round, its radius measured along x. The cursor ends at the centre.
    void circle(Point centre, double radius);
    /// Paints outward from `seed` up to a border of the drawing colour.
    void fill(Point seed);

    /// The colour of a pixel on the screen.
    Colour at(int x, int y) const { return pixels()[index(x, y)]; }
    /// All of them, row by row.
    const std::vector<std::uint8_t>& pixels() const;

    auto fields() {
        return std::tie(width_, height_, colour_, mapping_, cursor_, cursor_pixel_, pixels_,
                        strokes_);
    }

private:
    friend class Screen;  // sets the colour, and clears and scrolls the pixels under its text

    /// pixel = origin + scale * point
    struct Mapping {
        Point origin;
        Point scale{1, 1};
    };

    /// A line in one colour, or a box cleared to the background; a pixel is a line of no length.
    struct Stroke {
        Pixel from;  // the top left corner of a box
        Pixel to;    // the width and height of a box
        std::uint8_t colour = 0;
        bool clears_box = false;
    };

    /// Far enough to be off any screen, near enough for sums and products of pixels to be exact.
    static constexpr double far_away = 1e6;

    [[gnu::always_inline]] static int nearest_pixel(double position) {
        // One test keeps out both a position beyond `far_away` and one that is not a number.
        if (!(std::abs(position) <= far_away)) [[unlikely]] {
            return static_cast<int>(position < 0 ? -far_away : far_away);
        }
        return static_cast<int>(position + far_away + 0.5) - static_cast<int>(far_away);
    }

    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    bool contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    /// Whether every pixel is the background, with nothing waiting to be drawn: clearing any of
    /// them then changes nothing, and a picture that is never shown stays so.
    bool blank() const { return pixels_.empty() && strokes_.empty(); }
    void add_stroke(const Stroke& stroke);
    void set(int x, int y, Colour colour);
    void draw_line(Pixel from, Pixel to);
    void erase(Pixel top_left, int width, int height);
    void scroll_up(int top, int bottom, int distance);

    /// Brings the pixels up to date with the strokes.
    void draw_strokes() const;
    void draw_line_now(Pixel from, Pixel to, std::uint8_t colour) const;
    void erase_now(Pixel top_left, int width, int height) const;

    int width_ = 0;
    int height_ = 0;
    Colour colour_ = white;
    Mapping mapping_;
    Point cursor_;
    Pixel cursor_pixel_;
    // The picture is these pixels, all of them the background while there are none, with the
    // strokes drawn on them in order.
    mutable std::vector<std::uint8_t> pixels_;
    mutable std::vector<Stroke> strokes_;
};

}  // namespace tirn
