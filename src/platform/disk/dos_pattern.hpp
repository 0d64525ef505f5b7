#pragma once

#include <string_view>

namespace tirn::disk {

/// Stem and extension are matched each by itself, whatever their case: `*` stands for all the rest
/// of one, `?` for a character or none.
bool matches_dos_pattern(std::string_view pattern, std::string_view name);

}  // namespace tirn::disk
