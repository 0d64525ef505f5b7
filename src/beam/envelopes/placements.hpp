#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "beam/envelopes/span_forces.hpp"
#include "beam/model/beam_model.hpp"

// The live load lies on whole spans and cantilevers, each loaded or not: a placement. Forces are
// linear in the loads, so under any placement a quantity is its permanent value plus the
// contributions of the places loaded, each taken from the solution under that place's live load
// alone. Over every placement it is greatest with every positive contribution, and least with
// every negative one.

namespace tirn::beam {

/// A placement: bit k is set when place k carries its live load (see `Beam::place_count`). One
/// word of bits, because a placement is a subset of the places: the placements that give the
/// extremes are built by setting bits, and a test can count through every placement.
using LoadedPlaces = std::uint32_t;

/// The spans and the two cantilevers of the longest beam.
inline constexpr int most_places = span_counts.last + 2;
static_assert(most_places < std::numeric_limits<LoadedPlaces>::digits,
              "a placement needs a bit for every place, and one more to count past the last");

constexpr LoadedPlaces place_bit(int place) {
    return LoadedPlaces{1} << place;
}

/// A value that some placement gives.
struct Extreme {
    double value = 0;
    LoadedPlaces placement = 0;
};

struct Extremes {
    Extreme least;
    Extreme greatest;

    /// The one of larger magnitude, with its sign; the greatest on a tie.
    Extreme of_larger_magnitude() const;
};

/// `live` holds the contribution of each place, by place.
Extremes extremes_of(double dead, const std::vector<double>& live);

/// A quantity of load cases over every placement: `dead` under the permanent loads, `live` under
/// the live load of each place alone.
template <class LoadCase, class Quantity>
Extremes extremes_over(const LoadCase& dead, const std::vector<LoadCase>& live, Quantity quantity) {
    std::vector<double> contributions;
    for (const LoadCase& load_case : live) {
        contributions.push_back(quantity(load_case));
    }
    return extremes_of(quantity(dead), contributions);
}

/// A span under the permanent loads, and under the live load of each place alone.
struct SpanLoadCases {
    int place = 0;  // of the span
    SpanForces dead;
    std::vector<SpanForces> live;  // by place; only the span's own place loads the span itself

    SpanForces under(LoadedPlaces placement) const;

    template <class Quantity>
    Extremes extremes(Quantity quantity) const {
        return extremes_over(dead, live, quantity);
    }
};

SpanLoadCases span_load_cases(const Beam& beam, const LoadCaseMoments& moments, int span);

/// A moment of a span and where it lies, in m from the left support.
struct SpanMoment {
    Extreme moment;
    double position = 0;
};

/// The greatest moment anywhere along the span, at its ends too.
SpanMoment greatest_moment(const SpanLoadCases& cases);

/// The least moment at mid-span and at the inner points of zero shear. Where a placement gives the
/// span a net upward load, the least moment anywhere along it, which cannot be less.
SpanMoment least_field_moment(const SpanLoadCases& cases);

}  // namespace tirn::beam
