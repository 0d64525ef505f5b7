/*
 * Settles which row of the video table is drawn with: a mode the screen can show is kept,
 * otherwise another row becomes active or the active one is rewritten, and `graphics` hands out
 * the result.
 */
#include "shared/chain/configuration.hpp"

#include "platform/error.hpp"
#include "platform/screen/screen.hpp"

namespace tirn {

std::optional<ModeReplacement> make_active_mode_drawable(VideoTable& table) {
    GraphicsRow& active = table.modes[table.active];
    const int named = active.screen_mode;
    if (find_graphics_mode(named)) {
        return std::nullopt;
    }
    const GraphicsMode shown = nearest_graphics_mode(active.pixels_x, active.pixels_y);
    for (const int number : table.modes.numbers()) {
        if (table.modes[number].screen_mode == shown.number) {
            table.active = number;  // with the calibration of its own row
            return ModeReplacement{named, shown.number};
        }
    }
    // No row names the mode shown, so the active one is rewritten; its aspect values, print width
    // and label offset stay.
    active.screen_mode = shown.number;
    active.pixels_x = shown.pixels_x;
    active.pixels_y = shown.pixels_y;
    active.text_rows = shown.text_rows;
    active.text_columns = Screen::columns;
    return ModeReplacement{named, shown.number};
}

const GraphicsRow& Configuration::graphics() const {
    if (video_table.modes.empty()) {
        throw Error(ErrorNumber::illegal_call, "la configurazione non ha schermi grafici");
    }
    return video_table.modes[video_table.active];
}

}  // namespace tirn
