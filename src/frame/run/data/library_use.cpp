/*
 * Marks the library numbers that members and panels refer to, then reads the marks back in rising
 * order, so that a number shared by many elements comes out once. Both public functions are this
 * one scan with another range and other fields.
 */
#include "frame/run/data/library_use.hpp"

namespace tirn {
namespace {

std::vector<int> numbers_in_use(const Frame& frame, Range valid, int Member::*of_member,
                                int Panel::*of_panel) {
    Numbered<bool> used(valid.last);
    const auto mark = [&](int number) {
        // A number outside the range has no place in `used`, so it is left out without a message.
        if (valid.contains(number)) {
            used[number] = true;
        }
    };
    for (const Member& member : frame.members) {
        mark(member.*of_member);
    }
    for (const Panel& panel : frame.panels) {
        mark(panel.*of_panel);
    }

    std::vector<int> numbers;
    for (const int number : valid) {
        if (used[number]) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

}  // namespace

std::vector<int> profiles_in_use(const Frame& frame) {
    return numbers_in_use(frame, profile_numbers, &Member::profile, &Panel::profile);
}

std::vector<int> materials_in_use(const Frame& frame) {
    return numbers_in_use(frame, material_numbers, &Member::material, &Panel::material);
}

}  // namespace tirn
