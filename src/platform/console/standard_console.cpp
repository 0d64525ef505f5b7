#include "platform/console/standard_console.hpp"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/console/shell.hpp"
#include "platform/error.hpp"
#include "platform/text.hpp"

namespace tirn {
namespace {

using Event = Terminal::Event;

constexpr double answer_patience = 0.3;   // s for a terminal to say what it can do
constexpr double escape_patience = 0.05;  // s for the rest of an escape sequence

/// These show no images, whatever they answer, or print the questions.
bool is_text_only_terminal() {
    const char* type = std::getenv("TERM");
    const std::string_view name = type != nullptr ? type : "";
    return name.starts_with("tmux") || name.starts_with("screen") || name == "linux";
}

/// What the dialog area says, without boxes and empty rows.
std::string dialog_text(const Screen& screen) {
    std::string text;
    for (int row = screen.window_top(); row <= screen.rows(); ++row) {
        std::string words;
        for (int column = 1; column <= Screen::columns; ++column) {
            const char32_t character = cell_character(screen.cell(row, column).code);
            append_character(words, character >= U'─' && character <= U'╬' ? U' ' : character);
        }
        if (!trimmed(words).empty()) {
            text += std::string(trimmed(words)) + '\n';
        }
    }
    return text;
}

}  // namespace

void StandardConsole::open(Screen& screen) {
    terminal_.acquire();
    if (!terminal_.has_display()) {
        screen.keep_transcript();
    } else if (terminal_.has_keyboard() && !is_text_only_terminal()) {
        ask_terminal();
    }
}

void StandardConsole::ask_terminal() {
    terminal_.write(Display::questions);
    const double deadline = steady_seconds() + answer_patience;
    std::string input;
    Event event = Event::input;
    while (!display_.take_answers(input) && (event == Event::input || event == Event::disturbed)) {
        event = terminal_.wait(deadline - steady_seconds(), &input);
    }
    keys_.feed(input);
}

void StandardConsole::suspend(Screen& screen) {
    terminal_.write(screen.take_transcript());
    // The next program starts without the knowledge of a disturbance.
    if (terminal_.has_display()) {
        wait(0, nullptr);
    }
    terminal_.hold_signals();
}

void StandardConsole::close(Screen& screen, bool keep_text) {
    screen.end_transcript_line();
    terminal_.write(screen.take_transcript() + display_.forget());
    terminal_.release();
    if (keep_text && terminal_.has_display()) {
        terminal_.write(dialog_text(screen));
    }
}

std::optional<Key> StandardConsole::wait_key(Screen& screen, std::optional<double> seconds) {
    const double start = steady_seconds();
    while (true) {
        if (const auto pressed = keys_.next()) {
            return pressed;
        }
        show(screen);

        const bool key_begun = !keys_.empty();
        std::optional<double> patience;
        if (key_begun) {
            patience = escape_patience;
        } else if (seconds) {
            patience = start + *seconds - steady_seconds();
        }
        std::string input;
        const Event event = wait(patience, &input);
        keys_.feed(input);

        if (key_begun && (event == Event::timeout || event == Event::end_of_input)) {
            return keys_.next_as_it_stands();
        }
        if (event == Event::end_of_input) {
            throw EndOfInput{};
        }
        if (event == Event::timeout) {
            return std::nullopt;
        }
    }
}

void StandardConsole::pause(Screen& screen, double seconds) {
    if (!terminal_.has_display()) {
        return;
    }
    const double deadline = steady_seconds() + seconds;
    do {
        show(screen);
    } while (wait(deadline - steady_seconds(), nullptr) == Event::disturbed);
}

void StandardConsole::discard_pending_keys() {
    if (terminal_.has_keyboard()) {
        keys_.clear();
        terminal_.discard_input();
    }
}

void StandardConsole::beep() {
    if (terminal_.has_display()) {
        terminal_.write("\a");
    }
}

void StandardConsole::run_shell(Screen& screen) {
    close(screen, true);
    // The rest of a key file must never be taken for commands.
    if (terminal_.has_keyboard()) {
        run_user_shell();
    }
    terminal_.reacquire();
}

int StandardConsole::fitting_rows(int wanted) const {
    if (!terminal_.has_display()) {
        return wanted;
    }
    return std::max(std::min(wanted, terminal_.size().rows), Screen::standard_rows);
}

void StandardConsole::show(Screen& screen) {
    terminal_.write(terminal_.has_display() ? display_.update(screen, terminal_.size())
                                            : screen.take_transcript());
}

Terminal::Event StandardConsole::wait(std::optional<double> seconds, std::string* input) {
    const Event event = terminal_.wait(seconds, input);
    if (event == Event::disturbed) {
        terminal_.write(display_.forget());
    }
    return event;
}

}  // namespace tirn
