#pragma once

#include <string>
#include <string_view>

#include "platform/screen/screen.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/manager/view_options.hpp"
#include "shared/picture/drawing.hpp"

namespace tirn::bracing {

/// The two colours of a building's pictures.
struct SheetColours {
    Colour notes;  // texts, axes and symbols
    Colour structure;
};

/// Items 8 and 9 of TIRN.COL.
SheetColours read_sheet_colours(const Files& files, const Configuration& folders);

/// The graphics screen for one picture of a building, clear and in the colour of the notes. A text
/// rubs out what lies under it, so a picture starts with its texts.
class Sheet {
public:
    Sheet(Screen& screen, const CommonState& state, SheetColours colours, ViewOptions options,
          std::string building_file);

    const ViewOptions& options() const { return options_; }
    Screen& screen() const { return screen_; }
    Canvas& canvas() const { return screen_.canvas(); }
    double scale() const { return state_.graphics_scale(); }
    int last_row() const { return screen_.rows(); }

    void use_notes_colour() const { screen_.set_colour(colours_.notes); }
    void use_structure_colour() const { screen_.set_colour(colours_.structure); }

    /// The text cell for a label at a point of the window.
    TextCell label_cell(Point point) const;
    /// Whether no line crosses `width` cells, and no text is in or next to them.
    bool has_room(TextCell first, int width) const;
    /// A label that would pass the right edge is moved back, so that it is read whole.
    void label(TextCell cell, std::string_view text) const;
    void label(Point point, std::string_view text) const { label(label_cell(point), text); }

    // Each of these heeds its option.

    void title(TextCell cell, std::string_view text) const;
    /// `words` and the file's name in brackets, at the right of a row.
    void file_label(int row, std::string_view words, std::string_view name) const;
    void building_label(int row) const { file_label(row, "File:", building_file_); }

private:
    Screen& screen_;
    const CommonState& state_;
    SheetColours colours_;
    ViewOptions options_;
    std::string building_file_;
};

}  // namespace tirn::bracing
