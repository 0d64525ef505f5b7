#include "shared/chain/configuration.hpp"

#include <cstdlib>

#include "platform/error.hpp"
#include "platform/screen/screen.hpp"

namespace tirn {

std::optional<ModeReplacement> make_active_mode_drawable(VideoTable& table) {
    GraphicsRow& active = table.modes[table.active];
    if (find_graphics_mode(active.screen_mode)) {
        return std::nullopt;
    }
    const auto distance = [&](const GraphicsRow& mode) {
        return std::abs(mode.pixels_x - active.pixels_x) +
               std::abs(mode.pixels_y - active.pixels_y);
    };
    int nearest = 0;
    for (const int number : table.modes.numbers()) {
        const GraphicsRow& mode = table.modes[number];
        if (find_graphics_mode(mode.screen_mode) &&
            (nearest == 0 || distance(mode) < distance(table.modes[nearest]))) {
            nearest = number;
        }
    }
    const int named = active.screen_mode;
    if (nearest != 0) {
        table.active = nearest;
    } else {
        const GraphicsMode shown = nearest_graphics_mode(active.pixels_x, active.pixels_y);
        active.screen_mode = shown.number;
        active.pixels_x = shown.pixels_x;
        active.pixels_y = shown.pixels_y;
        active.text_rows = shown.text_rows;
        active.text_columns = Screen::columns;
    }
    return ModeReplacement{named, table.modes[table.active].screen_mode};
}

const GraphicsRow& Configuration::graphics() const {
    if (video_table.modes.empty()) {
        throw Error(ErrorNumber::illegal_call, "la configurazione non ha schermi grafici");
    }
    return video_table.modes[video_table.active];
}

}  // namespace tirn
