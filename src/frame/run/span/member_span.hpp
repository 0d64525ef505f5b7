#pragma once

#include <optional>

#include "frame/run/elements/element_stiffness.hpp"
#include "frame/run/forces/end_forces.hpp"
#include "frame/run/span/span_formulas.hpp"
#include "frame/run/span/winkler_span.hpp"

namespace tirn {

/// The greatest moment within a span.
struct SpanPeak {
    double x = 0;           // m from end i
    double moment = 0;      // kgm
    bool interior = false;  // at a zero of the shear; else at mid-span, or 0 without a load
    // kgm: the least and the greatest moment at the zeros of the shear inside the span, which can
    // have both signs; else both are `moment`
    double least = 0;
    double greatest = 0;
};

/// A member of any kind in one combination row. x is in m from node i, rigid ends included.
class MemberSpan {
public:
    MemberSpan(const MemberProperties& member, const MemberEndForces& row);

    /// In m: the whole member, and where its deformable part starts and ends.
    double length() const { return span_.length / cm_per_m; }
    double deformable_start() const { return member_.arm_i.along / cm_per_m; }
    double deformable_end() const { return length() - member_.arm_j.along / cm_per_m; }

    double moment_at(double x) const;  ///< kgm; -Mi at the start, Mj at the end
    double shear_at(double x) const;   ///< kg; Ti at the start, -Tj at the end
    /// kg, with its sign: the shear of greatest size from `from` to `to`, at either of them or
    /// where the shear turns between them.
    double greatest_shear(double from, double to) const;
    /// Needs the row's `shear_j`.
    SpanPeak peak() const;

    /// In cm along the axis, relative to end i.
    double fn_axial_displacement(double x) const;
    /// In cm to the left of the line between the two ends. Rigid ends turn by the end rotations.
    double deflection_at(double x) const;

private:
    double prism_deflection(double distance) const;
    SpanPeak winkler_peak() const;

    MemberProperties member_;
    MemberEndForces row_;
    LoadedSpan span_;        // kg, cm
    LoadedSpan prism_span_;  // the deformable part alone, with the moment and shear at its start
    std::optional<WinklerSpan> winkler_;
};

/// The peak of a span in kg and m, whose shear at end j is `shear_j`.
SpanPeak span_peak(const LoadedSpan& span, double shear_j);

/// Every combination row carries the span loads; of the base conditions, only the first.
enum class SpanLoad { carried, absent };

/// Moves Mi, Ti and Mj of a member with rigid or eccentric ends to the ends of its deformable part.
/// The forces of any other member come back as they are.
MemberEndForces shift_to_zone_ends(MemberProperties member, MemberEndForces forces,
                                   SpanLoad load = SpanLoad::carried);

}  // namespace tirn
