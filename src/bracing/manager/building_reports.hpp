#pragma once

#include <optional>
#include <string>

#include "shared/dialog/dialog.hpp"
#include "shared/manager/manager_printer.hpp"
#include "shared/manager/report_file.hpp"

namespace tirn::bracing {

/// The seven reports of a building, with the menu that shows them and the series that prints them.
class BuildingReports {
public:
    static constexpr int kind_count = 7;

    BuildingReports(Dialog& dialog, ManagerPrinter& printer) : dialog_(dialog), printer_(printer) {}

    void scan(const std::string& building_name);
    bool empty() const;
    void show_menu();

private:
    int read_menu();
    void show_series_page();
    void print_series();

    Dialog& dialog_;
    ManagerPrinter& printer_;
    NumberedArray<std::optional<ReportFile>, kind_count> files_;  // those that have lines
    NumberedArray<bool, kind_count> in_series_;
};

}  // namespace tirn::bracing
