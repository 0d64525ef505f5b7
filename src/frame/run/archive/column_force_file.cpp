/*
 * Turns the column forces of a frame into a file of records and back. The first record gives the
 * direction, the load condition count and the numbers of columns and segments; the columns come
 * next, then the segments, each with a label and section code and one record for each load
 * condition. The reader takes the columns first because a segment is checked against them. The
 * writer checks nothing, so its two lists must agree.
 */
#include "frame/run/archive/column_force_file.hpp"

#include <algorithm>
#include <cmath>

#include "frame/model/files/packed_codes.hpp"
#include "frame/model/frame.hpp"
#include "shared/text/records.hpp"

namespace tirn {
namespace {

constexpr Range column_numbers{1, column_lines.last};
// Column 12, order 3 is written 12.03. An order must stay below 100, or it would be read as part
// of the column number.
constexpr int orders_per_label = 100;  // a segment's label is column + order / 100

const ArchivedColumn* find_column(const FrameColumnForces& forces, int number) {
    const auto found = std::ranges::find(forces.columns, number, &ArchivedColumn::column);
    return found == forces.columns.end() ? nullptr : &*found;
}

double read_direction(RecordReader& file) {
    const double value = file.real();
    if (std::abs(value) > 1.000001) {
        file.reject("giacitura non valida");
    }
    return value;
}

ColumnSegment read_segment(RecordReader& file, const FrameColumnForces& forces) {
    // Bounds a wild label before it is turned into an int; what ends at either bound belongs to
    // column 0 or to one past the last, which is never listed.
    const double label = std::clamp(file.real(), 0.0, column_numbers.last + 1.0);
    // Rounded, not cut off: 12.03 has no exact binary form, and a product just under 1203 would
    // give order 2.
    const int hundredths = static_cast<int>(std::lround(label * orders_per_label));
    ColumnSegment segment{hundredths / orders_per_label, hundredths % orders_per_label};
    const ArchivedColumn* const column = find_column(forces, segment.column);
    if (!column || !Range{1, column->highest_order}.contains(segment.order)) {
        file.reject("tronco di un pilastro non elencato");
    }
    const double section_code = file.real();
    if (section_code < 0 || section_code >= code_limit) {
        file.reject("codice di sezione non valido");
    }
    segment.section = unpack_section_code(section_code);
    file.end_record();
    for (int condition = 0; condition < forces.load_condition_count; ++condition) {
        // Braces fix the order of the reads from left to right, moment before axial; function
        // arguments would leave it open.
        segment.bottom.push_back({file.real(), file.real()});
        segment.top.push_back({file.real(), file.real()});
        file.end_record();
    }
    return segment;
}

}  // namespace

FrameColumnForces read_column_force_file(const Files& files, std::string_view path) {
    RecordReader file(files, path, Layout::line_by_line);
    FrameColumnForces forces{read_direction(file), read_direction(file),
                             file.integer({1, max_load_conditions})};
    const int column_count = file.integer({0, max_elements});
    const int segment_count = file.integer({0, max_elements});
    file.end_record();
    for (int count = 0; count < column_count; ++count) {
        const int column = file.integer(column_numbers);
        // find_column gives the first match, so a second entry would never be consulted.
        if (find_column(forces, column)) {
            file.reject("pilastro ripetuto");
        }
        forces.columns.push_back({column, file.integer({1, max_floors})});
        file.end_record();
    }
    for (int count = 0; count < segment_count; ++count) {
        forces.segments.push_back(read_segment(file, forces));
    }
    file.end_file();
    return forces;
}

void write_column_force_file(const Files& files, std::string_view path,
                             const FrameColumnForces& forces) {
    RecordWriter file;
    file.record(forces.frame_sin, forces.frame_cos, forces.load_condition_count,
                forces.columns.size(), forces.segments.size());
    for (const ArchivedColumn& column : forces.columns) {
        file.record(column.column, column.highest_order);
    }
    for (const ColumnSegment& segment : forces.segments) {
        const double hundredths = segment.column * orders_per_label + segment.order;
        file.record(hundredths / orders_per_label, pack_section_code(segment.section));
        // The reader expects load_condition_count records here, so the forces at both ends must
        // have that many conditions.
        for (const int condition : segment.bottom.numbers()) {
            file.record(segment.bottom[condition].moment, segment.bottom[condition].axial,
                        segment.top[condition].moment, segment.top[condition].axial);
        }
    }
    files.write(path, file.bytes(), Survives::kill);
}

}  // namespace tirn
