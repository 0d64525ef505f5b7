#include "bracing/columns/assembly/section_review.hpp"

#include "bracing/columns/section_prompts.hpp"

namespace tirn::bracing {
namespace {

enum ReviewKey { confirm = 1, new_sizes = 2, new_type = 3 };

void show_derived_sizes(Dialog& dialog, StoreySection section) {
    if (section.type == SectionType::rectangular) {
        dialog.line("sezione rettangolare ; valori desunti : x' =" + free_form(section.x_size) +
                    " y' =" + free_form(section.y_size) + " [cm]");
    } else {
        dialog.line("sezione circolare ; valore desunto : D =" + free_form(section.y_size) +
                    " [cm]");
    }
    dialog.blank_lines(2);
}

StoreySection review_section(Dialog& dialog, int column, int order, StoreySection section) {
    const auto start_page = [&] {
        dialog.clear();
        dialog.line("pilastro n." + free_form(column) + " ordine n." + free_form(order));
        dialog.line();
    };
    start_page();
    if (section.type == SectionType::mixed || section.type == SectionType::generic) {
        return ask_section(dialog);
    }
    show_derived_sizes(dialog, section);
    dialog.lines({"  K1 = conferma profilo", "  K2 = correzione con stesso tipo di profilo",
                  "  K3 = correzione con differente tipo di profilo"});
    const int key = dialog.read_menu_key("1 conferma 2 corr/stesso 3 corr/diff",
                                         {confirm, new_sizes, new_type});
    if (key == confirm) {
        section.incoherent = false;
        return section;
    }
    start_page();
    show_derived_sizes(dialog, section);
    return key == new_sizes ? ask_section_sizes(dialog, section.type) : ask_section(dialog);
}

}  // namespace

void review_column(Dialog& dialog, BuildingColumn& column) {
    bool asked = false;
    if (!column.angle) {
        dialog.clear();
        dialog.line();
        dialog.line("pilastro n." + free_form(column.number) + " : giacitura non definita");
        column.angle = ask_column_angle(
            dialog, "inserisci l'angolo alfa (deg positivo antiorario/I o II quadrante) ");
        asked = true;
    }
    for (const int order : column.storeys.numbers()) {
        StoreySection& section = column.storeys[order].section;
        if (!section.is_settled()) {
            section = review_section(dialog, column.number, order, section);
            asked = true;
        }
    }
    if (asked) {
        dialog.show_wait_message();
    }
    column.column_state = ColumnProgress::reviewed;
}

}  // namespace tirn::bracing
