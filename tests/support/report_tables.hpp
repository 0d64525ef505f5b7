#pragma once

#include <string>
#include <vector>

namespace tirn::testing {

using Row = std::vector<double>;

/// The lines of a report that hold `count` numbers and nothing else, after the first `label` in
/// them (all of the line for an empty label); lines without it are passed over.
std::vector<Row> table_rows(const std::string& report, std::size_t count,
                            const std::string& label = "");

}  // namespace tirn::testing
