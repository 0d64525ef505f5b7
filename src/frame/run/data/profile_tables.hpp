#pragma once

#include <vector>

#include "frame/model/section_library.hpp"
#include "shared/text/text_output.hpp"

namespace tirn {

/// The profiles with these numbers, in one table for each kind.
void print_profile_tables(TextOutput& report, const SectionLibrary& library,
                          const std::vector<int>& numbers);

}  // namespace tirn
