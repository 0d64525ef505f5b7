#pragma once

#include <optional>

#include "frame/model/files/settings_files.hpp"
#include "frame/model/frame_model.hpp"
#include "shared/dialog/dialog.hpp"

// Reading and writing while the user watches. A damaged file is named on the screen and left as it
// is, and nothing is given back; a write that fails can be tried again.

namespace tirn {

/// Reads the job that the heading names; false, with the frame as it was, if it cannot be read.
bool load_job(Dialog& dialog, FrameModel& frame);
void save_job(Dialog& dialog, const Frame& frame);

/// A missing file is named, and gives an empty library.
std::optional<SectionLibrary> load_section_library(Dialog& dialog);
/// The frame in hand loses a floor matrix that the change voids.
void save_section_library(Dialog& dialog, const SectionLibrary& library, Frame& in_hand);

/// A missing file is named, and gives zeros.
std::optional<DesignDefaults> load_design_defaults(Dialog& dialog);

}  // namespace tirn
