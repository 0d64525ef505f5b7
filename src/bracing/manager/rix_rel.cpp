/*
 * Lets the user pick a stored building, then print or view its reports and drawings. The entry
 * function reads the sheet colours, runs the manager if that succeeds, and returns `rix_auto` in
 * either case. The manager asks for a building, scans its drawings and reports, and then loops on
 * a main menu whose offers depend on what the scans found. One dialog and one printer serve both
 * the reports and the drawings.
 */
#include "bracing/building/building_file.hpp"
#include "bracing/building/building_name.hpp"
#include "bracing/building/package_dialogs.hpp"
#include "bracing/manager/building_graphics.hpp"
#include "bracing/manager/building_reports.hpp"
#include "bracing/programs.hpp"
#include "shared/manager/manager_menu.hpp"

namespace tirn::bracing {
namespace {

// The values are the key numbers shown in the menu, so K5 is 5. They stay plain integers because
// `read_main_menu` returns an int that `run` switches on.
enum ManagerKey { reports_key = 1, graphics_key = 2, building_key = 5, shell_key = 9 };

void wait_for_key(Dialog& dialog) {
    dialog.line();
    dialog.tab(20);
    dialog.line("premi un tasto quando vuoi proseguire");
    dialog.machine().wait_key();
}

/// False when there is none to choose from.
bool list_stored_buildings(Dialog& dialog) {
    const std::string& folder = dialog.state().data_folder;
    dialog.line("Directory dati " + folder);
    // No value means that the folder could not be read, and an empty list that it holds no
    // building file. The two cases get different messages below.
    const auto names =
        if_readable([&] { return dialog.machine().files.list(folder, building_file_name("*")); });
    if (!names) {
        dialog.line("Errore accesso al disco");
    } else if (names->empty()) {
        dialog.line("Nessun file presente sulla directory ");
    } else {
        dialog.show_file_names(*names);
    }
    wait_for_key(dialog);
    // An unreadable folder counts like an empty one: the caller then gives up instead of asking
    // for a name again.
    return names && !names->empty();
}

/// The name of a building that exists; nothing when the listing finds none.
std::optional<std::string> ask_stored_building(Dialog& dialog) {
    while (true) {
        auto name = ask_building_name(dialog, building_choice_question);
        if (!name) {
            if (!list_stored_buildings(dialog)) {
                return std::nullopt;
            }
        } else if (building_exists(dialog.machine().files, dialog.state(), *name)) {
            return name;
        } else {
            dialog.line("il file " + *name + " NON esiste ");
            wait_for_key(dialog);
        }
    }
}

/// Works on any building, and leaves the one in hand in `job_name` as it is.
class BracingManager {
public:
    // `printer_` is declared before the reports and the graphics, because members are built in the
    // order of their declaration and both of these take a reference to it.
    BracingManager(Dialog& dialog, CommonState& state, SheetColours colours)
        : dialog_(dialog),
          state_(state),
          printer_(dialog),
          reports_(dialog, printer_),
          graphics_(dialog, printer_, colours) {}

    void run();

private:
    bool choose_building();
    int read_main_menu();

    Dialog& dialog_;
    CommonState& state_;
    ManagerPrinter printer_;
    BuildingReports reports_;
    BuildingGraphics graphics_;
};

void BracingManager::run() {
    printer_.activate_if_routed();
    // A choice that yields no building ends the loop. This also holds for the File key in the
    // middle of the work: there is no return to the building shown before.
    for (bool has_building = choose_building(); has_building;) {
        switch (read_main_menu()) {
            case reports_key: reports_.show_menu(); break;
            case graphics_key: graphics_.show_menu(); break;
            case building_key: has_building = choose_building(); break;
            case shell_key: dialog_.open_shell(); break;
            default: return;
        }
    }
}

bool BracingManager::choose_building() {
    const auto name = ask_stored_building(dialog_);
    if (!name) {
        return false;
    }
    show_in_heading(dialog_, state_, "   File : " + *name);
    dialog_.show_wait_box("SCANNING DISC");
    // Both scans must follow a new choice, since the menu decides from their `empty()` which of K1
    // and K2 to offer.
    graphics_.scan(*name);
    reports_.scan(*name);
    return true;
}

int BracingManager::read_main_menu() {
    // The blank start of the row leaves room for the two labels that are offered below when there
    // is something to manage.
    OfferedKeys keys(
        "                                     5 File                      9 Shell 10 exit",
        {building_key, shell_key, exit_key});
    dialog_.draw_screen_frame();
    dialog_.lines({"", "   Modulo di gestione dei grafici e delle relazioni", ""});
    if (!reports_.empty()) {
        dialog_.line("  K1  - Gestione delle relazioni (stampa / consultazione) ");
        keys.offer(reports_key, 1, "1 Relazioni");
    }
    if (!graphics_.empty()) {
        dialog_.line("  K2  - Gestione dei grafici     (stampa / visione) ");
        keys.offer(graphics_key, 13, "2 Grafici");
    }
    dialog_.lines({job_choice_item, "  K9  - Accesso al DOS (SHELL)", "", exit_item});
    return keys.read(dialog_);
}

}  // namespace

Program rix_rel(Machine& machine, ChainState& state, FrameModel&) {
    Dialog dialog(machine, state);
    dialog.draw_screen_frame();
    SheetColours colours{};
    if (attempt(dialog, [&] { colours = read_sheet_colours(machine.files, state); })) {
        BracingManager(dialog, state, colours).run();
    }
    dialog.draw_screen_frame();
    dialog.show_wait_box();
    return Program::rix_auto;
}

}  // namespace tirn::bracing
