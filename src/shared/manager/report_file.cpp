/*
 * Measures a report in one pass over its lines, keeping only their count, the greatest width and
 * whether a completion stamp opens one of them.
 */
#include "shared/manager/report_file.hpp"

#include <algorithm>

#include "platform/text.hpp"
#include "shared/print/completion_stamp.hpp"

namespace tirn {

std::optional<ReportFile> scan_report(const Files& files, std::string folder, std::string name) {
    ReportFile report{std::move(folder), std::move(name)};
    // An Error in mid-file drops the partial counts as well.
    return if_readable([&] {
        files.for_each_line(report.path(), [&](std::string_view line) {
            ++report.line_count;
            report.longest_line = std::max(report.longest_line, text_width(line));
            report.stamped = report.stamped || line.starts_with(completion_stamp_opening);
            return true;
        });
        return report;
    });
}

}  // namespace tirn
