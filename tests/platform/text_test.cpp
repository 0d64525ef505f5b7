#include <gtest/gtest.h>

#include <string>

#include "platform/text.hpp"

namespace tirn {
namespace {

TEST(Text, FindsACharacterOfMoreThanOneByteWhereverItStands) {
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

TEST(Text, IsCutAndPaddedByCharacters) {
    EXPECT_EQ(fitted("abc", 5), "abc  ");
    EXPECT_EQ(fitted("abcdef", 3), "abc");
    EXPECT_EQ(fitted("èσx", 2), "èσ");
    EXPECT_EQ(fitted("è", 3), "è  ");
    EXPECT_EQ(fitted("abc", 0), "");
    EXPECT_EQ(text_width("èσx"), 3);
}

}  // namespace
}  // namespace tirn
