#pragma once

#include "frame/model/files/settings_files.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn {

/// The pages of the beam sets, the column sets, the standard options and the standard parameters.
void edit_design_defaults(Dialog& dialog, DesignDefaults& defaults);
/// The standard options and parameters.
void show_design_defaults(Dialog& dialog, const DesignDefaults& defaults);

/// Whether any option was switched.
bool edit_print_options(Dialog& dialog, PrintOptions& options);

}  // namespace tirn
