#pragma once

#include <optional>

#include "shared/numbered.hpp"

// The static seismic analysis: the force K Wtot on the building, shared among its floors in
// proportion to height times mass.

namespace tirn::bracing {

struct SeismicCoefficients {
    double seismic_intensity = 0;       // C
    double response_coefficient = 0;    // R
    double foundation_coefficient = 0;  // epsilon
    double structure_coefficient = 0;   // beta
    double protection_coefficient = 0;  // I

    /// K
    double product() const {
        return seismic_intensity * response_coefficient * foundation_coefficient *
               structure_coefficient * protection_coefficient;
    }
};

struct FloorMass {
    double floor_height = 0;  // m above the top of the foundations
    double floor_mass = 0;    // t

    friend bool operator==(FloorMass, FloorMass) = default;
};

struct SeismicForce {
    double distribution = 0;  // gamma
    double force = 0;         // t
};

/// By floor. Nothing when no mass stands above the foundations.
std::optional<Numbered<SeismicForce>> find_seismic_forces(const SeismicCoefficients& coefficients,
                                                          const Numbered<FloorMass>& floors);

}  // namespace tirn::bracing
