/*
 * Shows a page of numbered items and clears and lists it again after each key, so that a flip is
 * visible at once.
 */
#include "bracing/manager/series_choice.hpp"

namespace tirn::bracing {

bool choose_series(Dialog& dialog, Range items, const std::function<void()>& show,
                   const std::function<void(int)>& flip) {
    while (true) {
        dialog.clear();
        show();
        const Key pressed = dialog.machine().wait_key();
        if (pressed == '0' || pressed == key::escape) {
            return pressed == '0';
        }
        // The key '3' gives 3. As 0 has already returned above, an item numbered 0 could not be
        // flipped.
        if (const int digit = static_cast<int>(pressed) - '0'; items.contains(digit)) {
            flip(digit);
        } else {
            dialog.beep();
        }
    }
}

}  // namespace tirn::bracing
