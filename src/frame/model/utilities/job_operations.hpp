#pragma once

#include <optional>
#include <string>

#include "frame/model/utilities/workbench.hpp"

namespace tirn {

/// Copying, drawing, deleting and listing jobs.
void file_menu(Workbench& bench);

/// Asks which job to read, and gives its name; nothing for the answer 0, or once the user has been
/// told that the job does not exist.
std::optional<std::string> ask_source_job(Dialog& dialog);

/// Whether a job may be written: it is a new one, or the user agrees to lose it.
bool may_write_job(Dialog& dialog, const std::string& name);

/// Lets the user change the title and the plan position of the frame, which are shown as those of
/// job `shown_name`; writes it as job `name`; and shows its scheme.
void store_frame(Workbench& bench, const std::string& shown_name, const std::string& name);

void list_frame_files(Dialog& dialog);

}  // namespace tirn
