/*
 * Walks through pictures numbered from 1, turning whatever ends the view of one into the number of
 * the next. browse draws, end_viewed_picture holds the picture until a key, a print or a delay is
 * done, and picture_after picks the next number. The series modes answer with key::down, so they
 * pass through the same loop as a user's keys.
 */
#include "shared/manager/picture_browser.hpp"

#include <algorithm>

namespace tirn {

namespace {

constexpr double screen_series_seconds = 5;

/// The picture to which a key leads; past `count` when the view is over.
int picture_after(Key pressed, int shown, int count, const BrowseKeys& keys) {
    if (pressed == key::up || pressed == key::left || pressed == key::page_up) {
        return std::max(shown - 1, 1);
    }
    if (keys.home_and_end && (pressed == key::home || pressed == key::end)) {
        return pressed == key::home ? 1 : count;
    }
    // A redraw letter keeps the number, so browse draws the picture again with the option just
    // flipped. From 3 of 3 the down key gives 4, which ends the loop.
    return is_one_of(pressed, keys.redraw) ? shown : shown + 1;
}

}  // namespace

bool PictureBrowser::browse(int count, const std::function<void(int)>& draw,
                            const BrowseKeys& keys) {
    for (int shown = 1; shown <= count;) {
        draw(shown);
        const Key pressed = end_viewed_picture(keys);
        if (pressed == key::escape) {
            return false;
        }
        shown = picture_after(pressed, shown, count, keys);
    }
    return true;
}

Key PictureBrowser::end_viewed_picture(const BrowseKeys& keys) {
    if (printer_.series_mode() || viewing_mode == ViewingMode::print_series) {
        printer_.print_viewed_picture();
    } else if (viewing_mode == ViewingMode::screen_series) {
        machine_.wait_seconds(screen_series_seconds);
    } else {
        return read_browse_key(keys);
    }
    return key::down;
}

Key PictureBrowser::read_browse_key(const BrowseKeys& keys) {
    while (true) {
        const Key pressed = read_capital_key(machine_);
        if (!is_one_of(pressed, keys.print)) {
            options.flip(pressed);
            return pressed;
        }
        printer_.print_viewed_picture();
        if (!keys.stays_after_print) {
            // Not being one of the default redraw letters, S then leads on to the next picture.
            return pressed;
        }
    }
}

}  // namespace tirn
