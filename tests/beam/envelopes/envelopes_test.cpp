/*
 * Checks the moments, shears, reactions and strips of beam analysis and design against brute
 * force: each placement of the live load on whole spans and cantilevers is solved separately and
 * the extremes are kept. Two independent solvers serve as references. A displacement method
 * handles springs and ribbed sections and keeps its solutions, so that strip lengths can be
 * searched once the design has given the steel; a three-moment relaxation handles rectangular
 * spans without springs, to a tighter tolerance. The references count from 0 while the beam counts
 * from 1, hence the shifts of one wherever the two meet. Further tests pin both sides to closed
 * forms and hand figures.
 */
#include "beam/envelopes/envelopes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "beam/strips/strip_design.hpp"
#include "support/sample_beams.hpp"

namespace tirn::beam {
namespace {

using testing::analysed;
using testing::cantilever_end;
using testing::plain_beam;
using testing::ribbed_section;

// It cancels out of the moments while every stiffness comes from a span, and matters once an end
// spring, given in absolute units, is set against them.
constexpr double youngs_modulus = 3e9;  // kg/m^2

/// cm^4: the flange's wings and the web, each about the centroid of the whole.
double textbook_inertia(const SpanSection& section) {
    // Just the parts of the flange outside the web, because the web is taken over the full depth.
    // A flange of 100 x 4 on a web of 20, 24 deep in all, gives wings of 80 x 4 = 320 and a web of
    // 480, with the centroid at (320 * 2 + 480 * 12) / 800 = 8 cm from the top.
    const double wings = section.flange_width - section.web_width;
    const double s = section.flange_thickness;
    const double h = section.depth;
    const double wing_area = wings * s;
    const double web_area = section.web_width * h;
    const double centroid = (wing_area * s / 2 + web_area * h / 2) / (wing_area + web_area);
    return wings * s * s * s / 12 + wing_area * std::pow(centroid - s / 2, 2) +
           section.web_width * h * h * h / 12 + web_area * std::pow(centroid - h / 2, 2);
}

// EI/L in kgm: the factor 1e-8 turns cm^4 into m^4, to match a modulus per m^2 and a length in m.
double span_stiffness(const Span& span) {
    return youngs_modulus * textbook_inertia(span.section) * 1e-8 / span.span_length;
}

/// The places of a beam counted from 0: the left cantilever, the spans, the right cantilever.
const Span& stretch(const Beam& beam, int place) {
    // The spans themselves are numbered from 1, so a place between 1 and n is also the span's own
    // number. The result refers into the beam, which has to outlive it.
    const int n = beam.span_count();
    return place == 0       ? beam.ends.left.cantilever
           : place == n + 1 ? beam.ends.right.cantilever
                            : beam.spans[place];
}

/// Gauss-Jordan on rows that end with their right-hand side.
std::vector<double> eliminate(std::vector<std::vector<double>> rows) {
    // There is no exchange of rows, so each pivot must be nonzero. The stiffness rows ensure it: a
    // span adds 4k to the diagonal against 2k beside it, and the row of a fixed end is reduced to
    // a single 1.
    const std::size_t n = rows.size();
    for (std::size_t pivot = 0; pivot < n; ++pivot) {
        for (std::size_t row = 0; row < n; ++row) {
            const double factor = rows[row][pivot] / rows[pivot][pivot];
            // The pivot row is skipped through the loop condition. Column n is the right-hand
            // side, so it is reduced along with the rest.
            for (std::size_t column = pivot; row != pivot && column <= n; ++column) {
                rows[row][column] -= factor * rows[pivot][column];
            }
        }
    }
    std::vector<double> solution;
    for (std::size_t row = 0; row < n; ++row) {
        solution.push_back(rows[row][n] / rows[row][row]);
    }
    return solution;
}

/// A beam in equilibrium under given loads on its places, by a displacement method with the
/// rotations of every support (clockwise) as unknowns. Everything counts from 0.
struct Equilibrium {
    std::vector<double> moments;  // at the supports, on the side of the spans
    std::vector<SpanForces> spans;
    std::vector<double> reactions;  // upward

    // Expects n + 2 loads, in the order of stretch(). A rotation is solved for each of the n + 1
    // supports, then moments, shears and reactions follow from the rotations span by span.
    Equilibrium(const Beam& beam, const std::vector<double>& loads) {
        const int n = beam.span_count();
        std::vector<std::vector<double>> rows(n + 1, std::vector<double>(n + 2));
        // The moment pL^2/12 of a span clamped at both ends, as a positive number. Span i from 0
        // is place i + 1, in the loads as in the beam.
        const auto fixed_end = [&](int i) {
            return loads[i + 1] * std::pow(beam.spans[i + 1].span_length, 2) / 12;
        };
        // Each row says that the moments of the two spans meeting at a support agree. A span's
        // load enters with opposite signs at its two ends: for two spans of 4 m under 1000 kg/m,
        // the 1333.3 of one cancels that of the other at the middle support, which therefore does
        // not rotate.
        for (int i = 0; i < n; ++i) {
            const double k = span_stiffness(beam.spans[i + 1]);
            rows[i][i] += 4 * k;
            rows[i][i + 1] += 2 * k;
            rows[i + 1][i] += 2 * k;
            rows[i + 1][i + 1] += 4 * k;
            rows[i][n + 1] += fixed_end(i);
            rows[i + 1][n + 1] -= fixed_end(i);
        }
        for (const Side side : both_sides) {
            const BeamEnd& end = beam.ends[side];
            const int joint = side == Side::left ? 0 : n;
            const double length = end.cantilever.span_length;
            // Negative is hogging. The cantilever is statically determinate, so its root moment is
            // known beforehand and enters as a load on the end joint, not as an unknown.
            const double root_moment =
                -(loads[side == Side::left ? 0 : n + 1] * length * length / 2 +
                  end.tip_force() * length);
            rows[joint][joint] += end.spring();
            // Rotations are clockwise at both ends while bending moments change sense from one
            // side to the other. The root moment is therefore mirrored at the right, whereas the
            // couple keeps its sign.
            rows[joint][n + 1] += (side == Side::left ? root_moment : -root_moment) - end.couple();
            if (end.is_fixed()) {
                // This replaces the whole equation by rotation = 0, so it has to follow the
                // additions above: anything added to the row later would let the clamped end turn.
                std::fill(rows[joint].begin(), rows[joint].end(), 0);
                rows[joint][joint] = 1;
            }
        }
        const std::vector<double> rotations = eliminate(rows);

        reactions.assign(n + 1, 0);
        for (int i = 0; i < n; ++i) {
            const double k = span_stiffness(beam.spans[i + 1]);
            // The same coefficients as in the rows, now turned into bending moments. In the
            // example of two 4 m spans the outer supports rotate by 333.3/k, which gives -666.7 -
            // 1333.3 = -2000 at the middle one.
            const double left = k * (4 * rotations[i] + 2 * rotations[i + 1]) - fixed_end(i);
            const double right = -k * (2 * rotations[i] + 4 * rotations[i + 1]) - fixed_end(i);
            const SpanForces& forces = spans.emplace_back(
                SpanForces::between(beam.spans[i + 1].span_length, loads[i + 1], left, right));
            moments.push_back(left);
            reactions[i] += forces.left_shear;
            // Shear at the right end is negative when the support pushes up, hence the
            // subtraction. An inner support collects a share from both of its spans.
            reactions[i + 1] -= forces.end_shear(Side::right);
        }
        // The loop stores the left moment of each span, so the last support still lacks its own.
        moments.push_back(spans.back().end_moment(Side::right));
        // A cantilever has a single support, which carries its whole load and the tip force.
        for (const Side side : both_sides) {
            const int place = side == Side::left ? 0 : n + 1;
            reactions[side == Side::left ? 0 : n] +=
                loads[place] * stretch(beam, place).span_length + beam.ends[side].tip_force();
        }
    }
};

/// The greatest of a span's moment, its ends included.
double greatest_along(const SpanForces& forces) {
    const double greatest = std::max(forces.moment_at(0), forces.moment_at(forces.length));
    // Shear V - px vanishes at V/p, where the moment has its turning point. Without load there is
    // none, and -1 falls outside the span so that just the ends count.
    const double peak = forces.load == 0 ? -1 : forces.left_shear / forces.load;
    return 0 < peak && peak < forces.length ? std::max(greatest, forces.moment_at(peak)) : greatest;
}

/// The least of a span's moment at mid-span and at an inner point of zero shear.
double least_in_field(const SpanForces& forces) {
    const double middle = forces.moment_at(forces.length / 2);
    // Under a downward load the turning point is a maximum and mid-span is the lesser of the two.
    // Under an uplift it is a minimum and can lie below the moment at mid-span.
    const double peak = forces.load == 0 ? -1 : forces.left_shear / forces.load;
    return 0 < peak && peak < forces.length ? std::min(middle, forces.moment_at(peak)) : middle;
}

/// How far from an end the moment stays below -capacity; -1 when it does so all along the span.
double reach_of(const SpanForces& forces, Side side, double capacity) {
    const double from = side == Side::left ? 0 : forces.length;
    // The small tolerance keeps an end that just meets its capacity from producing a tiny reach by
    // rounding.
    if (forces.moment_at(from) >= -capacity - 1e-6) {
        return 0;
    }
    // -p/2 x^2 + V x + M0 + capacity = 0
    const double a = -forces.load / 2;
    const double b = forces.left_shear;
    // With a load of 1000, a left shear of 2500, a left moment of -2000 and no capacity, the roots
    // are 1 and 4. From the left end of a 4 m span the reach is then 1 m.
    const double c = forces.left_moment + capacity;
    std::vector<double> roots;
    if (a == 0) {
        // If the shear is zero as well, the moment is constant and below -capacity, so c is not
        // zero and the quotient is infinite. The range check drops it and the result is -1.
        roots.push_back(-c / b);
    } else if (b * b - 4 * a * c >= 0) {
        roots.push_back((-b - std::sqrt(b * b - 4 * a * c)) / (2 * a));
        roots.push_back((-b + std::sqrt(b * b - 4 * a * c)) / (2 * a));
    }
    double nearest = -1;
    for (const double root : roots) {
        const double distance = std::abs(root - from);
        // Roots beyond the span belong to the parabola but not to the beam. Of those inside, the
        // one nearest to the chosen end is where the moment first comes back within the capacity.
        if (0 <= root && root <= forces.length && (nearest < 0 || distance < nearest)) {
            nearest = distance;
        }
    }
    return nearest;
}

/// The least and greatest value of one quantity.
struct Bounds {
    double least = 0;
    double greatest = 0;

    // The first value replaces the initial zeros. Otherwise a quantity that stays positive, such
    // as an ordinary reaction, would be reported with a least value of 0.
    void include(double value, bool first) {
        least = first ? value : std::min(least, value);
        greatest = first ? value : std::max(greatest, value);
    }
    // The sign is kept, so -1363 against 900 gives -1363. On a tie the greatest wins.
    double larger_magnitude() const {
        return std::abs(least) > std::abs(greatest) ? least : greatest;
    }
};

/// As the summary and the design take a moment: 0 below half a kgm.
double as_printed(double moment) {
    return std::abs(moment) < 0.5 ? 0 : moment;
}

/// Every placement of the live load on whole spans and cantilevers, solved one by one.
struct Search {
    // Kept whole because strip() is asked about capacities that are known only after the design.
    std::vector<Equilibrium> placements;
    std::vector<Bounds> support_moments, reactions, left_shears, right_shears;
    std::vector<double> greatest_moments, least_field_moments;  // from 0

    explicit Search(const Beam& beam) {
        const int n = beam.span_count();
        support_moments = reactions = std::vector<Bounds>(n + 1);
        left_shears = right_shears = std::vector<Bounds>(n);
        greatest_moments = least_field_moments = std::vector<double>(n);
        // One bit for each place, so a beam of 6 spans takes 2^8 = 256 solutions. With two spans,
        // placement 5 is binary 0101 and puts live load on the left cantilever and on span 2. The
        // dead load is always there.
        for (int placement = 0; placement < 1 << (n + 2); ++placement) {
            std::vector<double> loads;
            for (int place = 0; place < n + 2; ++place) {
                const Span& loaded = stretch(beam, place);
                loads.push_back(loaded.dead_load + (placement >> place & 1) * loaded.live_load);
            }
            // The reference holds until the next placement is added, as the vector may then move
            // its elements.
            const Equilibrium& solved = placements.emplace_back(beam, loads);
            const bool first = placement == 0;
            for (int j = 0; j <= n; ++j) {
                support_moments[j].include(solved.moments[j], first);
                reactions[j].include(solved.reactions[j], first);
            }
            for (int i = 0; i < n; ++i) {
                const SpanForces& forces = solved.spans[i];
                // These start at zero, so a span that never sags reports 0, not a negative
                // greatest moment.
                greatest_moments[i] = std::max(greatest_moments[i], greatest_along(forces));
                least_field_moments[i] = std::min(least_field_moments[i], least_in_field(forces));
                left_shears[i].include(forces.end_shear(Side::left), first);
                right_shears[i].include(forces.end_shear(Side::right), first);
            }
        }
    }

    /// -1 when some placement exceeds the capacity all along the span.
    double strip(int span, Side side, double capacity) const {
        double longest = 0;
        for (const Equilibrium& solved : placements) {
            const double reach = reach_of(solved.spans[span], side, capacity);
            if (reach < 0) {
                return -1;
            }
            longest = std::max(longest, reach);
        }
        return longest;
    }
};

/// The strips of a support section, with the capacities that its steel gives.
void expect_strips_of_search(const Search& search, const Beam& beam, int span, Side side,
                             const DesignedSection& section, double span_steel) {
    const SpanSection& rib = beam.spans[span].section;
    const StripParams& params = beam.design_params;
    // Bottom steel is at least the given percentage of the span's steel carried on to the support:
    // 50 % of 8 in the span would count as 4 even if the support's own design asked for 1.
    const BendingSteel steel{
        section.design->top_steel,
        std::max(section.design->bottom_steel, params.support_steel_pct * span_steel / 100)};
    // The compressed width here is the mean of flange and web, for instance (100 + 20) / 2 = 60
    // cm. The solid strip has to last until this section can resist, and the semi-solid one until
    // the bare rib can.
    const double semi_solid_capacity =
        resisting_moment((rib.flange_width + rib.web_width) / 2, rib.depth, steel, params);
    const double rib_capacity = resisting_moment(rib.web_width, rib.depth, steel, params);
    // An absent strip length is read as -1, the search's own answer when the capacity is exceeded
    // all along the span.
    EXPECT_NEAR(section.strips->solid.value_or(-1),
                search.strip(span - 1, side, semi_solid_capacity), 1e-4)
        << "f.p.";
    EXPECT_NEAR(section.strips->semi_solid.value_or(-1), search.strip(span - 1, side, rib_capacity),
                1e-4)
        << "f.s.p.";
}

/// Every figure of the summary and of the design rows against the search.
void expect_extremes_of_search(const Beam& beam) {
    const BeamAnalysis analysis = analysed(beam);
    const Envelopes& envelopes = analysis.envelopes;
    const Search search(beam);
    constexpr double digit = 0.01;
    for (const int j : beam.supports()) {
        SCOPED_TRACE(::testing::Message() << "support " << j);
        const Bounds& moments = search.support_moments[j - 1];
        // The summary's range at a support always takes in zero, so the raw extremes are widened
        // to it before rounding.
        EXPECT_NEAR(envelopes.supports[j].min, as_printed(std::min(moments.least, 0.0)), digit);
        EXPECT_NEAR(envelopes.supports[j].max, as_printed(std::max(moments.greatest, 0.0)), digit);
        const Bounds& reactions = search.reactions[j - 1];
        // reaction_max is the reaction of larger magnitude with its sign, which may be an uplift,
        // while reaction_greatest is the algebraic maximum.
        EXPECT_NEAR(analysis.reactions[j].reaction_max, reactions.larger_magnitude(), digit);
        EXPECT_NEAR(analysis.reactions[j].reaction_min, reactions.least, digit);
        EXPECT_NEAR(analysis.reactions[j].reaction_greatest, reactions.greatest, digit);
    }
    const BeamModel model{beam, envelopes};
    for (const int i : beam.spans.numbers()) {
        SCOPED_TRACE(::testing::Message() << "span " << i);
        const auto& [moment, shear] = envelopes.spans[i];
        EXPECT_NEAR(moment.max, as_printed(search.greatest_moments[i - 1]), digit);
        const Span& span = beam.spans[i];
        if (span.dead_load < 0 || span.full_load() < 0) {
            // Lifted, the span is taken at its least anywhere: never less than at those points.
            EXPECT_LE(moment.min, as_printed(search.least_field_moments[i - 1]) + digit);
        } else {
            EXPECT_NEAR(moment.min, as_printed(search.least_field_moments[i - 1]), digit);
        }
        EXPECT_NEAR(shear.left, search.left_shears[i - 1].larger_magnitude(), digit);
        EXPECT_NEAR(shear.right, search.right_shears[i - 1].larger_magnitude(), digit);

        const auto [supports, middle] = design_span(model, i);
        // Exact equality, because the design has to take over the figures of the envelopes rather
        // than compute its own.
        EXPECT_EQ(middle.moments.min, moment.min);
        EXPECT_EQ(middle.moments.max, moment.max);
        for (const Side side : both_sides) {
            const DesignedSection& section = supports[side];
            // Span i lies between supports i and i + 1.
            const MomentRange& support = envelopes.supports[side == Side::left ? i : i + 1];
            EXPECT_EQ(section.moments.min, support.min);
            EXPECT_EQ(section.moments.max, support.max);
            EXPECT_EQ(section.shear, shear[side]);
            if (section.strips) {
                expect_strips_of_search(search, beam, i, side, section,
                                        middle.design ? middle.design->bottom_steel : 0);
            }
        }
    }
    for (const Side side : both_sides) {
        const BeamEnd& end = beam.ends[side];
        if (end.is_cantilever()) {
            const DesignedSection root = design_cantilever(beam, side);
            const Span& cantilever = end.cantilever;
            const auto root_moment = [&](double load) {
                return -(load * cantilever.span_length * cantilever.span_length / 2 +
                         end.tip_force() * cantilever.span_length);
            };
            // The root moment is linear in the load, so its extremes are at dead load alone or at
            // full load. The tip force is permanent and enters both.
            const double moments[] = {root_moment(cantilever.dead_load),
                                      root_moment(cantilever.full_load())};
            EXPECT_NEAR(root.moments.min, std::min({moments[0], moments[1], 0.0}), digit);
            EXPECT_NEAR(root.moments.max, std::max({moments[0], moments[1], 0.0}), digit);
        }
    }
}

TEST(Envelopes, TheSearchSolvesTheClosedForms) {
    Beam beam = plain_beam({4, 4}, 1000, 0);
    // pL^2/8 = 1000 * 16 / 8, the moment over the middle support of two equal spans.
    EXPECT_NEAR(Equilibrium(beam, {0, 1000, 1000, 0}).moments[1], -2000, 1e-9);
    beam.ends = {cantilever_end(2, 500, 0, 100), {EndRestraint::fixed}};
    const Equilibrium solved(beam, {500, 0, 0, 0});
    // 500 * 2^2 / 2 for the load and 100 * 2 for the tip force.
    EXPECT_NEAR(solved.moments[0], -1200, 1e-9);
    // Carried over to support 2, which the two spans hold with stiffnesses 4 and 4.
    EXPECT_NEAR(solved.moments[1], 1200 * 2 / 7.0, 1e-9);
    // The spans carry nothing, so the supports share 500 * 2 + 100.
    EXPECT_NEAR(solved.reactions[0] + solved.reactions[1] + solved.reactions[2], 1100, 1e-9);
}

TEST(Envelopes, AreTheExtremesOfEveryPlacementOfTheLiveLoad) {
    testing::RandomDraws draw(12);
    for (int trial = 0; trial < 240; ++trial) {
        Beam beam = plain_beam({}, 0, 0);
        const bool ribbed = draw.pick(2) == 0;
        for (int span = 0, count = 1 + draw.pick(6); span < count; ++span) {
            const double g = draw.uniform(300, 1500);
            const double q = testing::random_live_load(draw, g, 4, 4, 0.9);
            beam.spans.push_back(
                {draw.uniform(1.5, 7), g, q,
                 ribbed ? ribbed_section
                        : SpanSection::rectangle(draw.uniform(20, 40), draw.uniform(25, 60))});
        }
        for (const Side side : both_sides) {
            // Scaled to the first span, so that the spring is absent, weak or strong in proportion
            // whatever the section drawn. The spans must therefore be in place before the ends
            // are.
            const double spring =
                span_stiffness(beam.spans[1]) * std::array{0.0, 0.3, 6.0}[draw.pick(3)];
            beam.ends[side] = testing::random_end(draw, {.shortest_cantilever = 0.8,
                                                         .least_cantilever_load = 300,
                                                         .cantilever_spring = spring,
                                                         .elastic_spring = spring + 1});
        }
        SCOPED_TRACE(::testing::Message() << "trial " << trial);
        expect_extremes_of_search(beam);
    }
}

TEST(Envelopes, ASpanLiftedByItsLiveLoadIsTakenAtItsLeastMoment) {
    for (const double middle : {2.0, 4.0, 6.5}) {
        Beam beam = plain_beam({5, middle, 4.5}, 600, 400);
        // Full load is 600 - 1500 = -900 kg/m, which pushes the middle span upwards and makes its
        // inner turning point a minimum.
        beam.spans[2].live_load = -1500;
        beam.ends.right = cantilever_end(1.5, 500, 300, 200);
        SCOPED_TRACE(::testing::Message() << "middle span " << middle);
        expect_extremes_of_search(beam);
    }
}

TEST(Envelopes, AShortSpanBesideLongOnesCanSagAtItsSupportsAndLift) {
    // As measured by hand on spans of 3, 2 and 6 m.
    const BeamAnalysis analysis = analysed(plain_beam({3, 2, 6}, 500, 500));
    // All three figures belong to live load on the 6 m span alone. The three-moment equations 10
    // M2 + 2 M3 = -4375 and 2 M2 + 16 M3 = -55000 give M2 = 256 and M3 = -3470. The shear is then
    // 500 + (-3470 - 256) / 2 = -1363, and with 665 from the first span the reaction is -698.
    EXPECT_NEAR(analysis.envelopes.supports[2].max, 256, 0.5);
    EXPECT_NEAR(analysis.envelopes.spans[2].shear.left, -1363, 0.5);
    EXPECT_NEAR(analysis.reactions[2].reaction_min, -698, 0.5);
    expect_extremes_of_search(plain_beam({3, 2, 6}, 500, 500));

    Beam beam = plain_beam({3, 2, 6, 1.5, 5}, 500, 700);
    beam.ends = {{EndRestraint::fixed}, cantilever_end(1.6, 500, 400, 120)};
    beam.set_span_sections(ribbed_section);
    expect_extremes_of_search(beam);
}

/// The support moments by the three-moment equation, solved by relaxation. `loads` and the result
/// count from 0; `loads` starts and ends with the cantilevers.
std::vector<double> three_moments(const Beam& beam, const std::vector<double>& loads) {
    const int n = beam.span_count();
    // Entries 0 and n + 1 of the first two stay zero. A fixed end thus gets the ordinary equation,
    // as if a span without length or load lay beyond it.
    std::vector<double> flexibility(n + 2), load_term(n + 2), moments(n + 1);
    for (int i = 1; i <= n; ++i) {
        const Span& span = beam.spans[i];
        // L/I without the constant 12, since the equation depends on ratios alone. It takes a
        // rectangular section, as the flange does not enter.
        flexibility[i] =
            span.span_length / (span.section.web_width * std::pow(span.section.depth, 3));
        load_term[i] = loads[i] * span.span_length * span.span_length * flexibility[i] / 4;
    }
    const auto overhang = [](const BeamEnd& end, double load) {
        const double length = end.cantilever.span_length;
        return -load * length * length / 2 - end.tip_force() * length;
    };
    // Known end moments, which the sweeps leave alone. At a fixed end the value is merely a
    // starting point and is overwritten.
    moments[0] = overhang(beam.ends.left, loads[0]) - beam.ends.left.couple();
    moments[n] = overhang(beam.ends.right, loads[n + 1]) + beam.ends.right.couple();
    // With one span and no fixed end the range runs from 1 to 0: both moments are known and
    // nothing is left to solve.
    const Range unknown{beam.ends.left.is_fixed() ? 0 : 1, beam.ends.right.is_fixed() ? n : n - 1};
    // Each diagonal is twice the sum of its neighbours, so a sweep at least halves the greatest
    // error. Sixty of them shrink it by about 1e18, far beyond the tolerance of 1e-6.
    for (int sweep = 0; sweep < 60; ++sweep) {
        for (const int j : unknown) {
            const double before = j > 0 ? flexibility[j] * moments[j - 1] : 0;
            const double after = j < n ? flexibility[j + 1] * moments[j + 1] : 0;
            moments[j] = -(load_term[j] + load_term[j + 1] + before + after) /
                         (2 * (flexibility[j] + flexibility[j + 1]));
        }
    }
    return moments;
}

/// The extremes over every placement of the live load, counted from 0.
struct Searched {
    // All start from zero and move one way: hogging and right shear downwards, the others upwards.
    std::vector<double> hogging, reaction, sagging, left_shear, right_shear;

    explicit Searched(const Beam& beam) {
        const int n = beam.span_count();
        hogging = reaction = std::vector<double>(n + 1);
        sagging = left_shear = right_shear = std::vector<double>(n);
        std::vector<Span> stretches{beam.ends.left.cantilever};
        stretches.insert(stretches.end(), beam.spans.begin(), beam.spans.end());
        stretches.push_back(beam.ends.right.cantilever);
        for (int placement = 0; placement < 1 << (n + 2); ++placement) {
            std::vector<double> loads;
            for (const Span& span : stretches) {
                // The number of loads already stored is the place of the current one, and so the
                // bit that decides on its live load.
                loads.push_back(span.dead_load + (placement >> loads.size() & 1) * span.live_load);
            }
            include(beam, loads);
        }
    }

    void include(const Beam& beam, const std::vector<double>& loads) {
        const int n = beam.span_count();
        const auto moments = three_moments(beam, loads);
        const auto& [left_end, right_end] = beam.ends;
        std::vector<double> upward(n + 1);
        upward[0] = loads[0] * left_end.cantilever.span_length + left_end.tip_force();
        upward[n] = loads[n + 1] * right_end.cantilever.span_length + right_end.tip_force();
        for (int i = 0; i < n; ++i) {
            const double length = beam.spans[i + 1].span_length;
            const double p = loads[i + 1];
            const double shear = p * length / 2 + (moments[i + 1] - moments[i]) / length;
            // The moment at zero shear, M + V^2/(2p). It presumes a downward load and a point of
            // zero shear within the span. A simple 4 m span under 1000 kg/m has V = 2000 and gets
            // 2000^2 / 2000 = 2000, which is pL^2/8.
            sagging[i] = std::max(sagging[i], moments[i] + shear * shear / (2 * p));
            left_shear[i] = std::max(left_shear[i], shear);
            right_shear[i] = std::min(right_shear[i], shear - p * length);
            upward[i] += shear;
            upward[i + 1] += p * length - shear;
        }
        for (int j = 0; j <= n; ++j) {
            hogging[j] = std::min(hogging[j], moments[j]);
            reaction[j] = std::max(reaction[j], upward[j]);
        }
    }
};

void expect_envelopes_of_search(const Beam& beam) {
    const BeamAnalysis analysis = analysed(beam);
    const Searched searched(beam);
    for (const int j : beam.supports()) {
        EXPECT_NEAR(analysis.envelopes.supports[j].min, searched.hogging[j - 1], 1e-6) << j;
        EXPECT_NEAR(analysis.reactions[j].reaction_max, searched.reaction[j - 1], 1e-6) << j;
    }
    for (const int i : beam.spans.numbers()) {
        const auto& [moment, shear] = analysis.envelopes.spans[i];
        EXPECT_NEAR(moment.max, searched.sagging[i - 1], 1e-6) << i;
        EXPECT_NEAR(shear.left, searched.left_shear[i - 1], 1e-6) << i;
        EXPECT_NEAR(shear.right, searched.right_shear[i - 1], 1e-6) << i;
    }
}

TEST(Envelopes, OfComparableSpansMatchASearchOverEveryPlacementOfTheLiveLoad) {
    const BeamEnd ends[] = {{EndRestraint::simple_support, 350},
                            {EndRestraint::fixed},
                            cantilever_end(1.6, 500, 400, 120)};
    for (Beam beam : {plain_beam({5}, 900, 400), plain_beam({4.5, 5.8}, 900, 400),
                      plain_beam({5.2, 4.4, 6}, 900, 600),
                      plain_beam({4.8, 6.1, 5, 5.6, 4.6, 5.3}, 700, 500)}) {
        // Gives the first span its own section and loads, so that the flexibilities of
        // neighbouring spans really differ.
        beam.spans[1] = {beam.spans[1].span_length, 1100, 300, SpanSection::rectangle(25, 60)};
        // By reference, because the trace gets the index of each end from its address in the
        // array.
        for (const BeamEnd& left : ends) {
            for (const BeamEnd& right : ends) {
                SCOPED_TRACE(::testing::Message() << beam.span_count() << " spans, ends "
                                                  << &left - ends << &right - ends);
                beam.ends = {left, right};
                expect_envelopes_of_search(beam);
            }
        }
    }
}

TEST(Envelopes, BesideAShortSpanHoggingAndTheLargerShearAreStillTheGreatest) {
    Beam beam = plain_beam({3, 2, 6, 1.5, 5}, 500, 700);
    beam.ends = {{EndRestraint::fixed}, cantilever_end(1.6, 500, 400, 120)};
    const Envelopes envelopes = analysed(beam).envelopes;
    const Searched searched(beam);
    for (const int j : beam.supports()) {
        EXPECT_NEAR(envelopes.supports[j].min, searched.hogging[j - 1], 1e-6) << j;
    }
    for (const int i : beam.spans.numbers()) {
        // The search keeps upward shear at the left and downward shear at the right, while a short
        // span may have its larger left shear downwards. Only the greater magnitude of the two
        // ends is therefore compared.
        const auto [left, right] = envelopes.spans[i].shear;
        EXPECT_NEAR(std::max(std::abs(left), std::abs(right)),
                    std::max(searched.left_shear[i - 1], -searched.right_shear[i - 1]), 1e-6)
            << i;
    }
}

TEST(Envelopes, ASpringIsInKgmPerRadian) {
    // As stiff as the span itself, 3 EI/L, it takes half the moment of a fixed end.
    const double flexural_rigidity = 3e9 * 0.3 * std::pow(0.5, 3) / 12;
    for (const Side side : both_sides) {
        Beam beam = plain_beam({5}, 1000, 0);
        beam.ends[side] = {EndRestraint::elastic, 0, 3 * flexural_rigidity / 5};
        EXPECT_NEAR(analysed(beam).envelopes.supports[beam.end_support(side)].min, -3125.0 / 2,
                    1e-6);
    }
}

TEST(Envelopes, CouplesAndTipForcesArePermanentLoads) {
    Beam beam = plain_beam({4}, 1000, 500);
    beam.ends = {{EndRestraint::simple_support, 800}, cantilever_end(2, 0, 0, 100)};
    const auto reactions = analysed(beam).reactions;
    // Half the dead load gives 2000, the couple adds 800/4 = 200 and the overhanging tip force
    // relieves 200/4 = 50, in all 2150. Neither of the last two shows up in the live share.
    EXPECT_NEAR(reactions[1].reaction_g, 2000 + 800 / 4 - 100 * 2 / 4, 1e-9);
    EXPECT_NEAR(reactions[1].reaction_q, 1000, 1e-9);
    EXPECT_NEAR(reactions[1].reaction_v, 3150, 1e-9);
    // Statics alone would leave 6000 + 100 - 3150 = 2950 here. The reported value is half the
    // span's full load with the tip force on top.
    EXPECT_NEAR(reactions[2].reaction_v, 3000 + 100, 1e-9);  // the span alone gives more
}

TEST(Envelopes, InertiaOfATeeIsThatOfItsParts) {
    // A flange of 100 x 4 on a web of 20 x 20: equal areas, their centres 12 cm apart.
    EXPECT_NEAR(compute_section_inertia(testing::ribbed_section, SectionType::rectangular_or_tee),
                100 * 64 / 12.0 + 20 * 8000 / 12.0 + 800 * 36, 1e-6);
}

}  // namespace
}  // namespace tirn::beam
