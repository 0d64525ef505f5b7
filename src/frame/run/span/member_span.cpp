#include "frame/run/span/member_span.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace tirn {
namespace {

bool deforms_in_shear(const MemberProperties& member) {
    return (member.kind == ElementKind::shear_deformable || has_end_zones(member.kind)) &&
           member.prism.shear_modulus != 0;
}

/// Where T(x) = dq x^2 / (2 L) + q_i x + Vi is 0: -Vi / q_i, or x1 and x2 of the quadratic.
std::vector<double> roots_of_shear(const LoadedSpan& span) {
    const auto [length, q, dq, moment, shear] = span;
    if (dq == 0) {
        return {-shear / q};
    }
    const double discriminant = q * q * length * length - 2 * length * shear * dq;
    if (discriminant < 0) {
        return {};
    }
    return {(-length * q - std::sqrt(discriminant)) / dq,
            (std::sqrt(discriminant) - length * q) / dq};
}

/// More than a centimetre from either end of a span `length` m long.
bool lies_inside(double x, double length) {
    // The report gives xMmax to the cm: a zero of the shear within a cm of an end is the end
    // itself, whose moment is printed already, and the peak is taken at mid-span instead.
    constexpr double end_margin = 0.01;  // m
    return end_margin < x && x < length - end_margin;
}

SpanPeak peak_at(double x, double moment, bool interior = true) {
    return {x, moment, interior, moment, moment};
}

/// Of the zeros of the shear `zeros` m from end i that lie inside the span, the one with the
/// greatest moment, and the range of their moments.
std::optional<SpanPeak> greatest_inside(const std::vector<double>& zeros, double length,
                                        const std::function<double(double)>& moment_at) {
    std::optional<SpanPeak> greatest;
    for (const double x : zeros) {
        if (!lies_inside(x, length)) {
            continue;
        }
        const double moment = moment_at(x);
        if (!greatest) {
            greatest = peak_at(x, moment);
            continue;
        }
        if (std::abs(moment) > std::abs(greatest->moment)) {
            greatest->x = x;
            greatest->moment = moment;
        }
        greatest->least = std::min(greatest->least, moment);
        greatest->greatest = std::max(greatest->greatest, moment);
    }
    return greatest;
}

/// The deformable part of `member` as a span of its own, carrying the load of `span` and, at its
/// start, the moment and shear that `span` has there.
LoadedSpan deformable_part(const MemberProperties& member, const LoadedSpan& span) {
    const double start = member.arm_i.along;
    return {member.prism.length, span.q_i, span.dq, -fn_moment_at(span, start),
            fn_shear_at(span, start)};
}

}  // namespace

MemberSpan::MemberSpan(const MemberProperties& member, const MemberEndForces& row)
    : member_(member),
      row_(row),
      span_{.length = member.arm_i.along + member.prism.length + member.arm_j.along,
            .q_i = member.load_i,
            .dq = member.load_j - member.load_i,
            .moment_i = cm_per_m * row.moment_i + row.axial_i * member.arm_i.across,
            .shear_i = row.shear_i},
      prism_span_(deformable_part(member, span_)) {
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

double MemberSpan::greatest_shear(double from, double to) const {
    std::vector<double> places{from, to};
    if (winkler_) {
        const double z_per_m = winkler_->lambda() * cm_per_m;
        for (const double z : winkler_->turns_of_shear(z_per_m * from, z_per_m * to)) {
            places.push_back(z / z_per_m);
        }
    } else if (span_.dq != 0) {
        // Where the load dq x / L + q_i changes sign.
        const double turn = -span_.q_i * span_.length / span_.dq / cm_per_m;
        if (from < turn && turn < to) {
            places.push_back(turn);
        }
    }
    const auto size = [this](double x) { return std::abs(shear_at(x)); };
    return shear_at(std::ranges::max(places, {}, size));
}

SpanPeak MemberSpan::peak() const {
    if (winkler_) {
        return winkler_peak();
    }
    return span_peak({length(), cm_per_m * span_.q_i, cm_per_m * span_.dq,
                      span_.moment_i / cm_per_m, row_.shear_i},
                     row_.shear_j);
}

/// Where both ends carry a moment and the shear changes sign between them, secant steps from
/// mid-span find its zero, or the zero of greatest moment where the sampling finds several. Any
/// other row, or one whose search leaves the member, takes the zero of greatest moment along the
/// whole member: with a free end, or end shears of one sign, the peak may lie anywhere.
SpanPeak MemberSpan::winkler_peak() const {
    // An end moment below a hundredth of a kgm, far below the whole kgm that the report prints, is
    // what the rounding of the solution leaves at a free end or a hinge: such an end carries none.
    constexpr double free_end_moment = 0.01;  // kgm
    const WinklerSpan& soil = *winkler_;
    const double metres_per_z = 1 / (soil.lambda() * cm_per_m);
    std::vector<double> zeros;
    for (const double z : soil.zeros_of_shear()) {
        zeros.push_back(z * metres_per_z);
    }
    const auto moment = [this](double x) { return moment_at(x); };
    const auto inside = greatest_inside(zeros, length(), moment);

    const bool may_peak_inside = row_.shear_i * row_.shear_j > 0 &&
                                 std::abs(row_.moment_i) >= free_end_moment &&
                                 std::abs(row_.moment_j) >= free_end_moment;
    std::optional<double> searched;
    if (may_peak_inside && zeros.size() > 1) {
        searched = std::ranges::max(zeros, {}, [&](double x) { return std::abs(moment_at(x)); });
    } else if (may_peak_inside) {
        const auto z = soil.secant_search(soil.end() / 2);
        searched = z ? std::optional(*z * metres_per_z) : std::nullopt;
    }
    if (searched && 0 < *searched && *searched < length()) {
        SpanPeak peak = peak_at(*searched, moment_at(*searched));
        peak.least = std::min(peak.least, inside ? inside->least : peak.moment);
        peak.greatest = std::max(peak.greatest, inside ? inside->greatest : peak.moment);
        return peak;
    }
    if (inside) {
        return *inside;
    }
    const double middle = length() / 2;
    return peak_at(middle, moment_at(middle), false);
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
    const LoadedSpan& part = prism_span_;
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
    if (span.q_i == 0 && span.dq == 0) {
        return {};
    }
    const std::vector<double> roots = roots_of_shear(span);
    const auto moment = [&span](double x) { return fn_moment_at(span, x); };
    if (span.shear_i * shear_j > 0) {
        // The shear changes sign between the ends, once: at x1, unless x1 lies beyond them.
        if (!roots.empty()) {
            const double first = roots.front();
            const double x = first < 0 || first > span.length ? roots.back() : first;
            if (lies_inside(x, span.length)) {
                return peak_at(x, moment(x));
            }
        }
    } else if (const auto greatest = greatest_inside(roots, span.length, moment)) {
        // A load that changes sign along the span gives the shear two zeros here, or none.
        return *greatest;
    }
    const double middle = span.length / 2;
    return peak_at(middle, moment(middle), false);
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
