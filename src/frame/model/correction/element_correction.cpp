/*
 * Corrects members and panels one at a time on a common walk, which is given a function that shows
 * an item and one that changes it in place according to the key. The digits of the key line, the
 * list of keys and the cases of the switch describe the same choice and have to agree. Key 8
 * differs from the others: it writes to the section library, which members and panels refer to by
 * profile number, so it can affect items other than the one on the screen.
 */
#include "frame/model/correction/item_corrections.hpp"
#include "frame/model/dialogs/frame_prompts.hpp"
#include "frame/model/dialogs/item_walk.hpp"
#include "frame/model/input/element_input.hpp"
#include "frame/model/input/profile_dialog.hpp"

namespace tirn {
namespace {

// A number outside profile_numbers is dropped without a message, before any dimension is asked.
// The item on the screen keeps its own profile number; to use a newly inserted profile it still
// has to be given that number with key 4.
void insert_profile(Dialog& dialog, SectionLibrary& library) {
    dialog.clear();
    const int number = dialog.ask_integer(plain("profilo da inserire n. "));
    if (profile_numbers.contains(number)) {
        library.set_profile(number, ask_profile(dialog));
    }
}

void show_subgrades(Dialog& dialog, const Member& member) {
    const Subgrade& normal = member.normal_subgrade;
    const Subgrade& tangential = member.tangential_subgrade;
    dialog.lines({"", "asta alla Winkler ; caratteristiche di comportamento :"});
    dialog.line("NORMALE :     costante di sottofondo =###.### kg/cmc   impronta =##.### m",
                normal.constant, normal.width);
    if (tangential.is_active()) {
        dialog.line("TANGENZIALE : costante di sottofondo =###.### kg/cmc   impronta =##.### m",
                    tangential.constant, tangential.width);
    } else {
        dialog.line("TANGENZIALE : non attivato !!!");
    }
}

// The kind decides which stored data is shown: subgrades for a Winkler member, offsets along the
// axis for rigid ends, offsets along and across for eccentric ends.
void show_member_details(Dialog& dialog, const Member& member) {
    const EndOffset& at_i = member.offset_i;
    const EndOffset& at_j = member.offset_j;
    switch (member.kind()) {
        case ElementKind::winkler: show_subgrades(dialog, member); break;
        case ElementKind::rigid_ends:
            dialog.line("asta con conci rigidi : li =###.### [m]   lj =###.### [m]", at_i.along,
                        at_j.along);
            break;
        case ElementKind::eccentric_ends:
            dialog.line();
            dialog.line("asta con conci eccentrici : li t =###.### [m]   li n =+###.### [m]",
                        at_i.along, at_i.across);
            dialog.line("                            lj t =###.### [m]   lj n =+###.### [m]",
                        at_j.along, at_j.across);
            break;
        // The other kinds have no details to show, so the screen gets no extra line for them.
        default: break;
    }
}

void show_member(Dialog& dialog, const FrameModel& frame, int number) {
    const Member& member = frame.members[number];
    dialog.clear();
    dialog.lines({"asta n." + free_form(number) + " :", ""});
    dialog.line("nodo i (iniziale) = ###     nodo j (finale) = ###", member.node_i, member.node_j);
    dialog.line("codice  elemento  = ###     codice  profilo = ###     codice materiale = #",
                member.code.number, member.profile, member.material);
    dialog.line();
    // The member holds only the number of its profile. The description comes from the library,
    // which is why this function takes the whole frame model.
    show_profile(dialog, frame.library, member.profile);
    dialog.line();
    show_quantity(dialog, "qni =", member.load.qni, " kg/m");
    show_quantity(dialog, "qnj =", member.load.qnj, " kg/m");
    show_quantity(dialog, "qt  =", member.load.qt, " kg/m");
    show_member_details(dialog, member);
    dialog.line();
}

// Changes the member through a reference, so there is nothing to copy back. The key is expected to
// be one of those listed in correct_members; another one matches no case and has no effect.
void correct_member(Dialog& dialog, FrameModel& frame, int number, int key) {
    Member& member = frame.members[number];
    const std::string e = free_form(number);
    // Shared by the cases that ask for a single number: it prints which member is meant and then
    // asks within the range that suits that number.
    const auto ask_code = [&](const char* words, Range valid) {
        dialog.line("asta n. " + e);
        return dialog.ask_integer(plain(words), valid);
    };
    switch (key) {
        case 2:
            input_member_ends(dialog, member, frame.node_count(),
                              "asta n." + e + " imposta :", "  ");
            break;
        case 3:
            // The details are asked straight after the new code, because they depend on the kind
            // of element: a member that becomes a Winkler one needs subgrades, one with rigid ends
            // needs their lengths.
            member.set_code({ask_code("  imposta il codice di elemento ", element_codes)});
            input_member_details(dialog, member, {});
            break;
        case 4:
            member.profile = ask_code("  imposta il codice di profilo ", profile_numbers);
            break;
        case 5:
            member.material = ask_code("  imposta il tipo di materiale ", material_numbers);
            break;
        case 6:
            dialog.line("asta n. " + e);
            // Braces fix the order of the questions as qni, qnj, qt. All three are asked again
            // even to change one, and the old load is replaced only after the last answer.
            member.load = {dialog.ask_real(plain("Imposta qni [kg/m] ")),
                           dialog.ask_real(plain("Imposta qnj [kg/m] ")),
                           dialog.ask_real(plain("Imposta qt  [kg/m] "))};
            break;
        case 8: insert_profile(dialog, frame.library); break;
    }
}

void show_panel(Dialog& dialog, const FrameModel& frame, int number) {
    const Panel& panel = frame.panels[number];
    // Bound by position: left and right at end i, then left and right at end j, as the labels
    // below show. A different order in the corners would swap the figures without any error.
    const auto [is, id, js, jd] = panel.corners;
    dialog.clear();
    dialog.lines({"", "pannello n. " + free_form(number) + " :", ""});
    dialog.line("nodo i (sinistra)  = ###     nodo i  (destra)   = ###", is, id);
    dialog.line("nodo j (sinistra)  = ###     nodo j  (destra)   = ###", js, jd);
    dialog.line("larghezza L [m] = ###.##     altezza   H [m] = ###.##", panel.width, panel.height);
    dialog.line("codice  profilo    = ###     codice  materiale  = ###", panel.profile,
                panel.material);
    show_profile(dialog, frame.library, panel.profile);
    dialog.line();
    show_quantity(dialog, "qx  =", panel.load.qx, " kg/m");
    show_quantity(dialog, "qy  =", panel.load.qy, " kg/m");
    dialog.line();
}

// The counterpart of correct_member, with the same key numbers, but key 3 asks for the size of the
// panel, where for a member it asks for the element code.
void correct_panel(Dialog& dialog, FrameModel& frame, int number, int key) {
    Panel& panel = frame.panels[number];
    const std::string name = "pannello n." + free_form(number);
    switch (key) {
        case 2:
            // With fewer nodes than a panel needs, corners cannot be chosen; the beep is the only
            // answer and the old corners stay.
            if (frame.node_count() >= min_panel_nodes) {
                input_panel_corners(dialog, frame, number);
            } else {
                dialog.beep();
            }
            break;
        case 3:
            // The function that asks for the size is not given the number of the panel, so the
            // name has to be printed first. The same holds for the profile in the next case.
            dialog.line(name + " :");
            input_panel_size(dialog, panel);
            break;
        case 4:
            dialog.line(name + " :");
            input_panel_profile(dialog, panel);
            break;
        case 5:
            panel.material =
                dialog.ask_integer(name + " : imposta tipo di materiale ", material_numbers);
            break;
        case 6:
            dialog.line("pannello n. " + free_form(number));
            // Asked in the order qx, qy; both answers are needed before the old load is replaced.
            panel.load = {dialog.ask_real(plain("  imposta qx  [kg/m] ")),
                          dialog.ask_real(plain("  imposta qy  [kg/m] "))};
            break;
        case 8: insert_profile(dialog, frame.library); break;
    }
}

}  // namespace

// Needs at least one member, or the question would offer the range 1 to 0; the correction menu
// shows its key only when there are some. With 12 members and 5 as the first, the walk is given
// the range 5 to 12. Its result goes back as the answer to whether the frame changed.
bool correct_members(Dialog& dialog, FrameModel& frame) {
    const int count = frame.member_count();
    return walk_items(
        dialog, {ask_first_item(dialog, "da quale asta vuoi iniziare [ 1-", count), count},
        {"1 avanza 2 i , j 3 elem. 4 prof.  5 mater. 6 qn,qt        8 sagom.       10 FINE",
         {2, 3, 4, 5, 6, 8},
         [&](int number) { show_member(dialog, frame, number); },
         [&](int number, int key) { correct_member(dialog, frame, number, key); }});
}

// Works as correct_members does, and likewise needs at least one panel.
bool correct_panels(Dialog& dialog, FrameModel& frame) {
    const int count = frame.panel_count();
    return walk_items(
        dialog, {ask_first_item(dialog, "Da quale pannello vuoi iniziare [ 1-", count), count},
        {"1 avanza 2 i , j 3 dim.  4 prof.  5 mater. 6 qx , qy      8 sagom.       10 FINE",
         {2, 3, 4, 5, 6, 8},
         [&](int number) { show_panel(dialog, frame, number); },
         [&](int number, int key) { correct_panel(dialog, frame, number, key); }});
}

}  // namespace tirn
