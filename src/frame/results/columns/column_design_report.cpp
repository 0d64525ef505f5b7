/*
 * Prints the reinforcement of columns and panels, one block for each end, with the stresses under
 * every combination row. Columns and panels share the stress table and differ in their titles and
 * in how an end is named: by one node for a column, by the two nodes of a level for a panel.
 */
#include "frame/results/columns/column_design_report.hpp"

#include "frame/results/design_texts.hpp"
#include "frame/results/element_labels.hpp"

namespace tirn {
namespace {

// The end must have a design, since its stresses are read without a check; both callers return
// before this when there is none.
void print_stress_table(TextOutput& report, const DesignedEnd& end) {
    // Read once: a report has one of these rows for each condition at each end of each column.
    static const PrintTemplate stress_row(
        R"(  #  +######## +########   \       \ +####.##  +###.##   +####  +###.##)");
    report.line(" Cond.     M         N       sez.       xc       sc        sf    scmed.");
    int row = 0;
    for (const SectionForces& forces : end.rows) {
        // The stresses are numbered from 1 in the order of the rows, so the counter steps before
        // the lookup and then serves as the condition number in print.
        const ColumnStresses& stresses = end.design->stresses[++row];
        report.line(stress_row, row, forces.moment, forces.axial, state_text(stresses.state),
                    stresses.neutral_axis, stresses.concrete, stresses.steel, stresses.mean);
    }
}

void print_member_end(TextOutput& report, int node, const DesignedEnd& end) {
    report.line();
    // The line is left open for what completes it: the steel, or the text that there is no design.
    report.print("sezione relativa al nodo n. ### : ", node);
    if (!end.design) {
        report.line(undesignable_text);
        return;
    }
    report.line("Af=Af'=###.##   Ar.min.reg.=###.## cmq", printed_steel_area(end.design->steel),
                printed_steel_area(end.design->minimum_steel));
    print_stress_table(report, end);
}

// The template names the two nodes, because the corners are called differently at each level. The
// place of the level is printed only beside a design.
void print_panel_level(TextOutput& report, const Frame& frame, std::string_view nodes_template,
                       int left_node, int right_node, const DesignedEnd& end) {
    report.line();
    report.print(nodes_template, left_node, right_node);
    if (!end.design) {
        report.line(undesignable_text);
        return;
    }
    report.line(R"(Af=Af'=###.## Ar.min.reg.=###.## cmq \        \)",
                printed_steel_area(end.design->steel),
                printed_steel_area(end.design->minimum_steel),
                level_location(frame, left_node, right_node));
    print_stress_table(report, end);
}

}  // namespace

void print_column_design_heading(TextOutput& report, const BendingParams& params) {
    report.lines({"", "# progetto delle armature dei pilastri : #", ""});
    report.line("sigmac=#### kg/cmq  sigmaf=##### kg/cmq  copriferro=##.# cm  n=Ef/Ec=##",
                params.sigma_c, params.sigma_f, params.cover, params.modular_ratio);
    report.line();
}

void print_column_design(TextOutput& report, const Frame& frame, int member,
                         const DesignedColumn& column) {
    const Member& ends = frame.members[member];
    report.line(R"(asta n. \             \sez.: B=###  H=####  d=##.# [cm] \                    \)",
                member_label(frame, member), column.section.width, column.section.depth,
                column.section.cover, column_location(frame, ends));
    // Each node has to go with the forces of its own end: node_i with end_i, node_j with end_j.
    print_member_end(report, ends.node_i, column.end_i);
    print_member_end(report, ends.node_j, column.end_j);
}

void print_panel_design(TextOutput& report, const Frame& frame, int panel,
                        const DesignedColumn& column) {
    // The corners come level by level: the first two belong to the lower level, which is end_i of
    // the design, and the last two to end_j.
    const auto [is, id, js, jd] = frame.panels[panel].corners;
    report.line(R"(pannello n. ###\             \sez.: B=###  H=####  d=##.# [cm] )", panel,
                panel_location(frame, frame.panels[panel]), column.section.width,
                column.section.depth, column.section.cover);
    print_panel_level(report, frame, "sez. nodi is =### - id =### : ", is, id, column.end_i);
    print_panel_level(report, frame, "sez. nodi js =### - jd =### : ", js, jd, column.end_j);
    report.line();
}

}  // namespace tirn
