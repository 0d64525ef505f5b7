#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

// A rectangle with the same bars on two opposite faces, checked from first principles: sections
// stay plane, the concrete carries no tension, a bar is worth n times its area. None of the
// product's formulas is used.

namespace tirn::testing {

struct PlaneSectionStresses {
    double concrete = 0;     // kg/cmq, the greatest compression
    double compression = 0;  // kg/cmq, the greatest compression of a bar; 0 if none
    double tension = 0;      // kg/cmq, the greatest tension of a bar; 0 if none

    /// Whether none passes its allowable value by `tolerance` or more: stresses are compared in
    /// whole kg/cmq, so that by default an allowable one may be passed by less than 1.
    bool are_within(double allowable_concrete, double allowable_steel, double tolerance = 1) const {
        return concrete < allowable_concrete + tolerance &&
               compression < allowable_steel + tolerance && tension < allowable_steel + tolerance;
    }
};

struct PlaneSection {
    double width, depth, cover;  // cm
    double steel;                // cmq on each face
    double n;

    /// Under an axial force (kg, compression positive) and a moment (kgm). Infinite stresses when
    /// the section cannot carry the forces.
    PlaneSectionStresses stresses(double axial, double moment) const {
        const double M = 100 * std::abs(moment);
        if (M == 0) {
            return uniform(axial);
        }
        // The stress at depth y from the compressed edge is s (x - y), s > 0. F and Q are the force
        // and the moment about mid-depth of the stresses for s = 1, as functions of x.
        const double near = cover;
        const double far = depth - cover;
        const auto force = [&](double x) {
            const double reacting = std::clamp(x, 0.0, depth);
            return width * (x * reacting - reacting * reacting / 2) +
                   n * steel * ((x - near) + (x - far));
        };
        const auto moment_about_centre = [&](double x) {
            const double r = std::clamp(x, 0.0, depth);
            const double concrete =
                width * (x * depth / 2 * r - (x + depth / 2) * r * r / 2 + r * r * r / 3);
            return concrete +
                   n * steel * ((x - near) * (depth / 2 - near) + (x - far) * (depth / 2 - far));
        };
        // The axis at which the ratio of the two is that of the forces: N Q(x) - M F(x) falls from
        // + to - as x runs over the whole line, which t maps onto (-pi/2, pi/2). Without steel it
        // is nil wherever the whole section is stretched.
        const auto axis = [&](double t) { return depth / 2 + depth * std::tan(t); };
        double low = -std::numbers::pi / 2 + 1e-12;
        double high = std::numbers::pi / 2 - 1e-12;
        for (int step = 0; step < 200; ++step) {
            const double middle = (low + high) / 2;
            const double x = axis(middle);
            (axial * moment_about_centre(x) - M * force(x) >= 0 ? low : high) = middle;
        }
        const double x = axis((low + high) / 2);
        const double s = M / moment_about_centre(x);
        if (!(s > 0) || !std::isfinite(s)) {
            return infinite();
        }
        const double upper = n * s * (x - near);
        const double lower = n * s * (x - far);
        return {s * std::max(x, 0.0), std::max({upper, lower, 0.0}),
                std::max({-upper, -lower, 0.0})};
    }

    /// The greatest ratio of a stress to its allowable value.
    double usage(double axial, double moment, double allowable_concrete,
                 double allowable_steel) const {
        const PlaneSectionStresses found = stresses(axial, moment);
        return std::max({found.concrete / allowable_concrete, found.compression / allowable_steel,
                         found.tension / allowable_steel});
    }

    /// Whether no stress passes its allowable value by a whole kg/cmq.
    bool is_admissible(double axial, double moment, double allowable_concrete,
                       double allowable_steel) const {
        return stresses(axial, moment).are_within(allowable_concrete, allowable_steel);
    }

private:
    PlaneSectionStresses uniform(double axial) const {
        if (axial >= 0) {
            const double concrete = axial / (width * depth + 2 * n * steel);
            return {concrete, n * concrete, 0};
        }
        if (steel <= 0) {
            return infinite();
        }
        return {0, 0, -axial / (2 * steel)};
    }

    static PlaneSectionStresses infinite() {
        const double stress = std::numeric_limits<double>::infinity();
        return {stress, stress, stress};
    }
};

}  // namespace tirn::testing
