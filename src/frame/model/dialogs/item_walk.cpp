/*
 * Drives the editing of numbered items through callbacks, which do the showing and the changing.
 * Both loops report whether an edit was called for, not whether a value really differs.
 */
#include "frame/model/dialogs/item_walk.hpp"

namespace tirn {

bool edit_chosen_items(Dialog& dialog, const Prompt& prompt, int count,
                       const std::function<void()>& show_page,
                       const std::function<void(int item)>& edit) {
    // The flag is set only after a pass that edited something, so an immediate 0 returns false.
    for (bool any_chosen = false;; any_chosen = true) {
        show_page();
        const int item = dialog.ask_integer(prompt, Range{0, count});
        if (item == 0) {
            return any_chosen;
        }
        edit(item);
    }
}

bool walk_items(Dialog& dialog, Range items, const ItemWalk& walk) {
    constexpr int next_key = 1;
    std::vector<int> offered = walk.correcting_keys;
    offered.push_back(next_key);
    offered.push_back(exit_key);

    bool corrected = false;
    // The item advances only on key 1; after a correction the same one is shown again. Passing the
    // last item ends the walk just as key 10 does.
    for (int item = items.first; items.contains(item);) {
        walk.show(item);
        const int key = dialog.read_menu_key(walk.key_line, offered);
        if (key == exit_key) {
            break;
        }
        if (key == next_key) {
            ++item;
        } else {
            walk.correct(item, key);
            corrected = true;
        }
    }
    return corrected;
}

}  // namespace tirn
