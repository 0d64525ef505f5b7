#pragma once

#include "frame/model/frame_model.hpp"
#include "frame/model/scheme/frame_scheme.hpp"
#include "platform/text.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/dialog/dialog.hpp"
#include "shared/print/printing.hpp"

namespace tirn {

/// What the operations of the utilities on a job share.
struct Workbench {
    Dialog& dialog;
    ChainState& state;
    FrameModel& frame;  // the last one read or edited
    SchemeStyle style{};
    bool printer_ready =
        false;  // the user has been asked to get it ready since the program started

    /// A new text screen, with `text` where the heading names the file.
    void show_heading(std::string_view text) {
        overwrite(state.heading_line2, 66, fitted(text, 15));
        dialog.set_text_screen();
    }
    void view_scheme() { view_frame_scheme(dialog, state, frame, style); }

    /// Asks for the printer before the first print of the program, unless a run has prepared it.
    void prepare_printer_once() {
        if (state.status_word == StatusWord::printer_not_prepared && !printer_ready) {
            prepare_printer(dialog);
            printer_ready = true;
        }
    }
};

}  // namespace tirn
