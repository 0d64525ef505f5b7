/*
 * Lists the files of the folder held in the dialog's state; an empty list is still passed on for
 * display.
 */
#include "frame/model/dialogs/data_listing.hpp"

namespace tirn {

bool list_data_folder(Dialog& dialog, std::string_view pattern) {
    const std::string& folder = dialog.state().data_folder;
    dialog.line("DIRECTORY DATI : " + folder);
    const auto names = dialog.machine().files.list(folder, pattern);
    dialog.show_file_names(names);
    return !names.empty();
}

}  // namespace tirn
