#include "shared/mechanics/roots.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

namespace tirn {
namespace {

constexpr SecantSteps fine_steps{
    .width = 0.001, .small_value = 1e-12, .small_step = 1e-14, .max_steps = 100};

TEST(SecantRoot, SettlesOnTheRootNearestItsStart) {
    // (x - 1) (x - 2) (x - 5): the steps from 1.8 and from 4.2 go to their neighbouring roots.
    const auto cubic = [](double x) { return (x - 1) * (x - 2) * (x - 5); };
    EXPECT_NEAR(secant_root(cubic, 1.8, fine_steps).value(), 2, 1e-12);
    EXPECT_NEAR(secant_root(cubic, 4.2, fine_steps).value(), 5, 1e-12);
    // A start on the root needs no step.
    EXPECT_EQ(secant_root(cubic, 1.0, fine_steps), 1.0);
}

TEST(SecantRoot, StopsOnWhicheverTestIsMetFirst) {
    const auto line = [](double x) { return 3 * (x - 0.25); };
    // A loose value test stops at the start, a loose step test after one exact step.
    EXPECT_EQ(secant_root(line, 0.3, {0.001, 0.2, 0, 10}), 0.3);
    EXPECT_NEAR(secant_root(line, 0.3, {0.001, 0, 1, 10}).value(), 0.25, 1e-12);
}

TEST(SecantRoot, GivesNothingWhereTheStepsNeverSettle) {
    // Without a root the steps wander for ever; a flat function sends them to infinity.
    EXPECT_FALSE(secant_root([](double x) { return x * x + 1; }, 0.5, fine_steps));
    EXPECT_FALSE(secant_root([](double) { return 1.0; }, 0.5, fine_steps));
    // At a triple root each step takes a third of the way: they settle, but not in three.
    const auto cube = [](double x) { return x * x * x; };
    EXPECT_FALSE(secant_root(cube, 1, {1e-6, 1e-12, 1e-14, 3}));
    EXPECT_NEAR(secant_root(cube, 1, {1e-6, 1e-12, 1e-14, 100}).value(), 0, 1e-4);
}

TEST(HalveToChange, EndsOnNeighbouringDoublesAroundTheChangeOnEitherSide) {
    const auto positive = [](double x) { return std::sin(x) > 0; };
    const auto not_positive = [](double x) { return !(std::sin(x) > 0); };
    for (const auto& [holds, start] :
         {std::pair{+positive, Change{3, 3.5}}, std::pair{+not_positive, Change{3.5, 3}}}) {
        const Change change = halve_to_change(holds, start);
        EXPECT_TRUE(holds(change.holds));
        EXPECT_FALSE(holds(change.fails));
        EXPECT_EQ(std::nextafter(change.holds, change.fails), change.fails);
        EXPECT_NEAR(change.holds, std::numbers::pi, 1e-15);
    }
}

TEST(HalveToChange, KeepsTheEndsOfAnEmptyOrUndefinedInterval) {
    const auto holds = [](double x) { return x < 1; };
    const Change same = halve_to_change(holds, {2, 2});
    EXPECT_EQ(same.holds, 2);
    EXPECT_EQ(same.fails, 2);
    // An end that is not a number makes every middle one: the halving still comes to an end.
    const Change undefined = halve_to_change(holds, {0, std::nan("")});
    EXPECT_EQ(undefined.holds, 0);
    EXPECT_TRUE(std::isnan(undefined.fails));
}

}  // namespace
}  // namespace tirn
