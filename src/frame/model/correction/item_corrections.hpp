#pragma once

#include "frame/model/frame_model.hpp"
#include "shared/dialog/dialog.hpp"

// The pages of the correction menu. Each says whether it changed anything.

namespace tirn {

bool correct_nodes(Dialog& dialog, Frame& frame);
// A profile that is inserted on the way goes into the model's library.
bool correct_members(Dialog& dialog, FrameModel& frame);
bool correct_panels(Dialog& dialog, FrameModel& frame);
bool correct_floors(Dialog& dialog, Frame& frame);

/// A line of the display of a node or an element.
inline void show_quantity(Dialog& dialog, const char* name, double value, const char* unit) {
    dialog.line(R"(  \   \+#######.## \    \)", name, value, unit);
}

/// Where to start among `count` items.
inline int ask_first_item(Dialog& dialog, const std::string& question, int count) {
    if (count <= 1) {
        return 1;
    }
    dialog.clear();
    return dialog.ask_integer(plain(question + free_form(count) + "]"), Range{1, count});
}

}  // namespace tirn
