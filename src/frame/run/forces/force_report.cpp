/*
 * Lays out the results as fixed-width tables in Italian. print_floor_displacements reads the
 * solution directly, print_element_forces goes through members and then panels with rows already
 * computed, and print_reactions takes the list made by the equilibrium check. They write in
 * sequence to a TextOutput, where print leaves the line open and line ends it, so the order of
 * calls is the order on the page. Column positions are set separately in headings and templates,
 * which must change together.
 */
#include "frame/run/forces/force_report.hpp"

#include <algorithm>

#include "frame/run/element_places.hpp"
#include "frame/run/forces/node_displacements.hpp"

namespace tirn {
namespace {

/// A heading made piece by piece takes its room once: a line of the report is no wider.
constexpr std::size_t report_line_room = 80;

/// Appends where a node stands, " [pil.3 imp.2] ", or a blank for a node of neither.
void append_node_place(std::string& heading, const Node& node) {
    if (node.column_line == 0 && node.floor == 0) {
        heading += ' ';
        return;
    }
    heading += " [";
    if (node.column_line != 0) {
        heading += "pil.";
        heading += number_text(node.column_line);
        heading += ' ';
    }
    if (node.floor != 0) {
        heading += "imp.";
        heading += number_text(node.floor);
    }
    heading += "] ";
}

void print_end_force_table(TextOutput& report, const Numbered<ElementRow>& rows) {
    // Read once: a report has one of these rows for each condition of each member.
    static const PrintTemplate end_force_row(
        "   #   +#######+#######+#######+#######+#######+#######  +##.##+#######");
    // One row with a peak inside the span is enough to give the whole table the two extra columns,
    // filled in for its other rows too.
    const bool has_peaks =
        std::ranges::any_of(rows, [](const ElementRow& row) { return row.peak.interior; });
    report.print("cond.n.      Mi      Mj      Ti      Tj      Ni      Nj");
    report.line(has_peaks ? "   xMmax    Mmax" : "");
    for (const int number : rows.numbers()) {
        // The fields come end by end, while the table pairs them by kind: both moments, both
        // shears, both axial forces.
        const auto [mi, ti, ni, mj, tj, nj] = rows[number].forces;
        const SpanPeak peak = rows[number].peak;
        if (has_peaks) {
            report.line(end_force_row, number, mi, mj, ti, tj, ni, nj, peak.x, peak.moment);
        } else {
            report.line(end_force_row, number, mi, mj, ti, tj, ni, nj);
        }
    }
}

void print_zone_end_table(TextOutput& report, const Numbered<ElementRow>& rows) {
    report.line("Sollecitazioni agli estremi dei conci rigidi (convenzione classica)");
    report.tab(16);
    report.line("cond.n.     Mi'     Mj'     Ti'     Tj'");
    for (const int number : rows.numbers()) {
        const ZoneEndForces ends = rows[number].zone_ends;
        report.line("                   #   +#######+#######+#######+#######+#######+#######",
                    number, ends.moment_i, ends.moment_j, ends.shear_i, ends.shear_j);
    }
}

void print_pressure_table(TextOutput& report, int member, const Numbered<ElementRow>& rows) {
    report.line("pressioni agli estremi : cond.n. pni [kg/cmq] pti   pnj [kg/cmq] ptj");
    // Rows are numbered from 1, and there must be at least one. The strict comparison below keeps
    // the first of equal rows: with least pressures of 0.3, -0.02 and -0.02 the warning names row
    // 2.
    int least_row = 1;
    for (const int number : rows.numbers()) {
        const SoilPressures soil = rows[number].pressures;
        report.line(" (asta alla  Winkler)       #  +###.###  +###.### +###.###  +###.### ", number,
                    soil.normal_i, soil.tangential_i, soil.normal_j, soil.tangential_j);
        if (soil.least_normal.pressure < rows[least_row].pressures.least_normal.pressure) {
            least_row = number;
        }
    }
    // The ends alone do not show a soil that pulls between them.
    const LeastSoilPressure least = rows[least_row].pressures.least_normal;
    if (least.pressure <= -0.0005) {  // as printed, at least a thousandth
        report.line(
            "ATTENZIONE : asta n_.### : pn minima =+###.### [kg/cmq] a x =###.## m , cond.n. #",
            member, least.pressure, least.x, least_row);
    }
}

void print_member(TextOutput& report, const Frame& frame, int number,
                  const Numbered<ElementRow>& rows) {
    const Member& member = frame.members[number];
    std::string heading = "asta n.";
    heading.reserve(report_line_room);
    heading += free_form(number);
    heading += ": nodo i =";
    heading += free_form(member.node_i);
    append_node_place(heading, frame.nodes[member.node_i]);
    heading += "- nodo j =";
    heading += free_form(member.node_j);
    append_node_place(heading, frame.nodes[member.node_j]);
    report.line(heading);
    print_end_force_table(report, rows);
    // The same tests as in add_member, so these two tables are printed just for the members whose
    // zone ends and pressures were filled in.
    if (member.has_end_zones()) {
        print_zone_end_table(report, rows);
    }
    if (member.kind() == ElementKind::winkler) {
        print_pressure_table(report, number, rows);
    }
    report.line();
}

void print_panel(TextOutput& report, const Frame& frame, int number,
                 const Numbered<ElementRow>& rows) {
    // A place of 0 means that the corners have none in common, and then nothing is printed.
    // Otherwise the opening, the number and a closing bracket are joined.
    const auto label = [](const char* opening, int place) {
        return place == 0 ? "" : opening + free_form(place) + "]";
    };
    const auto [is, id, js, jd] = frame.panels[number].corners;
    // The column line must be common to all four corners, while each horizontal edge looks for its
    // own floor.
    report.print("pannello n." + free_form(number) +
                 label(" [pil.", common_column_line(frame, {is, id, js, jd})));
    report.print(" : is =" + free_form(is) + "id =" + free_form(id) +
                 label("[imp.", common_floor(frame, {is, id})));
    report.line(" -  js =" + free_form(js) + "jd =" + free_form(jd) +
                label("[imp.", common_floor(frame, {js, jd})));
    print_end_force_table(report, rows);
    report.line();
}

// Points to string literals, which last as long as the program, so it can be returned and copied
// freely.
struct DirectionNames {
    const char* movement;
    const char* reaction;
};

DirectionNames names_of(NodeDirection direction) {
    switch (direction) {
        case NodeDirection::x: return {"trasl. x", "Rx  [kg]"};
        case NodeDirection::y: return {"trasl. y", "Ry  [kg]"};
        case NodeDirection::rotation: break;
    }
    return {"rotaz. z", "Mz [kgm]"};
}

/// A table of few rows stands towards the middle of the page.
bool is_narrow(const Reaction& reaction) {
    return reaction.rows.size() <= 3;
}

void print_reaction_heading(TextOutput& report, const Reaction& reaction) {
    const bool narrow = is_narrow(reaction);
    report.line();
    report.tab(narrow ? 20 : 1);
    report.print("nodo n." + free_form(reaction.node));
    for (const int row : reaction.rows.numbers()) {
        // Steps of 8 match the width of a "+#######" field. In a wide table row 1 starts at 13 and
        // row 7 at 61; in a narrow one row 1 starts at 33.
        report.tab(8 * row + (narrow ? 25 : 5));
        report.print("cond." + free_form(row));
    }
    report.line();
}

}  // namespace

void print_floor_displacements(TextOutput& report, const FrameModel& frame) {
    if (frame.floors.empty()) {
        return;
    }
    report.line();
    report.line("spostamenti orizzontali degli impalcati nelle condizioni BASE di carico .");
    report.print("impalcato nodo master");
    for (const int condition : frame.run.solution.numbers()) {
        // Steps of 13 match a number of 12 characters and its blank: the headings stand at 24, 37,
        // 50 and 63, and the first number of the template also begins in column 24.
        report.tab(13 * condition + 11);
        report.print("cond." + free_form(condition) + "[cm]");
    }
    report.line();
    // From the top floor down, as they stand in the building.
    for (int floor = frame.floor_count(); floor >= 1; --floor) {
        const int master = frame.floors[floor].master_node;
        // A floor without a master node has no single displacement to print.
        if (master == 0) {
            continue;
        }
        std::vector<TemplateItem> items{floor, master};
        // One x per base condition, in the order of the headings; the template has places for
        // four.
        for (const auto& solution : frame.run.solution) {
            items.emplace_back(node_displacement(frame.run.equations[master], solution).x);
        }
        report.print_items(
            "   ##         ###      +#.####^^^^^ +#.####^^^^^ +#.####^^^^^ +#.####^^^^^", items);
        report.line();
    }
}

void print_element_forces(TextOutput& report, const Frame& frame, const FrameForces& forces,
                          const PrintOptions& options) {
    if (options.beam_forces || options.column_forces) {
        report.lines(
            {"", "Sollecitazioni sugli elementi : M in kgm , T e N in kg , xMmax in m", ""});
    }
    for (const int member : frame.members.numbers()) {
        // Each member follows the option of its own kind, so a request for beams alone skips the
        // columns.
        if (frame.members[member].is_beam() ? options.beam_forces : options.column_forces) {
            print_member(report, frame, member, forces.member_rows[member]);
        }
    }
    // Panels have no option of their own and go with the columns.
    if (options.column_forces) {
        for (const int panel : frame.panels.numbers()) {
            print_panel(report, frame, panel, forces.panel_rows[panel]);
        }
    }
}

// The caller chooses how numbers are written, so the same wording can serve different outputs. For
// x it begins "EQUILIBRIO trasl. x NON SODDISFATTO al nodo".
std::string imbalance_message(const Imbalance& imbalance, std::string (*number_form)(double)) {
    return std::string("EQUILIBRIO ") + names_of(imbalance.direction).movement +
           " NON SODDISFATTO al nodo" + number_form(imbalance.node) + "condizione carico base n." +
           number_form(imbalance.condition);
}

void print_reactions(TextOutput& report, const std::vector<Reaction>& reactions) {
    if (!reactions.empty()) {
        report.lines({"", "Reazioni vincolari :"});
    }
    // No node has number 0, so the first reaction opens a heading. Reactions must come grouped by
    // node, or a node would get its heading more than once.
    int node = 0;
    for (const Reaction& reaction : reactions) {
        if (reaction.node != node) {
            node = reaction.node;
            print_reaction_heading(report, reaction);
        }
        // The name fills the text field of the template, then one value follows for each
        // combination row; the wide template has places for seven.
        std::vector<TemplateItem> items{names_of(reaction.direction).reaction};
        items.insert(items.end(), reaction.rows.begin(), reaction.rows.end());
        report.print_items(
            is_narrow(reaction)
                ? R"(                   \      \    +#######+#######+#######)"
                : R"(\      \   +#######+#######+#######+#######+#######+#######+#######)",
            items);
        report.line();
    }
}

}  // namespace tirn
