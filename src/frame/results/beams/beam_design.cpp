#include "frame/results/beams/beam_design.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "frame/run/forces/combination_rows.hpp"
#include "frame/run/span/member_span.hpp"

namespace tirn {
namespace {

struct MomentEnvelope {
    MomentRange left;
    MomentRange span;
    MomentRange right;
};

MomentEnvelope minimum_moments(const BeamParams& params, const MemberProperties& member) {
    MomentEnvelope moments;
    if (member.kind == ElementKind::winkler) {
        return moments;
    }
    const double length = MemberSpan(member, {}).length();
    const double ql2 = -100 * member.load_i * length * length;  // kgm, positive for a weight
    if (params.span_divisor != 0) {
        moments.span.include(ql2 / params.span_divisor);
    }
    if (params.support_divisor != 0) {
        moments.left.include(-ql2 / params.support_divisor);
        moments.right = moments.left;
    }
    return moments;
}

void keep_larger(double& kept, double shear) {
    if (std::abs(shear) > std::abs(kept)) {
        kept = shear;
    }
}

/// The shear at the middle of a stretch is the mean along it where the load is uniform or nearly
/// so. On soil the shear runs down from an end load within a wave and may turn anywhere, so each
/// stretch takes the greatest along it. In the member's own order, end i first.
void include_shears(ShearEnvelope& shears, const MemberSpan& span, bool on_soil) {
    const double start = span.deformable_start();
    shears.length = span.deformable_end() - start;
    shears.peaks_inside = on_soil;
    keep_larger(shears.at_left, span.shear_at(start));
    keep_larger(shears.at_right, span.shear_at(span.deformable_end()));
    const double dz = shears.length / shear_stretch_count;
    for (int k = 0; k < shear_stretch_count; ++k) {
        keep_larger(shears.stretches[k],
                    on_soil ? span.greatest_shear(start + k * dz, start + (k + 1) * dz)
                            : span.shear_at(start + (k + 0.5) * dz));
    }
}

/// The moments that stretch one face are those that stretch the other in the opposite axes.
MomentRange in_opposite_axes(MomentRange moments) {
    return {-moments.greatest, -moments.least};
}

/// From the member's own axes, end i first, to the beam as it stands: end j on the left, its
/// moments of the opposite sign. A shear is the same either way.
void turn_round(MomentEnvelope& moments, ShearEnvelope& shears) {
    moments = {in_opposite_axes(moments.right), in_opposite_axes(moments.span),
               in_opposite_axes(moments.left)};
    std::swap(shears.at_left, shears.at_right);
    std::ranges::reverse(shears.stretches);
}

}  // namespace

BeamDesign design_beam(const BeamSection& section, const BeamParams& params,
                       const MemberProperties& member, const MemberResultRecord& results) {
    MomentEnvelope moments = minimum_moments(params, member);
    moments.span.include(results.span_peak_min);
    moments.span.include(results.span_peak_max);
    ShearEnvelope shears;
    for (const MemberEndForces& row : combine_base_conditions(results.conditions)) {
        const MemberEndForces faces = shift_to_zone_ends(member, row);
        moments.left.include(-faces.moment_i);
        moments.right.include(faces.moment_j);
        include_shears(shears, MemberSpan(member, row), member.kind == ElementKind::winkler);
    }

    if (results.header.runs_right_to_left()) {
        turn_round(moments, shears);
    }

    const AllowableStresses allowable = params.bending.allowable();
    const auto station = [&](MomentRange range) {
        return DesignedStation{range, design_beam_station(section, allowable, range)};
    };
    return {station(moments.left), station(moments.span), station(moments.right),
            design_beam_shear(section, allowable.steel, params.tau_b0, shears)};
}

}  // namespace tirn
