/*
 * Runs the main menu of the bracing package. The building in hand is known only by its file name
 * in the chain state; the menu choices read, correct, replace or delete files, and no building
 * data is kept between two choices. Input, correction, choice and deletion are done here and come
 * back to the menu. The other keys end this program by returning the one that is to run next.
 */
#include "bracing/building/building_file.hpp"
#include "bracing/building/building_name.hpp"
#include "bracing/building/package_dialogs.hpp"
#include "bracing/editor/building_correction.hpp"
#include "bracing/editor/building_input.hpp"
#include "bracing/programs.hpp"
#include "frame/model/dialogs/data_listing.hpp"
#include "frame/model/dialogs/error_notice.hpp"
#include "shared/dialog/job_choice.hpp"
#include "shared/dialog/saving.hpp"
#include "shared/print/printing.hpp"

namespace tirn::bracing {
namespace {

// The values count on from 1 and equal the key numbers K1 to K9 of the menu text, so an enumerator
// put in between would shift those after it. K10 is not listed and falls to the default of the
// switch.
enum MainKey {
    input = 1,
    correction,
    run_with_drawings,
    run,
    other_building,
    deletion,
    masses,
    reports,
    columns,
};

void list_buildings(Dialog& dialog) {
    if (!list_data_folder(dialog, building_file_name("*"))) {
        dialog.line("Nessun file presente sulla directory " + dialog.state().data_folder);
    }
    dialog.wait_any_key();
}

// There is no way out without a name: an answer without one lists the buildings and asks again.
// The name goes into the state even if no such file exists, which is how a new building gets the
// name that enter_building later saves under. The notice of a new file is left out when the name
// was refused as a folder.
void choose_building(Dialog& dialog, ChainState& state) {
    std::optional<std::string> name;
    while (!(name = ask_building_name(dialog, building_choice_question))) {
        list_buildings(dialog);
    }
    const Files& files = dialog.machine().files;
    state.job_name = building_file_name(spelled_as_stored(files, state, *name));
    if (!building_exists(files, state, *name) &&
        !refuse_folder_as_job(dialog, state.data_folder + state.job_name)) {
        dialog.show_notice("NUOVO FILE !!!");
    }
}

// A name without a file is refused and asked for again, while an existing one gets a single
// question and then returns, whether the answer was yes or no. Giving no name ends the loop and
// shows the list instead. The job name in the state is not touched, so the building in hand may be
// the one deleted.
void delete_a_building(Dialog& dialog) {
    const CommonState& state = dialog.state();
    while (const auto name = ask_building_name(
               dialog, "Nome del file da eliminare [ max 8 car. - RETURN per elenco ] ")) {
        if (!building_exists(dialog.machine().files, state, *name)) {
            refuse(dialog, "     Il file \"" + building_file_name(*name) + "\" non esiste  !!!!!");
            continue;
        }
        dialog.clear();
        dialog.line();
        if (dialog.ask_yes_no("Sei sicuro di voler cancellare il file " + state.data_folder +
                              *name)) {
            delete_building(dialog.machine().files, state, *name);
        }
        return;
    }
    list_buildings(dialog);
}

// An existing file is only replaced by the save at the end, so a no to the warning leaves it as it
// was. The new data lives in this function alone and is gone if the user gives up the save.
void enter_building(Dialog& dialog) {
    const std::string name = building_name(dialog.state());
    if (building_exists(dialog.machine().files, dialog.state(), name)) {
        dialog.beep();
        dialog.clear();
        dialog.lines(
            {"", "     Introducendo i dati cancelli quelli esistenti sullo stesso file", ""});
        if (!dialog.ask_yes_no("     procedo ugualmente")) {
            return;
        }
    }
    const Building building = input_building(dialog);
    save_or_give_up(dialog,
                    [&] { save_building(dialog.machine().files, dialog.state(), name, building); });
}

// A file that cannot be read leads back to the main menu, and the correction never starts on a
// half-read building.
AfterCorrection read_and_correct(Dialog& dialog) {
    const CommonState& state = dialog.state();
    dialog.show_wait_message();
    Building building;
    if (!attempt(dialog, [&] {
            building = read_building_file(dialog.machine().files, building_path(state));
        })) {
        return AfterCorrection::main_menu;
    }
    return correct_building(dialog, std::move(building));
}

int read_main_menu(Dialog& dialog, ChainState& state) {
    show_in_heading(dialog, state, "File : " + state.job_name);
    dialog.lines({"     package \"R.I.X\" (Rixamon rev 3.0) : modulo principale", "",
                  "  -  K1  introduzione dati",
                  "  -  K2  correzione dati generali e input singoli controventi",
                  "  -  K3  esecuzione (grafica generale e calcolo ripartizione)",
                  "  -  K4  esecuzione (calcolo ripartizione)",
                  "  -  K5  scelta del file su cui operare", "  -  K6  cancellazione di un file",
                  "  -  K7  accesso al modulo PESI (calcolo masse d'impalcato e forze sismiche)",
                  "  -  K8  accesso al modulo di gestione dei GRAFICI e delle RELAZIONI",
                  "  -  K9  accesso al modulo gestione pilastri e scarichi in fondazione", "",
                  "  -  K10 ritorno al modulo TIRN"});
    show_error_notice(dialog, state);
    return dialog.read_menu_key(
        "1Input  2Corr  3RUNGraf  4RUN  5File  6Canc  7Pesi  8RelGraf  9Pilast    10 FINE");
}

// Keys 2, 3, 4 and 9 are turned down while the building in hand has no file. K1 must stay open
// because it creates that file.
bool needs_building_file(int choice) {
    return choice == correction || choice == run_with_drawings || choice == run ||
           choice == columns;
}

Program hand_over(Dialog& dialog, Program successor) {
    if (dialog.state().uses_printer()) {
        prepare_printer(dialog);
    }
    dialog.show_wait_message();
    return successor;
}

// The mode is set back because rix_auto asks for a building only when it is entered with no_job.
Program return_to_frames(Dialog& dialog, ChainState& state) {
    dialog.show_wait_message();
    state.run_mode = RunMode::no_job;
    return Program::tirnauto;
}

}  // namespace

Program rix_auto(Machine& machine, ChainState& state, FrameModel&) {
    Dialog dialog(machine, state);
    state.status_word = StatusWord::bracing;
    show_in_heading(dialog, state, "");
    // Replacing no_job here means that the question for a building is skipped on a later entry, as
    // long as the mode has not been set back.
    if (state.run_mode == RunMode::no_job) {
        state.run_mode = RunMode::print_only;
        choose_building(dialog, state);
    }
    while (true) {
        const int choice = read_main_menu(dialog, state);
        // Checked at each choice and not once at the start, because K5 and K6 can leave the state
        // with a name that has no file.
        if (needs_building_file(choice) &&
            !building_exists(machine.files, state, building_name(state))) {
            refuse(dialog, "     Non puoi eseguire questa operazione   !!!");
            continue;
        }
        switch (choice) {
            case input: enter_building(dialog); break;
            case correction:
                // Only a wish to go on to the TIRN module ends this program; the other result,
                // which also stands for a failed read, shows the menu again.
                if (read_and_correct(dialog) == AfterCorrection::frame_package) {
                    return return_to_frames(dialog, state);
                }
                break;
            case run_with_drawings: return hand_over(dialog, Program::rix_draw);
            case run: return hand_over(dialog, Program::rix_ripa);
            case other_building: choose_building(dialog, state); break;
            case deletion: delete_a_building(dialog); break;
            case masses: return hand_over(dialog, Program::rix_pesi);
            case reports: return hand_over(dialog, Program::rix_rel);
            case columns: return hand_over(dialog, Program::rix_pila);
            default: return return_to_frames(dialog, state);
        }
    }
}

}  // namespace tirn::bracing
