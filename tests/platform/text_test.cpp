/*
 * Checks the text helpers for plain ASCII, for the way to code page 437 and back, and for widths
 * counted in characters, not bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/text.hpp"

namespace tirn {
namespace {

TEST(Text, FindsACharacterOfMoreThanOneByteWhereverItStands) {
    // These lengths pass 8 and 16, so a check going by blocks is tried in its blocks and in the
    // rest.
    for (std::size_t size = 0; size <= 20; ++size) {
        const std::string plain(size, 'a');
        EXPECT_TRUE(is_ascii(plain)) << size;
        for (std::size_t place = 0; place < size; ++place) {
            std::string text = plain;
            text[place] = '\xE8';
            EXPECT_FALSE(is_ascii(text)) << "byte " << place << " of " << size;
        }
    }
}

TEST(Text, ReachesTheCodePageAtTheCodeOfItsCell) {
    constexpr int delete_code = 0x7F;  // shown as a house, which a text cannot hold
    for (int code = 1; code <= 0xFF; ++code) {
        if (code != delete_code) {
            const auto cell = static_cast<unsigned char>(code);
            EXPECT_EQ(to_cp437(cell_character(cell)), cell) << code;
        }
    }
    // Outside the code page a character becomes its nearest likeness, or a question mark.
    EXPECT_EQ(to_cp437(U'È'), 'E');
    EXPECT_EQ(to_cp437(U'’'), '\'');
    EXPECT_EQ(to_cp437(U'€'), '?');
    EXPECT_EQ(to_cp437(U'\U0010FFFF'), '?');
}

TEST(Text, IsCutAndPaddedByCharacters) {
    EXPECT_EQ(fitted("abc", 5), "abc  ");
    EXPECT_EQ(fitted("abcdef", 3), "abc");
    // Two characters, but four bytes.
    EXPECT_EQ(fitted("èσx", 2), "èσ");
    EXPECT_EQ(fitted("è", 3), "è  ");
    EXPECT_EQ(fitted("abc", 0), "");
    EXPECT_EQ(text_width("èσx"), 3);
}

}  // namespace
}  // namespace tirn
