#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/model/frame.hpp"
#include "platform/files.hpp"

// The two files of a job that the run and the bracing package also read and write on their own.
// A file that is missing or damaged throws an `Error` that names it.

namespace tirn {

inline constexpr const char* floor_force_extension = ".FOR";
inline constexpr const char* floor_matrix_extension = ".MAT";

struct FloorForceFile {
    AnalysisType analysis_type = AnalysisType::changed;
    int load_condition_count = 0;
    Numbered<Floor> floors;
};

FloorForceFile floor_force_file_of(const Frame& frame);
FloorForceFile read_floor_force_file(const Files& files, std::string_view path);
std::string floor_force_bytes(const FloorForceFile& file);
/// For a run, which alone writes the file by itself: what it writes survives a kill. A save writes
/// the three files of a frame together, from their bytes.
void write_floor_force_file(const Files& files, std::string_view path, const FloorForceFile& file);

struct FloorMatrixFile {
    PlanLine plan;
    int floor_count = 0;
    int element_kind = 1;               // of bracing element; 1 is a frame
    std::optional<FloorMatrix> matrix;  // of `floor_count` floors
};

FloorMatrixFile floor_matrix_file_of(const Frame& frame);
FloorMatrixFile read_floor_matrix_file(const Files& files, std::string_view path);
std::string floor_matrix_bytes(const FloorMatrixFile& file);
/// For a run, as `write_floor_force_file`.
void write_floor_matrix_file(const Files& files, std::string_view path,
                             const FloorMatrixFile& file);

}  // namespace tirn
