#pragma once

#include <string>

#include "platform/console/key.hpp"
#include "platform/files.hpp"
#include "platform/screen/screen.hpp"
#include "shared/numbered.hpp"

// Which lines of a report are on the screen, and which in memory.

namespace tirn {

/// The part of a report in view.
struct ReportPage {
    int line_count = 0;
    int width = 0;   // characters, as far as the page can move sideways
    int height = 0;  // lines that the screen has room for
    int top = 1;
    int left = 1;

    Range lines() const;
    bool is_first() const { return top == 1; }
    bool is_last() const { return lines().last >= line_count; }
    bool hides_left() const { return left > 1; }
    bool hides_right() const { return left + Screen::columns - 1 < width; }

    /// Follows an arrow or a page key, and keeps the page within the report whatever the key.
    void move(Key pressed);
};

/// How much of a report is kept in memory.
struct WindowSize {
    int lines;
    int line_length;
};

/// The lines to read for a page that `pressed` has moved out of the window: most of them lie in
/// the direction in which the user is going.
Range window_around(const ReportPage& page, Key pressed, int window_lines);

/// Some consecutive lines of a report.
class ReportWindow {
public:
    ReportWindow() = default;
    /// Reads them, each cut or padded to `line_length`. Those that the file lacks are blank.
    ReportWindow(const Files& files, const std::string& path, Range lines, int line_length);

    bool holds(Range lines) const { return held_.first <= lines.first && lines.last <= held_.last; }
    const std::string& line(int number) const { return lines_[number - held_.first + 1]; }

private:
    Range held_{1, 0};
    Numbered<std::string> lines_;
};

}  // namespace tirn
