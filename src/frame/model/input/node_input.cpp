/*
 * Enters the node data of a frame: positions and floors, restraints, and the master codes that tie
 * nodes to a floor or to another node. The floors must exist first, because floor numbers are
 * checked against their count. input_nodes overwrites the master code of each node, so
 * input_masters has to run after it for other ties to last.
 */
#include "frame/model/input/node_input.hpp"

#include <algorithm>

#include "frame/model/dialogs/frame_prompts.hpp"
#include "frame/model/dialogs/item_walk.hpp"

namespace tirn {
namespace {

/// A floor that the frame does not reach starts the node again.
void input_position(Dialog& dialog, Frame& frame, int number) {
    Node& node = frame.nodes[number];
    const std::string n = free_form(number);
    while (true) {
        dialog.lines({"", "nodo n." + n + " ;  imposta :"});
        node.x = ask_coordinate(dialog, " x( " + n + " ) ");
        node.y = ask_coordinate(dialog, " y( " + n + " ) ");
        // Without floors the question is skipped, and the 0 stored instead passes the check below.
        node.floor = frame.floors.empty() ? 0 : dialog.ask_integer(" Impalcato ");
        if (node.floor <= frame.floor_count()) {
            return;
        }
        dialog.beep();
    }
}

int ask_column_line(Dialog& dialog) {
    return dialog.ask_signed_integer(" Pilastro ",
                                     [](int line) { return column_lines.contains(line); });
}

}  // namespace

void input_nodes(Dialog& dialog, Frame& frame, bool with_column_lines) {
    dialog.clear();
    dialog.lines({"Input caratteristiche nodali : attenzione questa routine modifica i codici",
                  "master - slave (se precedentemente impostati) ponendo automaticamente",
                  "ciascun nodo slave dell'impalcato di appartenenza"});
    for (const int number : frame.nodes.numbers()) {
        input_position(dialog, frame, number);
        Node& node = frame.nodes[number];
        // A positive master code stands for a floor, as the prompt of input_masters says. A node
        // on floor 2 gets code 2, and one on floor 0 becomes free.
        node.master = node.floor;
        // When column lines are not wanted, an earlier one is overwritten with 0.
        node.column_line = with_column_lines ? ask_column_line(dialog) : 0;
        dialog.blank_lines(2);
    }
}

void input_restraints(Dialog& dialog, Frame& frame) {
    const auto start_page = [&] {
        dialog.clear();
        dialog.line("definizione codici di vincolo :");
    };
    const auto input = [&](int number) {
        // Keeps to row 8 or lower: a cursor on row 5 moves to row 8, while one on row 11 stays
        // there and returns to the first column.
        dialog.locate(std::max(8, dialog.screen().cursor().row), 1);  // below any refused answers
        frame.nodes[number].restraint =
            ask_restraint(dialog, "imposta il codice di vincolo del nodo n." + free_form(number));
    };
    edit_chosen_items(dialog, "(0 = fine input) nodo vincolato n.", frame.node_count(), start_page,
                      input);
}

void input_masters(Dialog& dialog, Frame& frame) {
    const auto input = [&](int number) {
        dialog.lines({"", "(0 : nodo libero , >0 : master = impalcato , <0 : master = nodo)"});
        frame.nodes[number].master =
            ask_master(dialog, "nodo" + free_form(number) + " : imposta il codice master ", frame);
    };
    dialog.clear();
    dialog.lines({"operatore MASTER - SLAVE :", ""});
    // The page callback is empty because the heading is printed once, above.
    edit_chosen_items(
        dialog, "(0 = fine procedura) nodo n.", frame.node_count(), [] {}, input);
}

void input_floor_masters(Dialog& dialog, Frame& frame) {
    for (int floor = frame.floor_count(); floor >= 1; --floor) {
        const std::string k = free_form(floor);
        dialog.lines({"", "Impalcato " + k});
        // A 0 marks the floor as not connected, and input_force_distribution then asks for no
        // force on it.
        frame.floors[floor].master_node = dialog.ask_integer(
            "  imposta nodo master (caratteristico) [ 0 = impalcato" + k + "non collegato]",
            Range{0, frame.node_count()});
    }
}

}  // namespace tirn
