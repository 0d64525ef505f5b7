/*
 * Runs the menu that adds, deletes and inserts nodes of a frame and changes column codes.
 * node_menu reads one key, calls the matching helper on bench.frame and shows the menu again until
 * the exit key is pressed. The helpers change the frame in memory at once, and none of them writes
 * a file. Both ways of adding nodes, as well as deletion, first ask allows_nodes whether the
 * change in count is acceptable. New nodes are created and filled in by ask_node_data, whichever
 * menu key leads there.
 */
#include <optional>
#include <vector>

#include "frame/model/dialogs/frame_prompts.hpp"
#include "frame/model/utilities/edit_menus.hpp"
#include "frame/model/utilities/frame_edits.hpp"

namespace tirn {
namespace {

/// Adds a node, and gives its number. It is in the frame from the start: it may be its own master.
int ask_node_data(Dialog& dialog, Frame& frame) {
    const int number = add_node(frame, {});
    // The answers go straight into the stored node, one at a time, so the frame holds a partly
    // filled node while the questions run. By the time ask_master gets the frame, the coordinates,
    // restraint, column code and floor are already set.
    Node& node = frame.nodes[number];
    node.x = ask_coordinate(dialog, plain("   x  [m] "));
    node.y = ask_coordinate(dialog, plain("   y  [m] "));
    node.restraint = ask_restraint(dialog, plain("   codice di vincolo "));
    node.column_line = dialog.ask_integer(plain("   codice pilastro   "), column_lines);
    // Zero is accepted as well as the number of any existing floor: with 3 floors the answers 0 to
    // 3 pass.
    node.floor = dialog.ask_integer(plain("   codice impalcato  "), Range{0, frame.floor_count()});
    node.master = ask_master(dialog, plain("   codice master     "), frame);
    // A braced list is evaluated from left to right, so the three questions appear in the order
    // Fx, Fy, Mz. The arguments of an ordinary call would give no such guarantee.
    node.load = {dialog.ask_real(plain("   Fx  [kg]          ")),
                 dialog.ask_real(plain("   Fy  [kg]          ")),
                 dialog.ask_real(plain("   Mz  [kg]          "))};
    return number;
}

// Nodes are numbered from 1 without gaps, so the next number is the count plus one: 10 nodes give
// "11". Call it before the node is added, or the text is one too high.
std::string next_node_text(const Frame& frame) {
    return free_form(frame.node_count() + 1);
}

void ask_new_node(Dialog& dialog, Frame& frame) {
    dialog.lines({"", "nodo n." + next_node_text(frame) + " imposta :"});
    ask_node_data(dialog, frame);
}

// The whole count is checked once, before the first node is asked for, so the loop needs no check
// of its own. With 0 the loop does not run and the menu returns.
void add_nodes(Dialog& dialog, Frame& frame) {
    dialog.clear();
    dialog.line();
    const int count = dialog.ask_integer("quanti nuovi nodi vuoi inserire ( 0 per uscire ) ");
    if (allows_nodes(dialog, frame, count)) {
        for (int added = 0; added < count; ++added) {
            ask_new_node(dialog, frame);
        }
    }
}

// Prints one line for each use of the node that blocks its deletion, then the total of changes the
// user has to make first. It changes nothing in the frame: the user must remove the references
// through the menus and ask for the deletion again.
void list_references(Dialog& dialog, int node, const NodeReferences& references) {
    const auto list = [&](const std::vector<int>& numbers, const char* role, const char* ending) {
        for (const int number : numbers) {
            dialog.line("il nodo " + free_form(node) + role + free_form(number) + ending);
        }
    };
    list(references.members, " e' estremo dell'asta n.", " !!!!!");
    list(references.panels, " e' estremo del pannello n.", " !!!!!");
    list(references.slave_nodes, " e' master del nodo ", "");
    list(references.floors, " e' master dell'impalcato n.", " !!!!!");
    dialog.beep();
    dialog.line("ATTENZIONE devi effettuare " + free_form(references.count()) +
                " modifiche prima di eliminare il nodo " + free_form(node) + " !!!!!");
    dialog.wait_any_key();
}

// Only 1 and 2 end the loop; another number beeps and repeats the warning. True means that the
// deletion goes on.
bool confirm_loaded_deletion(Dialog& dialog, int node) {
    enum Answer { go_on = 1, go_back = 2 };
    while (true) {
        dialog.lines({"ATTENZIONE il nodo " + free_form(node) + " e' caricato !!!!! :", ""});
        const int answer = dialog.ask_integer("1 = continuo eliminazione ; 2 = ritorno al menu ");
        if (answer == go_on || answer == go_back) {
            return answer == go_on;
        }
        dialog.beep();
    }
}

// The checks run from the strictest to the mildest. A node still in use is refused outright, then
// allows_nodes is asked about a change of -1, and only a node with a load needs the user's
// confirmation. Thus nobody is asked to confirm a deletion that would be refused anyway.
void ask_node_to_delete(Dialog& dialog, Frame& frame) {
    dialog.clear();
    dialog.line();
    const int node = dialog.ask_integer("quale nodo vuoi eliminare ( 0 per uscire ) ",
                                        Range{0, frame.node_count()});
    if (node == 0) {
        return;
    }
    dialog.show_wait_message();
    if (const NodeReferences references = references_to_node(frame, node); references.count() > 0) {
        list_references(dialog, node, references);
    } else if (allows_nodes(dialog, frame, -1) &&
               (frame.nodes[node].load == NodalLoad{} || confirm_loaded_deletion(dialog, node))) {
        delete_node(frame, node);
    }
}

/// The places of the new nodes: none when the user gives up, and no list when an answer is refused.
std::optional<std::vector<NodePair>> try_insertion_places(Dialog& dialog, const Frame& frame) {
    // Returned as a list that is present but empty. The caller must tell it from nullopt, which
    // makes it ask everything again.
    const std::vector<NodePair> none;
    dialog.clear();
    dialog.lines({"",
                  "Inserimento di nuovi nodi ( a partire dal n." + next_node_text(frame) +
                      ") fra i nodi H e K",
                  "( spezzando le aste H / K eventualmente esistenti )", ""});
    const int count = dialog.ask_integer("quanti NUOVI nodi vuoi introdurre ( 0 per uscire ) ");
    if (!allows_nodes(dialog, frame, count)) {
        return none;
    }
    std::vector<NodePair> places;
    // Numbers are announced before any node exists: with 10 nodes and a count of 2 the questions
    // name 11 and 12. A count of 0 gives an empty range and so an empty list.
    for (const int node : Range{frame.node_count() + 1, frame.node_count() + count}) {
        dialog.line("nuovo nodo n." + free_form(node) + " da inserire fra i nodi H e K");
        const auto place = ask_node_pair(dialog, plain("   imposta H ( 0 per uscire ) "),
                                         plain("   imposta K ( 0 per uscire ) "));
        if (!place) {
            // Giving up at any pair also drops the pairs entered before it, so no node is
            // inserted.
            return none;
        }
        if (!place->are_two_nodes_of(frame)) {
            return std::nullopt;
        }
        places.push_back(*place);
    }
    return places;
}

// Handles one place by the number of members that join H and K. With none, a free node is asked
// for; with several, the choice would be ambiguous and nothing changes; with exactly one, it is
// split if can_be_split agrees and there is room for one more element. The search is made anew for
// each place, so it sees the frame as the earlier insertions left it.
void insert_node_between(Dialog& dialog, Frame& frame, NodePair place) {
    const std::vector<int> members = find_members_between(frame, place.h, place.k);
    if (members.empty()) {
        ask_new_node(dialog, frame);
    } else if (members.size() > 1) {
        dialog.beep();
        dialog.line("ATTENZIONE : vi sono " + free_form(members.size()) +
                    " aste congiungenti i nodi " + place.text() + " !!!!!");
        dialog.wait_any_key();
    } else if (!can_be_split(frame.members[members.front()])) {
        dialog.beep();
        dialog.line("ATTENZIONE : l'asta n." + free_form(members.front()) +
                    " e' una biella : il nuovo nodo sarebbe labile !!!!!");
        dialog.wait_any_key();
    } else if (allows_elements(dialog, frame, 1)) {
        const Member& member = frame.members[members.front()];
        dialog.lines({"", "nodo n." + next_node_text(frame) + " fra i nodi " +
                              free_form(member.node_i) + " - " + free_form(member.node_j) +
                              " imposta :"});
        // The node is created while the arguments are evaluated, so it already exists when
        // split_member receives its number.
        split_member(frame, members.front(), ask_node_data(dialog, frame));
    }
}

// All places are collected and checked before the first insertion, so a refused pair restarts the
// questions with the frame untouched.
void insert_nodes_between(Dialog& dialog, Frame& frame) {
    auto places = try_insertion_places(dialog, frame);
    while (!places) {
        dialog.beep();
        places = try_insertion_places(dialog, frame);
    }
    dialog.show_wait_message();
    for (const NodePair place : *places) {
        insert_node_between(dialog, frame, place);
    }
}

void ask_column_code_change(Dialog& dialog, Frame& frame) {
    dialog.clear();
    dialog.line();
    // The old code is taken without a range, unlike the new one. A code that no node has is caught
    // below, where change_column_code returns 0.
    const int old_line = dialog.ask_integer("Imposta il codice pilastro da MODIFICARE ");
    const int new_line =
        dialog.ask_integer("Imposta il NUOVO         codice pilastro ", column_lines);
    dialog.show_wait_message();
    if (change_column_code(frame, old_line, new_line) == 0) {
        dialog.line("ATTENZIONE : non vi e' alcun nodo con codice pilastro " + free_form(old_line) +
                    " !!!!!");
        await_reading(dialog);
    }
}

// The node count and the next number are read from the frame at each call, so the page is current
// after every edit.
int read_node_menu_key(Dialog& dialog, const Frame& frame) {
    const std::string next = next_node_text(frame);
    dialog.clear();
    dialog.lines({
        "",
        "",
        "Modulo variazione nodi (introduzione - eliminazione)",
        "",
        "   -  K1  introduzione nuovi nodi ( a partire dal n." + next + ")",
        "   -  K2  eliminazione generico nodo",
        "   -  K3  introduzione nuovi nodi ( a partire dal n." + next + ") fra due esistenti",
        "",
        "   -  K7  cambiamento codice pilastro",
        "",
        "   -  K9  disegno della struttura nella fase in corso",
        "",
        "   -  K10 ritorno al menu di variazione (exit)",
        "",
        "      situazione attuale : nodi =" + size_text(frame),
    });
    return dialog.read_menu_key(
        "1 + Nodo 2 - Nodo  3 Ins.nodo                7 Pilastro       9 Schema   10 FINE",
        {1, 2, 3, 7, 9, exit_key});
}

}  // namespace

void node_menu(Workbench& bench) {
    Dialog& dialog = bench.dialog;
    while (true) {
        switch (read_node_menu_key(dialog, bench.frame)) {
            case 1: add_nodes(dialog, bench.frame); break;
            case 2: ask_node_to_delete(dialog, bench.frame); break;
            case 3: insert_nodes_between(dialog, bench.frame); break;
            case 7: ask_column_code_change(dialog, bench.frame); break;
            case 9: bench.view_scheme(); break;
            // Of the keys that read_node_menu_key lists, only the exit key has no case of its own
            // and ends here.
            default: return;
        }
    }
}

}  // namespace tirn
