/*
 * Formats job numbers and job names into fixed columns.
 */
#include "shared/chain/chain_state.hpp"

#include "platform/text.hpp"

namespace tirn {

std::string numbered_name(std::string_view prefix, int job) {
    const auto digits = std::to_string(job);
    return std::string(prefix) + repeated("0", 4 - text_width(digits)) + digits;
}

void CommonState::name_job_in_heading() {
    constexpr int column = 66;
    // Padding to a full row blanks the rest of a longer earlier name; `overwrite` cuts the
    // surplus.
    overwrite(heading_line2, column, fitted("File : " + job_name, Screen::columns));
}

}  // namespace tirn
