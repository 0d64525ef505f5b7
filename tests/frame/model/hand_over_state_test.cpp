/*
 * Packs a filled-in state, damages the bytes in one way at a time and expects an Error when they
 * are taken back. PlaceFinder packs as Packer does but remembers where counts and flags stand, so
 * the tests can strike each of them without knowing the layout. The seal is tested apart, as a
 * check over the packed bytes as a whole.
 */
#include <gmock/gmock.h>

#include "frame/model/files/settings_files.hpp"
#include "frame/model/frame_model.hpp"
#include "platform/error.hpp"
#include "platform/hand_over/archive.hpp"
#include "shared/chain/chain_state.hpp"
#include "support/frame_builder.hpp"

// The state that crosses a hand-over may reach the next program damaged; it is then refused before
// any room is made for what it claims to hold.

namespace tirn::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// Packs as the hand-over does, and notes where each size and each flag stands.
class PlaceFinder : public Archive<PlaceFinder> {
public:
    struct Place {
        std::size_t offset;
        std::size_t size;
    };

    void transfer(const void* data, std::size_t size) {
        bytes.append(static_cast<const char*>(data), size);
    }
    // Relies on being called after the flag's byte has been transferred, which makes it the last
    // one so far.
    void expect_flag(unsigned char) { flags.push_back(bytes.size() - 1); }
    template <class Count>
    void expect_elements(Count, std::size_t) {
        // The count has just been appended and ends the bytes; its elements come after it.
        sizes.push_back({bytes.size() - sizeof(Count), sizeof(Count)});
    }

    std::string bytes;
    std::vector<Place> sizes;
    std::vector<std::size_t> flags;
};

struct HandedOver {
    ChainState state;
    FrameModel frame;
};

/// The example frame 6 in the middle of a run, with its library and its tables.
HandedOver state_in_a_run() {
    const WorkFolder folder;
    folder.add_examples();
    HandedOver handed;
    handed.frame.load(stored_frame(folder, 6));
    handed.frame.library = read_section_library(folder.files(), work_folders());
    handed.frame.run.floor_displacement_store = {0.1, 0.2, 0.3};
    handed.frame.run.diagonal_address.resize(40);
    handed.state.job_name = "TIRN0006";
    return handed;
}

void unpack_into_new_state(std::string_view bytes) {
    HandedOver taken;
    Unpacker unpack(bytes);
    unpack(taken.state, taken.frame);
}

TEST(HandOverState, ASizeBeyondWhatFollowsIsRefusedBeforeRoomIsMade) {
    HandedOver handed = state_in_a_run();
    PlaceFinder finder;
    finder(handed.state, handed.frame);
    // Undamaged bytes must pass: this shows that PlaceFinder writes what Unpacker reads, and that
    // a later refusal is due to the damage.
    ASSERT_NO_THROW(unpack_into_new_state(finder.bytes));
    ASSERT_GT(finder.sizes.size(), 10u);

    // Each value tries another check: 2^62 elements of 4 bytes would wrap to a length of 0 in 64
    // bits, 10 x 2^30 bytes do not wrap but ask for gigabytes, and the whole length is only just
    // too large, since the count itself uses up part of it.
    const std::uint64_t damaged_sizes[] = {~std::uint64_t{0}, std::uint64_t{1} << 62,
                                           std::uint64_t{10} << 30, finder.bytes.size()};
    for (const auto [offset, size] : finder.sizes) {
        for (const std::uint64_t damaged : damaged_sizes) {
            std::string bytes = finder.bytes;
            // Copies only the width of the count, so that the bytes next to it stay as they were.
            std::memcpy(&bytes[offset], &damaged, size);
            EXPECT_THAT([&] { unpack_into_new_state(bytes); },
                        ThrowsMessage<Error>(HasSubstr("dati comuni dei programmi incompleti")))
                << "size at " << offset << " made " << damaged;
        }
    }
}

TEST(HandOverState, AFlagThatIsNeitherYesNorNoIsRefused) {
    HandedOver handed = state_in_a_run();
    PlaceFinder finder;
    finder(handed.state, handed.frame);
    ASSERT_FALSE(finder.flags.empty());
    for (const std::size_t offset : finder.flags) {
        std::string bytes = finder.bytes;
        // A bool holds 0 or 1, and 2 is the nearest byte that is neither.
        bytes[offset] = 2;
        EXPECT_THAT([&] { unpack_into_new_state(bytes); },
                    ThrowsMessage<Error>(HasSubstr("incompleti")))
            << "flag at " << offset;
    }
}

TEST(HandOverState, ACutStateIsRefused) {
    HandedOver handed = state_in_a_run();
    Packer pack;
    pack(handed.state, handed.frame);
    const std::string bytes = pack.take();
    // One byte short is the hardest to notice: everything but the very last value is complete.
    for (const std::size_t kept : {std::size_t{0}, bytes.size() / 3, bytes.size() - 1}) {
        EXPECT_THAT([&] { unpack_into_new_state(bytes.substr(0, kept)); },
                    ThrowsMessage<Error>(HasSubstr("incompleti")));
    }
}

TEST(HandOverState, ASealedStateComesBackOnlyAsItWasPacked) {
    HandedOver handed = state_in_a_run();
    Packer pack;
    pack(handed.state, handed.frame);
    const std::string packed = pack.take();
    const std::string seal = sealed(packed);
    EXPECT_EQ(unsealed(seal), packed);

    // Every flag and every enumeration, not only the sizes, is then safe from damaged bytes.
    for (std::size_t at = 0; at < seal.size(); at += 3) {
        std::string damaged = seal;
        // Flips one bit. The step of 3 shares no factor with 8, so the bits struck run through 0,
        // 3, 6, 1, 4, 7, 2, 5 and every position in a byte gets its turn.
        damaged[at] = static_cast<char>(damaged[at] ^ (1 << at % 8));
        EXPECT_THAT([&] { unsealed(damaged); }, ThrowsMessage<Error>(HasSubstr("incompleti")))
            << "byte " << at;
    }
    EXPECT_THAT([&] { unsealed(seal.substr(0, 7)); },
                ThrowsMessage<Error>(HasSubstr("incompleti")));
}

}  // namespace
}  // namespace tirn::testing
