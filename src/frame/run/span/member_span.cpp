#include "frame/run/span/member_span.hpp"

#include <algorithm>
#include <cmath>

namespace tirn {
namespace {

bool deforms_in_shear(const MemberProperties& member) {
    return (member.kind == ElementKind::shear_deformable || has_end_zones(member.kind)) &&
           member.prism.shear_modulus != 0;
}

/// For a span whose shear changes sign between its ends.
std::optional<double> zero_of_shear(const LoadedSpan& span) {
    const auto [length, q, dq, moment, shear] = span;
    if (dq == 0) {
        return -shear / q;
    }
    const double discriminant = q * q * length * length - 2 * length * shear * dq;
    if (discriminant < 0) {
        return std::nullopt;
    }
    const double first = (-length * q - std::sqrt(discriminant)) / dq;
    const double second = (std::sqrt(discriminant) - length * q) / dq;
    return first < 0 || first > length ? second : first;
}

}  // namespace

MemberSpan::MemberSpan(const MemberProperties& member, const MemberEndForces& row)
    : member_(member),
      row_(row),
      span_{.length = member.arm_i.along + member.prism.length + member.arm_j.along,
            .q_i = member.load_i,
            .dq = member.load_j - member.load_i,
            .moment_i = cm_per_m * row.moment_i + row.axial_i * member.arm_i.across,
            .shear_i = row.shear_i} {
    if (member.kind == ElementKind::winkler) {
        winkler_.emplace(member, row);
    }
}

double MemberSpan::moment_at(double x) const {
    const double from_i = cm_per_m * x;
    const double kgcm = winkler_ ? winkler_->fn_winkler_moment(winkler_->lambda() * from_i)
                                 : fn_moment_at(span_, from_i);
    return kgcm / cm_per_m;
}

double MemberSpan::shear_at(double x) const {
    const double from_i = cm_per_m * x;
    return winkler_ ? winkler_->fn_winkler_shear(winkler_->lambda() * from_i)
                    : fn_shear_at(span_, from_i);
}

SpanPeak MemberSpan::peak() const {
    if (winkler_) {
        return winkler_peak();
    }
    return span_peak({length(), cm_per_m * span_.q_i, cm_per_m * span_.dq,
                      span_.moment_i / cm_per_m, row_.shear_i},
                     row_.shear_j);
}

SpanPeak MemberSpan::winkler_peak() const {
    constexpr double free_end_moment = 0.01;  // kgm
    const bool may_peak_inside = row_.shear_i * row_.shear_j > 0 &&
                                 std::abs(row_.moment_i) >= free_end_moment &&
                                 std::abs(row_.moment_j) >= free_end_moment;
    const double middle = length() / 2;
    if (may_peak_inside) {
        const auto z = winkler_->zero_of_shear();
        const double x = z ? *z / winkler_->lambda() / cm_per_m : middle;
        if (0 < x && x < length()) {
            return {x, moment_at(x), true};
        }
    }
    return {middle, moment_at(middle), false};
}

double MemberSpan::fn_axial_displacement(double x) const {
    const Prism& prism = member_.prism;
    const double ea = prism.elastic_modulus * prism.area * prism.axial_amplification;
    const double distance = std::clamp(cm_per_m * x - member_.arm_i.along, 0.0, prism.length);
    return ea == 0 ? 0 : -(member_.axial_load * distance / 2 + row_.axial_i) * distance / ea;
}

double MemberSpan::deflection_at(double x) const {
    const double from_i = cm_per_m * x;
    if (winkler_) {
        return winkler_->fn_winkler_deflection(winkler_->lambda() * from_i) -
               std::lerp(row_.transverse_disp_i, row_.transverse_disp_j, from_i / span_.length);
    }
    const double from_j = span_.length - from_i;
    const double zone_i = member_.arm_i.along;
    const double zone_j = member_.arm_j.along;
    if (from_i <= zone_i) {
        return row_.rotation_i * from_i;
    }
    if (from_j <= zone_j) {
        return -row_.rotation_j * from_j;
    }
    const double distance = from_i - zone_i;
    return std::lerp(row_.rotation_i * zone_i, -row_.rotation_j * zone_j,
                     distance / member_.prism.length) +
           prism_deflection(distance);
}

/// From the chord of the deformable part, `distance` cm from its start.
double MemberSpan::prism_deflection(double distance) const {
    const Prism& prism = member_.prism;
    const double start = member_.arm_i.along;
    const LoadedSpan part{prism.length, span_.q_i, span_.dq, -fn_moment_at(span_, start),
                          fn_shear_at(span_, start)};
    double deflection = 0;
    if (prism.inertia != 0) {
        deflection += fn_deflection_at(part, prism.elastic_modulus * prism.inertia, distance);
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
    const auto zero = span.shear_i * shear_j > 0 ? zero_of_shear(span) : std::nullopt;
    const bool interior =
        zero && std::abs(*zero) > end_margin && std::abs(*zero - span.length) > end_margin;
    const double x = interior ? *zero : span.length / 2;
    return {x, fn_moment_at(span, x), interior};
}

MemberEndForces shift_to_zone_ends(MemberProperties member, MemberEndForces forces, SpanLoad load) {
    if (!has_end_zones(member.kind)) {
        return forces;
    }
    if (load == SpanLoad::absent) {
        member.load_i = member.load_j = 0;
    }
    const MemberSpan span(member, forces);
    forces.moment_i = -span.moment_at(span.deformable_start());
    forces.shear_i = span.shear_at(span.deformable_start());
    forces.moment_j = span.moment_at(span.deformable_end());
    return forces;
}

}  // namespace tirn
