#pragma once

#include <functional>
#include <string_view>

#include "shared/manager/manager_printer.hpp"
#include "shared/manager/view_options.hpp"

namespace tirn {

/// What the keys do in a view. Esc leaves it; ↑, ← and Page Up go back; any other key goes on.
struct BrowseKeys {
    std::string_view redraw = "FRLVUCT";  // option letters that keep the picture in view
    std::string_view print = "S";
    bool stays_after_print = true;
    bool home_and_end = true;  // go to the first and the last picture
};

/// Leads the user through a row of pictures, in the way that they have chosen.
class PictureBrowser {
public:
    PictureBrowser(Machine& machine, ManagerPrinter& printer)
        : machine_(machine), printer_(printer) {}

    ViewOptions options;
    ViewingMode viewing_mode = ViewingMode::keyboard;

    /// Shows pictures 1 to `count`, each drawn by `draw`. False when the user left with Esc.
    bool browse(int count, const std::function<void(int)>& draw, const BrowseKeys& keys = {});

    /// Leaves the picture in view, prints it and flips options as asked, and gives the key that
    /// ended the wait: a capital, or `key::down` where the viewing mode needs no key.
    Key end_viewed_picture(const BrowseKeys& keys = {});

private:
    Key read_browse_key(const BrowseKeys& keys);

    Machine& machine_;
    ManagerPrinter& printer_;
};

}  // namespace tirn
