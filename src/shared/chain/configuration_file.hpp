#pragma once

#include "platform/files.hpp"
#include "shared/chain/configuration.hpp"

// The configuration (.SIS), revision (.REV) and printer code (.COD) files of the start folder.

namespace tirn {

/// Which files: TIRN.*, with four folders, or VEXARI.*, with three.
enum class Package { frames, beams };

/// A file that is missing, short or out of range throws an `Error` that names it. When no graphics
/// mode is marked active, the last one is.
Configuration read_configuration(const Files& files, Package package);

/// Writes the configuration file; the other two are never written.
void write_configuration(const Files& files, Package package, const Configuration& configuration);

/// Ends every folder of the package with a backslash.
void append_backslash(Configuration& configuration);

}  // namespace tirn
