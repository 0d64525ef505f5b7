#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shared/dialog/dialog.hpp"

// What the interactive programs of the package ask and say alike.

namespace tirn::bracing {

/// Draws the screen frame with `text` in the last 19 columns of the heading.
void show_in_heading(Dialog& dialog, CommonState& state, std::string_view text);

/// A line typed under `question`, cut to `length` characters.
std::string ask_line_under(Dialog& dialog, std::string_view question, int length);

inline constexpr std::string_view building_choice_question =
    "Nome del file su cui vuoi operare [ max 8 car. - RETURN per elenco ] ";

/// Asks on a clear dialog area until the answer is a building's name, or empty for the listing.
std::optional<std::string> ask_building_name(Dialog& dialog, std::string_view question);

/// A beep, and the message alone in the dialog area until a key is pressed.
void refuse(Dialog& dialog, std::string_view message);

/// Runs an operation. When a missing or damaged file stops it, tells the user and gives false.
bool attempt(Dialog& dialog, const std::function<void()>& operation);

}  // namespace tirn::bracing
