/*
 * Carries on the conversation with the user through the machine's screen, keys and typed lines.
 * Menus and yes/no questions wait for single keys until one maps to an answer. Typed numbers all
 * pass through `ask_number`, which parses the line, checks its size, reduces the value and only
 * then puts it to the caller's test. Colours and heading are read from the chain state at each
 * call, so a change there shows when the screen is next drawn. Errors redraw the whole frame
 * before they are shown, which also leads back from a graphics screen.
 */
#include "shared/dialog/dialog.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text.hpp"
#include "shared/chain/program.hpp"

namespace tirn {
namespace {

constexpr int message_row = 10;
constexpr std::string_view please_wait = "ATTENDERE PREGO";
constexpr int answer_timeout = 60;  // s

// What the data files of an installation can hold.
constexpr double largest_typed_integer = 32767;
// About 3.4e38; a larger typed value is refused although a double could hold it.
constexpr double largest_typed_real = std::numeric_limits<float>::max();

// Nothing for a key that is no menu key, which makes `read_menu_key` wait for the next one.
std::optional<int> menu_choice(Key pressed) {
    if (pressed == '0' || pressed == key::escape) {
        return exit_key;
    }
    if (pressed >= '1' && pressed <= '9') {
        return static_cast<int>(pressed - '0');
    }
    return std::nullopt;
}

// Small letters count too. Nothing means that the key is no answer and the caller goes on waiting.
std::optional<bool> yes_or_no(Key pressed) {
    switch (upper_case(pressed)) {
        case 'S': return true;
        case 'N':
        case key::enter: return false;
        default: return std::nullopt;
    }
}

// The result refers to `accept` and must not outlive it; the callers pass it straight on to
// `ask_number`, within the same call. An empty `accept` takes every value. The cast loses nothing,
// because `ask_number` tests the value after the integer prompts have truncated it.
Accept<double> on_reals(const Accept<int>& accept) {
    return [&accept](double value) { return !accept || accept(static_cast<int>(value)); };
}

}  // namespace

Prompt plain(std::string_view words) {
    Prompt prompt(words);
    // Replaces the text that the constructor has just ended with "? ".
    prompt.text = words;
    return prompt;
}

void Dialog::draw_screen_frame(int first_row) {
    screen().set_text_mode();
    use_dialog_colours();
    clear();
    use_heading_colours();
    line(fitted(state_.revision_text + state_.heading_text, Screen::columns));
    line(state_.heading_line2);
    // The window is set only after the heading is written on the rows above it, so that a later
    // `clear` wipes the dialog area and leaves the heading.
    screen().set_text_window(first_row, screen().rows());
    use_dialog_colours();
}

void Dialog::use_dialog_colours() {
    const auto [text, back] = state_.video_table.text.dialog;
    screen().set_colours(text, back);
}

void Dialog::use_heading_colours() {
    const auto [text, back] = state_.video_table.text.heading;
    screen().set_colours(text, back);
}

void Dialog::line_at(int row, int column, std::string_view text) {
    locate(row, column);
    line(text);
}

void Dialog::show_status_line(std::string_view text) {
    // Taken before `locate` moves the cursor to the last row, so that a prompt in progress goes on
    // where it was.
    const TextCell before = screen().cursor();
    // On a graphics screen the heading's colours would lack their background.
    const bool coloured = screen().mode() == 0;
    if (coloured) {
        use_heading_colours();
    }
    locate(screen().rows(), 1);
    // Fitted to the whole width, so that a shorter text leaves nothing of the one before; an empty
    // text clears the row, as `read_menu_key` does after a choice.
    print(fitted(text, Screen::columns));
    if (coloured) {
        use_dialog_colours();
    }
    screen().locate(before);
}

void Dialog::show_wait_message(int column) {
    clear();
    line_at(message_row, column, please_wait);
}

void Dialog::show_wait_box(std::string_view line1, std::string_view line2) {
    clear();
    // Advances only for a line that is shown, so an empty `line1` leaves no gap above `line2`. On
    // 80 columns the 15 characters of `please_wait` start at column (80 - 15) / 2 = 32.
    int row = message_row;
    for (const auto text : {please_wait, line1, line2}) {
        if (!text.empty()) {
            line_at(row++, (Screen::columns - text_width(text)) / 2, text);
        }
    }
}

void Dialog::show_notice(std::string_view text, double seconds) {
    clear();
    beep();
    line_at(message_row, 5, text);
    machine_.wait_seconds(seconds);
}

void Dialog::show_file_names(const std::vector<std::string>& names) {
    constexpr int slot = 13;
    for (const auto& name : names) {
        // Rounds up to whole slots with at least one blank after the name: 12 characters take 13
        // columns, but 13 characters take 26.
        const int width = (text_width(name) / slot + 1) * slot;
        // A name that does not fit starts a new row, unless it is at column 1 already, where a new
        // row would gain nothing. On 80 columns six single slots fit, the last from column 66.
        if (column() > 1 && column() + width > Screen::columns) {
            line();
        }
        print(fitted(name, width));
    }
    if (column() > 1) {
        line();
    }
}

int Dialog::read_menu_key() {
    machine_.printer.finish_job();
    while (true) {
        if (const auto choice = menu_choice(machine_.wait_key())) {
            return *choice;
        }
    }
}

int Dialog::read_menu_key(std::string_view key_line) {
    return read_menu_key(key_line, {1, 2, 3, 4, 5, 6, 7, 8, 9, exit_key});
}

// The key line stays up while keys are refused. `offered` must hold at least one key that the menu
// can give, or the wait never ends.
int Dialog::read_menu_key(std::string_view key_line, const std::vector<int>& offered) {
    show_status_line(key_line);
    int choice = read_menu_key();
    while (std::ranges::find(offered, choice) == offered.end()) {
        choice = read_menu_key();
    }
    show_status_line("");
    return choice;
}

bool Dialog::ask_yes_no(std::string_view question) {
    print(question);
    line(yes_no_suffix);
    return read_yes_no();
}

bool Dialog::read_yes_no() {
    std::optional<bool> yes;
    while (!yes) {
        yes = yes_or_no(machine_.wait_key());
    }
    // Shows the answer as taken, so Enter appears as "N".
    line(*yes ? "S" : "N");
    return *yes;
}

bool Dialog::answer_no_on_timeout() {
    const int start = machine_.clock.now().seconds;
    std::optional<bool> yes;
    while (!yes) {
        // Counted from the start on each turn, so that a key that is no answer does not prolong
        // the wait: after one at 40 seconds, 20 are left. The lower bound of 0 covers a deadline
        // that has passed meanwhile, and a wait without a key becomes 'N'.
        const int left = answer_timeout - machine_.clock.now().seconds_since(start);
        yes = yes_or_no(machine_.wait_key_for(std::max(left, 0)).value_or('N'));
    }
    line(*yes ? "S" : "N");
    return *yes;
}

void Dialog::wait_any_key() {
    lines({"", "premi un tasto quando vuoi proseguire"});
    machine_.wait_key();
}

// `limit` applies to the number as typed, before `reduce`: an integer prompt refuses 32767.5,
// although its integer part would fit. `accept` sees the reduced value, the same that is returned,
// so for `ask_integer` an answer of -3.7 is tested and returned as 3.
double Dialog::ask_number(const Prompt& prompt, double limit, double (*reduce)(double),
                          const Accept<double>& accept) {
    while (true) {
        const auto typed = ask_text(prompt);
        // An empty line never reaches the parser: Enter alone is 0, which `accept` may still
        // refuse.
        const auto number = typed.empty() ? 0.0 : parse_number(typed);
        if (!number || std::abs(*number) > limit) {
            line("numero non valido");
        } else if (!accept || accept(reduce(*number))) {
            return reduce(*number);
        }
        beep();
    }
}

int Dialog::ask_signed_integer(const Prompt& prompt, const Accept<int>& accept) {
    // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    const auto reduce = [](double typed) { return std::trunc(typed); };
    return static_cast<int>(ask_number(prompt, largest_typed_integer, reduce, on_reals(accept)));
}

int Dialog::ask_integer(const Prompt& prompt, const Accept<int>& accept) {
    const auto reduce = [](double typed) { return std::trunc(std::abs(typed)); };
    return static_cast<int>(ask_number(prompt, largest_typed_integer, reduce, on_reals(accept)));
}

int Dialog::ask_integer(const Prompt& prompt, Range valid) {
    // The range is tested after the sign is dropped, so -3 passes as 3 where 3 is valid.
    return ask_integer(prompt, [valid](int answer) { return valid.contains(answer); });
}

double Dialog::ask_real(const Prompt& prompt, const Accept<double>& accept) {
    const auto reduce = [](double typed) { return typed; };
    return ask_number(prompt, largest_typed_real, reduce, accept);
}

double Dialog::ask_magnitude(const Prompt& prompt, const Accept<double>& accept) {
    const auto reduce = [](double typed) { return std::abs(typed); };
    return ask_number(prompt, largest_typed_real, reduce, accept);
}

std::string Dialog::ask_text(const Prompt& prompt) {
    print(prompt.text);
    std::string answer(trimmed(machine_.read_line()));
    std::ranges::replace(answer, '"', '\'');
    return answer;
}

void Dialog::open_shell() {
    clear();
    lines({R"(  package"TIRN/RIX": accesso temporaneo al DOS)", "  esegui i comandi DOS richiesti;",
           "  quando hai finito DIGITA EXIT per ritornare al programma"});
    machine_.run_shell();
}

std::string Dialog::show_error(const Error& error, std::string_view label) {
    const auto heading =
        "ERRORE " + free_form(static_cast<int>(error.number())) + std::string(label);
    draw_screen_frame();
    lines({heading, error.what()});
    return heading + ' ' + error.what();
}

void Dialog::fail(const Error& error, std::string_view label) {
    // The error is on the screen before the throw, so `guarded` only passes the reason on and does
    // not show it again.
    throw Stop{show_error(error, label)};
}

}  // namespace tirn
