#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/printer/bitmap.hpp"
#include "shared/chain/configuration.hpp"
#include "shared/picture/point_code.hpp"
#include "shared/text/records.hpp"

// The records that all picture and scheme files have in common.

namespace tirn {

/// The paper that a picture was drawn for: the printed width and the calibrated proportion of its
/// mode at the time. The scales in its caption hold on a hard copy of this size.
struct DrawnPaper {
    int print_width_mm = 0;
    int aspect_calibrated = 0;  // x/y proportion of a hard copy, times 1000

    static DrawnPaper of(const GraphicsRow& mode) {
        return {mode.print_width_mm, mode.aspect_calibrated};
    }
    PaperSize size() const;

    friend bool operator==(DrawnPaper, DrawnPaper) = default;
};

/// The graphics mode in which a picture was drawn, and to whose pixels its codes refer.
struct RecordedScreen {
    int screen_mode = 0;
    int text_rows = 0;
    int text_columns = 80;
    /// Nothing for a scheme, and for a picture stored before pictures kept it.
    std::optional<DrawnPaper> paper;

    static RecordedScreen of(const GraphicsRow& mode) {
        return {mode.screen_mode, mode.text_rows, mode.text_columns, DrawnPaper::of(mode)};
    }

    friend bool operator==(RecordedScreen, RecordedScreen) = default;
};

/// One record of mode, text rows and text columns. The reader refuses a mode that does not exist.
void write_recorded_screen(RecordWriter& file, RecordedScreen screen);
RecordedScreen read_recorded_screen(RecordReader& file);
/// The mode alone.
int read_screen_mode(RecordReader& file);

/// The last record of a picture file: its paper, when it has one. A file stored before pictures
/// kept their paper ends before it, and gives nothing.
void write_drawn_paper(RecordWriter& file, std::optional<DrawnPaper> paper);
std::optional<DrawnPaper> read_drawn_paper(RecordReader& file);

/// The count of the codes that follow.
int read_code_count(RecordReader& file);

/// The count, then a code to a line: whole records, to stand between those of `RecordWriter`s. The
/// reader refuses a colour part outside `colours`.
std::string point_list_records(std::span<const PenStep> steps);
std::vector<PenStep> read_point_list(RecordReader& file, Range colours);

}  // namespace tirn
