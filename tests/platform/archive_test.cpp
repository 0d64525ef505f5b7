#include "platform/hand_over/archive.hpp"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/error.hpp"

namespace tirn {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// Bytes that differ from one place to the next, as packed numbers do.
std::string varied_bytes(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t at = 0; at < size; ++at) {
        bytes[at] = static_cast<char>(at * 37 + at / 7);
    }
    return bytes;
}

// The seal takes its bytes in blocks of 32 and then one by one: every length up to two blocks and
// a half puts a changed byte in each lane, at each place of a word, and among the last ones.
TEST(Seal, AnyOneChangedBitIsRefused) {
    for (std::size_t size = 0; size <= 80; ++size) {
        const std::string seal = sealed(varied_bytes(size));
        ASSERT_EQ(unsealed(seal), varied_bytes(size));
        for (std::size_t at = 0; at < seal.size(); ++at) {
            for (int bit = 0; bit < 8; ++bit) {
                std::string damaged = seal;
                damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
                EXPECT_THAT([&] { unsealed(damaged); },
                            ThrowsMessage<Error>(HasSubstr("dati comuni dei programmi incompleti")))
                    << "size " << size << ", byte " << at << ", bit " << bit;
            }
        }
    }
}

TEST(Seal, BytesMovedOrCutAreRefused) {
    const std::string packed = varied_bytes(100);
    const std::string seal = sealed(packed);

    std::string swapped = packed;
    std::swap(swapped[3], swapped[40]);  // two words of two lanes
    const std::string moved[] = {
        swapped,
        packed.substr(32) + packed.substr(0, 32),  // blocks in another order
        packed.substr(0, 99),
        packed + '\0',
    };
    for (const std::string& other : moved) {
        EXPECT_NE(sealed(other).substr(other.size()), seal.substr(packed.size()));
    }
    EXPECT_THAT([&] { unsealed(seal.substr(1)); }, ThrowsMessage<Error>(HasSubstr("incompleti")));
}

struct Packed {
    std::string title;
    std::vector<std::string> lines;
    std::optional<std::vector<double>> values;
    std::optional<int> absent;
    int count = 0;

    auto fields() { return std::tie(title, lines, values, absent, count); }
};

TEST(Packer, CountsWhatItWouldPack) {
    Packed value{"titolo", {"", "riga"}, std::vector<double>{1, 2, 3}, std::nullopt, 7};
    Packer count(Packer::Mode::counting);
    count(value);
    Packer pack;
    pack(value);
    EXPECT_EQ(count.counted(), pack.take().size());
    EXPECT_TRUE(count.take().empty());
}

}  // namespace
}  // namespace tirn
