/*
 * Enters the loads of a frame in three groups: permanent forces at the nodes, distributed loads on
 * members and panels, and horizontal floor forces for each load condition. Menus narrow down the
 * quantity and the elements, and the helpers write the answers straight into the frame. The groups
 * differ in what they reset: distributed loads and floor forces are cleared before entry, while a
 * nodal component is zeroed only when some nodes are to be chosen. Floor forces need floors that
 * already have their master nodes.
 */
#include "frame/model/input/load_input.hpp"

#include "frame/model/dialogs/item_walk.hpp"
#include "frame/model/input/element_input.hpp"

namespace tirn {
namespace {

// The values are the option numbers typed at the menus, so an answer converts directly. The node
// and panel menus accept only 1 and 2; a series is offered for members alone.
enum class Selection { all = 1, some = 2, series = 3 };

struct LoadComponent {
    // Selects which field of a nodal load is written, so that one routine serves all three
    // components.
    double NodalLoad::*value;
    const char* name;
    const char* unit;

    std::string prompt(int node) const { return name + free_form(node) + unit; }
};

// The order must follow the menu of input_nodal_loads, which uses the option number as the index:
// option 2 picks Fy.
constexpr NumberedArray<LoadComponent, 3> load_components{{{
    {&NodalLoad::fx, "Fx(", ")  [kg] "},
    {&NodalLoad::fy, "Fy(", ")  [kg] "},
    {&NodalLoad::mz, "Mz(", ")  [kgm] "},
}}};

void input_load_component(Dialog& dialog, Frame& frame, const LoadComponent& component) {
    const auto input = [&](int number, const char* words) {
        frame.nodes[number].load.*component.value =
            dialog.ask_real("nodo n. " + free_form(number) + words + component.prompt(number));
        dialog.blank_lines(2);
    };
    const auto start_page = [&] {
        dialog.clear();
        dialog.line();
    };

    dialog.lines(
        {"input su tutti i nodi . . . .  opz. 1", "input su alcuni  nodi . . . .  opz. 2"});
    if (Selection{dialog.ask_integer("", Range{1, 2})} == Selection::all) {
        // All nodes are asked, so the old values are overwritten and need no reset first.
        for (const int number : frame.nodes.numbers()) {
            dialog.line();
            input(number, " imposta  :  ");
        }
        return;
    }
    // Nodes that are not chosen below end with 0 for this component. The other two components keep
    // their values, so Fx survives an entry of Fy.
    for (Node& node : frame.nodes) {
        node.load.*component.value = 0;
    }
    edit_chosen_items(dialog, "(0 = fine procedura) nodo n. ", frame.node_count(), start_page,
                      [&](int number) { input(number, " imposta :  "); });
}

// The values are the option numbers of the member menu. The last one also serves as the highest
// option there, so a new kind of input has to move that limit too.
enum class MemberLoadInput { both_ends = 1, uniform = 2, end_j = 3, axial = 4 };

void input_member_load(Dialog& dialog, MemberLoad& load, int number, MemberLoadInput what) {
    const std::string member = "asta n." + free_form(number);
    switch (what) {
        case MemberLoadInput::both_ends:
            load.qni = dialog.ask_real(member + " imposta :  qni [kg/m]  ");
            load.qnj = dialog.ask_real(member + " imposta :  qnj [kg/m]  ");
            break;
        case MemberLoadInput::uniform:
            // One answer sets both ends.
            load.qni = load.qnj = dialog.ask_real(member + " : imposta qni (qnj = qni) [kg/ml] ");
            break;
        case MemberLoadInput::end_j:
            // The load at the other end is left alone. Entering 500 with the uniform option and
            // then 300 here gives qni = 500 and qnj = 300.
            load.qnj = dialog.ask_real(member + " : imposta qnj (qnj <> qni) [kg/ml] ");
            break;
        case MemberLoadInput::axial:
            load.qt = dialog.ask_real(member + " imposta qt [kg/m] ");
            break;
    }
}

Range ask_member_series(Dialog& dialog, int member_count) {
    const int first = dialog.ask_integer("asta iniziale ", Range{1, member_count});
    // The first member is the lower limit for the last, so the series can't run backwards. With 10
    // members and a start at 4, the end may be 4 to 10, and 4 gives a series of one.
    return {first, dialog.ask_integer("asta finale ", Range{first, member_count})};
}

// Asks one kind of load for all members, for chosen ones or for a series. The first and last of
// these share the loop at the end, while chosen members go through edit_chosen_items and return
// early.
void load_members(Dialog& dialog, Frame& frame, MemberLoadInput what) {
    const auto input = [&](int number) {
        input_member_load(dialog, frame.members[number].load, number, what);
    };
    const auto start_page = [&] {
        dialog.clear();
        dialog.line(what == MemberLoadInput::axial ? "Input carichi distribuiti tangenziali :"
                                                   : "Input carichi distribuiti normali :");
        dialog.locate(7, 1);
    };

    dialog.lines({"input su tutte le aste . . . . . opz. 1",
                  "input su alcune aste . . . . . . opz. 2",
                  "input seriale (da ... a) . . . . opz. 3"});
    const Selection selection{dialog.ask_integer("", Range{1, 3})};
    if (selection == Selection::some) {
        edit_chosen_items(dialog, "(0 = fine input) asta n. ", frame.member_count(), start_page,
                          input);
        return;
    }
    const Range members = selection == Selection::all
                              ? frame.members.numbers()
                              : ask_member_series(dialog, frame.member_count());
    // The page is opened by hand on this path; for chosen members it is handed to
    // edit_chosen_items instead.
    start_page();
    for (const int number : members) {
        input(number);
    }
}

void input_member_loads(Dialog& dialog, Frame& frame) {
    const auto show_menu = [&] {
        dialog.clear();
        dialog.lines({
            "Carichi distribuiti sugli elementi asta :",
            "input qni , qnj . . . . . . . . opz. 1",
            "input qni (qnj = qni) . . . . . opz. 2",
            "input qnj . . . . . . . . . . . opz. 3",
            "input qt  . . . . . . . . . . . opz. 4",
            "fine input  . . . . . . . . . . opz. 0",
        });
    };
    // The option typed converts directly to the kind of load, so the menu lines must keep to the
    // values of MemberLoadInput.
    edit_chosen_items(dialog, "", static_cast<int>(MemberLoadInput::axial), show_menu,
                      [&](int option) { load_members(dialog, frame, MemberLoadInput{option}); });
}

void input_panel_loads(Dialog& dialog, Frame& frame) {
    const auto input = [&](int number) {
        const std::string panel = "pannello n." + free_form(number);
        // Both components are replaced together, and the braces guarantee that qx is asked before
        // qy.
        frame.panels[number].load = {dialog.ask_real(panel + " : imposta  qx  [kg/ml] "),
                                     dialog.ask_real(panel + " : imposta  qy  [kg/ml] ")};
    };

    dialog.clear();
    dialog.line("carichi distribuiti sui pannelli :");
    dialog.locate(7, 1);
    dialog.lines(
        {"input su tutti i pannelli . . . opz. 1", "input su alcuni  pannelli . . . opz. 2"});
    if (Selection{dialog.ask_integer("", Range{1, 2})} == Selection::all) {
        for (const int number : frame.panels.numbers()) {
            input(number);
        }
    } else {
        // Panels that are not chosen keep what they hold. No reset is needed here, because
        // input_distributed_loads clears the frame before it offers this choice.
        edit_chosen_items(
            dialog, "(0 = fine input) pannello n. ", frame.panel_count(), [&] { dialog.clear(); },
            input);
    }
}

void input_force_distribution(Dialog& dialog, Frame& frame, int condition) {
    // The note is shown for the permanent condition alone, ahead of its first force.
    if (condition == permanent_condition) {
        dialog.lines({"", "(la condizione di carico 1 si somma ai carichi permanenti)"});
    }
    // Goes from the highest floor down and skips those whose master node is 0. With master nodes
    // 7, 0 and 12 on floors 1 to 3, it asks for floor 3 and then floor 1.
    for (int floor = frame.floor_count(); floor >= 1; --floor) {
        if (const int master = frame.floors[floor].master_node; master != 0) {
            dialog.lines(
                {"", "distribuzione di azioni orizzontali n." + free_form(condition) + " :"});
            input_floor_force(
                dialog, frame, floor, condition,
                "impalcato" + free_form(floor) + "(nodo master n." + free_form(master) + ") : ");
        }
    }
}

}  // namespace

void input_nodal_loads(Dialog& dialog, Frame& frame) {
    const auto show_menu = [&] {
        dialog.clear();
        dialog.lines({
            "",
            "Input azioni concentrate nodali PERMANENTI",
            "",
            "input Fx . . . . . . . . . .  opz. 1",
            "input Fy . . . . . . . . . .  opz. 2",
            "input Mz . . . . . . . . . .  opz. 3",
            "",
            "fine input . . . . . . . . .  opz. 0",
        });
    };
    // The size of the table is the highest option, which keeps the index within it.
    edit_chosen_items(dialog, "", load_components.size(), show_menu, [&](int component) {
        input_load_component(dialog, frame, load_components[component]);
    });
}

void input_distributed_loads(Dialog& dialog, Frame& frame) {
    frame.clear_distributed_loads();
    // The two callbacks keep the choice of element apart from the entry of its loads; both write
    // to the same frame.
    input_members_or_panels(
        dialog, frame,
        {"Input carichi distribuiti agenti sugli elementi asta e pannello :",
         "input su elementi asta . . . . . . . . . .  opz. 1",
         "input su elementi pannello . . . . . . . .  opz. 2",
         "fine procedura di input  . . . . . . . . .  opz. 0"},
        [&] { input_member_loads(dialog, frame); }, [&] { input_panel_loads(dialog, frame); });
}

void input_floor_forces(Dialog& dialog, Frame& frame) {
    dialog.clear();
    // Leaves before the count is asked, so the stored number of conditions and the forces stay as
    // they are.
    if (frame.floors.empty()) {
        dialog.beep();
        dialog.lines({"", "Non sono stati definiti nodi master d'impalcato   !!!!!"});
        dialog.wait_any_key();
        return;
    }
    dialog.lines({"N.B. La prima condizione base e' relativa ai carichi permanenti cui si",
                  "     sommano le altre distribuzioni di azioni orizzontali", ""});
    frame.load_condition_count =
        dialog.ask_integer("Quante condizioni di carico (base) vuoi analizzare (max. 4) ",
                           Range{0, max_load_conditions});
    // Has to come before the entry below. Floors without a master node are skipped there, and
    // would otherwise keep a force from an earlier entry.
    frame.clear_floor_forces();
    for (const int condition : Range{1, frame.load_condition_count}) {
        input_force_distribution(dialog, frame, condition);
    }
}

void input_floor_force(Dialog& dialog, Frame& frame, int floor, int condition,
                       const std::string& lead) {
    // Stored by floor first and condition second, in the order that the prompt shows: (2,1) is
    // floor 2 under condition 1.
    frame.floors[floor].force[condition] = dialog.ask_real(
        lead + "imposta F or.(" + free_form(floor) + "," + free_form(condition) + ") [kg] ");
}

}  // namespace tirn
