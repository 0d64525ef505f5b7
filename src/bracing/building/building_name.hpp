#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/chain_state.hpp"
#include "shared/dialog.hpp"

// A building's files are `name.RIX` and its results `name.*`, in the data and report folders.

namespace tirn::bracing {

/// The name that an answer stands for: its first 8 characters, up to the first point. Nothing when
/// `name.*`, which every save deletes, could reach a file that is not the building's.
std::optional<std::string> building_name_from(std::string_view answer);

inline constexpr std::string_view building_choice_question =
    "Nome del file su cui vuoi operare [ max 8 car. - RETURN per elenco ] ";

/// Asks on a clear dialog area until the answer is a building's name, or empty for the listing.
std::optional<std::string> ask_building_name(Dialog& dialog, std::string_view question);

/// "name.RIX", which is the `job_name` of a building.
std::string building_file_name(std::string_view name);

/// The name of the building in hand.
std::string building_name(const CommonState& state);

/// The path of the file of the building in hand with this extension ("RIP", "12").
std::string result_file_name(std::string_view folder, const CommonState& state,
                             std::string_view extension);

}  // namespace tirn::bracing
