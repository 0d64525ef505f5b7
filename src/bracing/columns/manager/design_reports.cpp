/*
 * Prints the results of the column design in two forms: a full account of each storey, with the
 * stresses of every combination at both ends, and a summary of the steel of the whole building.
 * The full account takes the design just computed, while the summary relies on the steel held in
 * the storeys and so must follow the design. Both print the same parameters, and give the same
 * warning for columns whose sections were not reviewed. Nothing here changes a column.
 */
#include "bracing/columns/manager/design_reports.hpp"

#include <cmath>

#include "bracing/columns/manager/force_reports.hpp"
#include "frame/results/design_texts.hpp"
#include "shared/text/numbers.hpp"

namespace tirn::bracing {
namespace {

void print_parameters(TextOutput& report, const BendingParams& params) {
    report.line("sigmac =####  sigmaf =##### [kg/cmq]  copriferro d =##.# [cm]  n=Ef/Ec=##",
                params.sigma_c, params.sigma_f, params.cover, params.modular_ratio);
    report.line();
}

void print_end_design(TextOutput& report, const Configuration& configuration,
                      std::string_view title, const ColumnEndDesign& end) {
    report.print(title);
    // The two designs are printed side by side: `for_mx` supplies Afx' and `for_my` Afy'.
    report.line("  Afx'=###.##   Afy'=###.##   Ar.min.reg.=###.## [cmq]",
                printed_steel_area(end.for_mx.steel), printed_steel_area(end.for_my.steel),
                printed_steel_area(end.for_mx.minimum_steel));
    // The table is far wider than 80 characters, hence the condensed print. It must be switched
    // off again after the last row, or the rest of the report would stay condensed.
    report.print(configuration.printer_code(PrinterCode::condensed_on));
    report.line(
        " Cond.       N       Mx'     sez.        xc       sc        sf       My'     sez.        xc       sc        sf   scmed.");
    // One row number serves the forces and the stresses of both planes, which were computed from
    // these same rows in this order.
    for (const int row : end.rows.numbers()) {
        const BiaxialForces& forces = end.rows[row];
        const ColumnStresses& x = end.for_mx.stresses[row];
        const ColumnStresses& y = end.for_my.stresses[row];
        report.line(
            R"(  #  +######## +########   \       \ +####.##  +###.##   +#### +########   \       \ +####.##  +###.##   +####  +###.##)",
            row, forces.axial, forces.mx, state_text(x.state), x.neutral_axis, x.concrete, x.steel,
            forces.my, state_text(y.state), y.neutral_axis, y.concrete, y.steel, std::abs(y.mean));
    }
    report.line();
    report.print(configuration.printer_code(PrinterCode::condensed_off));
}

void print_storey_steel(TextOutput& report, int order, const ColumnStorey& storey,
                        const BendingParams& params) {
    const StoreySection section = storey.section;
    // A circle keeps its diameter in `y_size`. It is never designed here, so only the minimum
    // steel can be given.
    if (section.type == SectionType::circular) {
        // The minimum is computed afresh from the base forces, as the column file does not hold
        // it.
        report.line(" ordine## : D =#### [cm] (sezione circolare)             Amin=###.## [cmq]",
                    order, section.y_size,
                    printed_steel_area(minimum_storey_steel(storey, params)));
    } else if (section.type != SectionType::rectangular) {
        // Sections of type `mixed` take this line too. Storeys without a section do not get here,
        // because the summary leaves them out.
        report.line(" ordine## : sezione generica", order);
    } else if (storey.steel) {
        // The areas are those stored, already the larger of head and foot, so the summary does not
        // tell which end governs.
        report.line(" ordine## : x'=#### y'=#### [cm] Afx'=###.## Afy'=###.## Amin=###.## [cmq]",
                    order, section.x_size, section.y_size,
                    printed_steel_area(storey.steel->x_faces),
                    printed_steel_area(storey.steel->y_faces),
                    printed_steel_area(minimum_storey_steel(storey, params)));
    } else {
        // After a design run, a rectangular storey of a reviewed column lacks steel only because
        // its design failed: even `changed_only` designs those that have none.
        report.print(" ordine## : x'=#### y'=#### [cm] ", order, section.x_size, section.y_size);
        report.line(undesignable_text);
    }
}

}  // namespace

void print_design_heading(TextOutput& report, const BendingParams& params) {
    report.lines({"", "Semiprogetto delle armature dei pilastri :", ""});
    print_parameters(report, params);
}

void print_storey_design(TextOutput& report, const Configuration& configuration,
                         const BuildingColumn& column, int order, const BendingParams& params,
                         const std::optional<StoreyDesign>& design) {
    const StoreySection section = column.storeys[order].section;
    // The heading comes before the outcome is looked at, so a storey that cannot be designed is
    // still identified by number, sizes and angle.
    report.line("Pilastro### ordine## : x'=#### y'=#### d =##.# [cm]  alfaP =+###.### [deg]",
                column.number, order, section.x_size, section.y_size, params.cover,
                to_degrees(column.settled_angle()));
    if (design) {
        print_end_design(report, configuration, "sezione di testa :", design->head);
        print_end_design(report, configuration, "sezione di piede :", design->foot);
    } else {
        // A single line stands for both ends, since a design exists only when head and foot both
        // succeed.
        report.lines({undesignable_text, ""});
    }
}

void print_unreviewed_warning(TextOutput& report, const BuildingColumn& column) {
    report.line("pilastro " + free_form(column.number) +
                " ATTENZIONE !!! non verificata la coerenza delle sezioni ");
}

void print_steel_summary(TextOutput& report, std::span<const BuildingColumn> columns,
                         const BendingParams& params) {
    report.lines({"Riepilogo delle armature dei pilastri :", ""});
    print_parameters(report, params);
    for (const BuildingColumn& column : columns) {
        // Tested first, because an assembled column may hold no angle, and the heading would show
        // the 90 degrees that `settled_angle` falls back on.
        if (column.column_state == ColumnProgress::assembled) {
            print_unreviewed_warning(report, column);
        } else {
            print_column_heading(report, column);
            // The order of a storey is the floor at its head, so counting down goes from the top
            // to the ground: with 3 storeys, 3, 2, 1. A column without storeys prints its heading
            // alone.
            for (int order = column.storeys.size(); order >= 1; --order) {
                if (column.storeys[order].section.exists()) {
                    print_storey_steel(report, order, column.storeys[order], params);
                }
            }
        }
        report.line();
    }
    report.lines({"Le armature Afx' ed Afy' sono riferite rispettivamente ai lembi x' ed y'",
                  "e sono state calcolate nell'ipotesi Af=Af' ; Amin rappresenta l'armatura",
                  "minima di regolamento COMPLESSIVA da disporre nella sezione"});
}

}  // namespace tirn::bracing
