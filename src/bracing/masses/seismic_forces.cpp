/*
 * Goes over the floors twice: the first pass sums mass and static moment, the second turns them
 * into a gamma and a force for each floor, in the same order.
 */
#include "bracing/masses/seismic_forces.hpp"

#include <cmath>

namespace tirn::bracing {

std::optional<Numbered<SeismicForce>> find_seismic_forces(const SeismicCoefficients& coefficients,
                                                          const Numbered<FloorMass>& floors) {
    double total_mass = 0;
    double static_moment = 0;
    for (const auto [height, mass] : floors) {
        total_mass += mass;
        static_moment += mass * height;
    }
    if (static_moment == 0) {
        return std::nullopt;
    }
    Numbered<SeismicForce> forces;
    for (const auto [height, mass] : floors) {
        // Two floors of 10 t at 3 m and 6 m have a static moment of 90, so gamma is 3 * 20 / 90 =
        // 0.667 and 1.333. With K = 0.1 the forces are 0.667 t and 1.333 t, together 2 t.
        const double gamma = height * total_mass / static_moment;
        const double force = coefficients.product() * gamma * mass;
        if (!std::isfinite(force)) {
            return std::nullopt;
        }
        forces.push_back({gamma, force});
    }
    return forces;
}

}  // namespace tirn::bracing
