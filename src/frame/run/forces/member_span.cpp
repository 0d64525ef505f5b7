/*
 * Gives the moment, shear, displacements and peak moment along a member from the forces at its end
 * i and its span load. The constructor turns the member's row into a span in kg and cm, and for a
 * Winkler member also into the starting values of the soil formulas; the methods then evaluate the
 * closed formulas at the wanted point. Callers give x in metres over the whole length, end zones
 * included. span_peak works without a member, and shift_to_zone_ends builds a temporary MemberSpan
 * to move end forces inward.
 */
#include "frame/run/forces/member_span.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tirn {
namespace {

bool has_end_zones(const MemberProperties& member) {
    return member.kind == ElementKind::rigid_ends || member.kind == ElementKind::eccentric_ends;
}

// The test on the shear modulus also keeps prism_deflection from dividing by zero.
bool deforms_in_shear(const MemberProperties& member) {
    return (member.kind == ElementKind::shear_deformable || has_end_zones(member)) &&
           member.prism.shear_modulus != 0;
}

double bending_stiffness(const Prism& prism) {
    return prism.elastic_modulus * prism.inertia;
}

/// For a span whose shear changes sign between its ends.
std::optional<double> zero_of_shear(const LoadedSpan& span) {
    const auto [length, q, dq, moment, shear] = span;
    // A uniform load has a linear shear, for which the quadratic below would divide by zero.
    // span_peak has already returned when q and dq are both zero, so q is not zero here.
    if (dq == 0) {
        return -shear / q;
    }
    // The quadratic is dq x² + 2 length q x + 2 length shear = 0, which is the shear times twice
    // the length.
    const double discriminant = q * q * length * length - 2 * length * shear * dq;
    if (discriminant < 0) {
        return std::nullopt;
    }
    const double first = (-length * q - std::sqrt(discriminant)) / dq;
    const double second = (std::sqrt(discriminant) - length * q) / dq;
    // With length 6, q 0, dq 600 and shear -600 the roots are -3.46 and 3.46; the first lies
    // outside the span, so the second is taken.
    return first < 0 || first > length ? second : first;
}

/// By secant steps from `z`; nothing when they do not settle.
std::optional<double> zero_of_shear(const WinklerSpan& span, double z) {
    constexpr int max_steps = 100;
    constexpr double probe = 0.001;
    constexpr double negligible_shear = 0.001;  // kg
    constexpr double negligible_step = 1e-9;
    for (int count = 0; count < max_steps; ++count) {
        const double shear = fn_winkler_shear(span, z);
        if (std::abs(shear) < negligible_shear) {
            return z;
        }
        // The slope comes from a second evaluation one probe further on. Nothing here holds z
        // inside the span, so the caller has to check the range.
        const double step = shear * probe / (fn_winkler_shear(span, z + probe) - shear);
        z -= step;
        if (std::abs(step) < negligible_step) {
            return z;
        }
    }
    return std::nullopt;
}

}  // namespace

// Row moments are in kgm and become kgcm, with the axial force times its eccentricity added: 50
// kgm and 1000 kg at 10 cm across give 5000 + 10000 = 15000 kgcm.
MemberSpan::MemberSpan(const MemberProperties& member, const MemberEndForces& row)
    : member_(member),
      row_(row),
      span_{.length = member.arm_i.along + member.prism.length + member.arm_j.along,
            .q_i = member.load_i,
            .dq = member.load_j - member.load_i,
            .moment_i = 100 * row.moment_i + row.axial_i * member.arm_i.across,
            .shear_i = row.shear_i} {
    if (is_winkler()) {
        const double k = member.normal_subgrade;
        // lambda is per cm and makes positions dimensionless: k 40 and a bending stiffness of 1e9
        // give 0.01, so x = 2 m becomes z = 2.
        winkler_ = {.k = k,
                    .lambda = std::pow(k / (4 * bending_stiffness(member.prism)), 0.25),
                    .q = member.load_i,
                    .moment_i = span_.moment_i,
                    .shear_i = row.shear_i,
                    .deflection_i = row.transverse_disp_i,
                    .rotation_i = row.rotation_i};
    }
}

double MemberSpan::moment_at(double x) const {
    const double kgcm = is_winkler() ? fn_winkler_moment(winkler_, winkler_.lambda * 100 * x)
                                     : fn_moment_at(span_, 100 * x);
    return kgcm / 100;
}

double MemberSpan::shear_at(double x) const {
    return is_winkler() ? fn_winkler_shear(winkler_, winkler_.lambda * 100 * x)
                        : fn_shear_at(span_, 100 * x);
}

SpanPeak MemberSpan::peak() const {
    if (is_winkler()) {
        return winkler_peak();
    }
    // Restated in metres because the end margin of span_peak is in metres: 12 kg/cm goes in as
    // 1200 kg/m, and the moment comes back in kgm.
    return span_peak(
        {length(), 100 * span_.q_i, 100 * span_.dq, span_.moment_i / 100, row_.shear_i},
        row_.shear_j);
}

SpanPeak MemberSpan::winkler_peak() const {
    constexpr double free_end_moment = 0.01;  // kgm
    const bool may_peak_inside = row_.shear_i * row_.shear_j > 0 &&
                                 std::abs(row_.moment_i) >= free_end_moment &&
                                 std::abs(row_.moment_j) >= free_end_moment;
    const double middle = length() / 2;
    if (may_peak_inside) {
        const double z_per_metre = 100 * winkler_.lambda;
        // The search runs in z, starts from midspan and may settle outside the member, hence the
        // range test on x below.
        const auto z = zero_of_shear(winkler_, z_per_metre * middle);
        const double x = z ? *z / z_per_metre : middle;
        if (0 < x && x < length()) {
            return {x, moment_at(x), true};
        }
    }
    return {middle, moment_at(middle), false};
}

double MemberSpan::axial_displacement_at(double x) const {
    const Prism& prism = member_.prism;
    const double ea = prism.elastic_modulus * prism.area * prism.axial_amplification;
    // The end zones do not stretch, so the displacement is zero before the prism and constant
    // after it. With axial_i 1000 kg, no axial load and ea 1e6 kg, 300 cm of prism give -0.3 cm.
    const double distance = std::clamp(100 * x - member_.arm_i.along, 0.0, prism.length);
    return ea == 0 ? 0 : -(member_.axial_load * distance / 2 + row_.axial_i) * distance / ea;
}

double MemberSpan::deflection_at(double x, FarEndMotion end_j) const {
    const double from_i = 100 * x;
    if (is_winkler()) {
        // The soil formula gives the full movement, so the straight line between the two moved
        // ends is taken off.
        return fn_winkler_deflection(winkler_, winkler_.lambda * from_i) -
               std::lerp(row_.transverse_disp_i, end_j.transverse_disp, from_i / span_.length);
    }
    const double from_j = span_.length - from_i;
    const double zone_i = member_.arm_i.along;
    const double zone_j = member_.arm_j.along;
    // An end zone is rigid and turns with its node: 0.002 rad over 30 cm gives 0.06 cm. These two
    // returns also leave only points within the prism for the formula below.
    if (from_i <= zone_i) {
        return row_.rotation_i * from_i;
    }
    if (from_j <= zone_j) {
        return -end_j.rotation * from_j;
    }
    const double distance = from_i - zone_i;
    return std::lerp(row_.rotation_i * zone_i, -end_j.rotation * zone_j,
                     distance / member_.prism.length) +
           prism_deflection(distance);
}

/// From the chord of the deformable part, `distance` cm from its start.
double MemberSpan::prism_deflection(double distance) const {
    const Prism& prism = member_.prism;
    const double start = member_.arm_i.along;
    // The span formulas start from minus the moment they are given, so the moment at the cut goes
    // in with its sign turned.
    const LoadedSpan part{prism.length, span_.q_i, span_.dq, -fn_moment_at(span_, start),
                          fn_shear_at(span_, start)};
    double deflection = 0;
    if (prism.inertia != 0) {
        deflection += fn_deflection_at(part, bending_stiffness(prism), distance);
    }
    if (deforms_in_shear(member_) && prism.area != 0) {
        deflection += prism.shear_factor * part.q_i * distance * (part.length - distance) /
                      (2 * prism.shear_modulus * prism.area);
    }
    return deflection;
}

SpanPeak span_peak(const LoadedSpan& span, double shear_j) {
    constexpr double end_margin = 0.01;  // m
    if (span.q_i == 0 && span.dq == 0) {
        return {};
    }
    // shear_j is a force on the far end, opposite in sign to the inner shear there, so end shears
    // of one sign mean that the inner shear passes through zero.
    const auto zero = span.shear_i * shear_j > 0 ? zero_of_shear(span) : std::nullopt;
    const bool interior =
        zero && std::abs(*zero) > end_margin && std::abs(*zero - span.length) > end_margin;
    const double x = interior ? *zero : span.length / 2;
    return {x, fn_moment_at(span, x), interior};
}

MemberEndForces shift_to_zone_ends(MemberProperties member, MemberEndForces forces, SpanLoad load) {
    if (!has_end_zones(member)) {
        return forces;
    }
    // The member is a copy, so the caller keeps its loads. They must be cleared before the span is
    // built, because its constructor reads them.
    if (load == SpanLoad::absent) {
        member.load_i = member.load_j = 0;
    }
    const MemberSpan span(member, forces);
    // The inner moment at the start of a span is minus its end moment, hence the minus here and
    // none at end j. shear_j and the axial forces stay as they came.
    forces.moment_i = -span.moment_at(span.deformable_start());
    forces.shear_i = span.shear_at(span.deformable_start());
    forces.moment_j = span.moment_at(span.deformable_end());
    return forces;
}

}  // namespace tirn
