#pragma once

#include "frame/model/utilities/workbench.hpp"

namespace tirn {

/// The materials, and the profiles in a table for each kind: on the printer or in TIRN-PRO.REL.
void write_section_report(Workbench& bench);

}  // namespace tirn
