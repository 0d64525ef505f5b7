/*
 * Corrects the master nodes and the horizontal forces of the floors. What is missing is offered
 * first: floors if there are none, then forces if there is no load condition. After that a walk
 * over the load conditions lets the user change one force, all forces or a master node. The list
 * of forces shows connected floors only. Trimming the floors comes last, after the walk that
 * refers to them by number.
 */
#include "frame/model/correction/item_corrections.hpp"
#include "frame/model/dialogs/item_walk.hpp"
#include "frame/model/input/load_input.hpp"
#include "frame/model/input/node_input.hpp"

namespace tirn {
namespace {

/// Whether the list of floors is too long for the dialog area.
bool needs_whole_screen(const Frame& frame) {
    // 15 floors still fit inside the screen frame; from 16 on the list takes the whole text
    // window.
    return frame.floor_count() > 15;
}

bool offer_floors(Dialog& dialog, Frame& frame) {
    dialog.clear();
    dialog.line("non sono stati definiti i nodi master (caratteristici) d'impalcato");
    if (!dialog.ask_yes_no("vuoi introdurli")) {
        return false;
    }
    dialog.clear();
    // The floors must exist before their masters are asked. The answer 0 leaves none, and
    // correct_floors then ends early, though still reporting a change.
    frame.floors.resize(
        dialog.ask_integer(plain("massimo ordine d' impalcato al quale la struttura e' collegata "),
                           Range{0, max_floors}));
    input_floor_masters(dialog, frame);
    return true;
}

bool offer_floor_forces(Dialog& dialog, Frame& frame) {
    dialog.clear();
    if (!dialog.ask_yes_no("non sono state definite forze orizzontali ; vuoi introdurle")) {
        return false;
    }
    input_floor_forces(dialog, frame);
    return true;
}

void list_floor_forces(Dialog& dialog, const Frame& frame, int condition) {
    const std::string j = free_form(condition);
    dialog.line("condizione BASE di carico n." + j + "[N.B. condizione 1 = carichi permanenti] :");
    dialog.line("impalcato   nodo master   For.(" + j + ") [kg] ");
    for (int number = frame.floor_count(); number >= 1; --number) {
        // Floors that are not connected are left out, so the numbers can have gaps: if only 1 and
        // 3 of three floors are connected, the list reads 3, 1.
        if (const Floor& floor = frame.floors[number]; floor.is_connected()) {
            dialog.line("    ##          ##      +############", number, floor.master_node,
                        floor.force[condition]);
        }
    }
    dialog.line();
}

void show_condition(Dialog& dialog, const Frame& frame, int condition) {
    dialog.clear();
    dialog.line("K1  avanza    K3 correz. 1 impalcato    K4 correz. TUTTO   K6 master    K10 FINE");
    if (!needs_whole_screen(frame)) {
        dialog.line();
    }
    list_floor_forces(dialog, frame, condition);
}

bool correct_one_force(Dialog& dialog, Frame& frame, int condition) {
    list_floor_forces(dialog, frame, condition);
    const int floor = dialog.ask_integer(plain("impalcato da modificare (0 per uscire) "),
                                         Range{0, frame.floor_count()});
    // Leaving with 0 reports no change, so by itself it does not cause the job to be saved.
    if (floor == 0) {
        return false;
    }
    dialog.line();
    input_floor_force(dialog, frame, floor, condition);
    return true;
}

// Asks for connected floors only, from the top down, in the order of the list.
void correct_all_forces(Dialog& dialog, Frame& frame, int condition) {
    for (int floor = frame.floor_count(); floor >= 1; --floor) {
        if (frame.floors[floor].is_connected()) {
            dialog.line();
            input_floor_force(dialog, frame, floor, condition);
        }
    }
}

void correct_floor_master(Dialog& dialog, Frame& frame, int condition) {
    list_floor_forces(dialog, frame, condition);
    // The valid answers are the floor numbers themselves, so there is no 0 to leave with, unlike
    // in correct_one_force. The node asked next may be 0.
    const int floor = dialog.ask_integer(plain("impalcato da modificare "), frame.floors.numbers());
    frame.floors[floor].master_node = dialog.ask_integer(
        plain("nodo master (caratteristico) corrispondente "), Range{0, frame.node_count()});
}

/// Says whether anything changed.
bool correct_condition(Dialog& dialog, Frame& frame, int condition, int key) {
    // Wipes the list shown for the condition. The corrections of one force and of a master node
    // print it again; the correction of all forces asks floor by floor without it.
    dialog.clear();
    switch (key) {
        case 3: return correct_one_force(dialog, frame, condition);
        case 4: correct_all_forces(dialog, frame, condition); return true;
        case 6: correct_floor_master(dialog, frame, condition); return true;
        default: return false;
    }
}

bool correct_conditions(Dialog& dialog, Frame& frame) {
    // Gives up the screen frame for a long list; the same test after the walk draws it again for
    // the menu. Both tests must agree, so the number of floors must not change in between.
    if (needs_whole_screen(frame)) {
        dialog.screen().reset_text_window();
    }
    bool changed = false;
    walk_items(dialog, {1, max_load_conditions},
               {"1 avanza         3 1 imp.  4 TUTTO          6 master                     10 FINE",
                {3, 4, 6},
                [&](int condition) { show_condition(dialog, frame, condition); },
                [&](int condition, int key) {
                    // The flag is kept here and the result of the walk is not used, because a key
                    // can be pressed and then left without a change.
                    changed |= correct_condition(dialog, frame, condition, key);
                }});
    if (needs_whole_screen(frame)) {
        dialog.draw_screen_frame();
    }
    return changed;
}

}  // namespace

bool correct_floors(Dialog& dialog, Frame& frame) {
    bool changed = frame.floors.empty() && offer_floors(dialog, frame);
    // Tested again because the offer may have been refused or answered with 0; the walk needs
    // floors to work on.
    if (frame.floors.empty()) {
        return changed;
    }
    if (frame.load_condition_count == 0) {
        changed |= offer_floor_forces(dialog, frame);
    }
    changed |= correct_conditions(dialog, frame);
    // Has to wait until the walk is over: the lists and questions there go by floor number and
    // floor count.
    frame.trim_floors();
    return changed;
}

}  // namespace tirn
