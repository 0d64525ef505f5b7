/*
 * Lets the user correct a building already in memory and writes it back to its file. Correction
 * owns the building while its menus run: the menu methods edit it and mark it as changed, and the
 * save acts on that mark. Saving happens on leaving the main menu and straight after a new floor
 * count. New frame and force values come through the functions that also serve the first input of
 * a building.
 */
#include "bracing/editor/building_correction.hpp"

#include <utility>

#include "bracing/building/building_file.hpp"
#include "bracing/building/building_name.hpp"
#include "bracing/building/package_dialogs.hpp"
#include "bracing/editor/building_input.hpp"
#include "shared/dialog/saving.hpp"

namespace tirn::bracing {
namespace {

/// The most floors whose table and prompts fit under the heading.
constexpr int floors_under_heading = 16;

// With more than 16 floors the text window is reset before the table is drawn, because the rows
// and the prompts below them would not fit under the heading. Floors are listed from the highest
// number down to 1.
void show_force_table(Dialog& dialog, const Building& building) {
    if (building.floor_count() > floors_under_heading) {
        dialog.screen().reset_text_window();
    }
    dialog.clear();
    dialog.lines({"            azioni orizzontali PERMANENTI      azioni orizzontali ONDULATORIE",
                  "impalcato   Fx [kg] Fy       x   [m]  y         Fx [kg] Fy       xg  [m]  yg"});
    for (int floor = building.floor_count(); floor >= 1; --floor) {
        // The names bind by the order of the members in BuildingFloor, not by their names, so
        // exchanging the two forces there would swap the printed columns without a compile error.
        const auto& [alternating, permanent] = building.floors[floor];
        dialog.line(
            "   ##    +###### +###### +###.##  +###.##    +###### +###### +###.##  +###.##   ",
            floor, permanent.fx, permanent.fy, permanent.point.x, permanent.point.y, alternating.fx,
            alternating.fy, alternating.point.x, alternating.point.y);
    }
    dialog.line("    eccentricita' delle forze Fy =+###.#### [m]", building.eccentricity);
}

// The item numbers 1 and 2 are the answers that correct_configuration acts on, so the texts and
// its Choice must change together.
void show_configuration(Dialog& dialog, const Building& building) {
    dialog.clear();
    dialog.lines({"   Configurazione della struttura spaziale :", "",
                  "   tipo di controvento               archiviato dal file      al file", ""});
    dialog.print("1 ) Controventi tipo TIRN");
    if (building.bracing.present()) {
        dialog.tab(54);
        dialog.print(free_form(building.bracing.first));
        dialog.tab(67);
        dialog.line(free_form(building.bracing.last));
    } else {
        dialog.tab(56);
        dialog.line("non presenti");
    }
    dialog.line("2 ) N. impalcati indipendenti costituenti la struttura : " +
                free_form(building.floor_count()));
}

class Correction {
public:
    Correction(Dialog& dialog, Building building)
        : dialog_(dialog), building_(std::move(building)) {}

    AfterCorrection run();

private:
    void correct_title();
    void correct_forces();
    void correct_floor(std::string_view heading, PlanForce BuildingFloor::*forces);
    void correct_configuration();
    void correct_floor_count();
    void save_if_changed();

    Dialog& dialog_;
    Building building_;
    // Stays set when a save is given up; only a successful save clears it.
    bool building_changed_ = false;
};

// The menu comes back after each correction; only K5 and K10 leave the loop. Both save first,
// because the corrected building ends with this object. The result tells the caller whether to go
// on to the TIRN module or to its own menu.
AfterCorrection Correction::run() {
    enum Choice { title = 1, forces = 2, frame_package = 5, configuration = 7 };
    while (true) {
        dialog_.draw_screen_frame();
        dialog_.lines({"", "  -  K1  correzione testo generale",
                       "  -  K2  correzione forze orizzontali agenti sugli impalcati",
                       "  -  K5  accesso al modulo TIRN",
                       "  -  K7  variazione configurazione struttura", "",
                       "  -  K10 ritorno al menu generale"});
        switch (dialog_.read_menu_key(
            "1 Testo   2 F. or.                   5 TIRN            7 Config.         10 FINE",
            {title, forces, frame_package, configuration, exit_key})) {
            case title: correct_title(); break;
            case forces: correct_forces(); break;
            case configuration: correct_configuration(); break;
            case frame_package: save_if_changed(); return AfterCorrection::frame_package;
            default: save_if_changed(); return AfterCorrection::main_menu;
        }
    }
}

void Correction::correct_title() {
    dialog_.clear();
    dialog_.lines({"Testo generale : ", building_.building_title});
    if (dialog_.ask_yes_no("Vuoi cambiarlo")) {
        building_.building_title =
            ask_line_under(dialog_, "Nuovo testo [ max 72 car. ]", building_title_length);
        building_changed_ = true;
    }
}

// Each pass draws the table afresh, so a correction shows at once. Leaving does not save: the mark
// carries the change to a later save_if_changed.
void Correction::correct_forces() {
    enum Choice { permanent = 1, alternating = 3, new_input = 5, eccentricity = 7 };
    while (true) {
        show_force_table(dialog_, building_);
        switch (dialog_.read_menu_key(
            "1 Corr. Perm.      3 Corr. Ondul.     5 Nuovo input     7 Eccentr.       10 FINE",
            {permanent, alternating, new_input, eccentricity, exit_key})) {
            case permanent:
                correct_floor(" imposta [ forze PERMANENTI ] :", &BuildingFloor::permanent_forces);
                break;
            case alternating:
                correct_floor(" imposta [ forze ONDULATORIE ] :",
                              &BuildingFloor::alternating_forces);
                break;
            case new_input:
                input_forces(dialog_, building_);
                building_changed_ = true;
                break;
            case eccentricity:
                building_.eccentricity = dialog_.ask_real(plain("Eccentricita' [m] "));
                building_changed_ = true;
                break;
            default: return;
        }
    }
}

// The member pointer picks the permanent or the alternating force, so one method serves both keys.
// A number without a floor, such as the 0 offered by the prompt or 4 in a building of 3 floors,
// beeps and changes nothing.
void Correction::correct_floor(std::string_view heading, PlanForce BuildingFloor::*forces) {
    const int floor = dialog_.ask_integer(plain("Piano da modificare [ 0 = nessuno ] "));
    if (!building_.floors.has(floor)) {
        dialog_.beep();
        return;
    }
    dialog_.line("Piano " + free_form(floor) + std::string(heading));
    // All four prompts have a text, so Fy is asked for on its own even where it was first entered
    // as equal to Fx.
    building_.floors[floor].*forces =
        ask_plan_force(dialog_, {"   Fx [kg] ", "   Fy [kg] ", "   x  [m] ", "   y  [m] "});
    building_changed_ = true;
}

void Correction::correct_configuration() {
    enum Choice { nothing, frames, floors };
    while (true) {
        show_configuration(dialog_, building_);
        switch (dialog_.ask_integer(plain("[ 0 = nessuna correzione ] dati da modificare n. "),
                                    Range{nothing, floors})) {
            case frames:
                building_.bracing = ask_frame_range(dialog_);
                building_changed_ = true;
                break;
            case floors: correct_floor_count(); break;
            default: return;
        }
    }
}

// An unchanged count does nothing. Otherwise the floors are resized first, because input_forces
// takes the count from them and then puts fresh floors in their place: going from 3 to 5 asks
// about 5 floors and keeps none of the 3 old forces. The save that follows also takes along
// earlier unsaved corrections.
void Correction::correct_floor_count() {
    const int count =
        dialog_.ask_integer(plain("N. impalcati indipendenti [ max 20 ] "), building_floor_counts);
    if (count != building_.floor_count()) {
        building_.floors.resize(count);
        input_forces(dialog_, building_);
        building_changed_ = true;
        save_if_changed();
    }
}

/// Changes that the user gives up saving are still there for the next save.
void Correction::save_if_changed() {
    dialog_.show_wait_message();
    const auto& state = dialog_.state();
    // The mark is tested first, so an unchanged building is not written again.
    if (building_changed_ && save_or_give_up(dialog_, [&] {
            save_building(dialog_.machine().files, state, building_name(state), building_);
        })) {
        building_changed_ = false;
    }
}

}  // namespace

AfterCorrection correct_building(Dialog& dialog, Building building) {
    return Correction(dialog, std::move(building)).run();
}

}  // namespace tirn::bracing
