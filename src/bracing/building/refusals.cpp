/*
 * Shows a message until a key is pressed, and runs operations so that an Error becomes such a
 * message and a false result.
 */
#include "bracing/building/refusals.hpp"

namespace tirn::bracing {

void refuse(Dialog& dialog, std::string_view message) {
    dialog.beep();
    dialog.clear();
    dialog.lines({"", message});
    dialog.wait_any_key();
}

bool attempt(Dialog& dialog, const std::function<void()>& operation) {
    try {
        operation();
        return true;
    } catch (const Error& error) {
        refuse(dialog, std::string("     ATTENZIONE : ") + error.what());
        return false;
    }
}

}  // namespace tirn::bracing
