/*
 * Passes a program's waits on to the console, together with the screen. Each wait first throws a
 * failure that was kept for later, so a program learns of it before it blocks. Line input is built
 * on the same wait for a key.
 */
#include "platform/machine.hpp"

#include <utility>

#include "platform/text.hpp"

namespace tirn {
namespace {

constexpr std::size_t longest_line = 255;

bool is_printable(Key pressed) {
    return pressed >= ' ' && pressed != 0x7F && !is_extended(pressed);
}

}  // namespace

// `files` is the member here, not the parameter: it is declared before `printer`, so it is ready
// when the printer is given it.
Machine::Machine(Console& console, const Clock& time_source, Files disk)
    : files(std::move(disk)), printer(files, time_source), clock(time_source), console_(console) {}

Key Machine::wait_key() {
    throw_deferred_failure();
    return console_.wait_key(screen, std::nullopt).value();
}

std::optional<Key> Machine::wait_key_for(double seconds) {
    throw_deferred_failure();
    return console_.wait_key(screen, seconds);
}

std::string Machine::read_line() {
    std::u32string typed;
    for (Key pressed = wait_key(); pressed != key::enter; pressed = wait_key()) {
        if (pressed == key::backspace && !typed.empty()) {
            typed.pop_back();
            screen.erase_backward();
        } else if (is_printable(pressed) && typed.size() < longest_line) {
            // Characters are kept whole rather than as encoded bytes, so one Backspace removes one
            // character and the limit counts characters.
            typed += pressed;
            std::string echo;
            append_character(echo, pressed);
            screen.write(echo);
        }
    }
    screen.new_line();

    std::string line;
    for (const char32_t character : typed) {
        append_character(line, character);
    }
    return line;
}

void Machine::wait_seconds(double seconds) {
    throw_deferred_failure();
    console_.pause(screen, seconds);
}

void Machine::throw_deferred_failure() {
    if (deferred_failure_) {
        // The pointer is cleared before the throw, so a kept failure is thrown once.
        std::rethrow_exception(std::exchange(deferred_failure_, nullptr));
    }
}

}  // namespace tirn
