/*
 * Builds the seismic data by dialog in two rounds: title, coefficients and number of floors with a
 * review, then the floors with theirs. The number of floors has to be settled in the first round,
 * because the second fills floors that are already there. Screen, prompt table and answers share
 * one numbering from 1, so a typed number serves directly as an index.
 */
#include "bracing/masses/seismic_input.hpp"

#include "bracing/building/building.hpp"
#include "bracing/building/package_dialogs.hpp"
#include "bracing/masses/mass_input.hpp"
#include "bracing/masses/mass_reports.hpp"

namespace tirn::bracing {
namespace {

// Ties the words of a question to the field that takes the answer, so that one function can ask
// for any coefficient.
struct CoefficientPrompt {
    std::string_view text;
    double SeismicCoefficients::*value;
};

/// Numbered as in the review, where the floor count comes next.
constexpr NumberedArray<CoefficientPrompt, 5> coefficient_prompts{{{
    {"d'intensita' sismica ", &SeismicCoefficients::seismic_intensity},
    {"di risposta ", &SeismicCoefficients::response_coefficient},
    {"di fondazione ", &SeismicCoefficients::foundation_coefficient},
    {"di struttura ", &SeismicCoefficients::structure_coefficient},
    {"di protezione sismica ", &SeismicCoefficients::protection_coefficient},
}}};
// 5 + 1 = 6, the number that show_coefficients prints beside the floor count. Another coefficient
// would make it 7, and the numbers written out in that screen would have to follow.
constexpr int floor_count_item = coefficient_prompts.size() + 1;

void ask_coefficient(Dialog& dialog, int item, SeismicCoefficients& coefficients) {
    const auto [text, value] = coefficient_prompts[item];
    coefficients.*value = dialog.ask_real(text);
}

// Resizes the floors at once. Both calls come before the first floor is asked, so a change of mind
// about the number loses nothing typed.
void ask_floor_count(Dialog& dialog, SeismicData& data) {
    data.floors.resize(dialog.ask_integer("numero piani ", building_floor_counts));
}

void show_coefficients(Dialog& dialog, const SeismicData& data) {
    // The names are bound by position, so they must keep the order in which SeismicCoefficients
    // declares its fields.
    const auto& [intensity, response, foundation, structure, protection] = data.coefficients;
    dialog.clear();
    dialog.line("coefficienti : 1) intensita' sismica = #.###   2) risposta  = #.###", intensity,
                response);
    dialog.line("               3) fondazione         = #.###   4) struttura = #.###", foundation,
                structure);
    dialog.line("               5) protezione sismica = #.###", protection);
    dialog.line();
    dialog.line("               6) numero di piani    = ##", data.floors.size());
    dialog.line();
}

void review_coefficients(Dialog& dialog, SeismicData& data) {
    while (true) {
        show_coefficients(dialog, data);
        const int item = dialog.ask_integer("[ 0 = nessuna modifica ]  dato da modificare n. ",
                                            Range{0, floor_count_item});
        if (item == 0) {
            return;
        }
        if (item == floor_count_item) {
            ask_floor_count(dialog, data);
        } else {
            // The prompts start in mid-phrase and need this word before them, as in "coefficiente
            // di risposta".
            dialog.print("coefficiente ");
            ask_coefficient(dialog, item, data.coefficients);
        }
    }
}

FloorMass ask_floor(Dialog& dialog, int floor) {
    dialog.lines({"", "Piano N. " + free_form(floor),
                  "Imposta la quota dell'impalcato " + free_form(floor) + " rispetto"});
    // Values in braces are evaluated from left to right, so the height is asked before the mass.
    // As arguments of a function call the two questions would have no fixed order.
    return {dialog.ask_real(plain("allo spiccato delle fondazioni [m] "), is_not_negative),
            dialog.ask_real(plain("Imposta la massa dell'impalcato [t] "), is_not_negative)};
}

void review_floors(Dialog& dialog, Numbered<FloorMass>& floors) {
    while (true) {
        dialog.clear();
        dialog.line("piano  quota [m]  massa [t]");
        for (int floor = floors.size(); floor >= 1; --floor) {
            dialog.line(floor_mass_row, floor, floors[floor].floor_height,
                        floors[floor].floor_mass);
        }
        const int floor = dialog.ask_integer("[ 0 = nessuna modifica ]  piano da modificare n. ",
                                             Range{0, floors.size()});
        if (floor == 0) {
            return;
        }
        // Both values of the floor are asked again, even to change one; the next turn of the loop
        // lists the floors with the new ones.
        floors[floor] = ask_floor(dialog, floor);
    }
}

}  // namespace

SeismicData input_seismic_data(Dialog& dialog) {
    dialog.clear();
    SeismicData data{ask_line_under(dialog, "Testo [ max 72 car. ] ", mass_title_length)};
    dialog.line();
    dialog.print("Imposta il coefficiente : ");
    for (const int item : coefficient_prompts.numbers()) {
        ask_coefficient(dialog, item, data.coefficients);
    }
    dialog.line();
    ask_floor_count(dialog, data);
    review_coefficients(dialog, data);

    dialog.clear();
    // The top floor comes first although floor 1 is the lowest: with three floors the questions
    // run 3, 2, 1, in the order of the review list.
    for (int floor = data.floors.size(); floor >= 1; --floor) {
        data.floors[floor] = ask_floor(dialog, floor);
    }
    review_floors(dialog, data.floors);
    return data;
}

}  // namespace tirn::bracing
