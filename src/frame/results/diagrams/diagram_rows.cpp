/*
 * Chooses the combination rows that get a picture, by comparing the overturning moments that the
 * floor forces give once their base conditions are combined. Rows count from 1, and row 1 is in
 * every choice.
 */
#include "frame/results/diagrams/diagram_rows.hpp"

#include <cmath>
#include <numeric>

#include "frame/run/forces/combination_rows.hpp"

namespace tirn {
namespace {

/// Of the floor forces of each horizontal base condition, about y = 0 [kgm].
Numbered<double> overturning_moments(const Frame& frame) {
    Numbered<double> moments(frame.load_condition_count);
    for (const Floor& floor : frame.floors) {
        if (floor.is_connected()) {
            for (const int condition : Range{permanent_condition + 1, frame.load_condition_count}) {
                moments[condition] += floor.force[condition] * frame.nodes[floor.master_node].y;
            }
        }
    }
    return moments;
}

}  // namespace

std::vector<int> rows_to_draw(const Frame& frame, bool all_rows) {
    if (frame.load_condition_count == 1 || frame.floors.empty()) {
        return {1};
    }
    if (all_rows) {
        std::vector<int> rows(combination_row_count(frame.load_condition_count));
        std::iota(rows.begin(), rows.end(), 1);
        return rows;
    }
    const Numbered<double> moments = combine_base_conditions(overturning_moments(frame));
    // Only the first row of each pair is compared, by size without sign. Sizes of 50 in row 2, 50
    // in row 4 and 60 in row 6 give {1, 6, 7}.
    int pair = moments.has(4) ? 4 : 2;  // rows 4 and 5 win a tie
    for (const int rival : {6, 2}) {
        if (moments.has(rival) && std::abs(moments[rival]) > std::abs(moments[pair])) {
            pair = rival;
        }
    }
    return {1, pair, pair + 1};
}

}  // namespace tirn
