#pragma once

#include "shared/dialog/dialog.hpp"
#include "shared/manager/report_file.hpp"

namespace tirn::beam {

/// Pages the report of a beam until Esc, and leaves the text screen with its frame.
void view_beam_report(Dialog& dialog, const ReportFile& report);

/// The file as it is, and the page end.
void print_report_file(Dialog& dialog, const ReportFile& report);

}  // namespace tirn::beam
