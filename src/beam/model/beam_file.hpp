#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "beam/model/beam.hpp"
#include "platform/files.hpp"
#include "shared/chain/chain_state.hpp"

namespace tirn::beam {

inline constexpr std::string_view beam_file_prefix = "VEX-";

/// The path of a file of the job in hand; without an extension, of its data file.
std::string job_path(const CommonState& state, std::string_view extension = "");

inline std::string report_path(const CommonState& state) {
    return job_path(state, ".REL");
}

/// Nothing when there is no such file; a damaged one throws an `Error` that names it. The options
/// are taken as they stand, since a KOB file keeps a list in their place.
std::optional<Beam> read_beam_file(const Files& files, std::string_view path);

void write_beam_file(const Files& files, std::string_view path, const Beam& beam);

/// Stores the job in hand, and deletes with it the report and the pictures of the beam that it
/// replaces.
void save_beam(const Files& files, const CommonState& state, const Beam& beam);

}  // namespace tirn::beam
