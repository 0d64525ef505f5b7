#include "frame/run/span/soil_pressure.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frame/run/span/winkler_span.hpp"
#include "shared/mechanics/units.hpp"

namespace tirn {
namespace {

/// A place along a member, in z, and the stretch around it within which the highest crest lies.
struct Crest {
    double z = 0;
    double from = 0;
    double to = 0;
};

}  // namespace

LeastSoilPressure least_normal_pressure(const MemberProperties& member, double subgrade_constant,
                                        SoilSide side, const MemberEndForces& row) {
    // The pressure is least where the member moves farthest from its soil. The waves from its ends
    // die away within four waves, beyond which a long member lies at the settlement of its load:
    // samples a 32nd of a half wave apart over those stretches, and the middle, find the highest
    // crest, which the golden section then closes in on.
    constexpr double reach = 8 * std::numbers::pi;  // in z
    constexpr double spacing = std::numbers::pi / 32;
    constexpr int narrowings = 60;
    const WinklerSpan span(member, row);
    const double end = span.end();
    const double away = side == SoilSide::opposite_normal ? 1 : -1;
    const auto away_from_soil = [&](double z) { return away * span.fn_winkler_deflection(z); };

    Crest crest{0, 0, std::min(end, spacing)};
    const auto sample = [&](double from, double to) {
        const int steps = static_cast<int>(std::ceil(std::min(to - from, reach) / spacing));
        const double step = (to - from) / std::max(steps, 1);
        for (int k = 0; k <= steps; ++k) {
            const double z = from + k * step;
            if (away_from_soil(z) > away_from_soil(crest.z)) {
                crest = {z, std::max(from, z - step), std::min(to, z + step)};
            }
        }
    };
    sample(0, std::min(end, reach));
    sample(std::max(0.0, end - reach), end);
    sample(end / 2, end / 2);

    double low = crest.from;
    double high = crest.to;
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    for (int count = 0; count < narrowings; ++count) {
        const double left = high - ratio * (high - low);
        const double right = low + ratio * (high - low);
        if (away_from_soil(left) < away_from_soil(right)) {
            low = left;
        } else {
            high = right;
        }
    }
    const double middle = (low + high) / 2;
    const double z = away_from_soil(middle) > away_from_soil(crest.z) ? middle : crest.z;
    return {-subgrade_constant * away_from_soil(z), z / span.lambda() / cm_per_m};
}

}  // namespace tirn
