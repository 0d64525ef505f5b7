#pragma once

#include <set>
#include <string>
#include <string_view>

#include "frame/model/frame.hpp"
#include "platform/files.hpp"
#include "shared/chain/configuration.hpp"
#include "shared/results/dependencies.hpp"

// A job is three files in the data folder: the frame, its floor forces and its floor matrix.

namespace tirn {

inline constexpr std::string_view frame_job_prefix = "TIRN";
/// Matches the frame data files.
inline constexpr std::string_view frame_job_pattern = "TIRN*.";

/// "TIRN0007" for job 7.
std::string frame_file_name(int job);
/// The job that has this name; 0 for any other text.
int frame_job_number(std::string_view job_name);

/// Whether the job has a frame data file.
bool frame_job_exists(const Files& files, const Configuration& folders, std::string_view job_name);

/// Reads the frame data file alone: the frame has no floors and no place in plan.
Frame read_frame_data(const Files& files, std::string_view path);

/// A fingerprint of what the floor matrix of the frame is computed from: the values of the
/// profiles and materials that its members and panels use.
std::string section_fingerprint(const Frame& frame, const SectionLibrary& library);

/// Whether the job's floor matrix was computed with other profiles or materials than those that
/// the section library now gives the frame, as the record beside the matrix tells. A folder of
/// older days, without the record, is taken at its word.
bool matrix_outlived_library(const Files& files, const Configuration& folders,
                             std::string_view job_name, const Frame& frame);

/// The floor matrix file of the frame, and beside it the record of the library that its matrix
/// was computed with, to be stored together.
std::vector<FileContent> floor_matrix_contents(std::string_view job_name, const Frame& frame,
                                               const SectionLibrary& library);

/// Reads the three files. One that is missing or damaged throws an `Error` that names it; a frame
/// that is only incomplete is read as it is. A floor matrix computed with another section library
/// is left out, so that the next deformability analysis computes it again.
Frame read_frame_file(const Files& files, const Configuration& folders, std::string_view job_name);

/// Replaces the three files and voids, all together, the job's older results and what they void
/// in the buildings that it braces: if the writing fails, the old job is left whole.
void write_frame_file(const Files& files, const Configuration& folders, std::string_view job_name,
                      const Frame& frame);

/// Deletes the three files, the archives, reports and pictures of the job, and what it voids in
/// the buildings that it braces.
void delete_job_files(const Files& files, const Configuration& folders, std::string_view job_name);

/// The profiles and materials whose values a new section library changes.
struct LibraryChange {
    std::set<int> profiles;
    std::set<int> materials;

    /// Whether the frame is made of any of them.
    bool touches(const Frame& frame) const;
};

/// Stores a library that the user changed, and with it voids the floor matrix and the results of
/// each frame that the change touches, and what those void in the buildings that they brace.
LibraryChange store_section_library(const Files& files, const Configuration& folders,
                                    const SectionLibrary& library);

}  // namespace tirn
