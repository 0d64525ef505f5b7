/*
 * Words the part of the report that concerns the solution: the size and extreme terms of the
 * matrix, the displacements, the load conditions left out and the floors of a deformability
 * analysis. It also finds the node behind an equation without stiffness, for the caller to print
 * and log. The print functions change nothing but the output, so the order of the calls is the
 * order of the report. Both kinds of analysis share one table of displacements.
 */
#include "frame/run/solution/solution_report.hpp"

#include <algorithm>
#include <numeric>
#include <string>

#include "frame/run/equations/equation_numbering.hpp"
#include "frame/run/forces/node_displacements.hpp"
#include "frame/run/solution/frame_system.hpp"

namespace tirn {
namespace {

void print_displacement_table(TextOutput& report, const EquationTable& equations,
                              const Numbered<double>& solution) {
    // Read once: a report has one of these rows for each node in each condition.
    static const PrintTemplate displacement_row(
        "###   +#.############^^^^^   +#.############^^^^^    +#.############^^^^^");
    report.line();
    report.line("nodo        sx [cm]                sy [cm]            rot. z [rad]");
    for (const int node : equations.numbers()) {
        // The solution is ordered by equation, not by node, so each row gathers its three values
        // through the equations of its node.
        const NodeDisplacement moved = node_displacement(equations[node], solution);
        report.line(displacement_row, node, moved.x, moved.y, moved.rotation);
    }
}

void print_permanent_case(TextOutput& report, const EquationTable& equations,
                          const Numbered<double>& solution) {
    report.line();
    report.print("Carichi PERMANENTI : ");
    // The comparison is exact: one value that differs from 0, however small, brings the whole
    // table. An empty solution counts as all zero.
    if (std::ranges::count(solution, 0.0) == solution.size()) {
        report.line("spostamenti e rotazioni tutti nulli");
    } else {
        report.line("spostamenti [cm] e rotazioni [rad]");
        print_displacement_table(report, equations, solution);
    }
}

// The floor must be connected, since its master node is named in the text. Without a table the
// heading goes too, but the warning about a restrained node is still printed.
void print_unit_case(TextOutput& report, const FrameModel& frame, int floor,
                     const Numbered<double>& solution, bool table) {
    const int master = frame.floors[floor].master_node;
    if (table) {
        report.line();
        report.line("condizione di carico n." + free_form(floor) + " : Fx = 1 kg all'impalcato " +
                    free_form(floor) + " ( nodo " + free_form(master) + ")");
    }
    // A connected floor has equation 0 when its master node cannot move along x. The unit force
    // then moves nothing, and the warning takes the place of a table of zeros.
    if (floor_equation(frame, frame.floors[floor]) == 0) {
        report.line();
        report.line("il nodo " + free_form(master) + " e' vincolato in direzione x !!!");
    } else if (table) {
        print_displacement_table(report, frame.run.equations, solution);
    }
}

}  // namespace

ErrorLine missing_stiffness_line(const Frame& frame, const EquationTable& equations, int equation) {
    const std::string node_text = "ATTENZIONE : nodo n.";
    int named = 0;
    int sharing = 0;
    for (const int node : equations.numbers()) {
        const NodeEquations& own = equations[node];
        // A match on rotation or y names the node at once. A match on x does not end the search,
        // because later nodes may share the equation and one of them may be the better name.
        if (own.rotation == equation) {
            return {node_text, node, " senza rigidezza alla rotazione !!!"};
        }
        if (own.y == equation) {
            return {node_text, node, " senza rigidezza in direzione y !!!"};
        }
        if (own.x == equation) {
            ++sharing;
            // The first node found is kept until one that is not a slave replaces it, and a slave
            // never takes over from another node. If 3 and 8 are slaves of 5, the name goes from 3
            // to 5 and stays there, with 3 nodes sharing.
            if (named == 0 || (is_slave(frame, named) && !is_slave(frame, node))) {
                named = node;
            }
        }
    }
    return {node_text, named,
            sharing > 1 ? " (e nodi collegati) senza rigidezza in direzione x !!!"
                        : " senza rigidezza in direzione x !!!"};
}

void print_system_size(TextOutput& report, const SkylineMatrix& stiffness) {
    const Numbered<int>& heights = stiffness.used_heights();
    // The greatest of an empty range is undefined, and the mean would divide by zero, so a system
    // without equations reports 0 for both.
    const int greatest = heights.empty() ? 0 : std::ranges::max(heights);
    // Whole division drops the fraction: heights of 1, 2 and 5 give 8 / 3 = 2.
    const int mean =
        heights.empty() ? 0 : std::accumulate(heights.begin(), heights.end(), 0) / heights.size();
    report.line();
    report.line("n. di equazioni =" + free_form(stiffness.order()) +
                "  n. di elementi della matrice vettorizzata =" +
                free_form(static_cast<double>(stiffness.stored_terms().size())));
    report.line("skyline : semibanda media =" + free_form(mean) +
                " semibanda massima =" + free_form(greatest));
}

void print_extreme_terms(TextOutput& report, const SkylineMatrix& stiffness) {
    const auto terms = stiffness.stored_terms();
    report.line();
    report.line("Matrice di rigidezza :");
    report.line("massimo termine = +#.##########^^^^^ minimo termine = +#.##########^^^^^",
                terms.empty() ? 0 : std::ranges::max(terms),
                terms.empty() ? 0 : std::ranges::min(terms));
}

void print_unsolved_conditions(TextOutput& report, int first, int last) {
    // The usual case when all the conditions were solved: the caller passes the number after the
    // last solved one as `first`, which then exceeds `last`.
    if (last < first) {
        return;
    }
    std::string numbers = std::to_string(first);
    // From 3 to 5 the text becomes "3 , 4 , 5"; with a single condition the loop does not run.
    for (const int condition : Range{first + 1, last}) {
        numbers += " , " + std::to_string(condition);
    }
    report.line();
    report.line((first == last
                     ? "ATTENZIONE : condizione BASE di carico n. " + numbers + " non risolta"
                     : "ATTENZIONE : condizioni BASE di carico n. " + numbers + " non risolte") +
                " (opzione 14 : analisi di deformabilita') !!!");
}

void print_base_displacements(TextOutput& report, const RunProducts& run) {
    // Goes by the conditions that have a solution, so those left out by the caller do not appear.
    for (const int condition : run.solution.numbers()) {
        report.line();
        report.line("Condizione BASE di carico n." + free_form(condition) +
                    (condition == permanent_condition ? "(carichi PERMANENTI) :" : " :"));
        print_displacement_table(report, run.equations, run.solution[condition]);
    }
}

void print_deformability_cases(TextOutput& report, const FrameModel& frame,
                               const DeformabilityCases& cases, bool tables) {
    if (tables) {
        print_permanent_case(report, frame.run.equations, cases.permanent);
    }
    for (const int floor : frame.floors.numbers()) {
        // The unit load case is read for connected floors only. A floor that is not connected gets
        // its line with or without tables.
        if (frame.floors[floor].is_connected()) {
            print_unit_case(report, frame, floor, cases.unit_load[floor], tables);
        } else {
            report.line();
            report.line("impalcato n. " + free_form(floor) + " non collegato");
        }
    }
}

}  // namespace tirn
