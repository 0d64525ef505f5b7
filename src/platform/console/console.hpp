#pragma once

#include <optional>

#include "platform/console/key.hpp"
#include "platform/screen/screen.hpp"

namespace tirn {

/// Where the user is: a terminal, a pair of pipes, or a test.
class Console {
public:
    virtual ~Console() = default;

    /// Shows the screen and waits for a key, at most `seconds` if given. Throws `EndOfInput`.
    virtual std::optional<Key> wait_key(Screen& screen, std::optional<double> seconds) = 0;
    /// Shows the screen for so long.
    virtual void pause(Screen& screen, double seconds) = 0;
    virtual void discard_pending_keys() = 0;
    virtual void beep() = 0;
    /// Leaves the screen's text in view and runs the user's shell until it ends.
    virtual void run_shell(Screen& screen) = 0;
    /// How many of `wanted` text rows the user could see at once.
    virtual int fitting_rows(int wanted) const = 0;
    /// Whether the user sees the screen: on a pipe only its text goes on, as a transcript.
    virtual bool shows_screen() const = 0;
};

}  // namespace tirn
