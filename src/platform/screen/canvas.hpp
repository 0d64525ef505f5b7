#pragma once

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
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    /// From now on points are in this window, y upward; until then they are pixels.
    void set_window(Point lower_left, Point upper_right);
    Pixel pixel_of(Point point) const;

    /// The graphics cursor: the last point drawn or moved to.
    Point cursor() const { return cursor_; }
    Pixel cursor_pixel() const { return cursor_pixel_; }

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
    Colour at(int x, int y) const { return pixels_[index(x, y)]; }
    /// All of them, row by row.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    auto fields() {
        return std::tie(width_, height_, colour_, mapping_, cursor_, cursor_pixel_, pixels_);
    }

private:
    friend class Screen;  // sets the colour, and clears and scrolls the pixels under its text

    /// pixel = origin + scale * point
    struct Mapping {
        Point origin;
        Point scale{1, 1};
    };

    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    bool contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    void set(int x, int y, Colour colour);
    void place_cursor(Point point);
    void draw_line(Pixel from, Pixel to);
    void erase(Pixel top_left, int width, int height);
    void scroll_up(int top, int bottom, int distance);

    int width_ = 0;
    int height_ = 0;
    Colour colour_ = white;
    Mapping mapping_;
    Point cursor_;
    Pixel cursor_pixel_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace tirn
