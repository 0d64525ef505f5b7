/*
 * Keeps a page inside a report, and a longer window of lines in memory around it. move shifts the
 * page for a key, window_around picks the lines to read once the page has left the window, and
 * ReportWindow reads them. Lines count from 1, and an empty report gives the range 1 to 0, which a
 * default window already holds.
 */
#include "shared/manager/report_page.hpp"

#include <algorithm>

#include "platform/text.hpp"

namespace tirn {

Range ReportPage::lines() const {
    return {top, std::min(top + height - 1, line_count)};
}

void ReportPage::move(Key pressed) {
    switch (pressed) {
        case key::down: ++top; break;
        case key::up: --top; break;
        case key::page_down: top += height; break;
        case key::page_up: top -= height; break;
        case key::right: left += hides_right() ? 1 : 0; break;
        case key::left: left -= hides_left() ? 1 : 0; break;
        case key::home:
            left = is_first() ? left : 1;
            top = 1;
            break;
        case key::end:
            left = is_last() ? left : 1;
            top = line_count;
            break;
        default: break;
    }
    // With 100 lines and a height of 23, End sets top to 100 and this brings it back to 78. The
    // outer max keeps 1 for a report shorter than the page.
    top = std::max(std::min(top, line_count - height + 1), 1);
}

Range window_around(const ReportPage& page, Key pressed, int window_lines) {
    constexpr int lines_behind = 50;
    int first = page.top - window_lines / 2;
    switch (pressed) {
        case key::down:
        case key::page_down: first = page.top - lines_behind; break;
        case key::up:
        // From top 1000 with 750 lines this reads 300 to 1049: the page itself must fit in the
        // last 50, as the 41 lines of the tall form do.
        case key::page_up: first = page.top - window_lines + lines_behind; break;
        case key::end: first = page.line_count - window_lines + 1; break;
        default: break;
    }
    first = std::max(first, 1);
    return {first, std::min(first + window_lines - 1, page.line_count)};
}

ReportWindow::ReportWindow(const Files& files, const std::string& path, Range lines,
                           int line_length)
    : held_(lines), lines_(lines.last - lines.first + 1, repeated(" ", line_length)) {
    int number = 0;
    files.for_each_line(path, [&](std::string_view line) {
        if (lines.contains(++number)) {
            lines_[number - lines.first + 1] = fitted(line, line_length);
        }
        return number < lines.last;
    });
}

}  // namespace tirn
