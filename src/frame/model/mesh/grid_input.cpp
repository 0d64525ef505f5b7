/*
 * Takes in the general data of a new structure and the alignments of the grid from which its nodes
 * are generated. define_new_structure comes first, since the floors and the column numbering it
 * settles decide whether ask_matching_floor and ask_matching_column put a question or simply give
 * 0. grid_menu then lets the alignments be entered in any order, and its result tells the caller
 * whether to go on or to give up. All answers are kept in the Mesh.
 */
#include "frame/model/mesh/grid_input.hpp"

#include "frame/model/dialogs/frame_prompts.hpp"

namespace tirn {
namespace {

// Zero is a valid answer: the callers resize their list to it, which removes the alignments of
// that family entered before.
int ask_alignment_count(Dialog& dialog) {
    dialog.line();
    return dialog.ask_integer("Quanti allineamenti vi sono [max 40 - 0 per uscire] ",
                              Range{0, max_alignments});
}

/// Of alignment `number`, which runs along one axis at a constant `coordinate`.
double ask_position(Dialog& dialog, const char* axis, const char* coordinate, int number,
                    double previous) {
    const std::string index = free_form(number);
    // The axis letter is the direction of the line and the other letter the coordinate that stays
    // fixed, so they differ: the second vertical is asked as Y2 with X(2).
    return dialog.ask_real(std::string("allineamento ") + axis + index + " : imposta " +
                               coordinate + "(" + index + ") = cost [m] ",
                           [&](double position) {
                               // The first position has no predecessor and may be negative, so
                               // `previous` is ignored for it. Later ones must be strictly
                               // greater: after 3.5, another 3.5 is refused, which keeps the list
                               // sorted and without duplicates.
                               return is_within_reach(position) &&
                                      (number == 1 || position > previous);
                           });
}

void input_x_alignments(Dialog& dialog, Mesh& mesh) {
    dialog.clear();
    dialog.lines({"", "Input allineamenti aventi X=cost. (e paralleli all'asse Y) :",
                  "introduci le ascisse in ordine strettamente crescente"});
    auto& verticals = mesh.grid.verticals;
    verticals.resize(ask_alignment_count(dialog));
    // x carries the position just accepted into the next question as its lower limit; the starting
    // 0 is never compared.
    for (double x = 0; const int number : verticals.numbers()) {
        x = ask_position(dialog, "Y", "X", number, x);
        verticals[number] = {x, ask_matching_column(dialog, mesh)};
    }
}

void input_y_alignments(Dialog& dialog, Mesh& mesh) {
    dialog.clear();
    dialog.lines({"", "Input allineamenti aventi Y=cost. (e paralleli all'asse X) :",
                  "introduci le ordinate in ordine strettamente crescente"});
    auto& horizontals = mesh.grid.horizontals;
    horizontals.resize(ask_alignment_count(dialog));
    for (double y = 0; const int number : horizontals.numbers()) {
        y = ask_position(dialog, "X", "Y", number, y);
        // A horizontal line can stand for a floor, as a vertical one can for a column; an oblique
        // alignment is asked for both.
        horizontals[number] = {y, ask_matching_floor(dialog, mesh)};
    }
}

ObliqueAlignment ask_oblique_alignment(Dialog& dialog, const Mesh& mesh, int number) {
    while (true) {
        dialog.clear();
        dialog.line("allineamento o" + free_form(number) + "          [tutte le misure in METRI]");
        // The braces matter: they fix the evaluation from left to right, so xin is asked before
        // yin. As arguments in parentheses the two questions could come in either order.
        const Point start{ask_coordinate(dialog, "   imposta xin "),
                          ask_coordinate(dialog, "   imposta yin ")};
        const Point end{ask_coordinate(dialog, "   imposta xfin "),
                        ask_coordinate(dialog, "   imposta yfin ")};
        // Either refusal starts the whole alignment again. Equal ends have no direction, and a
        // vertical line belongs to the other family, but a horizontal one, such as (0, 3) to (6,
        // 3), is accepted here.
        if (start == end) {
            dialog.beep();
        } else if (start.x == end.x) {
            warn_and_pause(dialog, "questo allineamento va introdotto come verticale !!!");
        } else {
            // Braces again keep the order of the questions: first the floor, then the column.
            return {start, end, ask_matching_floor(dialog, mesh),
                    ask_matching_column(dialog, mesh)};
        }
    }
}

void input_oblique_alignments(Dialog& dialog, Mesh& mesh) {
    dialog.clear();
    dialog.lines({"", "Input allineamenti obliqui rispetto agli assi x ed y :", "",
                  "introduzione delle coordinate dei nodi estremi degli allineamenti :"});
    auto& obliques = mesh.grid.obliques;
    obliques.resize(ask_alignment_count(dialog));
    for (const int number : obliques.numbers()) {
        obliques[number] = ask_oblique_alignment(dialog, mesh, number);
    }
}

int read_grid_menu_key(Dialog& dialog) {
    dialog.clear();
    dialog.lines({
        "",
        "",
        "  Q.T.R. : modulo Auto  Mesh  Generator (input allineamenti della griglia)",
        "",
        "  -  K1  input allinementi aventi x = cost. (e // asse y)",
        "  -  K2  input allinementi aventi y = cost. (e // asse x)",
        "  -  K3  input allinementi obliqui rispetto agli assi x ed y",
        "",
        "  -  K7  auto generazione nodi",
        "",
        "  -  K10 fine esecuzione  (exit)",
    });
    return dialog.read_menu_key(
        "1 // Y  2 // X  3 Obliqui                      7 Mesh                    10 FINE",
        {1, 2, 3, 7, exit_key});
}

bool confirm_abandon(Dialog& dialog) {
    dialog.clear();
    dialog.lines({"", "ATTENZIONE : con questa opzione ridefinisci l'intera struttura"});
    return dialog.ask_yes_no("Procedo ugualmente");
}

}  // namespace

void define_new_structure(Dialog& dialog, Mesh& mesh) {
    Frame& frame = mesh.frame;
    // Wipes the old frame before any question, so what is set below starts from defaults. The grid
    // in the mesh is not cleared with it.
    frame = {};
    dialog.clear();
    frame.title = ask_title(dialog, "Introduci testo [max 250 car.]");
    frame.material_type = dialog.ask_integer("codice materiale ", material_numbers);
    dialog.line("giacitura in pianta del controvento [dimensioni in METRI]");
    frame.plan = ask_plan_line(dialog);
    dialog.clear();
    mesh.target = ask_frame_size(dialog, "numero pannelli ");

    dialog.clear();
    dialog.line("massimo ordine d' impalcato al quale la struttura e' collegata");
    frame.floors.resize(dialog.ask_integer("(0 = struttura non collegata ad alcun impalcato) ",
                                           Range{0, max_floors}));
    // Alignments kept from an earlier definition may still refer to floors that are gone: after a
    // change from 5 floors to 3, floors 4 and 5 no longer exist. The new floor count must
    // therefore be set before this call.
    mesh.grid.drop_floors_above(frame.floor_count());
    mesh.column_numbering =
        dialog.ask_yes_no("vuoi definire la corrispondenza fra nodi e pilastri");

    frame.design_params.axial_amplification = 1;
    // Replaces the options as a whole, so those not named here go back to their defaults.
    frame.calc_options = {
        .spare_12 = true, .analysis = JobAnalysis::deformability, .renumber_nodes = true};
}

bool grid_menu(Dialog& dialog, Mesh& mesh) {
    while (true) {
        switch (read_grid_menu_key(dialog)) {
            case 1: input_x_alignments(dialog, mesh); break;
            case 2: input_y_alignments(dialog, mesh); break;
            case 3: input_oblique_alignments(dialog, mesh); break;
            case 7: return true;
            // The menu lets through just the keys listed with it, so this is the exit key. If the
            // user declines to abandon, the menu returns with the alignments as they were.
            default:
                if (confirm_abandon(dialog)) {
                    return false;
                }
        }
    }
}

// 0 means no matching floor, both when the user says so and when there are no floors to ask about,
// so callers need not tell the two apart.
int ask_matching_floor(Dialog& dialog, const Mesh& mesh) {
    if (mesh.frame.floors.empty()) {
        return 0;
    }
    return dialog.ask_integer(
        plain("numero impalcato corrispondente (0 = nessuna corrispondenza) "),
        Range{0, mesh.frame.floor_count()});
}

int ask_matching_column(Dialog& dialog, const Mesh& mesh) {
    // The user's choice in define_new_structure holds for the whole grid: without column numbering
    // the question is never put and each alignment gets 0.
    if (!mesh.column_numbering) {
        return 0;
    }
    return dialog.ask_integer(plain("numero pilastro corrispondente (0 = nessuna corrispondenza) "),
                              column_lines);
}

void warn_and_pause(Dialog& dialog, std::string_view warning) {
    dialog.beep();
    dialog.line(warning);
    // The caller may clear the screen at once, as ask_oblique_alignment does on its next round;
    // without the pause the warning would vanish unread.
    dialog.machine().wait_seconds(dialog.state().pause_seconds);
}

}  // namespace tirn
