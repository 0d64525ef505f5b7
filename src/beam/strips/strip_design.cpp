#include "beam/strips/strip_design.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "beam/envelopes/load_pattern.hpp"

namespace tirn::beam {
namespace {

/// The hogging moments (kgm) that the floor can carry where it is no longer solid.
struct StripCapacities {
    double semi_solid = 0;
    double rib = 0;
};

/// `least_bottom_steel` (cmq) is what the engineer lays there in any case.
StripCapacities strip_capacities(const SpanSection& section, const SectionDesign& support,
                                 double least_bottom_steel, const StripParams& params) {
    const BendingSteel steel{support.top_steel, std::max(support.bottom_steel, least_bottom_steel)};
    const double semi_solid_width = (section.flange_width + section.web_width) / 2;
    return {resisting_moment(semi_solid_width, section.depth, steel, params),
            resisting_moment(section.web_width, section.depth, steel, params)};
}

SpanSection cast_solid(const SpanSection& section) {
    return SpanSection::rectangle(section.flange_width, section.depth);
}

/// p l^2 / divisor; 0 when no minimum moment is assumed.
double minimum_moment(const Span& span, double divisor) {
    return divisor == 0 ? 0 : span.full_load() * span.span_length * span.span_length / divisor;
}

DesignedSection design_middle(const BeamModel& model, int number) {
    const Span& span = model.beam.spans[number];
    const StripParams& params = model.beam.design_params;
    MomentRange moments = model.envelopes.spans[number].moment;
    moments.max = std::max(moments.max, minimum_moment(span, params.span_divisor));
    return {.moments = moments, .design = design_section(span.section, moments, params)};
}

DesignedSection design_support(const BeamModel& model, int number, Side side, double span_steel) {
    const Span& span = model.beam.spans[number];
    const StripParams& params = model.beam.design_params;
    MomentRange moments = model.envelopes.supports[side == Side::left ? number : number + 1];
    moments.min = std::min(moments.min, -minimum_moment(span, params.support_divisor));

    DesignedSection support{moments, model.envelopes.spans[number].shear[side],
                            design_section(cast_solid(span.section), moments, params)};
    if (support.design && span.section.is_tee()) {
        const auto [semi_solid, rib] = strip_capacities(
            span.section, *support.design, params.support_steel_pct * span_steel / 100, params);
        const SpanLoadCases cases = span_load_cases(model.beam, model.envelopes.load_cases, number);
        support.strips = {greatest_hogging_reach(cases, side, semi_solid),
                          greatest_hogging_reach(cases, side, rib)};
    }
    return support;
}

/// A hinge without steel exceeds nothing.
bool exceeds_capacity(double moment, double capacity) {
    constexpr double rounding_noise = 1e-6;  // kgm
    return -moment > capacity + rounding_noise;
}

/// Whether the hogging moment exceeds the capacity everywhere within `reach` (m) of an end.
bool exceeds_throughout(const SpanForces& forces, Side side, double reach, double capacity) {
    const double from = side == Side::left ? 0 : forces.length - reach;
    const double to = side == Side::left ? reach : forces.length;
    std::vector<double> points{from, to};
    if (forces.load > 0 && from < forces.peak_position() && forces.peak_position() < to) {
        points.push_back(forces.peak_position());
    }
    return std::all_of(points.begin(), points.end(),
                       [&](double x) { return exceeds_capacity(forces.moment_at(x), capacity); });
}

/// The live load on one side of a span reaches it through one support, so the end moments that it
/// gives the span are multiples of those of one load case: `unit`, turned so that it lowers the
/// moment next to the end in hand as far as `lowered_reach`, and raises it beyond. A placement of
/// that side adds to the span the sum of the multiples of the places that it loads.
struct CollinearCases {
    SpanForces unit;
    std::vector<double> multiples;  // of the places that give the span a moment, largest first

    CollinearCases(const std::vector<SpanForces>& cases, Side side) {
        const auto size = [](const SpanForces& forces) {
            return std::hypot(forces.end_moment(Side::left), forces.end_moment(Side::right));
        };
        for (const SpanForces& forces : cases) {
            if (size(forces) > size(unit)) {
                unit = forces;
            }
        }
        const double near = unit.end_moment(side);
        if (near > 0 || (near == 0 && unit.end_moment(opposite(side)) < 0)) {
            unit = unit.scaled(-1);
        }
        if (size(unit) == 0) {
            return;
        }
        for (const SpanForces& forces : cases) {
            const double multiple =
                (forces.end_moment(Side::left) * unit.end_moment(Side::left) +
                 forces.end_moment(Side::right) * unit.end_moment(Side::right)) /
                (size(unit) * size(unit));
            if (multiple != 0) {
                multiples.push_back(multiple);
            }
        }
        std::sort(multiples.begin(), multiples.end(),
                  [](double a, double b) { return std::abs(a) > std::abs(b); });
    }

    /// How far from the end at `side` a larger multiple lowers the moment (m).
    double lowered_reach(Side side) const {
        const double near = unit.end_moment(side);
        const double far = unit.end_moment(opposite(side));
        return far <= 0 ? unit.length : unit.length * -near / (far - near);
    }

    SpanForces plus(const SpanForces& forces, double sum) const {
        return forces + unit.scaled(sum);
    }

    /// That of every positive multiple.
    double greatest_sum() const {
        double sum = 0;
        for (const double multiple : multiples) {
            sum += std::max(multiple, 0.0);
        }
        return sum;
    }

    /// The sums of every subset of the multiples, 2^n of them.
    std::vector<double> every_sum() const {
        std::vector<double> sums{0};
        for (const double multiple : multiples) {
            for (std::size_t k = 0, count = sums.size(); k < count; ++k) {
                sums.push_back(sums[k] + multiple);
            }
        }
        return sums;
    }

    /// The least sum for which `holds`, given that it holds for every sum above one for which it
    /// holds; nothing when it holds for none. The larger multiples are chosen first, and a choice
    /// is left as soon as none of its sums can hold and be less than the least found: the smaller
    /// multiples of far places rarely outweigh a larger one. At worst every subset is visited.
    template <class Holds>
    std::optional<double> least_sum_where(Holds holds) const {
        const Bounds bounds(multiples);
        std::optional<double> least;
        const auto search = [&](const auto& self, std::size_t next, double sum) -> void {
            const double lowest = sum + bounds.lowest[next];
            if ((least && lowest >= *least) || !holds(sum + bounds.highest[next])) {
                return;
            }
            if (holds(lowest)) {  // also once every multiple is chosen or left
                least = lowest;
                return;
            }
            const double with = sum + multiples[next];
            self(self, next + 1, std::min(sum, with));
            self(self, next + 1, std::max(sum, with));
        };
        search(search, 0, 0);
        return least;
    }

    /// Whether some sum leaves the strip of `forces` undetermined when the span is lifted by a net
    /// upward load. The moment is then least inside the span, and may exceed the capacity there
    /// alone. That least moment is a concave function of the sum, and the end moments are linear in
    /// it, so a range of sums whose two ends exceed nowhere, or always at one end only, holds no
    /// such sum.
    bool leave_undetermined(const SpanForces& forces, Side side, double capacity) const {
        const auto undetermined = [&](double sum) {
            return !hogging_reach(plus(forces, sum), side, capacity);
        };
        const auto exceeds_at = [&](double sum, Side end) {
            return exceeds_capacity(plus(forces, sum).end_moment(end), capacity);
        };
        const auto exceeds_anywhere = [&](double sum) {
            const SpanForces under = plus(forces, sum);
            const bool at_peak =
                under.peaks_inside() && exceeds_capacity(under.peak_moment(), capacity);
            return at_peak || exceeds_at(sum, Side::left) || exceeds_at(sum, Side::right);
        };
        const Bounds bounds(multiples);
        const auto search = [&](const auto& self, std::size_t next, double sum) -> bool {
            const double low = sum + bounds.lowest[next];
            const double high = sum + bounds.highest[next];
            if (undetermined(low) || undetermined(high)) {
                return true;
            }
            const bool one_end_throughout =
                exceeds_at(low, Side::left) == exceeds_at(high, Side::left) &&
                exceeds_at(low, Side::right) == exceeds_at(high, Side::right) &&
                exceeds_at(low, Side::left) != exceeds_at(low, Side::right);
            if (next == multiples.size() || one_end_throughout ||
                (!exceeds_anywhere(low) && !exceeds_anywhere(high))) {
                return false;
            }
            return self(self, next + 1, sum) || self(self, next + 1, sum + multiples[next]);
        };
        return search(search, 0, 0);
    }

private:
    /// The least and the greatest sum of the multiples from each one on.
    struct Bounds {
        std::vector<double> lowest, highest;

        explicit Bounds(const std::vector<double>& multiples)
            : lowest(multiples.size() + 1), highest(multiples.size() + 1) {
            for (std::size_t k = multiples.size(); k-- > 0;) {
                lowest[k] = lowest[k + 1] + std::min(multiples[k], 0.0);
                highest[k] = highest[k + 1] + std::max(multiples[k], 0.0);
            }
        }
    };
};

/// The longest reach of `forces` with any placement of `other` added; nothing when one leaves it
/// undetermined.
std::optional<double> longest_reach_with(const SpanForces& forces, const CollinearCases& other,
                                         Side side, double capacity) {
    if (forces.load < 0 && other.leave_undetermined(forces, side, capacity)) {
        return std::nullopt;
    }
    // Beyond the least sum that keeps the moment beyond the capacity as far as the other cases
    // lower it, they only shorten the strip; below it, they lengthen it. Unless the span is lifted,
    // the sums that leave the strip undetermined follow straight on from that least sum, which is
    // then undetermined too.
    const double lowered = other.lowered_reach(side);
    const auto least = other.least_sum_where([&](double sum) {
        return exceeds_throughout(other.plus(forces, sum), side, lowered, capacity);
    });
    return hogging_reach(other.plus(forces, least.value_or(other.greatest_sum())), side, capacity);
}

/// The longest reach with the span's own load `own` and any placement of the two sides; nothing
/// when one leaves it undetermined. `farther` are the cases that lower the moment farther from the
/// end.
std::optional<double> longest_reach(const SpanForces& own, const CollinearCases& farther,
                                    const CollinearCases& nearer, Side side, double capacity) {
    if (own.load >= 0) {
        // Every farther case that lowers the moment near the end: a strip that then stops before
        // they raise it is the longest, for every other placement is higher where it stops.
        const auto reach =
            longest_reach_with(farther.plus(own, farther.greatest_sum()), nearer, side, capacity);
        if (!reach || *reach < farther.lowered_reach(side)) {
            return reach;
        }
    }
    // Otherwise each placement of the side with fewer places, with the best of the other: at most
    // 2^10 of them, as the beam has at most 21 places besides the span.
    const bool farther_is_listed = farther.multiples.size() <= nearer.multiples.size();
    const CollinearCases& listed = farther_is_listed ? farther : nearer;
    const CollinearCases& searched = farther_is_listed ? nearer : farther;
    double longest = 0;
    for (const double sum : listed.every_sum()) {
        const auto reach = longest_reach_with(listed.plus(own, sum), searched, side, capacity);
        if (!reach) {
            return std::nullopt;
        }
        longest = std::max(longest, *reach);
    }
    return longest;
}

}  // namespace

std::optional<double> hogging_reach(const SpanForces& forces, Side side, double capacity) {
    const auto exceeds = [&](double moment) { return exceeds_capacity(moment, capacity); };
    const bool exceeds_here = exceeds(forces.end_moment(side));
    const bool exceeds_there = exceeds(forces.end_moment(opposite(side)));
    const bool exceeds_between =
        forces.peaks_inside() ? exceeds(forces.peak_moment()) : exceeds_here;
    if (exceeds_between && exceeds_here == exceeds_there) {
        return std::nullopt;
    }
    if (!exceeds_here) {
        return 0.0;
    }
    // The root of the parabola, in the form that also holds for an unloaded span.
    const double excess = -forces.end_moment(side) - capacity;
    const double shear_at_root = std::sqrt(std::max(forces.discriminant(-capacity), 0.0));
    return std::min(2 * excess / (forces.end_reaction(side) + shear_at_root), forces.length);
}

std::optional<double> greatest_hogging_reach(const SpanLoadCases& cases, Side side,
                                             double capacity) {
    const auto begin = cases.live.begin();
    const CollinearCases before(std::vector<SpanForces>(begin, begin + cases.place), side);
    const CollinearCases after(std::vector<SpanForces>(begin + cases.place + 1, cases.live.end()),
                               side);
    // Either side would do as the farther one; this one lets the shortcut of `longest_reach`
    // decide more often.
    const bool before_is_farther = before.lowered_reach(side) >= after.lowered_reach(side);
    double longest = 0;
    for (const bool loaded : {false, true}) {
        const SpanForces own = loaded ? cases.dead + cases.live[cases.place] : cases.dead;
        const auto reach = longest_reach(own, before_is_farther ? before : after,
                                         before_is_farther ? after : before, side, capacity);
        if (!reach) {
            return std::nullopt;
        }
        longest = std::max(longest, *reach);
    }
    return longest;
}

SpanDesign design_span(const BeamModel& model, int span) {
    const DesignedSection middle = design_middle(model, span);
    const double span_steel = middle.design ? middle.design->bottom_steel : 0;
    return {{design_support(model, span, Side::left, span_steel),
             design_support(model, span, Side::right, span_steel)},
            middle};
}

DesignedSection design_cantilever(const Beam& beam, Side side) {
    const SpanSection& section = beam.ends[side].cantilever.section;
    const StripParams& params = beam.design_params;
    const auto cases = cantilever_load_cases(beam, side);
    const Side root_end = opposite(side);

    DesignedSection root;
    for (const SpanForces& forces : cases) {
        const double moment = forces.end_moment(root_end);
        root.moments = {std::min(root.moments.min, moment), std::max(root.moments.max, moment)};
        if (std::abs(forces.end_shear(root_end)) > std::abs(root.shear)) {
            root.shear = forces.end_shear(root_end);
        }
    }
    root.design = design_section(cast_solid(section), root.moments, params);
    if (root.design && section.is_tee()) {
        const auto [semi_solid, rib] =
            strip_capacities(section, *root.design,
                             params.cantilever_steel_pct * root.design->top_steel / 100, params);
        const auto strip = [&](double capacity) {
            double longest = 0;
            for (const SpanForces& forces : cases) {
                longest = std::max(
                    longest, hogging_reach(forces, root_end, capacity).value_or(forces.length));
            }
            return longest;
        };
        root.strips = {strip(semi_solid), strip(rib)};
    }
    return root;
}

}  // namespace tirn::beam
