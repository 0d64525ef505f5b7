/*
 * Writes the assembly's part of the report: the lists of columns with their top orders, the
 * direction of a frame, and a column as it stands after a frame was added. The functions only read
 * what they are given and print at once, so the report follows the order of the calls.
 */
#include "bracing/columns/assembly/assembly_report.hpp"

#include <algorithm>
#include <cmath>

namespace tirn::bracing {
namespace {

void print_list_row(TextOutput& report, std::string_view title,
                    std::span<const ArchivedColumn> columns, int ArchivedColumn::*item) {
    report.print(title);
    // Columns start at 11, 16, 21 and so on, so the twelfth stands at 66. Both rows of a group use
    // the same places, which keeps a top order under its column number.
    int place = 11;
    for (const ArchivedColumn& listed : columns) {
        report.tab(place);
        report.print(free_form(listed.*item));
        place += 5;
    }
    report.line();
}

void print_archived_section(TextOutput& report, int order, StoreySection section) {
    report.print("ordine " + free_form(order));
    // The remark comes before the shape and does not replace it. A mixed section matches none of
    // the types below, so no shape follows.
    if (!section.is_settled()) {
        report.print(" sezione incoerente ");
    }
    if (section.type == SectionType::rectangular) {
        report.print("rettangolare : x'= ####  y'= #### [cm]", section.x_size, section.y_size);
    } else if (section.type == SectionType::circular) {
        // A circle keeps its diameter in y_size; its x_size is 0.
        report.print("circolare :    D'= #### [cm]", section.y_size);
    } else if (section.type == SectionType::generic) {
        report.print("generica");
    }
    report.line();
}

}  // namespace

void print_column_list(TextOutput& report, std::span<const ArchivedColumn> columns) {
    constexpr std::size_t per_row = 12;
    for (std::size_t first = 0; first < columns.size(); first += per_row) {
        // The last group takes what is left: 30 columns give rows of 12, 12 and 6. An empty list
        // prints nothing.
        const auto group = columns.subspan(first, std::min(per_row, columns.size() - first));
        print_list_row(report, "pilastri :", group, &ArchivedColumn::column);
        report.line();
        print_list_row(report, "ord. max :", group, &ArchivedColumn::highest_order);
        report.blank_lines(2);
    }
}

void print_frame_bearing(TextOutput& report, std::string_view frame_name,
                         const FrameBearing& bearing) {
    report.line("controvento " + std::string(frame_name) + " assemblaggio pilastri :");
    report.line("sin(alfaT)=+#.### cos(alfaT)=+#.### alfaT=+###.### [deg]", std::sin(bearing.alpha),
                std::cos(bearing.alpha), to_degrees(bearing.alpha));
}

void print_assembled_column(TextOutput& report, const BuildingColumn& column) {
    report.line("pilastro n." + free_form(column.number) +
                " max ordine :" + free_form(column.storeys.size()));
    report.line("assemblato");
    if (column.angle) {
        report.line("angolo alfa pil=+###.###  [deg]  sezioni archiviate :",
                    to_degrees(*column.angle));
    } else {
        report.line("angolo alfa pil non definito     sezioni archiviate :");
    }
    for (const int order : column.storeys.numbers()) {
        // Storeys without a section are skipped, but the others keep their own order number.
        if (const StoreySection section = column.storeys[order].section; section.exists()) {
            print_archived_section(report, order, section);
        }
    }
    report.line();
}

}  // namespace tirn::bracing
