/*
 * Picks the purely numeric rows out of a printed report, in the order of its lines.
 */
#include "support/report_tables.hpp"

#include <iterator>
#include <sstream>

namespace tirn::testing {

std::vector<Row> table_rows(const std::string& report, std::size_t count,
                            const std::string& label) {
    std::vector<Row> rows;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (const auto start = line.find(label); start != std::string::npos) {
            std::istringstream items(line.substr(start + label.size()));
            const Row row{std::istream_iterator<double>(items), {}};
            // Reading stops at an item that is no number, short of the end: for a count of 2, "1
            // 2" is kept and "1 2 kg" is not.
            if (items.eof() && row.size() == count) {
                rows.push_back(row);
            }
        }
    }
    return rows;
}

}  // namespace tirn::testing
