#pragma once

// Along a span, from what acts at its end i. The internal moment is M(0) = -Mi and M(L) = Mj, the
// shear T(0) = Vi and T(L) = -Vj; loads and deflections are positive to the left of i to j.

namespace tirn {

/// A span under a linear load, in any one system of units.
struct LoadedSpan {
    double length = 0;
    double q_i = 0;  // the load at end i
    double dq = 0;   // how much more it is at end j
    double moment_i = 0;
    double shear_i = 0;
};

double fn_moment_at(const LoadedSpan& span, double x);
double fn_shear_at(const LoadedSpan& span, double x);
/// Measured from the chord, for the bending stiffness E I.
double fn_deflection_at(const LoadedSpan& span, double ei, double x);

}  // namespace tirn
