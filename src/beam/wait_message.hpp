#pragma once

#include <string_view>

#include "shared/dialog/dialog.hpp"

namespace tirn::beam {

/// "ATTENDERE PREGO" on a clear dialog area, where this package has it.
inline void show_beam_wait_message(Dialog& dialog) {
    dialog.show_wait_message(32);
}

/// With a line below that says what for.
inline void show_beam_wait_message(Dialog& dialog, int column, std::string_view wait_detail) {
    show_beam_wait_message(dialog);
    dialog.line_at(11, column, wait_detail);
}

}  // namespace tirn::beam
