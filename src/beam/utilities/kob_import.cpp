/*
 * Turns the option list of a KOB file into one flag per option. A list with count 3 followed by 2,
 * 5 and 9 sets flags 2, 5 and 9; a 0 among the numbers is ignored.
 */
#include "beam/utilities/kob_import.hpp"

namespace tirn::beam {

std::optional<BeamOptions> options_from_kob_list(const BeamOptions& kob_options) {
    const auto& list = kob_options.items;
    const int count = list[1];
    if (!Range{0, list.size() - 1}.contains(count)) {
        return std::nullopt;
    }
    BeamOptions options;
    for (const int place : Range{2, count + 1}) {
        const int option = list[place];
        if (options.items.has(option)) {
            options.items[option] = 1;  // which never chooses the standard set
        } else if (option != 0) {
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace tirn::beam
