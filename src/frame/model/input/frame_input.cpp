/*
 * Leads the user through the entry of a whole new frame, or of new loads for a stored one. Both
 * ways run a menu until exit_key, and each key starts one input on the same frame, in any order
 * and as often as wanted. A new frame needs its outline first, since the inputs fill nodes and
 * elements that already exist. Both ways close with end_input, which sets the options and
 * parameters and saves the job.
 */
#include "frame/model/input/frame_input.hpp"

#include "frame/model/dialogs/frame_prompts.hpp"
#include "frame/model/input/element_input.hpp"
#include "frame/model/input/load_input.hpp"
#include "frame/model/input/node_input.hpp"
#include "frame/model/input/options_dialog.hpp"
#include "frame/model/input/storage.hpp"

namespace tirn {
namespace {

/// A frame with all its nodes and elements still to be entered.
Frame ask_frame_outline(Dialog& dialog) {
    Frame frame;
    dialog.clear();
    dialog.line();
    frame.title = ask_title(dialog, "Introduci il testo [ max 250 car. ]");
    frame.material_type =
        dialog.ask_integer("tipo di materiale ( codice dei moduli elastici ) ", material_numbers);

    dialog.clear();
    const FrameSize size = ask_frame_size(dialog, "numero di pannelli ");
    // The counts create blank nodes and elements, numbered from 1, for the menu's inputs to fill.
    frame.nodes.resize(size.nodes);
    frame.members.resize(size.members);
    frame.panels.resize(size.panels);

    dialog.clear();
    dialog.line("massimo ordine d' impalcato al quale la struttura e' collegata");
    // The answer is the highest floor, and so the size of the list: 3 creates floors 1 to 3. The
    // list must have its size before the masters are asked for.
    frame.floors.resize(dialog.ask_integer("( 0 = struttura non collegata ad alcun impalcato ) ",
                                           Range{0, max_floors}));
    input_floor_masters(dialog, frame);
    return frame;
}

int read_input_menu(Dialog& dialog) {
    dialog.clear();
    dialog.lines({
        "         Menu di input :",
        "",
        "  -  K1  coordinate dei nodi - impalcato e pilastro di appartenenza",
        "  -  K2  codici di vincolo",
        "  -  K3  codici master - slave (collegamento orizzontale rigido fra nodi)",
        "  -  K4  carichi nodali PERMANENTI Fx , Fy , Mz (prima condizione di carico)",
        "  -  K5  aste e pannelli : connessioni - codici di tipo e di profilo",
        "  -  K6  carichi distribuiti (su aste e pannelli)",
        "  -  K7  forze orizzontali",
        "  -  K8  giacitura del controvento in pianta (x IN/FIN - y IN/FIN)",
        "",
        "  -  K10 fine procedura di input",
    });
    return dialog.read_menu_key(
        "1 x , y  2 vinc. 3M/slave4FxFyMz 5as/pan 6qn,qt  7F or.  8xyIN/FIN       10 FINE");
}

int read_load_menu(Dialog& dialog) {
    dialog.clear();
    dialog.lines({
        "     Nuova condizione di carico :",
        "",
        "  -  K1  carichi nodali permanenti (Fx , Fy , Mz)",
        "  -  K2  carichi distribuiti su aste e pannelli",
        "  -  K3  distribuzione forze orizzontali",
        "",
        "  -  K10 fine procedura di input",
    });
    return dialog.read_menu_key(
        "1 FxFyMz  2 qn,qt  3 F or.                                               10 FINE");
}

void end_input(Dialog& dialog, Frame& frame, const DesignDefaults& defaults) {
    // The defaults go in before the questions, which then start from them. For a stored frame this
    // replaces the options and parameters it was loaded with.
    frame.calc_options = defaults.standard_options;
    frame.design_params = defaults.standard_params;
    ask_frame_options(dialog, frame, defaults);
    save_job(dialog, frame);
}

}  // namespace

void input_new_frame(Dialog& dialog, FrameModel& frame) {
    // The defaults are fetched before anything is replaced, so a failure here leaves the frame in
    // hand as it was.
    const auto defaults = load_design_defaults(dialog);
    if (!defaults) {
        return;
    }
    frame.load(ask_frame_outline(dialog));
    // Asked once, before the menu, so that every pass through the nodes follows the same answer.
    const bool with_column_lines =
        dialog.ask_yes_no("vuoi definire le corrispondenze fra nodi e pilastri");
    // This needs the outline, because it looks at whether the frame has members. The constants
    // then serve each choice of key 5.
    const ElementConstants constants = input_element_constants(dialog, frame);

    // A key without a case does nothing, and the menu is drawn again.
    for (int key; (key = read_input_menu(dialog)) != exit_key;) {
        switch (key) {
            case 1: input_nodes(dialog, frame, with_column_lines); break;
            case 2: input_restraints(dialog, frame); break;
            case 3: input_masters(dialog, frame); break;
            case 4: input_nodal_loads(dialog, frame); break;
            case 5: input_elements(dialog, frame, constants); break;
            case 6: input_distributed_loads(dialog, frame); break;
            case 7: input_floor_forces(dialog, frame); break;
            case 8: input_plan_line(dialog, frame); break;
        }
    }
    end_input(dialog, frame, *defaults);
}

void input_new_load_condition(Dialog& dialog, FrameModel& frame) {
    dialog.clear();
    dialog.line("ATTENZIONE : con questa opzione cancelli tutti i carichi già introdotti");
    // The stored job is loaded only after a yes, as `||` stops at the first condition that holds.
    if (!dialog.ask_yes_no("Vuoi proseguire ugualmente") || !load_job(dialog, frame)) {
        return;
    }
    const auto defaults = load_design_defaults(dialog);
    if (!defaults) {
        return;
    }
    // Clearing the loads does not discard the last analysis, so the frame is marked as changed as
    // well. Otherwise a floor matrix found with the old permanent loads would stay with the new
    // ones.
    frame.clear_loads();
    frame.mark_structure_changed();
    offer_new_title(dialog, frame);

    for (int key; (key = read_load_menu(dialog)) != exit_key;) {
        switch (key) {
            case 1: input_nodal_loads(dialog, frame); break;
            case 2: input_distributed_loads(dialog, frame); break;
            case 3: input_floor_forces(dialog, frame); break;
        }
    }
    end_input(dialog, frame, *defaults);
}

// Returns whether a new title was entered; a caller that goes on either way can ignore it.
bool offer_new_title(Dialog& dialog, Frame& frame) {
    dialog.clear();
    dialog.lines({"testo :", frame.title, ""});
    if (!dialog.ask_yes_no("vuoi cambiarlo")) {
        return false;
    }
    dialog.line();
    frame.title = ask_title(dialog, "nuovo testo [max 250 car.]");
    return true;
}

void input_plan_line(Dialog& dialog, Frame& frame) {
    dialog.clear();
    dialog.lines({"", "giacitura in pianta del controvento (dimensioni in METRI)"});
    frame.plan = ask_plan_line(dialog);
}

}  // namespace tirn
