#pragma once

#include "bracing/masses/mass_list.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn::bracing {

inline constexpr int mass_title_length = 72;

MassList input_mass_list(Dialog& dialog);

/// The correction menu: the general text, and the masses page by page.
void correct_mass_list(Dialog& dialog, MassList& list);

/// New weights for the same positions, as for another floor of the same plan.
void input_new_weights(Dialog& dialog, MassList& list);

}  // namespace tirn::bracing
