/*
 * Reads and writes a package's configuration. Settings, revision text and printer codes come from
 * three files that share the package's base name; saving writes the settings file alone. Reading
 * and writing agree by position, so both must take the same items in the same order, and both use
 * `columns_of` for the rows of the video table. The active graphics mode is a number in memory,
 * but in the file it is a minus sign on that row's screen mode.
 */
#include "shared/chain/configuration_file.hpp"

#include <array>
#include <cstdlib>
#include <span>

#include "platform/screen/screen.hpp"
#include "platform/text.hpp"
#include "shared/text/records.hpp"

namespace tirn {
namespace {

constexpr Range any_value{-32768, 32767};
constexpr Range positive{1, 32767};
constexpr Range colours{0, 15};
constexpr Range table_rows{1, 6};
constexpr Range table_columns{8, 10};  // fewer would lack the calibration

/// A column of the video table: where its value is kept, and what it may be.
struct Column {
    // A reference, so that reading a column fills the row itself; the row must outlive its
    // `Column` entries.
    int& value;
    Range valid;
};
using Columns = std::array<Column, table_columns.last>;

// The order here is the column order of the file, for reading and writing alike; moving an entry
// changes the format.
Columns columns_of(TextScreenRow& row) {
    return {{{row.screen_mode, any_value},
             {row.text_rows, any_value},
             {row.text_columns, any_value},
             {row.dialog.text, colours},
             {row.dialog.back, colours},
             {row.heading.text, colours},
             {row.heading.back, colours},
             {row.drawing_colour_a, colours},
             {row.drawing_colour_b, colours},
             {row.spare, any_value}}};
}

Columns columns_of(GraphicsRow& row) {
    // Negative numbers are let in because the sign marks the active row: -9 and 9 name the same
    // mode.
    return {{{row.screen_mode, {-13, 13}},
             {row.text_rows, {1, 60}},
             {row.text_columns, {1, Screen::columns}},
             {row.aspect_nominal, positive},
             {row.pixels_x, positive},
             {row.pixels_y, positive},
             {row.print_width_mm, positive},
             {row.aspect_calibrated, positive},
             {row.label_row_offset, any_value},
             {row.spare, any_value}}};
}

template <class Row>
Row read_row(RecordReader& reader, int count) {
    Row row;
    const auto columns = columns_of(row);
    // A narrower table fills only the first `count` fields: with 8 columns, the label offset and
    // the spare of a graphics row keep their default 0.
    for (const auto& [value, valid] : std::span(columns).first(count)) {
        value = reader.integer(valid);
        reader.end_record();
    }
    return row;
}

template <class Row>
void write_row(RecordWriter& writer, Row row, int count) {
    const auto columns = columns_of(row);
    for (const auto& column : std::span(columns).first(count)) {
        writer.record(column.value);
    }
}

VideoTable read_video_table(RecordReader& reader) {
    VideoTable table;
    const int rows = reader.integer(table_rows);
    if (rows == 1) {
        // Every program of the suite draws, even the report managers.
        reader.reject("tabella video senza schermi grafici : R deve valere almeno 2");
    }
    table.columns = reader.integer(table_columns);
    reader.end_record();

    table.text = read_row<TextScreenRow>(reader, table.columns);
    table.active = 0;
    while (table.modes.size() < rows - 1) {
        auto mode = read_row<GraphicsRow>(reader, table.columns);
        const bool marked = mode.screen_mode < 0;
        mode.screen_mode = std::abs(mode.screen_mode);
        const int number = table.modes.push_back(mode);
        // The first marked row wins, and with none marked the last row is taken. Of two modes, 9
        // and -12 make number 2 active, -9 and 12 make number 1, and 9 and 12 make number 2.
        if (table.active == 0 && (marked || number == rows - 1)) {
            table.active = number;
        }
    }
    return table;
}

// The report folder is an item of the frames file only, so the wrong package would put the items
// after it out of step.
void read_settings(RecordReader reader, Package package, Configuration& configuration) {
    configuration.program_folder = reader.text();
    configuration.data_folder = reader.text();
    configuration.temp_folder = reader.text();
    if (package == Package::frames) {
        configuration.report_folder = reader.text();
    }
    reader.end_record();

    configuration.spare_real = reader.real();
    configuration.printer_delay = reader.integer({0, 100});
    configuration.pause_seconds = reader.integer({0, 100});
    configuration.graphics_routing = static_cast<GraphicsRouting>(reader.integer({1, 3}));
    configuration.print_routing = static_cast<PrintRouting>(reader.integer({1, 2}));
    configuration.video_table = read_video_table(reader);
    reader.end_file();
}

void read_printer_codes(RecordReader reader, Configuration& configuration) {
    for (auto& code : configuration.printer_codes) {
        // Each string is stored as its length and then that many byte values; length 0 gives an
        // empty string.
        std::string bytes(static_cast<std::size_t>(reader.integer({0, 255})), '\0');
        for (char& byte : bytes) {
            byte = static_cast<char>(reader.integer({0, 255}));
        }
        // Kept as UTF-8 like other texts: byte 128 becomes "Ç", and turns back into 128 when
        // converted to code page 437.
        code = from_cp437(bytes);
    }
    configuration.printer_device = reader.text();
    reader.end_file();
}

std::string file_name(Package package, std::string_view extension) {
    return (package == Package::frames ? "TIRN." : "VEXARI.") + std::string(extension);
}

}  // namespace

std::string configuration_file_name(Package package) {
    return file_name(package, "SIS");
}

Configuration read_configuration(const Files& files, Package package) {
    Configuration configuration;
    read_settings({files, configuration_file_name(package), Layout::line_by_line}, package,
                  configuration);
    configuration.revision_text = RecordReader(files, file_name(package, "REV")).text();
    read_printer_codes({files, file_name(package, "COD")}, configuration);
    return configuration;
}

void write_configuration(const Files& files, Package package, const Configuration& configuration) {
    RecordWriter writer;
    writer.item(configuration.program_folder);
    writer.item(configuration.data_folder);
    writer.item(configuration.temp_folder);
    if (package == Package::frames) {
        writer.item(configuration.report_folder);
    }
    writer.end_record();

    const VideoTable& table = configuration.video_table;
    // The row count includes the text row, as `read_video_table` expects.
    writer.record(configuration.spare_real, configuration.printer_delay,
                  configuration.pause_seconds, configuration.graphics_routing,
                  configuration.print_routing, table.modes.size() + 1, table.columns);
    write_row(writer, table.text, table.columns);
    for (const int number : table.modes.numbers()) {
        // A copy takes the sign, so the table in memory keeps its plain number.
        GraphicsRow mode = table.modes[number];
        mode.screen_mode *= number == table.active ? -1 : 1;
        write_row(writer, mode, table.columns);
    }
    files.write(configuration_file_name(package), writer.bytes());
}

void append_backslash(Configuration& configuration) {
    // Empty folders are skipped, as a lone backslash would name the root; a second call adds
    // nothing.
    for (std::string* folder : {&configuration.program_folder, &configuration.data_folder,
                                &configuration.temp_folder, &configuration.report_folder}) {
        if (!folder->empty() && !folder->ends_with('\\')) {
            *folder += '\\';
        }
    }
}

}  // namespace tirn
