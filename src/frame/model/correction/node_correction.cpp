/*
 * Lets the user step through the nodes of a frame and change their data in place. correct_nodes
 * picks a starting node and gives walk_items two callbacks: one redraws the node's page, the other
 * carries out the correction chosen by key. Both index frame.nodes directly, so an answer is in
 * the frame as soon as its assignment completes, and the page shown afterwards already has it.
 */
#include <cmath>

#include "frame/model/correction/item_corrections.hpp"
#include "frame/model/dialogs/frame_prompts.hpp"
#include "frame/model/dialogs/item_walk.hpp"

namespace tirn {
namespace {

// The sign tells the two sorts of master apart: -12 is shown as master node 12, 3 as master floor
// 3, and 0 as a free node.
std::string master_text(int master) {
    if (master == 0) {
        return "  nodo libero (non slave)";
    }
    return master < 0 ? "  nodo master " + free_form(-master)
                      : "  impalcato master " + free_form(master);
}

void show_node(Dialog& dialog, const Node& node, int number) {
    dialog.clear();
    dialog.lines({"nodo n. " + free_form(number), ""});
    show_quantity(dialog, "x =", node.x, "m");
    show_quantity(dialog, "y =", node.y, "m");
    show_quantity(dialog, "Fx=", node.load.fx, "kg");
    show_quantity(dialog, "Fy=", node.load.fy, "kg");
    show_quantity(dialog, "Mz=", node.load.mz, "kgm");
    dialog.line();
    dialog.line("codice di vincolo : +#.###", node.restraint.value);
    dialog.lines({"", "  pilastro    " + free_form(node.column_line),
                  "  impalcato   " + free_form(node.floor), master_text(node.master)});
}

// The cases must agree with the key line and the list of correcting keys in correct_nodes; another
// key would change nothing, yet walk_items would still report a correction.
void correct_node(Dialog& dialog, Frame& frame, int number, int key) {
    Node& node = frame.nodes[number];
    const std::string name = "nodo n." + free_form(number);
    switch (key) {
        case 2:
            node.x = ask_coordinate(dialog, name + " :  imposta x  [m] ");
            node.y = ask_coordinate(dialog, name + " :  imposta y  [m] ");
            break;
        case 3:
            // A braced list is evaluated from left to right, which keeps the three questions in
            // the order Fx, Fy, Mz.
            node.load = {dialog.ask_real(name + " : imposta Fx  [kg]"),
                         dialog.ask_real(name + " : imposta Fy  [kg]"),
                         dialog.ask_real(name + " : imposta Mz  [kgm] ")};
            break;
        case 4:
            node.restraint = {
                dialog.ask_real(name + " : imposta il codice di vincolo ",
                                [](double code) { return std::abs(code) <= 1.111001; })};
            break;
        case 5:
            node.column_line =
                dialog.ask_integer(plain("imposta il codice di pilastro "), column_lines);
            // 0 is accepted besides the floors of the frame.
            node.floor = dialog.ask_integer(plain("imposta il codice impalcato "),
                                            Range{0, frame.floor_count()});
            break;
        case 6:
            dialog.line(
                "       <0 : nodo master       =0 : nodo libero      >0 : impalcato master");
            node.master = ask_master(dialog, plain("Codice master "), frame);
            break;
    }
}

}  // namespace

bool correct_nodes(Dialog& dialog, Frame& frame) {
    // The bracket is left open because ask_first_item adds the node count and closes it; with a
    // single node it asks nothing and gives 1.
    const int first =
        ask_first_item(dialog, "da quale nodo vuoi iniziare [ 1-", frame.node_count());
    return walk_items(
        dialog, {first, frame.node_count()},
        {"1 avanza 2 x ,y  3FxFyMz  4 vinc.  5 pil-imp 6 master                    10 FINE",
         {2, 3, 4, 5, 6},
         [&](int number) { show_node(dialog, frame.nodes[number], number); },
         [&](int number, int key) { correct_node(dialog, frame, number, key); }});
}

}  // namespace tirn
