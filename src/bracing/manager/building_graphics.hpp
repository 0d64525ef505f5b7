#pragma once

#include <string>

#include "bracing/manager/stored_drawings.hpp"
#include "shared/manager/picture_browser.hpp"

namespace tirn::bracing {

/// The drawings of a building, with the menu that shows them and the series that prints them. The
/// user's options stay from one building to the next.
class BuildingGraphics {
public:
    BuildingGraphics(Dialog& dialog, ManagerPrinter& printer, SheetColours colours)
        : dialog_(dialog),
          printer_(printer),
          browser_(dialog.machine(), printer),
          colours_(colours) {}

    void scan(const std::string& building_name);
    bool empty() const { return drawings_.empty(); }
    void show_menu();

private:
    /// Numbered as on the series page.
    enum View { frame_schemes = 1, floor_plans, axonometric_views, mass_section };
    using ViewSet = NumberedArray<bool, mass_section>;

    bool is_available(int view) const;
    int read_menu();
    void edit_options();
    void show_series_page(const ViewSet& in_series);
    void print_series();

    Sheet new_sheet() const;
    void show(int view);
    void show_frame_schemes(const DrawingData& data);
    void show_floor_plans(const DrawingData& data);
    void show_axonometric_views(const DrawingData& data);
    void show_mass_section(const MassSection& section);

    Dialog& dialog_;
    ManagerPrinter& printer_;
    PictureBrowser browser_;
    SheetColours colours_;
    StoredDrawings drawings_;
};

}  // namespace tirn::bracing
