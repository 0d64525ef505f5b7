/*
 * Writes the tables of the mass calculation to any text output: the masses with their resultant,
 * and the seismic forces floor by floor. Nothing is computed here; the callers bring the results,
 * which must belong to the lists passed with them.
 */
#include "bracing/masses/mass_reports.hpp"

namespace tirn::bracing {
namespace {

void print_coefficients(TextOutput& report, const SeismicCoefficients& coefficients) {
    // One template serves the five coefficients, so that their dots and values line up.
    const auto print = [&](std::string_view name, double value) {
        report.line(R"(\                  \ . . . . . . . . . . . . . . . . . . . #.##)", name,
                    value);
    };
    report.line("Coefficienti assunti :");
    print("intensita' sismica", coefficients.seismic_intensity);
    print("risposta", coefficients.response_coefficient);
    print("fondazione", coefficients.foundation_coefficient);
    print("struttura", coefficients.structure_coefficient);
    print("protezione sismica", coefficients.protection_coefficient);
}

}  // namespace

void print_mass_centre(TextOutput& report, const MassList& list, const MassCentre& centre) {
    report.lines({list.mass_list_text, "",
                  "voce testo                                      x [m]   y [m]      P [kg]"});
    for (const int number : list.masses.numbers()) {
        const auto& [text, position, weight] = list.masses[number];
        // The last field of `mass_row` gets no value here, unlike on the correction page, which
        // repeats the number there.
        report.line(mass_row, number, text, position.x, position.y, weight);
    }
    report.tab(66);
    report.line("--------");
    // The template begins with blanks where `mass_row` has the number, so the resultant stands in
    // the same columns as the masses above it.
    report.line(
        R"(     \                                      \ +###.## +###.## +#######.## #####)",
        "Risultante", centre.position.x, centre.position.y, centre.weight);
}

void print_seismic_forces(TextOutput& report, std::string_view title,
                          const SeismicCoefficients& coefficients,
                          const Numbered<FloorMass>& floors, const Numbered<SeismicForce>& forces) {
    report.lines({title, ""});
    print_coefficients(report, coefficients);
    report.lines({"", "piano  quota [m]  massa [t]   coeff. distribuzione  forza [t]"});
    // The rows run from the top floor down, as the floors stand in the building: with three
    // floors, 3, 2, 1. `forces` is read with the same numbers and needs an entry for each floor.
    for (int floor = floors.size(); floor >= 1; --floor) {
        report.line(floor_mass_row, floor, floors[floor].floor_height, floors[floor].floor_mass,
                    forces[floor].distribution, forces[floor].force);
    }
    report.line();
}

}  // namespace tirn::bracing
