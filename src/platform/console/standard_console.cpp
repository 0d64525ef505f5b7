/*
 * Ties the terminal, the key decoder and the display together. The questions sent by open are
 * answered among the typed bytes, so input is read through receive, which hands answers to the
 * display and leaves keys in the decoder. The screen is drawn just before waiting, and a
 * disturbance makes the display forget what it showed, so that the next drawing is complete.
 * Without a display, the screen's transcript is written instead.
 */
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

// Seconds of waiting: for a terminal to say what it can do; for what may follow an Esc; for the
// rest of a sequence that has begun.
constexpr double answer_patience = 1.5;
// A longer wait would make the Esc key sluggish, and a shorter one could split a sequence that
// arrives slowly.
constexpr double escape_patience = 0.05;
constexpr double sequence_patience = 0.5;

/// These show no images, whatever they answer, or print the questions.
bool is_text_only_terminal() {
    // A string_view must not be made from null, which getenv returns for an unset variable.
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
            // Lines of boxes become blanks, so trimming removes them at both ends and a row of
            // nothing else is left out.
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
        // Asked only with a keyboard, as the answers come in as input. The time set below limits
        // how long close waits for them.
        terminal_.write(Display::questions);
        answers_due_ = steady_seconds() + answer_patience;
    }
}

void StandardConsole::suspend(Screen& screen) {
    terminal_.write(screen.take_transcript());
    terminal_.hold_signals();
    // The next program starts without the knowledge of a disturbance.
    if (terminal_.has_display()) {
        wait(0, nullptr);
    }
}

// The wait ends with the last answer, for which receive sets answers_due_ to 0, or when time or
// input runs out. Keys typed meanwhile stay in the decoder. The picture is removed before the
// terminal is released.
void StandardConsole::close(Screen& screen, bool keep_text) {
    // An answer that is still on its way would be typed at the user's shell.
    while (steady_seconds() < answers_due_ &&
           receive(answers_due_ - steady_seconds()) != Event::end_of_input) {
    }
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
        // Keys that are already there are returned before anything is drawn, so fast typing is not
        // held up by drawing.
        if (const auto pressed = keys_.next()) {
            return pressed;
        }
        show(screen);

        const bool key_begun = !keys_.empty();
        std::optional<double> patience;
        if (key_begun) {
            // A key that has begun has its own patience, whatever time the caller gave.
            patience = keys_.holds_lone_escape() ? escape_patience : sequence_patience;
        } else if (seconds) {
            // Counted from the start, so that disturbances do not lengthen the wait: of 2 seconds,
            // 1.5 are left after half a second.
            patience = start + *seconds - steady_seconds();
        }
        const Event event = receive(patience);
        // Here a timeout means that the sequence will not be completed, not that the caller's time
        // is up. At the end of input the leftover bytes still become keys before a later call
        // throws.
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
    // A disturbance leads to a new drawing and a wait for the time that is left. Any other event
    // ends the pause.
    do {
        show(screen);
    } while (wait(deadline - steady_seconds(), nullptr) == Event::disturbed);
}

void StandardConsole::discard_pending_keys() {
    // Keys from a file are kept, since they were not typed too early but are meant for what comes
    // next.
    if (terminal_.has_keyboard()) {
        for (Event event = Event::input; event == Event::input || event == Event::disturbed;) {
            // Goes through receive so that answers among the discarded keys still reach the
            // display.
            event = receive(0);
        }
        keys_.clear();
    }
}

void StandardConsole::beep() {
    if (terminal_.has_display()) {
        terminal_.write("\a");
    }
}

void StandardConsole::run_shell(Screen& screen) {
    // Gives the terminal up before the shell starts. As this also makes the display forget, the
    // first drawing after the return is complete.
    close(screen, true);
    // The rest of a key file must never be taken for commands.
    if (terminal_.has_keyboard()) {
        run_user_shell();
    }
    terminal_.reacquire();
}

int StandardConsole::fitting_rows(int wanted) const {
    return terminal_.has_display() ? std::min(wanted, terminal_.size().rows) : wanted;
}

void StandardConsole::show(Screen& screen) {
    terminal_.write(terminal_.has_display() ? display_.update(screen, terminal_.size())
                                            : screen.take_transcript());
}

Terminal::Event StandardConsole::receive(std::optional<double> seconds) {
    std::string input;
    const Event event = wait(seconds, &input);
    keys_.feed(input);
    // Answers have to be taken out before anyone calls next, which would turn them into keys.
    for (const auto& answer : keys_.take_answers()) {
        if (display_.take_answer(answer)) {
            answers_due_ = 0;
        }
    }
    return event;
}

Terminal::Event StandardConsole::wait(std::optional<double> seconds, std::string* input) {
    const Event event = terminal_.wait(seconds, input);
    if (event == Event::disturbed) {
        // What the terminal shows is no longer known, so any picture is removed and nothing is
        // taken as already drawn.
        terminal_.write(display_.forget());
    }
    return event;
}

}  // namespace tirn
