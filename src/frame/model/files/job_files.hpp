#pragma once

#include <string>
#include <string_view>

#include "frame/model/frame.hpp"
#include "platform/files.hpp"
#include "shared/chain/configuration.hpp"

// A job is three files in the data folder: the frame, its floor forces and its floor matrix.

namespace tirn {

inline constexpr std::string_view frame_job_prefix = "TIRN";
/// Matches the frame data files.
inline constexpr std::string_view frame_job_pattern = "TIRN*.";

/// "TIRN0007" for job 7.
std::string frame_file_name(int job);
/// The job that has this name; 0 for any other text.
int frame_job_number(std::string_view job_name);
/// How the names of a job's picture files begin: "T0007".
std::string picture_prefix(std::string_view job_name);

/// Whether the job has a frame data file.
bool frame_job_exists(const Files& files, const Configuration& folders, std::string_view job_name);

/// Reads the frame data file alone: the frame has no floors and no place in plan.
Frame read_frame_data(const Files& files, std::string_view path);

/// Whether a floor matrix file was written before the section library last changed: a floor
/// stiffness computed with other materials or profiles no longer holds.
bool predates_section_library(const Files& files, const Configuration& folders,
                              const std::string& matrix_path);

/// Reads the three files. One that is missing or damaged throws an `Error` that names it; a frame
/// that is only incomplete is read as it is. A floor matrix older than the section library is left
/// out, so that the next deformability analysis computes it again and the next save drops it.
Frame read_frame_file(const Files& files, const Configuration& folders, std::string_view job_name);

/// Replaces the three files and deletes the job's older results, all together: if the writing
/// fails, the old job is left whole.
void write_frame_file(const Files& files, const Configuration& folders, std::string_view job_name,
                      const Frame& frame);

/// Deletes the three files, and the archives, reports and pictures of the job.
void delete_job_files(const Files& files, const Configuration& folders, std::string_view job_name);

}  // namespace tirn
