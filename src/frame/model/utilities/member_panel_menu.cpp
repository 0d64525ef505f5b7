/*
 * Runs the menu that adds, deletes and finds members and panels of the frame on the bench. The
 * user names a member by its two end nodes and a panel by its four corners; these are turned into
 * numbers by searching the frame, and a deletion goes ahead when exactly one element matches. The
 * answers for a new element are gathered in a local object that enters the frame at the end. Each
 * addition or deletion first passes allows_elements(), which reports its own refusal, so the
 * callers then return without a further pause.
 */
#include <optional>
#include <vector>

#include "frame/model/dialogs/element_prompts.hpp"
#include "frame/model/utilities/edit_menus.hpp"
#include "frame/model/utilities/frame_edits.hpp"
#include "platform/text.hpp"

namespace tirn {
namespace {

constexpr const char* end_h_prompt = "Introduci l' estremo H ( 0 per uscire ) ";
constexpr const char* end_k_prompt = "Introduci l' estremo K ( 0 per uscire ) ";

NodePair ends_of(const Member& member) {
    return {member.node_i, member.node_j};
}

void report_members(Dialog& dialog, const Frame& frame, NodePair ends,
                    const std::vector<int>& members) {
    constexpr int column_width = 10;
    constexpr int columns = Screen::columns / column_width;
    if (members.empty()) {
        dialog.line("non vi e' alcuna asta avente come estremi i nodi " + ends.text() + " !!!!!");
    } else if (members.size() == 1) {
        dialog.line("l'asta n." + free_form(members.front()) + " ha come estremi i nodi " +
                    ends_of(frame.members[members.front()]).text());
    } else {
        dialog.line("elenco delle aste aventi come estremi i nodi " + ends.text() + " :");
        for (int listed = 0; const int member : members) {
            // The numbers go in columns of ten: the first at 1, the second at 11, the third at 21,
            // and back to 1 when the row is full.
            dialog.tab(1 + listed++ % columns * column_width);
            dialog.print(free_form(member));
        }
        dialog.line();
    }
}

Subgrade ask_subgrade(Dialog& dialog, std::string_view heading) {
    dialog.line(heading);
    // The elements of a braced list are evaluated from left to right, so the constant is asked
    // before the width. With ordinary call arguments that order would not be guaranteed.
    return {ask_subgrade_constant(dialog, plain("la costante di sottofondo [kg/cmc] ")),
            ask_footprint_width(dialog, plain("la larghezza d'impronta  [m] "))};
}

/// False for a kind that has none.
bool ask_member_details(Dialog& dialog, Member& member) {
    // The code must already be set, since kind() selects the questions. A Winkler member is asked
    // for two subgrades, normal and then tangential.
    switch (member.kind()) {
        case ElementKind::winkler:
            member.normal_subgrade =
                ask_subgrade(dialog, "asta alla Winkler (comportamento NORMALE) imposta :");
            member.tangential_subgrade =
                ask_subgrade(dialog, "asta alla Winkler (comportamento TANGENZIALE) imposta :");
            return true;
        case ElementKind::rigid_ends:
            dialog.line("asta con conci rigidi");
            ask_rigid_ends(dialog, member, plain("imposta li [m] "), plain("imposta lj [m] "));
            return true;
        case ElementKind::eccentric_ends:
            dialog.lines(
                {"asta con conci eccentrici ; con riferimento alle convenzioni sui segni ,",
                 "imposta la lunghezza dei conci eccentrici"});
            ask_eccentric_ends(dialog, member);
            return true;
        default: return false;
    }
}

void ask_member_data(Workbench& bench, int number, NodePair ends) {
    Dialog& dialog = bench.dialog;
    // The material is not asked for: a new member takes the frame's current type.
    Member member{.node_i = ends.h, .node_j = ends.k, .material = bench.frame.material_type};
    dialog.lines({"", "asta n." + free_form(number) + " ; imposta :"});
    member.code = {dialog.ask_integer(plain("   codice elemento "), element_codes)};
    member.profile = dialog.ask_integer(plain("   codice profilo  "), profile_numbers);
    // The order inside the braces is also the order of the questions: qni, qnj, qt.
    member.load = {dialog.ask_real(plain("   qni   [kg/ml] ")),
                   dialog.ask_real(plain("   qnj   [kg/ml] ")),
                   dialog.ask_real(plain("   qt    [kg/ml] "))};
    const bool has_details = ask_member_details(dialog, member);
    // Inserted after the last answer, so the frame never holds a member with part of its data.
    insert_member(bench.frame, number, member);
    // The scheme is shown at once for the kinds without further questions; after the others the
    // menu comes back directly.
    if (!has_details) {
        bench.view_scheme();
    }
}

void add_member(Workbench& bench) {
    Dialog& dialog = bench.dialog;
    const Frame& frame = bench.frame;
    dialog.clear();
    dialog.line();
    // One past the last number is allowed and appends. With 12 members, 13 adds at the end, while
    // 5 moves the old 5 to 12 up by one.
    const int number = dialog.ask_integer("asta da inserire n. ( 0 per uscire ) ",
                                          Range{0, frame.member_count() + 1});
    // A 0 leaves before the limit is checked, so giving up never brings up the warning.
    if (number == 0 || !allows_elements(dialog, frame, 1)) {
        return;
    }
    // The frame is passed, so the pair is made of two different existing nodes. A pair that is
    // already joined is not given a second member; the existing ones are listed instead.
    if (const auto ends = ask_node_pair(dialog, end_h_prompt, end_k_prompt, &frame)) {
        const std::vector<int> members = find_members_between(frame, ends->h, ends->k);
        if (members.empty()) {
            ask_member_data(bench, number, *ends);
            return;
        }
        dialog.print("ATTENZIONE !!!!! ");
        report_members(dialog, frame, *ends, members);
    }
    // Reached after the list of existing members, and also when the pair was given up.
    await_reading(dialog);
}

/// None when the user gives up.
std::vector<NodePair> ask_members_to_delete(Dialog& dialog, int count) {
    std::vector<NodePair> list;
    for (const int item : Range{1, count}) {
        dialog.line("asta da eliminare H-K n. " + free_form(item));
        const auto ends = ask_node_pair(dialog, "introduci il nodo estremo H ( 0 per uscire ) ",
                                        "introduci il nodo estremo K ( 0 per uscire ) ");
        if (!ends) {
            // Giving up at any pair discards those already entered. Nothing has been deleted yet,
            // as the deletions start when the list is complete.
            return {};
        }
        list.push_back(*ends);
    }
    dialog.show_wait_message();
    dialog.line();
    return list;
}

void delete_members(Dialog& dialog, Frame& frame) {
    dialog.clear();
    dialog.line();
    const int count = dialog.ask_integer("Quante aste vuoi eliminare ( 0 per uscire ) ",
                                         Range{0, frame.member_count()});
    if (count == 0) {
        return;
    }
    for (const NodePair ends : ask_members_to_delete(dialog, count)) {
        // Searched anew for each pair, because a deletion moves the later members down by one and
        // numbers found earlier would be out of date. A pair entered twice is reported as missing
        // the second time.
        const std::vector<int> members = find_members_between(frame, ends.h, ends.k);
        if (members.empty()) {
            report_members(dialog, frame, ends, members);
        } else if (members.size() > 1) {
            // With several members between the same nodes the pair does not say which is meant, so
            // none is deleted and the next pair follows.
            dialog.line("vi sono n." + free_form(members.size()) +
                        " aste aventi come estremi i nodi " + ends.text() + " !!!!!");
        } else if (allows_elements(dialog, frame, -1)) {
            // Reported before the deletion: afterwards this number would belong to the next
            // member, or to none.
            dialog.line("eliminata l' asta n." + free_form(members.front()) +
                        " avente come estremi i nodi " +
                        ends_of(frame.members[members.front()]).text());
            delete_member(frame, members.front());
        } else {
            // The refusal has been shown and read, and the remaining pairs are dropped.
            return;
        }
    }
    await_reading(dialog);
}

void find_member(Dialog& dialog, const Frame& frame) {
    while (true) {
        dialog.clear();
        dialog.lines({"", "Ricerca asta H-K :"});
        // No frame is passed, so any number is accepted here. The pair is checked as a whole
        // below, and a wrong one brings a beep and both questions again.
        const auto ends = ask_node_pair(dialog, end_h_prompt, end_k_prompt);
        if (!ends) {
            return;
        }
        if (ends->are_two_nodes_of(frame)) {
            dialog.show_wait_message();
            dialog.line();
            report_members(dialog, frame, *ends, find_members_between(frame, ends->h, ends->k));
            await_reading(dialog);
            return;
        }
        dialog.beep();
    }
}

PanelCorners ask_corners(Dialog& dialog, const Frame& frame, const std::string& heading) {
    // Handed over as a function, so that the corner prompts can show the heading themselves.
    const auto show_heading = [&] {
        dialog.clear();
        dialog.lines({"", heading});
    };
    return ask_panel_corners(dialog, frame.node_count(), show_heading, Corners::any);
}

void ask_panel_data(Dialog& dialog, Frame& frame) {
    // Checked before the questions, so that a full frame does not cost the user a set of answers.
    if (!allows_elements(dialog, frame, 1)) {
        return;
    }
    Panel panel{.material = frame.material_type};
    // The number shown is the one the panel will get, since add_panel() appends it.
    panel.corners = ask_corners(
        dialog, frame, "Pannello n." + free_form(frame.panel_count() + 1) + " ; imposta :");
    panel.width = ask_panel_width(dialog, plain("larghezza L [m] "));
    panel.height = ask_panel_height(dialog, plain("altezza   H [m] "));
    panel.profile = dialog.ask_integer(plain("codice profilo "), profile_numbers);
    panel.load = {dialog.ask_real(plain("carico qx  [kg/ml] ")),
                  dialog.ask_real(plain("carico qy  [kg/ml] "))};
    add_panel(frame, panel);
}

void ask_panel_to_delete(Dialog& dialog, Frame& frame) {
    const PanelCorners corners = ask_corners(dialog, frame, "Pannello da eliminare ; imposta :");
    dialog.show_wait_message();
    dialog.line();
    // The corners have to match in the same order, unlike the ends of a member, which are found in
    // either direction.
    const std::vector<int> panels = find_panels(frame, corners);
    if (panels.empty()) {
        dialog.line("non vi e' alcun pannello avente gli estremi assegnati !!!!!");
    } else if (panels.size() > 1) {
        dialog.line("vi sono n." + free_form(panels.size()) +
                    " pannelli aventi gli estremi assegnati !!!!!");
    } else if (allows_elements(dialog, frame, -1)) {
        delete_panel(frame, panels.front());
        // Can follow the deletion, as the number and the corners come from local copies and not
        // from the frame.
        dialog.line("eliminato il pannello n. " + free_form(panels.front()) + " di estremi " +
                    free_form(corners.is) + " - " + free_form(corners.id) + " - " +
                    free_form(corners.js) + " - " + free_form(corners.jd));
    } else {
        return;
    }
    await_reading(dialog);
}

int read_member_panel_menu_key(Dialog& dialog, const Frame& frame) {
    std::string key_line =
        "1 + Asta                      4 + Pann                        9 Schema   10 FINE";
    dialog.clear();
    dialog.lines({"", "Modulo variazione aste e pannelli", "",
                  "   -  K1  introduzione nuova asta di estremi H/K"});
    if (frame.member_count() > 0) {
        dialog.lines({"   -  K2  eliminazione aste (noti gli estremi H/K)",
                      "   -  K3  ricerca generica asta di estremi H/K"});
        // Keys 2 and 3, and 5 further down, are written into gaps left in the key line, so the
        // keys already there keep their places.
        overwrite(key_line, 11, "2 - Asta  3 ? Asta");
    }
    dialog.line("   -  K4  introduzione nuovo pannello ( n." + free_form(frame.panel_count() + 1) +
                ")");
    if (frame.panel_count() > 0) {
        dialog.line("   -  K5  eliminazione generico pannello");
        overwrite(key_line, 41, "5 - Pann");
    }
    dialog.lines({"", "   -  K9  disegno della struttura nella fase in corso", "",
                  "   -  K10 ritorno al menu di variazione (exit)", "",
                  "      situazione attuale : nodi =" + size_text(frame)});
    // Keys 2, 3 and 5 are accepted even when their lines are hidden. Without members,
    // delete_members() takes no count but 0, and a search finds nothing.
    return dialog.read_menu_key(key_line, {1, 2, 3, 4, 5, 9, exit_key});
}

}  // namespace

void member_panel_menu(Workbench& bench) {
    Dialog& dialog = bench.dialog;
    while (true) {
        // The menu is rebuilt on each pass, so the counts and the options shown follow the last
        // change.
        switch (read_member_panel_menu_key(dialog, bench.frame)) {
            case 1: add_member(bench); break;
            case 2: delete_members(dialog, bench.frame); break;
            case 3: find_member(dialog, bench.frame); break;
            case 4: ask_panel_data(dialog, bench.frame); break;
            case 5: ask_panel_to_delete(dialog, bench.frame); break;
            case 9: bench.view_scheme(); break;
            default: return;
        }
    }
}

}  // namespace tirn
