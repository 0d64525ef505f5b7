#pragma once

#include "shared/numbered.hpp"

// The fixed rule by which the base load conditions C1 (permanent) to C4 are combined into the rows
// that are reported, designed and drawn.

namespace tirn {

constexpr int combination_row_count(int condition_count) {
    return 2 * condition_count - 1;
}

/// The rows of any quantity that can be added and subtracted, from its one to four base values.
template <class Value>
Numbered<Value> combine_base_conditions(const Numbered<Value>& base) {
    Numbered<Value> rows;
    rows.reserve(combination_row_count(base.size()));
    rows.push_back(base[1]);
    const auto alternate = [&](const Value& action) {
        rows.push_back(base[1] + action);
        rows.push_back(base[1] - action);
    };
    if (base.size() >= 2) {
        alternate(base[2]);
    }
    if (base.size() == 3) {
        alternate(base[3]);
    }
    if (base.size() == 4) {  // C4 is the torque that goes with C3
        alternate(base[3] + base[4]);
        alternate(base[3] - base[4]);
    }
    return rows;
}

}  // namespace tirn
