/*
 * Keeps mass lists in numbered files of the data folder, and offers a menu to read, save, delete
 * and list them. The menu works on the caller's optional list: reading fills it, and saving is
 * offered only while it holds something. A number typed by the user becomes a file name through
 * `mass_list_name`, and `path_of` puts the data folder in front of it. Saving can also be called
 * on its own, apart from the menu.
 */
#include "bracing/masses/mass_files.hpp"

#include "bracing/building/package_dialogs.hpp"
#include "frame/model/dialogs/data_listing.hpp"
#include "shared/dialog/saving.hpp"

namespace tirn::bracing {
namespace {

std::string path_of(const Dialog& dialog, const std::string& name) {
    return dialog.state().data_folder + name;
}

/// Nothing for the answer 0, or for a file that is not there.
std::optional<std::string> ask_stored_list(Dialog& dialog, const Prompt& prompt) {
    dialog.clear();
    // The range starts at 0, below the first valid file number, so that 0 can mean a return to the
    // menu.
    const int number = dialog.ask_integer(prompt, Range{0, job_numbers.last});
    if (number == 0) {
        return std::nullopt;
    }
    std::string name = mass_list_name(number);
    if (!dialog.machine().files.exists(path_of(dialog, name))) {
        refuse(dialog, "     Il file \"" + name + "\" non esiste !!!!!");
        return std::nullopt;
    }
    return name;
}

// The assignment takes place after the whole file has been read, so a read that throws leaves the
// former list in place. The heading changes only after a success, and thus keeps naming the list
// in hand.
void read_list(Dialog& dialog, CommonState& state, std::optional<MassList>& list) {
    const auto name = ask_stored_list(
        dialog, "Da quale file vuoi leggere i dati  [ 0 o <RETURN> = ritorno al menu ] ");
    if (name && attempt(dialog, [&] {
            list = read_mass_list(dialog.machine().files, path_of(dialog, *name));
        })) {
        show_in_heading(dialog, state, "    File : " + *name);
    }
}

bool may_overwrite(Dialog& dialog, const std::string& name) {
    dialog.beep();
    dialog.clear();
    dialog.lines({"", "     Il file \"" + name + "\" esiste gia' !!!!!", ""});
    return dialog.ask_yes_no("     procedo ugualmente ( cancellando cosi' il vecchio file )");
}

// The answer no leads back to the question for a number. A 0, a file that does not exist, or a
// completed deletion ends the loop and returns to the menu. The list in memory is not touched,
// even if it came from the deleted file.
void delete_list(Dialog& dialog) {
    while (const auto name =
               ask_stored_list(dialog, "File da eliminare n. [ 0 = ritorno al menu ] ")) {
        dialog.clear();
        dialog.line();
        if (dialog.ask_yes_no("Sei sicuro di volere cancellare il file " +
                              path_of(dialog, *name))) {
            dialog.machine().files.remove(dialog.state().data_folder, *name + ".*");
            dialog.tab(14);
            dialog.line("operazione terminata : il file " + *name + " e' stato eliminato");
            dialog.wait_any_key();
            return;
        }
    }
}

void show_stored_lists(Dialog& dialog) {
    dialog.clear();
    list_data_folder(dialog, "PESI*.");
    dialog.wait_any_key();
}

enum FileChoice { read_file = 1, save_file = 3, delete_file = 5, list_files = 7 };

// The row without key 3 keeps the blanks in its place, so the other labels do not move when a list
// appears.
int read_file_menu(Dialog& dialog, bool list_present) {
    dialog.clear();
    dialog.lines({"", "  -  K1  lettura dati da file"});
    if (list_present) {
        dialog.line("  -  K3  registrazione dati su file");
    }
    dialog.lines({"  -  K5  eliminazione file", "", "  -  K7  elenco file occupati", "",
                  "  -  K10 ritorno al menu principale"});
    if (list_present) {
        return dialog.read_menu_key(
            "1 Leggi       3 Scrivi       5 Cancella       7 Elenco                   10 FINE",
            {read_file, save_file, delete_file, list_files, exit_key});
    }
    return dialog.read_menu_key(
        "1 Leggi                      5 Cancella       7 Elenco                   10 FINE",
        {read_file, delete_file, list_files, exit_key});
}

}  // namespace

void manage_mass_files(Dialog& dialog, CommonState& state, std::optional<MassList>& list) {
    while (true) {
        switch (read_file_menu(dialog, list.has_value())) {
            case read_file: read_list(dialog, state, list); break;
            // The key is offered only when `list` has a value, which the dereference needs.
            case save_file: save_mass_list(dialog, *list); break;
            case delete_file: delete_list(dialog); break;
            case list_files: show_stored_lists(dialog); break;
            default: return;
        }
    }
}

// A name that is already taken and may not be overwritten leads to a new question. A failure to
// store does not: it ends the function with nothing.
std::optional<std::string> save_mass_list(Dialog& dialog, const MassList& list) {
    const Files& files = dialog.machine().files;
    while (true) {
        dialog.clear();
        std::string name = mass_list_name(
            dialog.ask_integer("in quale file vuoi registrare i dati [ 1/9999 ] ", job_numbers));
        // The question about overwriting is reached only if the file exists, as `||` stops at the
        // first true operand.
        if (!files.exists(path_of(dialog, name)) || may_overwrite(dialog, name)) {
            const bool stored = save_or_give_up(
                dialog, [&] { write_mass_list(files, path_of(dialog, name), list); });
            return stored ? std::optional(name) : std::nullopt;
        }
    }
}

}  // namespace tirn::bracing
