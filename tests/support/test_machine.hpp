#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/console/key_decoder.hpp"
#include "platform/machine.hpp"
#include "shared/chain/chain_state.hpp"
#include "support/work_folder.hpp"

namespace tirn::testing {

/// What a terminal sends for the keys that are no characters.
namespace keys {
inline const std::string escape = "\x1b";
inline const std::string up = "\x1b[A";
inline const std::string down = "\x1b[B";
inline const std::string right = "\x1b[C";
inline const std::string left = "\x1b[D";
inline const std::string home = "\x1b[H";
inline const std::string end = "\x1b[F";
inline const std::string page_up = "\x1b[5~";
inline const std::string page_down = "\x1b[6~";
}  // namespace keys

/// A user who types what a test says, and for whom time passes only in waits.
class ScriptedUser final : public Console, public Clock {
public:
    Moment time{2024, 3, 9, 10 * 3600};
    int beeps = 0;
    int shells = 0;
    int terminal_rows = 100;
    bool sees_screen = true;  // false: the user is a pipe
    double seconds_waited = 0;

    void type(std::string_view typed) { decoder_.feed(typed); }

    /// With the keys used up, a timed wait runs out and any other throws `EndOfInput`.
    std::optional<Key> wait_key(Screen&, std::optional<double> seconds) override;
    void pause(Screen&, double seconds) override;
    void discard_pending_keys() override {}
    void beep() override { ++beeps; }
    void run_shell(Screen&) override { ++shells; }
    int fitting_rows(int wanted) const override { return std::min(wanted, terminal_rows); }
    bool shows_screen() const override { return sees_screen; }
    Moment now() const override { return time; }

private:
    KeyDecoder decoder_;
};

/// A machine for calling a program or a dialog in the test's own process.
class TestMachine {
public:
    TestMachine();

    WorkFolder folder;
    ScriptedUser user;
    Machine machine;

    /// The chain states as the launchers leave them.
    ChainState frame_state() const;
    BeamChainState beam_state() const;

    /// "\n" is Enter.
    void type(std::string_view typed) { user.type(typed); }
    /// Everything printed on the screen so far.
    const std::string& transcript();
    /// The screen as it stands, a line for each row.
    std::string screen_text() const;

private:
    std::string transcript_;
};

/// Saves the screen as a PPM image, to look at a drawing.
void save_screen_image(const Screen& screen, const std::string& native_path);

}  // namespace tirn::testing
