#pragma once

#include "frame/model/section_library.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn {

/// The materials, and the profiles in a table for each kind: on the printer or in TIRN-PRO.REL.
void write_section_report(Dialog& dialog, const SectionLibrary& library);

}  // namespace tirn
