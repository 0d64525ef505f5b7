/*
 * Checks the packing of several whole or decimal fields into one number by giving known values and
 * the exact codes they must turn into, then unpacking them again. Restraint codes are read digit
 * by digit instead.
 */
#include "frame/model/files/packed_codes.hpp"

#include <gtest/gtest.h>

#include "frame/model/node.hpp"
#include "platform/error.hpp"

namespace tirn {
namespace {

TEST(PackedCodes, WholeFieldsHaveTheirPlacesAndComeBack) {
    EXPECT_EQ(pack_node_code({-12, 400, 3}), -12'400'003);
    EXPECT_EQ(unpack_node_code(-12'400'003), (NodeCode{-12, 400, 3}));
    EXPECT_EQ(pack_member_code({1, 2, 450, 16, 5}), 1'002'450'165);
    EXPECT_EQ(unpack_member_code(150'149'450'165), (MemberCode{150, 149, 450, 16, 5}));
    EXPECT_EQ(pack_panel_code({150, 2, 30, 4}), 150'002'030'004);
    EXPECT_EQ(unpack_panel_code(150'002'030'004), (PanelCorners{150, 2, 30, 4}));
    EXPECT_EQ(pack_section_code({50, 80, 20, 30}), 5'008'020'030);
    EXPECT_EQ(unpack_section_code(999'999'999'999), (SectionShape{9999, 999, 99, 999}));
}

// The pair is worth 1000 times its first value plus a thousandth of its second, and the sign of
// the second goes on the whole number: 5.25 and -3 give -5250.003.
TEST(PackedCodes, APairTruncatesItsFirstValueAndRoundsItsSecond) {
    EXPECT_EQ(pack_pair_code({5.25, 3}), 5250.003);
    EXPECT_EQ(pack_pair_code({5.25, -3}), -5250.003);
    EXPECT_EQ(unpack_pair_code(pack_pair_code({0.0015, 0.0015})), (PairCode{0.001, 0.002}));
    EXPECT_EQ(unpack_pair_code(pack_pair_code({0, -0.25})), (PairCode{0, -0.25}));
}

TEST(PackedCodes, APairKeepsEveryValueOfThreeDecimals) {
    for (int thousandths = 0; thousandths < 1'000'000; thousandths += thousandths < 9999 ? 1 : 33) {
        const PairCode pair{thousandths / 1000.0, -thousandths / 1000.0};
        ASSERT_EQ(unpack_pair_code(pack_pair_code(pair)), pair) << thousandths;
    }
}

TEST(PackedCodes, AFieldNeverSpillsIntoItsNeighbour) {
    EXPECT_THROW(pack_node_code({1, 1000, 1}), Error);
    // 999.9996 rounds to 1000.000, which would carry into the first value.
    EXPECT_THROW(pack_pair_code({1, 999.9996}), Error);
    EXPECT_TRUE(fits_pair_code(-999.999));
}

TEST(RestraintCode, ReadsItsThreeDecimals) {
    // The decimals stand for x, y and rotation in that order, and the minus sign gives
    // lacks_rotation.
    const RestraintCode pin{-1.110};
    EXPECT_TRUE(pin.fixes_x() && pin.fixes_y() && !pin.fixes_rotation() && pin.lacks_rotation());
    const RestraintCode slider{1.001};
    EXPECT_TRUE(!slider.fixes_x() && !slider.fixes_y() && slider.fixes_rotation());
    EXPECT_EQ(RestraintCode{1.02}.y_digit(), 2);
}

}  // namespace
}  // namespace tirn
