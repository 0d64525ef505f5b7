/*
 * Assembles small stiffness matrices from springs and checks their profile storage, their Cholesky
 * factors and the search for an equation without stiffness. A held system must factorise and a
 * floating one must be refused; after a refusal the search must point into the part that floats.
 * Equations are numbered from 1.
 */
#include "shared/mechanics/skyline.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/error.hpp"

namespace tirn {
namespace {

// The coupling term is added once, for one triangle; the calls here give the lower node first.
void add_spring(SkylineMatrix& matrix, int first, int second, double stiffness) {
    matrix.add(first, first, stiffness);
    matrix.add(first, second, -stiffness);
    matrix.add(second, second, stiffness);
}

TEST(Skyline, SolvesARaggedProfileAndSkipsTermsThatStayZero) {
    // A height counts the rows from the first term of a column down to its diagonal. Column 5
    // reserves five, but the zero added at (1, 5) does not count, so its use starts at row 3 and
    // is 3.
    SkylineMatrix matrix(Numbered<int>{1, 2, 1, 4, 5, 3});
    add_spring(matrix, 1, 2, 3);
    add_spring(matrix, 1, 4, 5);
    add_spring(matrix, 3, 5, 7);
    add_spring(matrix, 4, 5, 2);
    add_spring(matrix, 4, 6, 11);
    matrix.add(3, 3, 1);
    matrix.add(1, 5, 0);
    EXPECT_EQ(matrix.used_heights(), (Numbered<int>{1, 2, 1, 4, 3, 3}));
    EXPECT_THROW(matrix.add(2, 3, 1), Error);

    // 1 on node 2 runs to the ground through the springs 3, 5, 2, 7 and 1; node 6 is carried along.
    const auto moved = CholeskyFactor::factorise(matrix).value().solve({0, 1, 0, 0, 0, 0});
    // Each spring adds force over stiffness on the way up from the ground: node 3 moves by 1, node
    // 5 by 1/7 more, node 4 by 1/2 more.
    const double at_4 = 1 + 1 / 7.0 + 1 / 2.0;
    const Numbered<double> expected{at_4 + 0.2, at_4 + 0.2 + 1 / 3.0, 1, at_4, 1 + 1 / 7.0, at_4};
    for (const int node : expected.numbers()) {
        EXPECT_NEAR(moved[node], expected[node], 1e-12) << node;
    }
}

TEST(Skyline, RefusesAFloatingChainWhereverItsStiffSpringLies) {
    for (const int stiff : Range{1, 4}) {
        // The square roots vary the rounding, so the pivot that ought to vanish may come out
        // slightly positive or negative; the refusal must not depend on which.
        for (const int variant : Range{1, 50}) {
            auto matrix = SkylineMatrix::banded(5, 2);
            for (const int spring : Range{1, 4}) {
                add_spring(matrix, spring, spring + 1,
                           std::sqrt(variant + spring) * (spring == stiff ? 1e8 : 1));
            }
            EXPECT_FALSE(CholeskyFactor::factorise(matrix)) << stiff << ' ' << variant;
            matrix.add(1, 1, 1);
            EXPECT_TRUE(CholeskyFactor::factorise(matrix)) << stiff << ' ' << variant;
        }
    }
}

TEST(Skyline, AnEquationThatNothingTouchesHasItsOwnZeroDiagonal) {
    // Column 2 stores no term at all, not even its diagonal, which must still count as zero.
    SkylineMatrix matrix(Numbered<int>{1, 0, 1});
    matrix.add(1, 1, 1);
    matrix.add(3, 3, 1);
    EXPECT_FALSE(matrix.has_positive_diagonal());
    EXPECT_FALSE(CholeskyFactor::factorise(matrix));
    EXPECT_EQ(CholeskyFactor::equation_without_stiffness(matrix), 2);
    EXPECT_TRUE(CholeskyFactor::factorise(SkylineMatrix::full(0)));
}

TEST(Skyline, NamesAnEquationOfThePartThatFloats) {
    // A chain 1-2-3 held at 1, and a chain 4-5-6 held by nothing, in either order of the two.
    for (const bool held_first : {true, false}) {
        for (const double stiff : {1.0, 1e8}) {
            SCOPED_TRACE(::testing::Message() << held_first << ' ' << stiff);
            const int held = held_first ? 1 : 4, floating = held_first ? 4 : 1;
            auto matrix = SkylineMatrix::banded(6, 2);
            add_spring(matrix, held, held + 1, 2);
            add_spring(matrix, held + 1, held + 2, 3);
            matrix.add(held, held, 5);
            add_spring(matrix, floating, floating + 1, stiff);
            add_spring(matrix, floating + 1, floating + 2, 1.5);
            ASSERT_FALSE(CholeskyFactor::factorise(matrix));
            const int equation = CholeskyFactor::equation_without_stiffness(matrix);
            // The three floating nodes move together, so any of their equations is a right answer.
            EXPECT_TRUE(Range(floating, floating + 2).contains(equation)) << equation;
        }
    }
}

}  // namespace
}  // namespace tirn
