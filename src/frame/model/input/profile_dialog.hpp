#pragma once

#include "frame/model/section_library.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn {

void show_profile(Dialog& dialog, const SectionLibrary& library, int number);

/// Asks for the sizes or values of a profile. Without a kind, that is asked first.
Profile ask_profile(Dialog& dialog, ProfileKind kind = ProfileKind::undefined);

}  // namespace tirn
