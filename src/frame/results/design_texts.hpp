#pragma once

#include <string>
#include <string_view>

#include "frame/results/columns/column_section.hpp"
#include "frame/run/error_log.hpp"
#include "shared/text/numbers.hpp"

// What the designs of beams, of columns and of a building's columns all say in the same way.

namespace tirn {

/// Printed in place of the numbers of a section for which there is no design.
inline constexpr std::string_view undesignable_text = "ATTENZIONE : sezione non progettabile !!!";

/// Steel areas are printed with two decimals, never below what is needed.
inline double printed_steel_area(double area) {
    return rounded_up(area, 2);
}

inline void log_undesignable(ErrorLog& log, const std::string& place) {
    log.append_error_log(std::string(undesignable_text) + " (" + place + ")",
                         "rivedere le dimensioni, il copriferro ed i parametri di progetto");
}

constexpr std::string_view state_text(SectionState state) {
    switch (state) {
        case SectionState::cracked: return " parzial.";
        case SectionState::fully_reacting: return " c.reage.";
        case SectionState::no_axial_force: break;
    }
    return " N nullo ";
}

}  // namespace tirn
