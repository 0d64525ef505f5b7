/*
 * Turns the floor forces and the floor matrix of a frame into text records and back. Writing goes
 * from a frame to a file struct, from that to bytes, and from the bytes to a path, so a caller can
 * stop at the bytes and store them with other files. Reading fills the same structs, and each
 * header gives the counts that size what follows it.
 */
#include "frame/model/files/floor_files.hpp"

#include "shared/text/records.hpp"

namespace tirn {
namespace {

constexpr Range floor_counts{0, max_floors};

/// A master that the frame lacks is read all the same, so that it can be corrected.
constexpr Range stored_node_numbers{0, 999};

/// The actions, then the upper triangle row by row.
template <class Matrix, class Visit>
void visit_in_file_order(Matrix& matrix, Visit visit) {
    // Reader and writer both pass through here, so their order of terms cannot drift apart.
    // Columns start at the row itself: 3 floors give 3 actions, then 6 stiffness terms, diagonal
    // included.
    for (const int floor : matrix.floors()) {
        visit(matrix.action(floor));
    }
    for (const int row : matrix.floors()) {
        for (const int column : Range{row, matrix.floor_count()}) {
            visit(matrix.stiffness(row, column));
        }
    }
}

}  // namespace

FloorForceFile floor_force_file_of(const Frame& frame) {
    return {frame.analysis_type, frame.load_condition_count, frame.floors};
}

FloorForceFile read_floor_force_file(const Files& files, std::string_view path) {
    RecordReader reader(files, path, Layout::line_by_line);
    FloorForceFile file;
    file.analysis_type = static_cast<AnalysisType>(reader.integer(Range{-1, 3}));
    // The floors are sized here, before the loop below fills them; the header holds their count
    // ahead of the load conditions.
    file.floors.resize(reader.integer(floor_counts));
    file.load_condition_count = reader.integer(Range{0, max_load_conditions});
    reader.end_record();
    for (Floor& floor : file.floors) {
        for (double& force : floor.force) {
            force = reader.real();
        }
        floor.master_node = reader.integer(stored_node_numbers);
        reader.end_record();
    }
    reader.end_file();
    return file;
}

std::string floor_force_bytes(const FloorForceFile& file) {
    RecordWriter writer;
    writer.record(file.analysis_type, file.floors.size(), file.load_condition_count);
    for (const Floor& floor : file.floors) {
        for (const double force : floor.force) {
            writer.item(force);
        }
        writer.record(floor.master_node);
    }
    return writer.bytes();
}

void write_floor_force_file(const Files& files, std::string_view path, const FloorForceFile& file) {
    files.write(path, floor_force_bytes(file), Survives::kill);
}

FloorMatrixFile floor_matrix_file_of(const Frame& frame) {
    return {.plan = frame.plan, .floor_count = frame.floor_count(), .matrix = frame.floor_matrix};
}

FloorMatrixFile read_floor_matrix_file(const Files& files, std::string_view path) {
    RecordReader reader(files, path, Layout::line_by_line);
    FloorMatrixFile file;
    const bool matrix_present = reader.flag();
    // Braces evaluate from left to right, so the four reals are taken in the order in which they
    // are written; plain call arguments would not promise that.
    file.plan = {reader.real(), reader.real(), reader.real(), reader.real()};
    file.floor_count = reader.integer(floor_counts);
    file.element_kind = reader.integer();
    reader.end_record();
    if (matrix_present) {
        // The matrix is created with the floor count from the header, which must therefore be read
        // first. Each term ends its own record.
        visit_in_file_order(file.matrix.emplace(file.floor_count), [&](double& term) {
            term = reader.real();
            reader.end_record();
        });
    }
    reader.end_file();
    return file;
}

std::string floor_matrix_bytes(const FloorMatrixFile& file) {
    RecordWriter writer;
    const PlanLine& plan = file.plan;
    // The leading flag tells the reader whether terms follow; without a matrix this record is the
    // whole file.
    writer.record(file.matrix.has_value(), plan.x_start, plan.y_start, plan.x_end, plan.y_end,
                  file.floor_count, file.element_kind);
    if (file.matrix) {
        visit_in_file_order(*file.matrix, [&](double term) { writer.record(term); });
    }
    return writer.bytes();
}

void write_floor_matrix_file(const Files& files, std::string_view path,
                             const FloorMatrixFile& file) {
    files.write(path, floor_matrix_bytes(file), Survives::kill);
}

}  // namespace tirn
