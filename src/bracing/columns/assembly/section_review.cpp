/*
 * Puts before the user what the frames left open in an assembled column: a missing angle first,
 * then the unsettled sections in order of storey. For each section the page shows what the frames
 * gave, and the answer replaces the stored one. The column is marked as reviewed at the end, and
 * the result tells the caller whether there was any typed work to save.
 */
#include "bracing/columns/assembly/section_review.hpp"

#include "bracing/columns/section_prompts.hpp"

namespace tirn::bracing {
namespace {

// The values are those of the keys K1 to K3 in the menu, and read_menu_key gets them as the keys
// to accept.
enum ReviewKey { confirm = 1, new_sizes = 2, new_type = 3 };

/// The frames whose sections disagree, each with its own.
void show_given_sections(Dialog& dialog, const std::vector<FrameSection>& given, int order) {
    for (const auto& [frame, storey, section] : given) {
        // The list covers the whole column, so frames without this storey simply show no line.
        if (storey != order) {
            continue;
        }
        const std::string from = "  controvento " + frame + " : ";
        switch (section.type) {
            case SectionType::rectangular:
                dialog.line(from + "rettangolare x' =" + free_form(section.x_size) +
                            " y' =" + free_form(section.y_size) + " [cm]");
                break;
            case SectionType::circular:
                dialog.line(from + "circolare D =" + free_form(section.y_size) + " [cm]");
                break;
            default: dialog.line(from + "generica"); break;
        }
    }
}

void show_derived_sizes(Dialog& dialog, StoreySection section,
                        const std::vector<FrameSection>& given, int order) {
    // Any type but rectangular is shown as a circle here, so mixed and generic sections must be
    // turned aside first, as review_section does.
    if (section.type == SectionType::rectangular) {
        dialog.line("sezione rettangolare ; valori desunti : x' =" + free_form(section.x_size) +
                    " y' =" + free_form(section.y_size) + " [cm]");
    } else {
        dialog.line("sezione circolare ; valore desunto : D =" + free_form(section.y_size) +
                    " [cm]");
    }
    show_given_sections(dialog, given, order);
    dialog.blank_lines(2);
}

StoreySection review_section(Dialog& dialog, int column, int order, StoreySection section,
                             const std::vector<FrameSection>& given) {
    const auto start_page = [&] {
        dialog.clear();
        dialog.line("pilastro n." + free_form(column) + " ordine n." + free_form(order));
        dialog.line();
    };
    start_page();
    // A mixed section has lost its sizes and a generic one has none, so there is nothing to
    // confirm and the user is asked for type and sizes at once.
    if (section.type == SectionType::mixed || section.type == SectionType::generic) {
        show_given_sections(dialog, given, order);
        dialog.line();
        return ask_section(dialog);
    }
    show_derived_sizes(dialog, section, given, order);
    dialog.lines({"  K1 = conferma profilo", "  K2 = correzione con stesso tipo di profilo",
                  "  K3 = correzione con differente tipo di profilo"});
    const int key = dialog.read_menu_key("1 conferma 2 corr/stesso 3 corr/diff",
                                         {confirm, new_sizes, new_type});
    if (key == confirm) {
        // The derived sizes, the larger on each axis, now count as agreed. Without this the mark
        // would stay on the confirmed section.
        section.incoherent = false;
        return section;
    }
    // The page is drawn again without the menu, so that the derived and given sizes stay in view
    // while new ones are typed.
    start_page();
    show_derived_sizes(dialog, section, given, order);
    return key == new_sizes ? ask_section_sizes(dialog, section.type) : ask_section(dialog);
}

}  // namespace

bool review_column(Dialog& dialog, BuildingColumn& column, const std::vector<FrameSection>& given) {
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
        // A reference, so that the answer lands in the column itself.
        StoreySection& section = column.storeys[order].section;
        if (!section.is_settled()) {
            section = review_section(dialog, column.number, order, section, given);
            asked = true;
        }
    }
    // Shown only if a question has taken over the screen; a column without open points passes
    // unseen.
    if (asked) {
        dialog.show_wait_message();
    }
    // Set also when nothing was asked: a column on which the frames agree counts as reviewed.
    column.column_state = ColumnProgress::reviewed;
    return asked;
}

}  // namespace tirn::bracing
