#pragma once

#include "bracing/columns/building_column.hpp"
#include "shared/dialog/dialog.hpp"

// The questions that the review of an assembly and the later corrections both ask.

namespace tirn::bracing {

/// The sizes of a section of this type; a generic one has none.
StoreySection ask_section_sizes(Dialog& dialog, SectionType type);
/// The type, then the sizes.
StoreySection ask_section(Dialog& dialog);

/// Asked in degrees and given in radians.
double ask_column_angle(Dialog& dialog, const Prompt& prompt);

}  // namespace tirn::bracing
