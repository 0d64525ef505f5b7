/*
 * Walks a range of items by menu key, from the first until the range runs out or the user leaves.
 */
#include "frame/model/input/item_walk.hpp"

namespace tirn {

bool walk_items(Dialog& dialog, Range items, const ItemWalk& walk) {
    constexpr int next_key = 1;
    std::vector<int> offered = walk.correcting_keys;
    offered.push_back(next_key);
    offered.push_back(exit_key);

    bool corrected = false;
    for (int item = items.first; items.contains(item);) {
        walk.show(item);
        const int key = dialog.read_menu_key(walk.key_line, offered);
        if (key == exit_key) {
            break;
        }
        if (key == next_key) {
            ++item;
        } else {
            // The item number stays the same, so the next pass shows it with its new values.
            walk.correct(item, key);
            corrected = true;
        }
    }
    return corrected;
}

}  // namespace tirn
