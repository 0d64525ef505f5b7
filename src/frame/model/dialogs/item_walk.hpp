#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "shared/dialog/dialog.hpp"

// The two ways of reaching numbered items: by their number, or one after the other.

namespace tirn {

/// Shows a page and edits the item, of `count`, whose number is answered, until the answer is 0.
/// Says whether any was chosen.
bool edit_chosen_items(Dialog& dialog, const Prompt& prompt, int count,
                       const std::function<void()>& show_page,
                       const std::function<void(int item)>& edit);

/// Going through numbered items to correct them: key 1 passes to the next, key 10 leaves.
struct ItemWalk {
    std::string_view key_line;
    std::vector<int> correcting_keys;
    std::function<void(int item)> show;
    std::function<void(int item, int key)> correct;  // after which the item is shown again
};

/// Says whether any correcting key was pressed.
bool walk_items(Dialog& dialog, Range items, const ItemWalk& walk);

}  // namespace tirn
