/*
 * Asks for the package's folders, checks them and prepares them for a hand-over to another
 * program. The folder tables drive the questions, the summary and the tests, through pointers to
 * the fields of the configuration. The dialog stores a path as soon as it passes its test and
 * starts over after a refusal or a "no" to the summary. A path that is not found can be corrected
 * by the user, while any other error from the folder test ends the program.
 */
#include "launcher/folders.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "platform/text.hpp"
#include "shared/chain/program.hpp"

namespace tirn::launcher {
namespace {

// `folder` names a field of the configuration, so one table serves both to read a path from the
// launcher's state and to write it back.
struct FolderItem {
    std::string Configuration::*folder;
    std::string_view current_label;
    std::string_view summary_label;
};

// The program folder must stay first in both tables: enter_program_folder skips the first item
// when it tests the other folders and clears drafts.
constexpr FolderItem frame_folders[] = {
    {&Configuration::program_folder,
     "Attuale percorso PROGRAMMI                : ", "Percorso PROGRAMMI                : "},
    {&Configuration::data_folder,
     "Attuale percorso DATI                     : ", "Percorso DATI                     : "},
    {&Configuration::temp_folder,
     "Attuale percorso FILE TEMPORANEI          : ", "Percorso FILE TEMPORANEI          : "},
    {&Configuration::report_folder,
     "Attuale percorso FILE RELAZIONI e GRAFICI : ", "Percorso FILE RELAZIONI e GRAFICI : "},
};

constexpr FolderItem beam_folders[] = {
    {&Configuration::program_folder,
     "Attuale percorso PROGRAMMI : ", "Nuovo percorso PROGRAMMI       : "},
    {&Configuration::data_folder, "Attuale percorso DATI : ", "Nuovo percorso DATI            : "},
    {&Configuration::temp_folder,
     "Attuale percorso FILE TEMPORANEI : ", "Nuovo percorso FILE TEMPORANEI : "},
};

std::span<const FolderItem> folders_of(Package package) {
    if (package == Package::frames) {
        return frame_folders;
    }
    return beam_folders;
}

// Waits for a key before clearing, so that the reason can be read before the next dialog covers
// it.
void refuse_path(Dialog& dialog, std::string_view reason) {
    dialog.beep();
    dialog.line_at(15, 5, "PERCORSO NON VALIDO");
    dialog.tab(5);
    dialog.lines({std::string(reason), "", "premi un tasto per proseguire"});
    dialog.machine().wait_key();
    dialog.clear();
}

// Returns just for a path that was not found. For other errors it shows the number and text, then
// throws `Stop` with both.
void trap_path_error(Dialog& dialog, const Error& error) {
    if (!error.is(ErrorNumber::path_not_found)) {
        const auto message = "ERRORE " + free_form(static_cast<int>(error.number()));
        dialog.clear();
        dialog.beep();
        dialog.line_at(10, 5, message);
        dialog.lines({error.what(), "Fine programma"});
        throw Stop{message + error.what()};
    }
    refuse_path(dialog, error.what());
}

bool test_folder(Dialog& dialog, const std::string& folder) {
    try {
        dialog.machine().files.check_folder(folder);
        return true;
    } catch (const Error& error) {
        trap_path_error(dialog, error);
        // Reached when trap_path_error has refused the path, since it throws in the other cases.
        return false;
    }
}

/// The programs that the package hands over to; the launcher itself may stand elsewhere.
std::span<const Program> programs_of(Package package) {
    static constexpr Program frame_programs[] = {
        Program::tirnauto, Program::tirnmesh, Program::tirnutil, Program::tirnstam,
        Program::tirnsyst, Program::tirnexpa, Program::tirnstre, Program::tirnstrc,
        Program::tirnupda, Program::tirntrav, Program::tirnpila, Program::tirndraw,
        Program::tirn_rel, Program::rix_auto, Program::rix_pesi, Program::rix_ripa,
        Program::rix_asse, Program::rix_pila, Program::rix_draw, Program::rix_rel};
    static constexpr Program beam_programs[] = {Program::vex_auto, Program::vex_rada,
                                                Program::vex_util};
    if (package == Package::frames) {
        return frame_programs;
    }
    return beam_programs;
}

/// A program folder must hold the programs, or the next hand-over would find none.
bool test_program_folder(Launcher& launcher, const std::string& folder) {
    if (!test_folder(launcher.dialog, folder)) {
        return false;
    }
    // "C:\TIRN" becomes "C:\TIRN\", and a path that already ends in a separator is kept. An empty
    // path stays empty, because a lone backslash would mean the root of the drive instead of the
    // current folder.
    const std::string prefix =
        folder.empty() || folder.ends_with('\\') || folder.ends_with('/') ? folder : folder + '\\';
    for (const Program program : programs_of(launcher.package)) {
        if (!launcher.dialog.machine().files.exists(prefix + program_name(program))) {
            refuse_path(launcher.dialog, "manca il programma " + program_name(program));
            return false;
        }
    }
    return true;
}

/// False at the first path that is not valid.
bool ask_folders(Launcher& launcher, bool& changed) {
    Dialog& dialog = launcher.dialog;
    dialog.lines({"Premere RETURN se non si vuole modificare la scelta", ""});
    for (const FolderItem& item : folders_of(launcher.package)) {
        std::string& folder = launcher.state.*item.folder;
        dialog.line(std::string(item.current_label) + folder);
        const auto typed = dialog.ask_text("Nuovo percorso ");
        // An empty answer keeps the present path, untested at this point.
        if (typed.empty()) {
            continue;
        }
        // The configuration file holds the path in code page 437: another would be read back.
        if (!is_in_cp437(typed)) {
            refuse_path(dialog, "caratteri che il package non puo' registrare");
            return false;
        }
        // The program folder gets the stricter test, which also looks for the package's programs.
        const bool programs = item.folder == &Configuration::program_folder;
        if (!(programs ? test_program_folder(launcher, typed) : test_folder(dialog, typed))) {
            return false;
        }
        // Stored at once: if the third path is refused, the first two stay in the state and are
        // shown as current in the next round.
        folder = typed;
        changed = true;
    }
    return true;
}

// The program folder is tested even if the user typed nothing, which is what keeps the dialog open
// until that folder is usable.
bool confirm_folders(Launcher& launcher) {
    Dialog& dialog = launcher.dialog;
    dialog.clear();
    dialog.line();
    for (const FolderItem& item : folders_of(launcher.package)) {
        dialog.line(std::string(item.summary_label) + launcher.state.*item.folder);
    }
    dialog.line();
    const bool right = dialog.ask_yes_no("Configurazione corretta");
    dialog.clear();
    return right && test_program_folder(launcher, launcher.state.program_folder);
}

}  // namespace

bool enter_program_folder(Launcher& launcher) {
    const auto exists = [&](const FolderItem& item) {
        return test_folder(launcher.dialog, launcher.state.*item.folder);
    };
    const auto folders = folders_of(launcher.package);
    // The tests stop at the first failure, so the user is told about one folder at a time. Nothing
    // in the state is touched until they have passed.
    if (!std::ranges::all_of(folders.subspan(1), exists) ||
        !test_program_folder(launcher, launcher.state.program_folder)) {
        return false;
    }
    launcher.dialog.show_wait_message(32);
    append_backslash(launcher.state);
    // Saves that a kill interrupted are finished, and the drafts of other writes that it cut short
    // are cleared away, before any program reads the folders.
    for (const FolderItem& item : folders.subspan(1)) {
        launcher.dialog.machine().files.remove_abandoned_drafts(launcher.state.*item.folder);
    }
    return true;
}

bool edit_folders(Launcher& launcher) {
    // Declared outside the loop, so a change made in a round that was then refused still counts.
    bool changed = false;
    while (!ask_folders(launcher, changed) || !confirm_folders(launcher)) {
    }
    return changed;
}

}  // namespace tirn::launcher
