#pragma once

#include <cmath>
#include <limits>
#include <optional>

// The roots of a function of one variable, for the sections and the members that have no closed
// form: secant steps from a first guess, and halving between two places where a condition differs.

namespace tirn {

/// How secant steps go and when they stop. Each search states its own, in the units of its
/// variable and of its function.
struct SecantSteps {
    double width = 0;        // of each secant, ahead of the point in hand
    double small_value = 0;  // a value of the function no greater than this is taken as nought
    double small_step = 0;   // a step no greater than this has settled
    int max_steps = 0;       // after which the steps are given up
};

/// A root of `f` by secant steps from `x`: x - f(x) width / (f(x + width) - f(x)), until the value
/// or the step is small. The steps may leave any range of interest; nothing when they do not settle
/// within `max_steps`, or cease to be finite.
template <class Function>
std::optional<double> secant_root(const Function& f, double x, const SecantSteps& steps) {
    for (int step = 0; step < steps.max_steps && std::isfinite(x); ++step) {
        const double value = f(x);
        if (std::abs(value) <= steps.small_value) {
            return x;
        }
        const double change = value * steps.width / (f(x + steps.width) - value);
        x -= change;
        if (std::abs(change) <= steps.small_step) {
            return x;
        }
    }
    return std::nullopt;
}

/// Two places as near as doubles go, at the first of which a condition holds and at the second of
/// which it does not.
struct Change {
    double holds = 0;
    double fails = 0;
};

/// `change` halved, always keeping a place where `holds` is true and one where it is false, until
/// its middle is one of its ends. The condition must hold at `change.holds` and fail at
/// `change.fails`, which may lie on either side.
template <class Condition>
Change halve_to_change(const Condition& holds, Change change) {
    // Enough halvings to go from the widest interval of doubles to neighbouring ones.
    constexpr int max_halvings = std::numeric_limits<double>::max_exponent -
                                 std::numeric_limits<double>::min_exponent +
                                 std::numeric_limits<double>::digits;
    for (int halving = 0; halving < max_halvings; ++halving) {
        const double middle = (change.holds + change.fails) / 2;
        if (middle == change.holds || middle == change.fails) {
            break;
        }
        (holds(middle) ? change.holds : change.fails) = middle;
    }
    return change;
}

}  // namespace tirn
