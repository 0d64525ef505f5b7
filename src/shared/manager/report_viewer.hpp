#pragma once

#include "shared/dialog/dialog.hpp"
#include "shared/manager/manager_printer.hpp"
#include "shared/manager/report_file.hpp"

namespace tirn {

/// Pages a report of a frame or a building until Esc, and leaves the text screen with its frame.
void view_report(Dialog& dialog, const ManagerPrinter& printer, const ReportFile& report);

}  // namespace tirn
