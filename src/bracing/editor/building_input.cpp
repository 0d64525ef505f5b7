/*
 * Asks for the data of a building in a fixed order: title, range of frame files, number of floors,
 * then the forces. The floors must have their final count before input_forces runs, since it takes
 * the number of questions from them. The correction menus call the same functions for single
 * parts, so a change to a question here shows there as well.
 */
#include "bracing/editor/building_input.hpp"

#include "bracing/building/package_dialogs.hpp"

namespace tirn::bracing {
namespace {

bool ask_on_clear_screen(Dialog& dialog, std::string_view question) {
    dialog.clear();
    dialog.line();
    return dialog.ask_yes_no(question);
}

// Goes from the top floor down to 1. The member pointer says which of a floor's two forces is
// filled, and the other one is left as it is.
void ask_each_floor(Dialog& dialog, std::string_view heading, const ForcePrompts& prompts,
                    Building& building, PlanForce BuildingFloor::*forces) {
    dialog.clear();
    dialog.line(heading);
    for (int floor = building.floor_count(); floor >= 1; --floor) {
        dialog.line("impalcato " + free_form(floor) + " imposta :");
        building.floors[floor].*forces = ask_plan_force(dialog, prompts);
    }
}

void input_permanent_forces(Dialog& dialog, Building& building) {
    ask_each_floor(dialog, "Forze orizzontali PERMANENTI applicate agli impalcati :",
                   {"   Fx p [kg] ", "   Fy p [kg] ", "   x  p [m]  ", "   y  p [m]  "}, building,
                   &BuildingFloor::permanent_forces);
}

// One answer settles the prompts for all floors: the equal set has an empty Fy prompt, which makes
// ask_plan_force copy Fx. The eccentricity is asked only here, so a building without alternating
// forces keeps the 0 set by input_forces.
void input_alternating_forces(Dialog& dialog, Building& building) {
    constexpr ForcePrompts equal{"   For  [kg] (= Fx = Fy) ", "", "   x   [m] ", "   y   [m] "};
    constexpr ForcePrompts distinct{"   Fx  [kg] ", "   Fy  [kg] ", "   x   [m]  ", "   y   [m]  "};
    const bool are_equal = dialog.ask_yes_no("Le forze di piano sono fra loro uguali (Fxi = Fyi)");
    ask_each_floor(dialog, "Forze orizzontali ONDULATORIE applicate agli impalcati :",
                   are_equal ? equal : distinct, building, &BuildingFloor::alternating_forces);
    building.eccentricity = dialog.ask_real(
        plain("eccentricita' [m] delle forze ONDULATORIE secondo asse y (esempio D/B>2.50) "));
}

}  // namespace

Building input_building(Dialog& dialog) {
    Building building;
    dialog.clear();
    building.building_title = ask_line_under(dialog, "Introduci il testo generale [ max 72 car. ]",
                                             building_title_length);
    dialog.lines({"", "Configurazione della struttura spaziale :"});
    building.bracing = ask_frame_range(dialog);
    dialog.line();
    building.floors.resize(dialog.ask_integer(
        plain("Numero degli impalcati indipendenti [ max 20 ] "), building_floor_counts));
    input_forces(dialog, building);
    return building;
}

ElementRange ask_frame_range(Dialog& dialog) {
    // The first number must leave room for a greater last one.
    const int first = dialog.ask_integer(plain("Numero file TIRN iniziale "),
                                         Range{job_numbers.first, job_numbers.last - 1});
    // Starting one above the first number keeps the range in order and at least two files long:
    // after a first number of 5, the last may be 6 or more.
    const int last =
        dialog.ask_integer(plain("Numero file TIRN finale "), Range{first + 1, job_numbers.last});
    return {first, last};
}

// Fresh floors of the same count replace the old ones before the questions, so a no leaves nothing
// of earlier forces behind. The two questions are independent: a building may have both kinds of
// force, one or none.
void input_forces(Dialog& dialog, Building& building) {
    building.floors = Numbered<BuildingFloor>(building.floor_count());
    building.eccentricity = 0;
    if (ask_on_clear_screen(dialog,
                            "Vi sono forze orizzontali PERMANENTI applicate agli impalcati")) {
        input_permanent_forces(dialog, building);
    }
    if (ask_on_clear_screen(dialog,
                            "Vi sono forze orizzontali ONDULATORIE applicate agli impalcati")) {
        input_alternating_forces(dialog, building);
    }
}

PlanForce ask_plan_force(Dialog& dialog, const ForcePrompts& prompts) {
    PlanForce force;
    force.fx = dialog.ask_real(plain(prompts.fx));
    // With an empty Fy prompt an Fx of 1200 gives an Fy of 1200 without a question. The point of
    // application is asked for in both cases.
    force.fy = prompts.fy.empty() ? force.fx : dialog.ask_real(plain(prompts.fy));
    force.point.x = dialog.ask_real(plain(prompts.x));
    force.point.y = dialog.ask_real(plain(prompts.y));
    return force;
}

}  // namespace tirn::bracing
