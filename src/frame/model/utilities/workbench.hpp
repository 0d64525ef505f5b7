#pragma once

#include "frame/model/frame_model.hpp"
#include "frame/model/scheme/frame_scheme.hpp"
#include "platform/text.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn {

/// What the operations of the utilities on a job share.
struct Workbench {
    Dialog& dialog;
    ChainState& state;
    FrameModel& frame;  // the last one read or edited
    SchemeStyle style{};

    /// A new text screen, with `text` where the heading names the file.
    void show_heading(std::string_view text) {
        overwrite(state.heading_line2, 66, fitted(text, 15));
        dialog.set_text_screen();
    }
    void view_scheme() { view_frame_scheme(dialog, state, frame, style); }
};

}  // namespace tirn
