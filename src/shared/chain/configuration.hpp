#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/screen/canvas.hpp"
#include "shared/numbered.hpp"

namespace tirn {

enum class GraphicsRouting { printer = 1, files = 2, screen_only = 3 };
enum class PrintRouting { printer = 1, files = 2 };

/// The control strings of the printer, by their place in the printer code file.
enum class PrinterCode {
    page_end = 1,
    reset = 2,
    line_spacing = 3,
    before_hard_copy = 4,
    pitch = 5,
    condensed_on = 7,
    condensed_off = 8,
    character_set = 10,
    emphasis_on = 11,
    emphasis_off = 12,
};

/// The colours of a text.
struct ColourPair {
    Colour text = 7;
    Colour back = 0;

    friend bool operator==(ColourPair, ColourPair) = default;
};

/// Row 1 of the video table.
struct TextScreenRow {
    int screen_mode = 0;
    int text_rows = 25;
    int text_columns = 80;
    ColourPair dialog;
    ColourPair heading;
    Colour drawing_colour_a = 0;  // lines
    Colour drawing_colour_b = 0;  // texts
    int spare = 0;
};

/// A later row of the video table: one graphics mode.
struct GraphicsRow {
    int screen_mode = 0;  // without the sign that marks the active row in the file
    int text_rows = 0;
    int text_columns = 0;
    int aspect_nominal = 0;  // x/y proportion of the screen, times 1000
    int pixels_x = 0;
    int pixels_y = 0;
    int print_width_mm = 0;
    int aspect_calibrated = 0;  // x/y proportion of a hard copy, times 1000
    int label_row_offset = 0;   // hundredths of a text row
    int spare = 0;
};

struct VideoTable {
    TextScreenRow text;
    Numbered<GraphicsRow> modes;  // mode k stands in row k + 1
    int active = 1;               // number in `modes`; 0 when there is none
    int columns = 10;             // as many as the file holds

    auto fields() { return std::tie(text, modes, active, columns); }
};

/// An active mode that the screen cannot show, and the one that stands in for it.
struct ModeReplacement {
    int named;
    int shown;
};

/// Makes the active mode one that the screen shows: the one whose pixels come nearest, in its own
/// row of the table, or else in the active row, which takes its number and pixels. Gives what it
/// replaced.
std::optional<ModeReplacement> make_active_mode_drawable(VideoTable& table);

/// The working configuration of a package. Folders end with a backslash once the launcher has
/// handed over, so that a file's path is the folder followed by its name.
struct Configuration {
    std::string program_folder;
    std::string data_folder;
    std::string temp_folder;
    std::string report_folder;  // the beam package has none
    double spare_real = 0;
    int printer_delay = 1;  // s that a finished picture stays on the screen
    int pause_seconds = 1;  // s that a warning does
    GraphicsRouting graphics_routing = GraphicsRouting::files;
    PrintRouting print_routing = PrintRouting::files;
    VideoTable video_table;
    NumberedArray<std::string, 12> printer_codes;
    std::string printer_device;
    std::string revision_text;

    /// The active graphics mode. With a table that has none, throws `illegal_call`.
    const GraphicsRow& graphics() const;
    int graphics_row() const { return video_table.active + 1; }
    double graphics_scale() const { return graphics().aspect_calibrated / 1000.0; }

    /// A control string, ready to be printed like any text.
    const std::string& printer_code(PrinterCode code) const {
        return printer_codes[static_cast<int>(code)];
    }

    bool prints_reports() const { return print_routing == PrintRouting::printer; }
    bool prints_pictures() const { return graphics_routing == GraphicsRouting::printer; }
    bool records_pictures() const { return graphics_routing == GraphicsRouting::files; }
    bool uses_printer() const { return prints_reports() || prints_pictures(); }

    auto fields() {
        return std::tie(program_folder, data_folder, temp_folder, report_folder, spare_real,
                        printer_delay, pause_seconds, graphics_routing, print_routing, video_table,
                        printer_codes, printer_device, revision_text);
    }
};

}  // namespace tirn
