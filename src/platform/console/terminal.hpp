#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

// The terminal as a device: its settings, its size, its signals. What it shows is in display.hpp.

namespace tirn {

struct TerminalSize {
    int rows = 24;
    int columns = 80;
    int cell_width = 0;  // pixels; 0 when the terminal does not say
    int cell_height = 0;

    friend bool operator==(TerminalSize, TerminalSize) = default;
};

/// Standard input and output, either of which may be a terminal. Only one may exist: the signal
/// handlers put the terminal back through it.
class Terminal {
public:
    Terminal();
    Terminal(const Terminal&) = delete;

    bool has_keyboard() const { return has_keyboard_; }
    bool has_display() const { return has_display_; }
    TerminalSize size() const;

    /// Takes the terminal over: keys come one at a time, and the suite has a screen of its own.
    void acquire();
    /// Goes on with a terminal that the previous program has acquired.
    void resume();
    /// Puts it back as it was found.
    void release();
    /// Takes it over again after `release`, whatever has been done to its settings since.
    void reacquire();
    /// Holds signals back until the next program resumes, or this one does.
    void hold_signals();

    void write(std::string_view bytes) const;

    enum class Event { input, end_of_input, timeout, disturbed };
    /// Waits, without a limit if none is given, and adds what arrives to `input`. `disturbed`
    /// says that the screen must be drawn anew: it was resized, or the suite was suspended.
    Event wait(std::optional<double> seconds, std::string* input);

    auto fields() { return std::tie(settings_); }

private:
    bool has_keyboard_;
    bool has_display_;
    std::string settings_;  // the keyboard's, as they were found
};

/// Seconds from some fixed instant; they do not wrap at midnight.
double steady_seconds();

}  // namespace tirn
