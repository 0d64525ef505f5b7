/*
 * Repeats a save for as long as it fails and the user wants another try.
 */
#include "shared/dialog/saving.hpp"

namespace tirn {

void show_file_failure(Dialog& dialog, std::string_view heading, const Error& error) {
    dialog.clear();
    dialog.beep();
    dialog.lines({"", heading, "", error.what()});
}

bool save_or_give_up(Dialog& dialog, const std::function<void()>& save) {
    do {
        try {
            // Must be able to run again from the start after a failure. Only an `Error` leads to
            // the question; other exceptions go on to the caller.
            save();
            return true;
        } catch (const Error& error) {
            show_file_failure(dialog, "ATTENZIONE : registrazione non riuscita !!!", error);
        }
        dialog.line();
    } while (dialog.ask_yes_no("Vuoi riprovare"));
    return false;
}

}  // namespace tirn
