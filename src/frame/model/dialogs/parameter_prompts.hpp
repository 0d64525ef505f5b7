#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "frame/model/files/settings_files.hpp"
#include "shared/dialog/dialog.hpp"

// What the options of a frame and the standard options have in common on the screen.

namespace tirn {

template <class Params>
using ParameterSets = NumberedArray<Params, parameter_set_count>;

template <class Params>
bool is_defined_set(const Params& set) {
    return set != Params{};
}

template <class Params>
bool any_defined_set(const ParameterSets<Params>& sets) {
    return std::ranges::any_of(sets, is_defined_set<Params>);
}

/// One of the defined sets; nothing for the answer 0.
template <class Params>
std::optional<Params> choose_parameter_set(Dialog& dialog, const Prompt& prompt,
                                           const ParameterSets<Params>& sets) {
    const int number = dialog.ask_integer(prompt, [&](int answer) {
        return answer == 0 || (sets.has(answer) && is_defined_set(sets[answer]));
    });
    return number == 0 ? std::nullopt : std::optional(sets[number]);
}

/// A line of a listing: the items in `lead`, then the values of a set.
void print_parameter_row(TextOutput& output, std::string_view pattern,
                         std::vector<TemplateItem> lead, const BendingParams& set);
void print_parameter_row(TextOutput& output, std::string_view pattern,
                         std::vector<TemplateItem> lead, const BeamParams& set);

/// Each prompt is the name of its value after `indent`.
BendingParams ask_bending_params(Dialog& dialog, std::string_view indent);
BeamParams ask_beam_params(Dialog& dialog, std::string_view indent);

/// The lines of the options screen: eleven switches, and the axial amplification.
inline constexpr int screen_option_count = 12;

/// Each label followed by its value.
void list_options(TextOutput& output,
                  const NumberedArray<std::string_view, screen_option_count>& labels,
                  CalcOptions options, double axial_amplification);
/// Turns on and off the options that the user names, up to `last_number`, until the answer is 0.
void edit_options(Dialog& dialog, CalcOptions& options, int last_number,
                  const std::function<void()>& show_page,
                  const std::function<void()>& ask_amplification);

/// The lines above the prompt for the amplification of the beams' areas.
void explain_axial_amplification(Dialog& dialog);

}  // namespace tirn
