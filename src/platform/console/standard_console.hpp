#pragma once

#include <tuple>

#include "platform/console/console.hpp"
#include "platform/console/display.hpp"
#include "platform/console/key_decoder.hpp"
#include "platform/console/terminal.hpp"

namespace tirn {

/// The user on standard input and output. Input that is not a terminal is a file of keys, none of
/// which is typed before it is awaited; output that is not one gets a transcript, without pauses.
class StandardConsole final : public Console {
public:
    /// In the launcher: takes the terminal over and asks what it can do. The answers are taken
    /// whenever they come.
    void open(Screen& screen);
    /// In a later program, and after a hand-over that failed.
    void resume() { terminal_.resume(); }
    /// Before a hand-over.
    void suspend(Screen& screen);
    /// Gives the terminal back. With `keep_text`, what the dialog area says stays readable on it.
    void close(Screen& screen, bool keep_text);

    bool has_display() const { return terminal_.has_display(); }

    std::optional<Key> wait_key(Screen& screen, std::optional<double> seconds) override;
    void pause(Screen& screen, double seconds) override;
    void discard_pending_keys() override;
    void beep() override;
    void run_shell(Screen& screen) override;
    int fitting_rows(int wanted) const override;
    bool shows_screen() const override { return has_display(); }

    auto fields() { return std::tie(terminal_, display_, keys_, answers_due_); }

private:
    void show(Screen& screen);
    /// Waits for input, and sorts it into keys and answers.
    Terminal::Event receive(std::optional<double> seconds);
    Terminal::Event wait(std::optional<double> seconds, std::string* input);

    Terminal terminal_;
    Display display_;
    KeyDecoder keys_;
    double answers_due_ = 0;  // `steady_seconds` until which the terminal may yet answer
};

}  // namespace tirn
