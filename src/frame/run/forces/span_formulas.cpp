/*
 * Evaluates moment, shear and deflection at a point of a span, from the moment and shear at its
 * start. The plain formulas integrate a linearly varying load, while the Winkler ones add the soil
 * reaction through the Krylov functions. Units need only be consistent.
 */
#include "frame/run/forces/span_formulas.hpp"

#include <cmath>

namespace tirn {
namespace {

/// The four Krylov functions of one argument.
struct Krylov {
    // At z = 0 k1 is 1 and the others are 0. Each of k2, k3 and k4 has the one before it as
    // derivative, and k1 has -4 k4.
    double k1, k2, k3, k4;
};

Krylov fn_krylov(double z) {
    const double sin = std::sin(z), cos = std::cos(z);
    const double sinh = std::sinh(z), cosh = std::cosh(z);
    return {cosh * cos, (sin * cosh + cos * sinh) / 2, sin * sinh / 2,
            (sin * cosh - cos * sinh) / 4};
}

}  // namespace

// The bindings follow the field order of LoadedSpan; swapping two fields there would still
// compile. With length 400, q -10, shear 2000 and moment 0, x = 200 gives -200000 + 400000 =
// 200000.
double fn_moment_at(const LoadedSpan& span, double x) {
    const auto [length, q, dq, moment, shear] = span;
    return dq * x * x * x / (6 * length) + q * x * x / 2 + shear * x - moment;
}

double fn_shear_at(const LoadedSpan& span, double x) {
    return span.dq * x * x / (2 * span.length) + span.q_i * x + span.shear_i;
}

double fn_deflection_at(const LoadedSpan& span, double ei, double x) {
    const auto from_tangent = [&span](double s) {  // M integrated twice
        const auto [length, q, dq, moment, shear] = span;
        return s * s *
               (dq * s * s * s / (120 * length) + q * s * s / 24 + shear * s / 6 - moment / 2);
    };
    // Taking off the line to the far end makes the deflection zero at both ends. The same span
    // with ei 1e10 gives (2e9 - 5.33e9) / 1e10 = -0.33 at its middle.
    return (from_tangent(x) - from_tangent(span.length) * x / span.length) / ei;
}

double fn_winkler_deflection(const WinklerSpan& span, double z) {
    const auto [k, lambda, q, moment, shear, w, phi] = span;
    const auto [k1, k2, k3, k4] = fn_krylov(z);
    // A uniform settlement stays uniform: q -20, k 40 and w -0.5, with no moment, shear or
    // rotation, give -0.5 at every z.
    return w * k1 + phi * k2 / lambda +
           (4 * lambda * (shear * k4 - lambda * moment * k3) + q * (1 - k1)) / k;
}

double fn_winkler_moment(const WinklerSpan& span, double z) {
    const auto [k, lambda, q, moment, shear, w, phi] = span;
    const auto [k1, k2, k3, k4] = fn_krylov(z);
    return -moment * k1 + shear * k2 / lambda - (k * w - q) * k3 / (lambda * lambda) -
           k * phi * k4 / (lambda * lambda * lambda);
}

double fn_winkler_shear(const WinklerSpan& span, double z) {
    const auto [k, lambda, q, moment, shear, w, phi] = span;
    const auto [k1, k2, k3, k4] = fn_krylov(z);
    return shear * k1 - (k * w - q) * k2 / lambda - k * phi * k3 / (lambda * lambda) +
           4 * lambda * moment * k4;
}

}  // namespace tirn
