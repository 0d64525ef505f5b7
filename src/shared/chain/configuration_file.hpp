#pragma once

#include <string>

#include "platform/files.hpp"
#include "shared/chain/configuration.hpp"

// The configuration (.SIS), revision (.REV) and printer code (.COD) files of the start folder.

namespace tirn {

/// Which files: TIRN.*, with four folders, or VEXARI.*, with three.
enum class Package { frames, beams };

/// TIRN.SIS or VEXARI.SIS.
std::string configuration_file_name(Package package);

/// A file that is missing, short or out of range, or a table without graphics modes, throws an
/// `Error` that names the file and the line. When no graphics mode is marked active, the last one
/// is; it may be one that the screen cannot show (`make_active_mode_drawable`).
Configuration read_configuration(const Files& files, Package package);

/// Writes the configuration file; the other two are never written.
void write_configuration(const Files& files, Package package, const Configuration& configuration);

/// Ends every folder of the package with a backslash.
void append_backslash(Configuration& configuration);

}  // namespace tirn
