/*
 * Finds the greatest and least forces of a span over every placement of the live load, without
 * trying the placements one by one. span_load_cases gives the forces of one span under each load
 * case, and extremes_of adds to a permanent value the contributions of one sign. For a bound along
 * the span, the span is cut where contributions change sign, so that a single placement governs
 * each piece, and the best piece is kept.
 */
#include "beam/envelopes/placements.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tirn::beam {
namespace {

/// Where the moment of one load case changes sign inside the span.
void add_sign_changes(const SpanForces& forces, std::vector<double>& points) {
    const auto add = [&](double x) {
        if (0 < x && x < forces.length) {
            points.push_back(x);
        }
    };
    // Without load the moment is a straight line. From 600 to -200 kgm over 4 m the shear is -200
    // kg, so the zero lies at -600 / -200 = 3 m. With no shear either, the moment is constant and
    // adds no point.
    if (forces.load == 0) {
        if (forces.left_shear != 0) {
            add(-forces.left_moment / forces.left_shear);
        }
        return;
    }
    // A negative discriminant means that the parabola never reaches zero. Load 1000, left shear
    // 2000 and left moment -1000 give 2000000, with zeros near 0.59 and 3.41 m.
    const double discriminant = forces.discriminant(0);
    if (discriminant >= 0) {
        add((forces.left_shear - std::sqrt(discriminant)) / forces.load);
        add((forces.left_shear + std::sqrt(discriminant)) / forces.load);
    }
}

enum class Bound { least, greatest };

/// Between two sign changes of the contributions, the greatest (or least) moment over every
/// placement is that of one placement: a parabola. Visits each piece of the span with it.
template <class Visit>
void for_each_envelope_piece(const SpanLoadCases& cases, Bound bound, Visit visit) {
    const double length = cases.dead.length;
    std::vector<double> points{0, length};
    for (const SpanForces& forces : cases.live) {
        add_sign_changes(forces, points);
    }
    std::sort(points.begin(), points.end());
    for (std::size_t k = 1; k < points.size(); ++k) {
        const double from = points[k - 1];
        const double to = points[k];
        // Sign changes of two places can coincide, which leaves empty pieces.
        if (to <= from) {
            continue;
        }
        // No contribution changes sign inside a piece, so its sign at the middle holds throughout.
        const double middle = (from + to) / 2;
        LoadedPlaces placement = 0;
        for (std::size_t place = 0; place < cases.live.size(); ++place) {
            const double moment = cases.live[place].moment_at(middle);
            if (bound == Bound::greatest ? moment > 0 : moment < 0) {
                placement |= place_bit(static_cast<int>(place));
            }
        }
        visit(from, to, placement);
    }
}

/// The greatest (or least) moment between `from` and `to`, and where it lies.
SpanMoment bound_between(const SpanForces& forces, double from, double to, Bound bound) {
    std::vector<double> candidates{from, to};
    // The load is tested first because peak_position divides by it. A vertex outside the piece
    // must not count, since another placement governs there.
    if (forces.load != 0 && from < forces.peak_position() && forces.peak_position() < to) {
        candidates.push_back(forces.peak_position());
    }
    const auto lower = [&](double a, double b) {
        return forces.moment_at(a) < forces.moment_at(b);
    };
    const double at = bound == Bound::greatest
                          ? *std::max_element(candidates.begin(), candidates.end(), lower)
                          : *std::min_element(candidates.begin(), candidates.end(), lower);
    return {{forces.moment_at(at)}, at};
}

/// The greatest (or least) moment of the span over every placement.
SpanMoment bound_along(const SpanLoadCases& cases, Bound bound) {
    std::optional<SpanMoment> found;
    for_each_envelope_piece(cases, bound, [&](double from, double to, LoadedPlaces placement) {
        SpanMoment piece = bound_between(cases.under(placement), from, to, bound);
        piece.moment.placement = placement;
        if (!found || (bound == Bound::greatest ? piece.moment.value > found->moment.value
                                                : piece.moment.value < found->moment.value)) {
            found = piece;
        }
    });
    return found.value_or(SpanMoment{});
}

/// Whether the span has a net upward load, with its live load or without.
bool can_lift(const SpanLoadCases& cases) {
    // At most one place loads the span itself, so the permanent load and the sum of all loads
    // cover every placement.
    double loaded = cases.dead.load;
    for (const SpanForces& forces : cases.live) {
        loaded += forces.load;
    }
    return cases.dead.load < 0 || loaded < 0;
}

}  // namespace

Extreme Extremes::of_larger_magnitude() const {
    return std::abs(least.value) > std::abs(greatest.value) ? least : greatest;
}

Extremes extremes_of(double dead, const std::vector<double>& live) {
    // With dead 100 and live 50, -30 and 0, the least is 70 with bit 1 set and the greatest 150
    // with bit 0 set. A zero contribution sets no bit.
    Extremes extremes{{dead}, {dead}};
    for (std::size_t place = 0; place < live.size(); ++place) {
        Extreme& reached = live[place] < 0 ? extremes.least : extremes.greatest;
        if (live[place] != 0) {
            reached.value += live[place];
            reached.placement |= place_bit(static_cast<int>(place));
        }
    }
    return extremes;
}

SpanForces SpanLoadCases::under(LoadedPlaces placement) const {
    SpanForces forces = dead;
    for (std::size_t place = 0; place < live.size(); ++place) {
        if (placement & place_bit(static_cast<int>(place))) {
            forces = forces + live[place];
        }
    }
    return forces;
}

SpanLoadCases span_load_cases(const Beam& beam, const LoadCaseMoments& moments, int span) {
    const Span& data = beam.spans[span];
    const auto forces = [&](double load, const Numbered<double>& support_moments) {
        return SpanForces::between(data.span_length, load, support_moments[span],
                                   support_moments[span + 1]);
    };
    SpanLoadCases cases{span, forces(data.dead_load, moments.dead), {}};
    for (int place = 0; place < static_cast<int>(moments.live.size()); ++place) {
        // A load elsewhere still bends this span through its support moments, so that case is kept
        // with load 0. The index in live must equal the place, as it becomes the bit number in a
        // placement.
        cases.live.push_back(forces(place == span ? data.live_load : 0, moments.live[place]));
    }
    return cases;
}

SpanMoment greatest_moment(const SpanLoadCases& cases) {
    return bound_along(cases, Bound::greatest);
}

SpanMoment least_field_moment(const SpanLoadCases& cases) {
    if (can_lift(cases)) {
        return bound_along(cases, Bound::least);
    }
    // Without uplift the least moment along the whole span would lie at a support, so bound_along
    // would give a support moment and not one in the field.
    const double middle = cases.dead.length / 2;
    const Extreme least =
        cases.extremes([&](const SpanForces& forces) { return forces.moment_at(middle); }).least;
    return {least, middle};
}

}  // namespace tirn::beam
