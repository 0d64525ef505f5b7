#pragma once

#include <string>
#include <string_view>

#include "shared/dialog/dialog.hpp"

// How the user wants to see the pictures, and the pieces of the managers' options pages.

namespace tirn {

/// What a picture shows; each option is flipped by its letter.
struct ViewOptions {
    bool file_name = true;     // F
    bool data_folder = false;  // R: before the file name
    bool labels = true;        // L
    bool restraints = true;    // V
    bool panel_dots = true;    // U
    bool comment = true;       // C: the job's title, or a bracing frame's position in plan
    bool title = true;         // T

    /// Flips the option of a capital letter; false for any other key.
    bool flip(Key letter);
};

enum class ViewingMode { keyboard = 1, screen_series = 2, print_series = 3 };

/// Waits for a key, and gives a letter as a capital.
Key read_capital_key(Machine& machine);
/// Whether a key is among some capital letters.
bool is_one_of(Key pressed, std::string_view letters);

/// "  (" name ")", with the data folder if the options ask for it.
std::string bracketed_file_name(const ViewOptions& options, const CommonState& state,
                                std::string_view name);

/// A clear dialog area, the title, and the keys that browse the pictures, ending with `print_line`.
void start_options_page(Dialog& dialog, std::string_view title, std::string_view print_line);
/// The label, then "attivato" or "disattivato".
void print_option(Dialog& dialog, std::string_view label, bool on);
/// The line of the option F.
void print_file_name_option(Dialog& dialog, const ViewOptions& options);
/// The lines of the options F, R, L and V.
void print_scheme_options(Dialog& dialog, const ViewOptions& options);
/// The line of the option U.
void print_panel_dots_option(Dialog& dialog, const ViewOptions& options);
/// The lines of the options C and T of a stored picture.
void print_title_options(Dialog& dialog, const ViewOptions& options);
/// The line of the key A.
void print_printer_option(Dialog& dialog, bool printer_active);
/// The heading over the options about diagrams that share a screen.
void print_layout_heading(Dialog& dialog);
/// The line that names the viewing mode, and the digit that changes it.
void print_viewing_mode(Dialog& dialog, ViewingMode mode, int digit, int indent = 1);
/// The closing line of the page, and the key that answers it, as a capital.
Key read_option_key(Dialog& dialog);

/// A clear dialog area with the three viewing modes, each digit after `option_word`.
void list_viewing_modes(Dialog& dialog, std::string_view option_word = "opz.");
inline constexpr std::string_view viewing_mode_prompt = "introduci l'opzione scelta (1 / 3) ";
/// The list and the prompt, answered with one key.
ViewingMode ask_viewing_mode(Dialog& dialog, std::string_view option_word = "opz.");

}  // namespace tirn
