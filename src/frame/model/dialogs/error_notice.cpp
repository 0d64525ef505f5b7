/*
 * Reports the logged errors under a menu and then clears their count, so the next call stays
 * silent until new ones are counted.
 */
#include "frame/model/dialogs/error_notice.hpp"

namespace tirn {

void show_error_notice(Dialog& dialog, ChainState& state) {
    if (state.error_count == 0) {
        return;
    }
    dialog.line();
    dialog.line("     ATTENZIONE RILEVATI N." + free_form(state.error_count) +
                "ERRORI NEL CORSO DELL'ELABORAZIONE !!!!");
    // The name is joined directly to the folder, which must therefore end with its separator.
    dialog.line("     l'elenco completo è consultabile nel file " + state.data_folder +
                "ERROR.TXT");
    dialog.beep();
    state.error_count = 0;
}

}  // namespace tirn
