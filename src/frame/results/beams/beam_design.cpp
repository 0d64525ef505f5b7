#include "frame/results/beams/beam_design.hpp"

#include <cmath>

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
/// stretch takes the greatest along it.
void include_shears(ShearEnvelope& shears, const MemberSpan& span, bool on_soil) {
    const double start = span.deformable_start();
    shears.length = span.deformable_end() - start;
    shears.peaks_inside = on_soil;
    keep_larger(shears.at_i, span.shear_at(start));
    keep_larger(shears.at_j, span.shear_at(span.deformable_end()));
    const double dz = shears.length / shear_stretch_count;
    for (int k = 0; k < shear_stretch_count; ++k) {
        keep_larger(shears.stretches[k],
                    on_soil ? span.greatest_shear(start + k * dz, start + (k + 1) * dz)
                            : span.shear_at(start + (k + 0.5) * dz));
    }
}

}  // namespace

std::optional<BeamDesign> design_beam(const BeamSection& section, const BeamParams& params,
                                      const MemberProperties& member,
                                      const MemberResultRecord& results) {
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

    const AllowableStresses allowable = params.bending.allowable();
    const auto left = design_beam_station(section, allowable, moments.left);
    const auto span = design_beam_station(section, allowable, moments.span);
    const auto right = design_beam_station(section, allowable, moments.right);
    if (!left || !span || !right) {
        return std::nullopt;
    }
    return BeamDesign{*left, *span, *right,
                      design_beam_shear(section, allowable.steel, params.tau_b0, shears)};
}

}  // namespace tirn
