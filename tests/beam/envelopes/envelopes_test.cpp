#include "beam/envelopes/envelopes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/sample_beams.hpp"

namespace tirn::beam {
namespace {

using testing::analysed;
using testing::cantilever_end;
using testing::plain_beam;

/// The support moments by the three-moment equation, solved by relaxation. `loads` and the result
/// count from 0; `loads` starts and ends with the cantilevers.
std::vector<double> three_moments(const Beam& beam, const std::vector<double>& loads) {
    const int n = beam.span_count();
    std::vector<double> flexibility(n + 2), load_term(n + 2), moments(n + 1);
    for (int i = 1; i <= n; ++i) {
        const Span& span = beam.spans[i];
        flexibility[i] =
            span.span_length / (span.section.web_width * std::pow(span.section.depth, 3));
        load_term[i] = loads[i] * span.span_length * span.span_length * flexibility[i] / 4;
    }
    const auto overhang = [](const BeamEnd& end, double load) {
        const double length = end.cantilever.span_length;
        return -load * length * length / 2 - end.tip_force() * length;
    };
    moments[0] = overhang(beam.ends.left, loads[0]) - beam.ends.left.couple();
    moments[n] = overhang(beam.ends.right, loads[n + 1]) + beam.ends.right.couple();
    const Range unknown{beam.ends.left.is_fixed() ? 0 : 1, beam.ends.right.is_fixed() ? n : n - 1};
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
        beam.spans[1] = {beam.spans[1].span_length, 1100, 300, SpanSection::rectangle(25, 60)};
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
    EXPECT_NEAR(reactions[1].reaction_g, 2000 + 800 / 4 - 100 * 2 / 4, 1e-9);
    EXPECT_NEAR(reactions[1].reaction_q, 1000, 1e-9);
    EXPECT_NEAR(reactions[1].reaction_v, 3150, 1e-9);
    EXPECT_NEAR(reactions[2].reaction_v, 3000 + 100, 1e-9);  // the span alone gives more
}

TEST(Envelopes, InertiaOfATeeIsThatOfItsParts) {
    // A flange of 100 x 4 on a web of 20 x 20: equal areas, their centres 12 cm apart.
    EXPECT_NEAR(compute_section_inertia(testing::ribbed_section, SectionType::rectangular_or_tee),
                100 * 64 / 12.0 + 20 * 8000 / 12.0 + 800 * 36, 1e-6);
}

}  // namespace
}  // namespace tirn::beam
