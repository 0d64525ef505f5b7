#pragma once

#include "shared/dialog/dialog.hpp"

namespace tirn {

/// What the user sees while a report is being printed unattended.
inline void show_waiting_screen(Dialog& dialog) {
    dialog.draw_screen_frame();
    dialog.show_wait_message(32);
    if (!dialog.state().prints_reports()) {
        dialog.line_at(11, 28, "STAMPA SU FILE IN CORSO");
    }
}

}  // namespace tirn
