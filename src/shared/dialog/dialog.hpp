#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/numbered.hpp"
#include "shared/text/text_output.hpp"

namespace tirn {

/// The text that asks for a value. "? " follows it unless it is `plain`.
struct Prompt {
    Prompt(const char* words) : text(std::string(words) + "? ") {}
    Prompt(std::string_view words) : text(std::string(words) + "? ") {}
    Prompt(const std::string& words) : text(words + "? ") {}

    std::string text;
};

/// A prompt without the "? ".
Prompt plain(std::string_view words);

/// Whether an answer can be taken.
template <class Value>
using Accept = std::function<bool(Value)>;

inline bool is_positive(double value) {
    return value > 0;
}
inline bool is_not_negative(double value) {
    return value >= 0;
}

/// The key that leaves a menu: F10, "0" or Esc.
inline constexpr int exit_key = 10;

/// The conversation with the user: the screen frame, the dialog area, menus, questions, prompts.
/// It holds no state of its own.
class Dialog final : public TextOutput {
public:
    Dialog(Machine& machine, const CommonState& state) : machine_(machine), state_(state) {}

    Machine& machine() const { return machine_; }
    Screen& screen() const { return machine_.screen; }
    const CommonState& state() const { return state_; }

    // The screen

    /// A clear text screen with the heading, and the dialog area from `first_row` down.
    void draw_screen_frame(int first_row = 4);
    /// The way back from a graphics screen.
    void set_text_screen() { draw_screen_frame(); }
    void use_dialog_colours();
    void use_heading_colours();

    /// Clears the dialog area.
    void clear() { screen().clear(); }
    void locate(int row, int column) { screen().locate(row, column); }
    /// A text and a line end at a given place.
    void line_at(int row, int column, std::string_view text);
    void beep() { machine_.beep(); }

    /// Shows a text on the last row, and leaves the cursor where it was.
    void show_status_line(std::string_view text);
    /// A clear dialog area with "ATTENDERE PREGO" on row 10.
    void show_wait_message(int column = 30);
    /// The same centred, above the lines that are not empty.
    void show_wait_box(std::string_view line1 = "", std::string_view line2 = "");
    /// A clear dialog area, a beep, and the text at row 10, column 5 for some seconds.
    void show_notice(std::string_view text, double seconds = 3);
    /// File names, several to a row.
    void show_file_names(const std::vector<std::string>& names);

    // Keys

    /// Shows the key line, waits for one of the keys 1 to 10, and clears the line again. Whatever
    /// was sent to the printer before a menu is a finished print job.
    int read_menu_key(std::string_view key_line);
    /// The same, deaf to the keys that are not offered.
    int read_menu_key(std::string_view key_line, const std::vector<int>& offered);
    /// For a menu that shows its own key line.
    int read_menu_key();

    /// Prints the question with " ? ( S / N )" and waits for S, N or Enter, which means no.
    bool ask_yes_no(std::string_view question);
    /// Only the waiting, for a question that is already on the screen.
    bool read_yes_no();
    /// The same in an unattended run: after 60 seconds the answer is no.
    bool answer_no_on_timeout();

    /// An empty line, "premi un tasto quando vuoi proseguire", and the wait.
    void wait_any_key();

    // Prompts. Enter alone is 0. A line that is not a number of the asked type, or an answer that
    // is not accepted, beeps and is asked again.

    /// The integer part of the answer, with its sign; at most 32767 in size.
    int ask_signed_integer(const Prompt& prompt, const Accept<int>& accept = {});
    /// The integer part of the answer's absolute value.
    int ask_integer(const Prompt& prompt, const Accept<int>& accept = {});
    int ask_integer(const Prompt& prompt, Range valid);
    /// The answer as typed.
    double ask_real(const Prompt& prompt, const Accept<double>& accept = {});
    /// The answer's absolute value.
    double ask_magnitude(const Prompt& prompt, const Accept<double>& accept = {});
    /// The line without its outer blanks, a double quote turned into an apostrophe.
    std::string ask_text(const Prompt& prompt);

    // Ways out

    /// Tells the user how to come back, and runs the shell. The caller redraws the screen.
    void open_shell();
    /// Shows "ERRORE ", the error's number, `label`, and what went wrong; gives it as one line.
    std::string show_error(const Error& error, std::string_view label = "");
    /// Ends the suite with that.
    [[noreturn]] void fail(const Error& error, std::string_view label = "");

private:
    void write(std::string_view text) override { screen().write(text); }
    void end_line() override { screen().new_line(); }
    int column() const override { return screen().cursor().column; }

    double ask_number(const Prompt& prompt, double limit, double (*reduce)(double),
                      const Accept<double>& accept);

    Machine& machine_;
    const CommonState& state_;
};

/// What follows every yes/no question.
inline constexpr std::string_view yes_no_suffix = " ? ( S / N )";

}  // namespace tirn
