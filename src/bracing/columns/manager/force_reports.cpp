/*
 * Prints the forces of the columns, storey by storey in each column's own axes, and the loads that
 * they bring to the foundation in the axes of the building. Both tables share one row format and
 * show combination rows, worked out from the stored base conditions at the time of printing. The
 * functions that describe a section and head a column are kept apart so that other reports can use
 * them.
 */
#include "bracing/columns/manager/force_reports.hpp"

namespace tirn::bracing {
namespace {

// A row number and six forces, for head and foot. The foundation table fills only the number and
// the first three.
constexpr std::string_view force_row =
    "    #    +######## +######## +######## +######## +######## +######## ";

void print_storey_forces(TextOutput& report, const BuildingColumn& column, int order,
                         bool with_section) {
    const ColumnStorey& storey = column.storeys[order];
    report.print("pilastro " + free_form(column.number) + "ordine " + free_form(order));
    if (with_section) {
        // The angle is printed only for a turned column; one whose axes are those of the building
        // goes without it.
        if (column.settled_angle() != upright_angle) {
            report.print("alfaP=+###.### [deg]", to_degrees(column.settled_angle()));
        }
        print_storey_section(report, storey.section);
    }
    report.line();
    report.line("condizione    Nsup    Mx'sup    My'sup      Ninf    Mx'inf    My'inf");
    const auto head = local_rows(column, storey.head);
    const auto foot = local_rows(column, storey.foot);
    // Head and foot hold the same base conditions, so the row numbers of one serve for both.
    for (const int row : head.numbers()) {
        // The table puts the axial force first, while `BiaxialForces` holds it last. All are
        // doubles, so a swap would compile unnoticed.
        report.line(force_row, row, head[row].axial, head[row].mx, head[row].my, foot[row].axial,
                    foot[row].mx, foot[row].my);
    }
    report.line();
}

}  // namespace

void print_column_forces(TextOutput& report, std::span<const BuildingColumn> columns,
                         bool with_sections) {
    report.lines({"Stampa delle sollecitazioni dei pilastri : ", ""});
    for (const BuildingColumn& column : columns) {
        for (const int order : column.storeys.numbers()) {
            // A storey may exist in the list only to keep the numbering, without a section; it has
            // no forces to show.
            if (column.storeys[order].section.exists()) {
                print_storey_forces(report, column, order, with_sections);
            }
        }
    }
}

void print_foundation_loads(TextOutput& report, std::span<const BuildingColumn> columns) {
    report.lines({"Tabella degli scarichi in fondazione :", ""});
    for (const BuildingColumn& column : columns) {
        // Asked first, because a column on a beam gives no rows and would leave a heading over an
        // empty table.
        if (!stands_on_the_foundation(column)) {
            report.lines({"pilastro n." + free_form(column.number) +
                              ": senza tronco di ordine 1, poggia su una trave e non scarica in "
                              "fondazione",
                          ""});
            continue;
        }
        const auto loads = foundation_loads(column);
        report.line("condizione  N fond    Mxfond    Myfond     pilastro n." +
                    free_form(column.number));
        for (const int row : loads.numbers()) {
            report.line(force_row, row, loads[row].axial, loads[row].mx, loads[row].my);
        }
        report.line();
    }
}

void print_storey_section(TextOutput& output, StoreySection section) {
    if (section.type == SectionType::rectangular) {
        output.print(" sezione rettangolare x'=#### y'=#### [cm]", section.x_size, section.y_size);
    } else if (section.type == SectionType::circular) {
        // The diameter is in `y_size`; `x_size` is not used for a circle.
        output.print(" sezione circolare D = #### [cm]", section.y_size);
    } else {
        // Also reached by `mixed`, whose sizes are not printed.
        output.print(" sezione generica ");
    }
}

void print_column_heading(TextOutput& output, const BuildingColumn& column) {
    // The angle is held in radians: three quarters of pi is 1.5 times `upright_angle` and prints
    // as 135.
    output.line("pilastro ###   alfaP=+###.### [deg]", column.number,
                to_degrees(column.settled_angle()));
}

}  // namespace tirn::bracing
