/*
 * Writes the assembled columns of a building to files of numeric records and reads them back: an
 * index, one file per column and a file of block counts. Each reader takes the fields in the order
 * in which its writer puts them, so the two must change together. The index has to be read first,
 * since it gives the column numbers and the count of load conditions, without which a column file
 * cannot be split into storeys. The listing functions at the end only name the files and reports
 * that go with an assembly; they delete nothing.
 */
#include "bracing/columns/column_files.hpp"

#include <cmath>

#include "bracing/building/building_name.hpp"
#include "frame/model/floors.hpp"
#include "frame/model/node.hpp"
#include "frame/run/interruption.hpp"
#include "shared/text/records.hpp"

namespace tirn::bracing {
namespace {

constexpr std::string_view index_extension = "EP";
constexpr std::string_view sizes_extension = "DP";

constexpr Range column_orders{0, 40};
constexpr Range progress_numbers{-1, 1};
// Neither an angle, which starts at 90 degrees, nor an area can be negative, so -1 is free to mark
// absence.
constexpr double undefined = -1;  // an angle, or the steel of a storey
// One more than the largest side, so that a y' within `section_sizes` cannot carry into x' when
// both share a number.
constexpr int size_base = section_sizes.last + 1;

/// x' * 10000 + y' + type / 10, negative when incoherent.
double pack_section_value(StoreySection section) {
    // A rectangular 30 x 50 gives 300000 + 50 + 0.1 = 300050.1, and -300050.1 when the frames
    // disagree on its sizes.
    const double value = static_cast<double>(section.x_size) * size_base + section.y_size +
                         static_cast<int>(section.type) / 10.0;
    return section.incoherent ? -value : value;
}

StoreySection read_section_value(RecordReader& file) {
    const double value = file.real();
    // The bound is tested before rounding: below 10000 * 10000 the tenths stay within 10^9, which
    // fits both the result of `lround` and the int made from it.
    if (std::abs(value) < static_cast<double>(size_base) * size_base) {
        // Rounded, not truncated, because a decimal such as 300050.1 has no exact binary form. It
        // becomes 3000501: type 1 from the last digit, then 300050 split into 30 and 50.
        const auto tenths = std::lround(10 * std::abs(value));
        const auto sizes = static_cast<int>(tenths / 10);
        const auto type = static_cast<SectionType>(tenths % 10);
        // Zero alone stands for a storey without a section. Sizes with a type digit of 0, or with
        // one that `SectionType` lacks, such as 2, go on to the rejection.
        if (tenths == 0 || type == SectionType::rectangular || type == SectionType::generic ||
            type == SectionType::circular || type == SectionType::mixed) {
            return {type, sizes / size_base, sizes % size_base, tenths != 0 && value < 0};
        }
    }
    file.reject("sezione non valida");
}

/// The hundredths of Afx', and Afy' / 1000 as their fraction.
double pack_design_slot(const std::optional<StoreySteel>& steel) {
    // With 12.34 and 5.67 the slot is 1234 + 0.00567 = 1234.00567. Afy' must stay below 1000 or it
    // would spill into the hundredths of Afx'; `max_storey_steel` keeps it there.
    return steel ? std::round(100 * steel->x_faces) + steel->y_faces / 1000 : undefined;
}

std::optional<StoreySteel> read_design_slot(RecordReader& file) {
    const double slot = file.real();
    // The mark is looked for before the sign test, which would otherwise reject every storey
    // without steel.
    if (slot == undefined) {
        return std::nullopt;
    }
    if (slot < 0) {
        file.reject("armatura non valida");
    }
    // The whole part goes back to Afx' and the fraction to Afy': 1234.00567 gives 12.34 and 5.67,
    // within the precision of a double.
    const double hundredths = std::floor(slot);
    return StoreySteel{hundredths / 100, 1000 * (slot - hundredths)};
}

BiaxialForces read_forces(RecordReader& file) {
    // Braces evaluate the three reads from left to right, which the order of the fields in the
    // record relies on; the arguments of an ordinary function call would not guarantee it.
    const BiaxialForces forces{file.real(), file.real(), file.real()};
    file.end_record();
    return forces;
}

ColumnStorey read_storey(RecordReader& file, int load_condition_count) {
    ColumnStorey storey{read_section_value(file), read_design_slot(file), {}, {}};
    file.end_record();
    // Head and foot alternate for each condition and grow together, so the size of one tells that
    // of both.
    while (storey.head.size() < load_condition_count) {
        storey.head.push_back(read_forces(file));
        storey.foot.push_back(read_forces(file));
    }
    return storey;
}

int blocks_for(int bytes) {
    // An exact multiple still gets a further block: 255 bytes take 1, 256 take 2.
    return bytes / 256 + 1;
}

}  // namespace

std::string ColumnFiles::path(std::string_view extension) const {
    return result_file_name(state_.data_folder, state_, extension);
}

bool ColumnFiles::has_index() const {
    return files_.exists(path(index_extension));
}

ColumnIndex ColumnFiles::read_index() const {
    RecordReader file(files_, path(index_extension), Layout::line_by_line);
    ColumnIndex index;
    index.columns.resize(file.integer(column_lines));
    index.load_condition_count = file.integer({1, max_load_conditions});
    index.assembly_state = static_cast<ColumnProgress>(file.integer(progress_numbers));
    file.end_record();
    int previous = 0;
    for (ArchivedColumn& listed : index.columns) {
        // The lower limit moves past the number just read, so a repeated or descending number is
        // out of range and the list stays in ascending order.
        previous = listed.column = file.integer({previous + 1, column_lines.last});
        file.end_record();
    }
    for (ArchivedColumn& listed : index.columns) {
        listed.highest_order = file.integer(column_orders);
        file.end_record();
    }
    file.end_file();
    return index;
}

void ColumnFiles::write_index(const ColumnIndex& index, Survives survives) const {
    RecordWriter file;
    file.record(index.columns.size(), index.load_condition_count, index.assembly_state);
    for (const ArchivedColumn& listed : index.columns) {
        file.record(listed.column);
    }
    for (const ArchivedColumn& listed : index.columns) {
        file.record(listed.highest_order);
    }
    files_.write(path(index_extension), file.bytes(), survives);
}

// The count of load conditions is not in the column file: it must come from the index written with
// it, or the records would be cut into storeys at the wrong places.
BuildingColumn ColumnFiles::read_column(int number, int load_condition_count) const {
    RecordReader file(files_, path(std::to_string(number)), Layout::line_by_line);
    BuildingColumn column;
    column.number = number;
    const int top_order = file.integer(column_orders);
    if (const double angle = file.real(); angle != undefined) {
        column.angle = angle;
    }
    column.column_state = static_cast<ColumnProgress>(file.integer(progress_numbers));
    // Only a column still to be reviewed may lack an angle. Past that stage `settled_angle` would
    // silently put 90 degrees in its place.
    if (!column.angle && column.column_state != ColumnProgress::assembled) {
        file.reject("giacitura non definita");
    }
    file.end_record();
    while (column.storeys.size() < top_order) {
        column.storeys.push_back(read_storey(file, load_condition_count));
    }
    file.end_file();
    return column;
}

std::vector<BuildingColumn> ColumnFiles::read_columns(const ColumnIndex& index) const {
    std::vector<BuildingColumn> columns;
    for (const ArchivedColumn& listed : index.columns) {
        columns.push_back(read_column(listed.column, index.load_condition_count));
    }
    return columns;
}

void ColumnFiles::write_column(const BuildingColumn& column, Survives survives) const {
    RecordWriter file;
    file.record(column.storeys.size(), column.angle.value_or(undefined), column.column_state);
    for (const ColumnStorey& storey : column.storeys) {
        file.record(pack_section_value(storey.section), pack_design_slot(storey.steel));
        for (const int condition : storey.head.numbers()) {
            for (const BiaxialForces& forces : {storey.head[condition], storey.foot[condition]}) {
                file.record(forces.mx, forces.my, forces.axial);
            }
        }
    }
    files_.write(path(std::to_string(column.number)), file.bytes(), survives);
}

AssemblyBlocks ColumnFiles::write_sizes(const ColumnIndex& index) const {
    const auto count = static_cast<int>(index.columns.size());
    RecordWriter file;
    file.record(count);
    int column_blocks = 0;
    for (const ArchivedColumn& listed : index.columns) {
        // For each condition three forces at the head and three at the foot, plus the packed
        // section and steel. With 3 storeys and 4 conditions: 3 * 26 = 78 reals, 648 bytes, 3
        // blocks.
        const int reals = listed.highest_order * (6 * index.load_condition_count + 2);
        const int blocks = blocks_for(8 * reals + 24);
        file.record(blocks);
        column_blocks += blocks;
    }
    files_.write(path(sizes_extension), file.bytes(), Survives::kill);
    return {blocks_for(8 * count + 8), blocks_for(16 * count + 24), column_blocks};
}

std::vector<OutdatedFiles> ColumnFiles::all() const {
    std::vector<OutdatedFiles> files;
    const auto add = [&](std::string_view extension) {
        files.push_back({state_.data_folder, result_file_name("", state_, extension)});
    };
    try {
        // The loop may run over a member of the temporary index, whose life is extended to the end
        // of the loop. An accessor returning a reference would not give that guarantee in every
        // standard.
        for (const ArchivedColumn& listed : read_index().columns) {
            add(std::to_string(listed.column));
        }
    } catch (const Error& error) {
        // A damaged index only costs the names of the column files; the index and the sizes are
        // still listed below. Other errors go on to the caller.
        if (!is_fault_of_data(error)) {
            throw;
        }
    }
    add(index_extension);
    add(sizes_extension);
    return files;
}

std::vector<OutdatedFiles> assembly_reports(const CommonState& state) {
    std::vector<OutdatedFiles> reports;
    for (const std::string_view extension : {"SOL", "FON", "VER", "ARM"}) {
        reports.push_back({.folder = state.report_folder,
                           .pattern = result_file_name("", state, extension),
                           .may_stay = true});
    }
    return reports;
}

std::vector<OutdatedFiles> voided_assembly_reports(const CommonState& state) {
    std::vector<OutdatedFiles> reports = assembly_reports(state);
    reports.push_back({.folder = state.report_folder,
                       .pattern = result_file_name("", state, "ASS"),
                       .may_stay = true});
    return reports;
}

}  // namespace tirn::bracing
