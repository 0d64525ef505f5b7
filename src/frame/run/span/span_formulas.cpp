/*
 * Evaluates shear, moment and deflection as polynomials in x, integrating the linear load from the
 * values at end i; each divides by the length, which must not be zero.
 */
#include "frame/run/span/span_formulas.hpp"

namespace tirn {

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
    // Taking off the chord's share leaves zero at both ends: with only moment_i = 1, length 2 and
    // x = 1, (-0.5 + 2 / 2) / ei = 0.5 / ei.
    return (from_tangent(x) - from_tangent(span.length) * x / span.length) / ei;
}

}  // namespace tirn
