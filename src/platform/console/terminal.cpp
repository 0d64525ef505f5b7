/*
 * Puts the terminal into key-at-a-time mode on the alternate screen and guarantees that it is put
 * back when a signal ends or stops the process. Signal handlers cannot reach a Terminal object, so
 * resume copies the saved settings and the two device flags into the global signal_state before it
 * installs them. From then on the handlers and the methods share that state: a handler raises
 * disturbed, and wait consumes it and reports it to the caller.
 */
#include "platform/console/terminal.hpp"

#include <signal.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "platform/descriptor.hpp"

namespace tirn {
namespace {

// The alternate screen without line wrap; and back, with plain colours and a visible cursor.
constexpr std::string_view enter_screen = "\x1b[?1049h\x1b[?7l";
// The clearing comes before the switch back, so it wipes the alternate screen and not the user's
// own text.
constexpr std::string_view leave_screen = "\x1b[0m\x1b[2J\x1b[?25h\x1b[?7h\x1b[?1049l";

constexpr std::array ending_signals{SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGPIPE,
                                    SIGABRT, SIGSEGV, SIGBUS, SIGFPE};

/// All that the signal handlers may touch.
struct {
    termios found;
    bool has_keyboard;
    bool has_display;
    volatile sig_atomic_t acquired;
    volatile sig_atomic_t disturbed;
} signal_state;

void set_up() {
    if (signal_state.has_keyboard) {
        termios raw = signal_state.found;
        // ISIG stays on, so Ctrl-C and Ctrl-Z still raise signals. Without ICRNL, Enter arrives as
        // a carriage return; without IXON, Ctrl-S and Ctrl-Q arrive as keys.
        raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
        raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | IXON);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    if (signal_state.has_display) {
        write_all(STDOUT_FILENO, enter_screen);
    }
}

void put_back() {
    if (signal_state.has_display) {
        write_all(STDOUT_FILENO, leave_screen);
    }
    if (signal_state.has_keyboard) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &signal_state.found);
    }
}

void set_handler(int number, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    // Without SA_NODEFER the raise in on_leaving would stay pending until the handler returned, by
    // which time on_leaving is installed again, and the default action would never happen.
    action.sa_flags = SA_NODEFER;
    ::sigaction(number, &action, nullptr);
}

/// Lets a signal do what it would without a handler, on the terminal as it was found. Only Ctrl-Z
/// comes back from that.
void on_leaving(int number) {
    // The interrupted code may be about to read errno, which the calls below can change.
    const int pending_error = errno;
    if (signal_state.acquired) {
        put_back();
    }
    set_handler(number, SIG_DFL);
    ::raise(number);
    set_handler(number, on_leaving);
    if (signal_state.acquired) {
        set_up();
    }
    signal_state.disturbed = true;
    errno = pending_error;
}

void on_resize(int) {
    signal_state.disturbed = true;
}

sigset_t change_signal_mask(int how) {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGWINCH}) {
        sigaddset(&signals, number);
    }
    sigset_t before;
    ::sigprocmask(how, &signals, &before);
    return before;
}

/// As `pselect` on standard input, without missing a disturbance that comes just before it.
int await(std::optional<double> seconds, bool for_input) {
    fd_set watched;
    FD_ZERO(&watched);
    if (for_input) {
        FD_SET(STDIN_FILENO, &watched);
    }
    // A missing or negative time becomes 0 here; 1.5 gives 1 s and 500,000,000 ns. The missing one
    // is told apart below, where a null limit waits for ever.
    const auto nanoseconds = static_cast<long long>(std::max(seconds.value_or(0), 0.0) * 1e9);
    const timespec limit{nanoseconds / 1'000'000'000, nanoseconds % 1'000'000'000};

    // With the signals blocked, none can slip in between the test of disturbed and the wait;
    // pselect lets them through again only while it sleeps.
    const sigset_t usual = change_signal_mask(SIG_BLOCK);
    const int ready = signal_state.disturbed
                          ? 0
                          : ::pselect(STDIN_FILENO + 1, &watched, nullptr, nullptr,
                                      seconds ? &limit : nullptr, &usual);
    ::sigprocmask(SIG_SETMASK, &usual, nullptr);
    return ready;
}

}  // namespace

Terminal::Terminal()
    : has_keyboard_(::isatty(STDIN_FILENO) != 0), has_display_(::isatty(STDOUT_FILENO) != 0) {}

TerminalSize Terminal::size() const {
    winsize window{};
    // The zero tests also protect the divisions below. A window 1280 pixels wide with 80 columns
    // has cells of 16; one that reports no pixels gets 0.
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) != 0 || window.ws_row == 0 ||
        window.ws_col == 0) {
        return {};
    }
    return {window.ws_row, window.ws_col, window.ws_xpixel / window.ws_col,
            window.ws_ypixel / window.ws_row};
}

void Terminal::acquire() {
    termios found{};
    ::tcgetattr(STDIN_FILENO, &found);
    // Kept as raw bytes so that fields() can expose them; resume turns them back into a termios.
    settings_.assign(reinterpret_cast<const char*>(&found), sizeof found);
    // A file that outgrows its limit is then a failed write, like one on a full disk.
    set_handler(SIGXFSZ, SIG_IGN);
    reacquire();
}

void Terminal::reacquire() {
    resume();
    set_up();
}

void Terminal::resume() {
    if (!has_keyboard_ && !has_display_) {
        return;
    }
    // The state must be complete before the handlers are installed, since one may run at once.
    std::memcpy(&signal_state.found, settings_.data(), std::min(settings_.size(), sizeof(termios)));
    signal_state.has_keyboard = has_keyboard_;
    signal_state.has_display = has_display_;
    signal_state.acquired = true;
    for (const int number : ending_signals) {
        set_handler(number, on_leaving);
    }
    set_handler(SIGTSTP, on_leaving);
    set_handler(SIGWINCH, on_resize);
    // Comes last: a signal held since hold_signals is delivered here, and finds its handler ready.
    change_signal_mask(SIG_UNBLOCK);
}

void Terminal::release() {
    if (signal_state.acquired) {
        put_back();
        // The handlers stay installed, but now leave the terminal alone, and a second release does
        // nothing.
        signal_state.acquired = false;
    }
}

void Terminal::hold_signals() {
    if (signal_state.acquired) {
        // A blocked mask survives an exec while handlers do not, so a signal in between waits
        // instead of killing the new program with the terminal still taken over.
        change_signal_mask(SIG_BLOCK);
    }
}

void Terminal::write(std::string_view bytes) const {
    write_all(STDOUT_FILENO, bytes);
}

Terminal::Event Terminal::wait(std::optional<double> seconds, std::string* input) {
    const int ready = await(seconds, input != nullptr);
    // Tested before ready, because await also gives 0 for a disturbance. Input that has arrived
    // meanwhile stays unread for the next call.
    if (signal_state.disturbed) {
        signal_state.disturbed = false;
        return Event::disturbed;
    }
    if (ready == 0 || input == nullptr) {
        return Event::timeout;
    }
    std::array<char, 1024> buffer;
    const auto count = ::read(STDIN_FILENO, buffer.data(), buffer.size());
    if (count > 0) {
        input->append(buffer.data(), static_cast<std::size_t>(count));
        return Event::input;
    }
    return count < 0 && (errno == EINTR || errno == EAGAIN) ? Event::disturbed
                                                            : Event::end_of_input;
}

double steady_seconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace tirn
