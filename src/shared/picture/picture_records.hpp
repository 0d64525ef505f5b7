#pragma once

#include <span>
#include <vector>

#include "shared/chain/configuration.hpp"
#include "shared/picture/point_code.hpp"
#include "shared/text/records.hpp"

// The records that all picture and scheme files have in common.

namespace tirn {

/// The graphics mode in which a picture was drawn, and to whose pixels its codes refer.
struct RecordedScreen {
    int screen_mode = 0;
    int text_rows = 0;
    int text_columns = 80;

    static RecordedScreen of(const GraphicsRow& mode) {
        return {mode.screen_mode, mode.text_rows, mode.text_columns};
    }

    friend bool operator==(RecordedScreen, RecordedScreen) = default;
};

/// One record of mode, text rows and text columns. The reader refuses a mode that does not exist.
void write_recorded_screen(RecordWriter& file, RecordedScreen screen);
RecordedScreen read_recorded_screen(RecordReader& file);
/// The mode alone.
int read_screen_mode(RecordReader& file);

/// The count of the codes that follow.
int read_code_count(RecordReader& file);

/// The count, then a code to a line. The reader refuses a colour part outside `colours`.
void write_point_list(RecordWriter& file, std::span<const PenStep> steps);
std::vector<PenStep> read_point_list(RecordReader& file, Range colours);

}  // namespace tirn
