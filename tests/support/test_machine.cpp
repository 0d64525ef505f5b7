/*
 * Lets a test drive the machine in its own process, with one scripted user as both console and
 * clock. Typed bytes pass through the key decoder to wait_key, and waiting adds to counters
 * instead of sleeping. Chain states are read afresh from the work folder's configuration at each
 * call, so settings changed beforehand show in them.
 */
#include "support/test_machine.hpp"

#include "platform/screen/palette.hpp"
#include "platform/screen/raster.hpp"
#include "shared/chain/configuration_file.hpp"

namespace tirn::testing {
namespace {

template <class State>
State launched(const Files& files, Package package) {
    State state;
    static_cast<Configuration&>(state) = read_configuration(files, package);
    append_backslash(state);
    return state;
}

}  // namespace

std::optional<Key> ScriptedUser::wait_key(Screen& screen, std::optional<double> seconds) {
    // A key already typed is returned at once and costs no time, whatever the limit.
    if (const auto pressed = decoder_.next_as_it_stands()) {
        return pressed;
    }
    if (!seconds) {
        throw EndOfInput{};
    }
    pause(screen, *seconds);
    return std::nullopt;
}

void ScriptedUser::pause(Screen&, double seconds) {
    seconds_waited += seconds;
    // The clock wraps at midnight and the date stays: from 86399, a wait of 2 seconds gives 1.
    time.seconds = (time.seconds + static_cast<int>(seconds)) % 86400;
}

TestMachine::TestMachine() : machine(user, user, folder.files()) {
    machine.screen.keep_transcript();
}

ChainState TestMachine::frame_state() const {
    return launched<ChainState>(folder.files(), Package::frames);
}

BeamChainState TestMachine::beam_state() const {
    return launched<BeamChainState>(folder.files(), Package::beams);
}

const std::string& TestMachine::transcript() {
    // Appends what was printed since the last call. The reference is to the member, so a later
    // call also changes the text a caller holds.
    return transcript_ += machine.screen.take_transcript();
}

std::string TestMachine::screen_text() const {
    std::string text;
    for (const int row : Range{1, machine.screen.rows()}) {
        text += machine.screen.row_text(row) + '\n';
    }
    return text;
}

void save_screen_image(const Screen& screen, const std::string& native_path) {
    const Raster image = resampled(rasterise(screen), 640, 480);
    auto bytes =
        "P6 " + std::to_string(image.width) + ' ' + std::to_string(image.height) + " 255\n";
    for (const auto colour : image.pixels) {
        const auto [red, green, blue] = palette[colour];
        bytes += {static_cast<char>(red), static_cast<char>(green), static_cast<char>(blue)};
    }
    Files().write(native_path, bytes);
}

}  // namespace tirn::testing
