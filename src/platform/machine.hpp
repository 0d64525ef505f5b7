#pragma once

#include <exception>
#include <optional>
#include <string>

#include "platform/clock.hpp"
#include "platform/console/console.hpp"
#include "platform/error.hpp"
#include "platform/files.hpp"
#include "platform/printer/printer.hpp"
#include "platform/screen/screen.hpp"

namespace tirn {

/// Everything that a program can touch outside itself.
class Machine {
public:
    Machine(Console& console, const Clock& time_source, Files disk);

    Screen screen;
    Files files;
    Printer printer;
    const Clock& clock;

    Key wait_key();
    /// Nothing when no key comes within `seconds`.
    std::optional<Key> wait_key_for(double seconds);
    /// One line typed at the cursor, with Backspace, up to Enter.
    std::string read_line();
    void discard_pending_keys() { console_.discard_pending_keys(); }

    void wait_seconds(double seconds);
    void beep() { console_.beep(); }
    void run_shell() { console_.run_shell(screen); }

    /// How many of `wanted` text rows the user could see at once.
    int fitting_rows(int wanted) const { return console_.fitting_rows(wanted); }
    /// Whether the user sees the screen, or only its text.
    bool shows_screen() const { return console_.shows_screen(); }

    /// Keeps the failure of a destructor, to be thrown at the next wait or at the program's end.
    void defer_failure(std::exception_ptr failure) { deferred_failure_ = std::move(failure); }
    void throw_deferred_failure();

private:
    Console& console_;
    std::exception_ptr deferred_failure_;
};

}  // namespace tirn
