#pragma once

#include <functional>

#include "shared/dialog/dialog.hpp"
#include "shared/manager/report_file.hpp"
#include "shared/picture/picture_records.hpp"
#include "shared/print/printing.hpp"

namespace tirn {

/// How a manager treats the printer; by default, as those of frames and buildings do.
struct PrinterRules {
    void (*activate)(Dialog&) = activate_printer;
    /// Whether, once activated, it prints pages and pictures that are routed elsewhere.
    bool overrides_routing = true;
};

/// The printer of a report manager. Whatever fails is explained to the user and tried again.
class ManagerPrinter {
public:
    explicit ManagerPrinter(Dialog& dialog, PrinterRules rules = {})
        : dialog_(dialog), rules_(rules) {}

    bool printer_active() const { return printer_active_; }
    void activate();
    /// A manager's first step: activates the printer if reports or pictures are routed to it.
    void activate_if_routed();
    /// Before the first item of a series.
    void activate_unless_active();

    /// Runs a series print, during which every picture shown is printed and needs no key.
    void run_series(const std::function<void()>& series);
    bool series_mode() const { return series_mode_; }

    /// Whether the report viewer may print the page in view.
    bool prints_pages() const;

    /// The wait box, the reference line, the file, the page end and the set-up sequence.
    void print_report(const ReportFile& report);
    /// Stored pictures print at the size of the paper that they were drawn for, which the view
    /// names before it draws each screen; nothing for a screen drawn afresh.
    void set_viewed_paper(std::optional<DrawnPaper> paper) { viewed_paper_ = paper; }
    /// Waits `printer_delay` seconds, then makes the hard copy if pictures may be printed.
    void print_viewed_picture();

private:
    bool overrides_routing() const { return printer_active_ && rules_.overrides_routing; }

    Dialog& dialog_;
    PrinterRules rules_;
    bool printer_active_ = false;
    bool series_mode_ = false;
    std::optional<DrawnPaper> viewed_paper_;
};

}  // namespace tirn
