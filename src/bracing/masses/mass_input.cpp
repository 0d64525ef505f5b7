/*
 * Takes mass lists from the keyboard: a new list item by item, corrections to an existing one, or
 * new weights for positions that stay. Corrections go through a small menu to the general text or
 * to pages of masses, where a number picks the mass and a second answer picks the field. The
 * functions that correct change the caller's list in place, so each answer takes effect at once.
 * Masses are numbered from 1, and both ways of adding one respect `max_masses`.
 */
#include "bracing/masses/mass_input.hpp"

#include <algorithm>

#include "bracing/building/package_dialogs.hpp"
#include "bracing/masses/mass_reports.hpp"
#include "platform/text.hpp"

namespace tirn::bracing {
namespace {

constexpr int mass_text_length = 40;
constexpr int masses_per_page = 15;

/// The answers to "Elemento da modificare".
enum class MassField { nothing, text, position, weight, all, finish };

std::string ask_list_text(Dialog& dialog) {
    return ask_line_under(dialog, "Testo principale [ max 72 car. ] ", mass_title_length);
}

void offer_new_list_text(Dialog& dialog, std::string_view heading, MassList& list) {
    dialog.clear();
    dialog.lines({"", heading, list.mass_list_text, ""});
    if (dialog.ask_yes_no("Vuoi modificarlo")) {
        list.mass_list_text = ask_list_text(dialog);
    }
}

double ask_value_under(Dialog& dialog, std::string_view label) {
    dialog.line(label);
    return dialog.ask_real("");
}

// `all` passes through the three blocks in turn, which is how a newly added mass gets its values.
// The other choices enter one block each.
void ask_field(Dialog& dialog, MassField field, Mass& mass) {
    const bool all = field == MassField::all;
    if (all || field == MassField::text) {
        // Longer answers are cut to the first 40 columns, the limit that the prompt announces.
        mass.mass_text = text_columns(dialog.ask_text("Testo [max 40 car.] "), 1, mass_text_length);
    }
    if (all || field == MassField::position) {
        mass.position.x = dialog.ask_real("Coordinata x  [m] ");
        mass.position.y = dialog.ask_real("Coordinata y  [m] ");
    }
    if (all || field == MassField::weight) {
        mass.mass_weight = dialog.ask_real("Massa P  [kg] ", is_not_negative);
    }
}

void show_page(Dialog& dialog, const Numbered<Mass>& masses, Range page) {
    dialog.clear();
    dialog.line();
    for (const int number : page) {
        const auto& [text, position, weight] = masses[number];
        // The number is given twice because `mass_row` has a field for it at both ends of the row.
        dialog.line(mass_row, number, text, position.x, position.y, weight, number);
    }
}

/// One of the page, the one after the last of the list, or 0.
int ask_mass_number(Dialog& dialog, Range page, int mass_count) {
    return dialog.ask_integer("[ 0 = nessuna modifica ]  voce da modificare n. ", [&](int number) {
        // With 20 masses, the page 1 to 15 accepts 0, 1 to 15, and 21 to add one. With 150 masses,
        // 151 is refused because the list is full.
        const bool appends = number == mass_count + 1 && number <= max_masses;
        return number == 0 || page.contains(number) || appends;
    });
}

MassField ask_which_field(Dialog& dialog) {
    dialog.line("[ 0=niente   1=testo   2=coordinate   3=massa   4=tutto   5=FINE ]");
    // The cast relies on the order of `MassField`: its values count from 0 exactly as the line
    // above numbers the answers.
    return static_cast<MassField>(dialog.ask_integer(
        "Elemento da modificare  ", Range{0, static_cast<int>(MassField::finish)}));
}

void correct_masses(Dialog& dialog, Numbered<Mass>& masses) {
    int first = 1;
    do {
        // With 20 masses the pages are 1 to 15 and 16 to 20. An empty list gives the range 1 to 0,
        // so no row is shown and 1 can still be added.
        const Range page{first, std::min(first + masses_per_page - 1, masses.size())};
        show_page(dialog, masses, page);
        const int number = ask_mass_number(dialog, page, masses.size());
        if (number > masses.size()) {
            // The empty mass is stored first and then filled in through its reference. `continue`
            // goes to the loop condition with `first` unchanged, so the same page comes up again.
            ask_field(dialog, MassField::all, masses[masses.push_back({})]);
            continue;
        }
        switch (const auto field = number == 0 ? MassField::nothing : ask_which_field(dialog)) {
            // Both a 0 for the mass and a 0 for the field turn to the next page. After a
            // correction the same page is shown again with the new values.
            case MassField::nothing: first += masses_per_page; break;
            case MassField::finish: return;
            default: ask_field(dialog, field, masses[number]);
        }
    } while (masses.has(first));
}

}  // namespace

MassList input_mass_list(Dialog& dialog) {
    dialog.clear();
    MassList list{ask_list_text(dialog)};
    dialog.blank_lines(2);
    while (true) {
        const int number = list.masses.size() + 1;
        dialog.line("voce n. " + free_form(number) + " : imposta il testo [ max 40 car. ]");
        Mass mass{ask_line_under(dialog, "per finire premi solo <RETURN>", mass_text_length)};
        // An empty text ends the input, so a mass without text cannot be entered here.
        if (mass.mass_text.empty()) {
            return list;
        }
        // The limit is tested after the text has been read, so that with 150 masses stored the
        // user can still finish with an empty line. Another text is refused and the question
        // returns.
        if (number > max_masses) {
            dialog.beep();
            dialog.line("     Non puoi introdurre piu' di ### voci", max_masses);
            continue;
        }
        mass.position.x = ask_value_under(dialog, "imposta :  x  [in metri] ");
        mass.position.y = ask_value_under(dialog, "imposta :  y  [in metri] ");
        mass.mass_weight = ask_value_under(dialog, "imposta :  P  [in kg] ");
        list.masses.push_back(std::move(mass));
    }
}

void correct_mass_list(Dialog& dialog, MassList& list) {
    enum Choice { text = 1, masses = 3 };
    while (true) {
        dialog.clear();
        dialog.lines({"", "  -  K1  correzione testo generale", "",
                      "  -  K3  correzione singole masse", "", "  -  K10 fine correzioni"});
        switch (dialog.read_menu_key(
            "1 Testo              3 Masse                                             10 FINE",
            {text, masses, exit_key})) {
            case text: offer_new_list_text(dialog, "Testo principale :", list); break;
            case masses: correct_masses(dialog, list.masses); break;
            default: return;
        }
    }
}

void input_new_weights(Dialog& dialog, MassList& list) {
    offer_new_list_text(dialog, "Testo principale : ", list);
    dialog.clear();
    for (const int number : list.masses.numbers()) {
        // The names are bound by reference, so assigning to `weight` below changes the list
        // itself.
        auto& [text, position, weight] = list.masses[number];
        dialog.line(
            R"(###)  \                                      \ x =+###.### [m]  y =+###.### [m])",
            number, text, position.x, position.y);
        dialog.line("Imposta P(" + free_form(number) + ") [kg]");
        weight = dialog.ask_real(plain(""));
    }
}

}  // namespace tirn::bracing
