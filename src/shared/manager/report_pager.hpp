#pragma once

#include <string>

#include "shared/dialog/dialog.hpp"
#include "shared/manager/report_file.hpp"
#include "shared/manager/report_page.hpp"

namespace tirn {

/// The optional keys that a viewer answers.
struct ViewerOffers {
    bool tall_form = false;
    bool page_print = false;
};

/// What tells one package's report viewer from the other's.
class ViewerStyle {
public:
    virtual ~ViewerStyle() = default;

    virtual WindowSize window_size(const ReportFile& report) const = 0;
    /// How far the page can move sideways; 0 for not at all.
    virtual int scroll_width(const ReportFile& report) const = 0;
    /// What a key stands for.
    virtual Key meaning_of(Key pressed) const { return pressed; }

    virtual void show_loading(Dialog& dialog, const ReportFile& report) const = 0;
    virtual bool colours_tall_heading() const = 0;
    /// The names of the keys and of the file, for the right end of row 2.
    virtual std::string hints(const ReportFile& report, ViewerOffers offers) const = 0;
    /// Where the page is, for the left end of that row.
    virtual std::string position(const ReportPage& page) const = 0;
    virtual std::string shown_line(const std::string& line) const { return line; }
    /// The help page's lines about moving, and its line about printing.
    virtual void print_moving_help(Dialog& dialog) const = 0;
    virtual std::string_view printing_help() const = 0;

    virtual Key print_key() const = 0;
    virtual Range printed_lines(const ReportPage& page) const = 0;
    virtual bool sets_printer_up_after_page() const = 0;
};

/// Pages a report until Esc, and leaves the text screen with its frame.
void page_report(Dialog& dialog, const ReportFile& report, const ViewerStyle& style,
                 bool page_print);

}  // namespace tirn
