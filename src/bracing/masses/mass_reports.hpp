/*
 * Declares the printed mass tables and the row templates that keep their columns alike wherever
 * they are used.
 */
#pragma once

#include <string_view>

#include "bracing/masses/mass_list.hpp"
#include "bracing/masses/seismic_forces.hpp"
#include "shared/text/text_output.hpp"

namespace tirn::bracing {

// The rows that the reports and the screen have in common.

inline constexpr std::string_view mass_row =
    R"(###) \                                      \ +###.## +###.## +#######.## #####)";
inline constexpr std::string_view floor_mass_row =
    " ##    ##.##     ####.###            #.#####       ####.###";

// `centre` is printed as given, so it must have been found from the masses of this same `list`.
void print_mass_centre(TextOutput& report, const MassList& list, const MassCentre& centre);

// `forces` must be numbered like `floors`.
void print_seismic_forces(TextOutput& report, std::string_view title,
                          const SeismicCoefficients& coefficients,
                          const Numbered<FloorMass>& floors, const Numbered<SeismicForce>& forces);

}  // namespace tirn::bracing
