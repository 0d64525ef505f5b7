/*
 * Checks the steel design of beam sections and the lengths of the solid and semi-solid strips
 * beside the supports, each against an answer reached another way. The stresses come from
 * layered_stresses, which slices the section and finds its neutral axis by bisection; it serves
 * both the design tests and the test of where strips end. Reaches are compared with moments worked
 * out by hand, with a trial of every placement of the live load, and with the same beam seen from
 * its other end.
 */
#include "beam/strips/strip_design.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "beam/model/beam_file.hpp"
#include "support/sample_beams.hpp"
#include "support/work_folder.hpp"

namespace tirn::beam {
namespace {

using testing::ribbed_section;
using testing::usual_strip_params;

/// The stresses by equilibrium of thin layers of concrete, for a moment in kgm.
SectionStresses layered_stresses(const SpanSection& section, const SectionDesign& design,
                                 const StripParams& params, double moment) {
    // Depths are measured from the compressed face, the top for sagging and the bottom for
    // hogging. The bars near that face therefore change with the sign, and the flange counts only
    // for sagging.
    const bool sags = moment > 0;
    const double h = section.depth - params.cover;
    const double n = params.modular_ratio;
    // Static moment (order 1) or second moment (order 2) about an axis at depth x: the concrete
    // down to x, and both layers of bars at n times their area. Concrete below x is left out as
    // cracked, and what the bars displace is not deducted.
    const auto moment_of_area = [&](double x, int order) {
        double sum = n * (sags ? design.top_steel : design.bottom_steel) *
                         std::pow(x - params.cover, order) +
                     n * (sags ? design.bottom_steel : design.top_steel) * std::pow(x - h, order);
        constexpr double layer = 0.02;
        for (int k = 0; k * layer < x; ++k) {
            const double thickness = std::min(layer, x - k * layer);
            const double y = k * layer + thickness / 2;
            const bool in_flange = sags && y < section.flange_thickness;
            sum += (in_flange ? section.flange_width : section.web_width) * thickness *
                   (order == 1 ? x - y : (x - y) * (x - y));
        }
        return sum;
    };
    double above = 0;
    double x = h;
    // The static moment grows with x and vanishes at the neutral axis, so halving closes in on it.
    // From h = 47 cm it takes 23 steps to get below 1e-5.
    while (x - above > 1e-5) {
        const double middle = (above + x) / 2;
        (moment_of_area(middle, 1) < 0 ? above : x) = middle;
    }
    const double gradient = std::abs(moment) * 100 / moment_of_area(x, 2);
    const double near_bars = sags ? design.top_steel : design.bottom_steel;
    return {x, gradient * x, n * gradient * (h - x),
            near_bars == 0 ? 0 : n * gradient * (x - params.cover)};
}

void expect_sound_design(const SpanSection& section, MomentRange moments,
                         const StripParams& params) {
    SCOPED_TRACE(::testing::Message() << section.web_width << ' ' << params.steel_stress << ' '
                                      << moments.min << ' ' << moments.max);
    const auto design = design_section(section, moments, params);
    ASSERT_TRUE(design);
    for (const double moment : {moments.min, moments.max}) {
        // Nothing is stressed at 0, so the check for wasted steel below would fail.
        if (moment == 0) {
            continue;
        }
        const auto stresses = layered_stresses(section, *design, params, moment);
        EXPECT_LT(stresses.concrete, params.concrete_stress * 1.0005);
        EXPECT_LT(stresses.steel, params.steel_stress * 1.0005);
        EXPECT_LT(stresses.compression_steel, params.steel_stress * 1.0005);
        // With moments of one sign a single moment sizes the steel, so the tension bars must reach
        // their allowable stress. With both signs a layer may be larger for the sake of the other
        // moment, and only the upper limits apply.
        if (moments.min == 0 || moments.max == 0) {  // and no steel is wasted
            EXPECT_NEAR(stresses.steel, params.steel_stress, 1);
            EXPECT_NEAR(design->stresses.concrete, stresses.concrete, 0.05);
            EXPECT_NEAR(design->stresses.neutral_axis, stresses.neutral_axis, 0.01);
        }
    }
}

// A grid of 3 x 3 x 5 x 4 = 180 designs. In the two parameter sets written out, n times the
// concrete stress exceeds the steel stress (15 x 97.5 = 1462.5 against 1400), so the compressed
// bars can govern before the concrete does.
TEST(SectionDesign, StaysWithinTheAllowableStresses) {
    for (const StripParams& params :
         {usual_strip_params, StripParams{97.5, 1400, 15, 3}, StripParams{120, 1400, 15, 2}}) {
        for (const SpanSection& section :
             {SpanSection::rectangle(30, 50), ribbed_section, SpanSection{12, 50, 10, 22}}) {
            for (const double moment : {40.0, 1500.0, 4000.0, 6500.0, 15000.0}) {
                for (const MomentRange moments : {MomentRange{0, moment},
                                                  {-moment, 0},
                                                  {-moment / 3, moment},
                                                  {-moment, moment / 2}}) {
                    expect_sound_design(section, moments, params);
                }
            }
        }
    }
}

// An impossible section gives an empty result. In the first, the tension bars lie 12 - 4 = 8 cm
// deep, and with both materials at their limits the neutral axis is at 8 x 1275 / (1275 + 2200) =
// 2.9 cm, above the compression bars at 4 cm.
TEST(SectionDesign, GivesUpWhereNoSteelWillDo) {
    // The compression steel would lie below the neutral axis; the section is all cover.
    EXPECT_FALSE(design_section(SpanSection::rectangle(20, 12), {0, 2000}, {85, 2200, 15, 4}));
    EXPECT_FALSE(design_section(SpanSection::rectangle(20, 4), {0, 10}, usual_strip_params));
    // More tension steel cannot relieve the rib of its hogging moment.
    EXPECT_FALSE(design_section(ribbed_section, {-6500, 6500}, usual_strip_params));
}

TEST(StripLengths, ReachAsFarAsTheHoggingMomentExceedsTheCapacity) {
    constexpr double undetermined = -1;
    // The span is 4 m and the capacity 1000 kgm. In the first case M(x) = -2500 + 2000 x - 500
    // x^2, which is -1000 at x = 1. A load of 100 lifts the moment by only 200 at mid-span, so
    // -2000 becomes -1800 and the reach has no end. Uplift exceeds the capacity at mid-span, with
    // nothing at the ends.
    const struct {
        const char* name;
        double load, left_moment, right_moment;
        BothSides<double> reach;
    } cases[] = {
        {"both ends", 1000, -2500, -2500, {1, 1}},
        {"one end", 1000, -3000, -1000, {1, 0}},
        {"neither", 1000, -900, -900, {0, 0}},
        {"even at the peak", 100, -2000, -2000, {undetermined, undetermined}},
        {"peak beyond the right end", 100, -5000, -1200, {undetermined, undetermined}},
        {"peak before the left end", 100, -1200, -5000, {undetermined, undetermined}},
        {"no load", 0, -4000, 0, {3, 0}},
        {"no load, all along", 0, -1500, -1500, {undetermined, undetermined}},
        {"uplift, in the middle only", -1000, 0, 0, {undetermined, undetermined}},
    };
    for (const auto& [name, load, left, right, reach] : cases) {
        for (const Side side : both_sides) {
            const auto found = hogging_reach(SpanForces::between(4, load, left, right), side, 1000);
            EXPECT_NEAR(found.value_or(undetermined), reach[side], 1e-9) << name;
        }
    }
}

/// The longest reach over every placement of the live load, one placement after another.
std::optional<double> longest_reach_of_every_placement(const SpanLoadCases& cases, Side side,
                                                       double capacity) {
    double longest = 0;
    // Each value of the counter is one placement, with a bit for each place that can carry live
    // load. The work doubles with every place, which is why the beams tried are short.
    for (LoadedPlaces placement = 0; placement < place_bit(static_cast<int>(cases.live.size()));
         ++placement) {
        const auto reach = hogging_reach(cases.under(placement), side, capacity);
        // One placement that leaves the reach without an end decides the result, whatever the
        // others give.
        if (!reach) {
            return std::nullopt;
        }
        longest = std::max(longest, *reach);
    }
    return longest;
}

TEST(StripLengths, AreTheLongestOverEveryPlacementOfTheLiveLoad) {
    testing::RandomDraws draw(19);
    int undetermined = 0;
    int compared = 0;
    for (int trial = 0; trial < 150; ++trial) {
        Beam beam = testing::plain_beam({}, 0, 0);
        for (int span = 0, count = 1 + draw.pick(7); span < count; ++span) {
            const double g = draw.uniform(200, 1200);
            const double q = testing::random_live_load(draw, g, 5, 6, 1.5);
            beam.spans.push_back(
                {draw.pick(4) == 0 ? draw.uniform(0.8, 2) : draw.uniform(2, 8),
                 g,
                 q,
                 {draw.uniform(8, 25), draw.uniform(40, 120), 4, draw.uniform(16, 40)}});
        }
        for (const Side side : both_sides) {
            beam.ends[side] = testing::random_end(
                draw,
                {.shortest_cantilever = 0.5, .least_cantilever_load = 200, .elastic_spring = 1e5});
        }
        const BeamModel model = testing::computed(beam);
        for (int span = 1; span <= beam.span_count(); ++span) {
            const SpanLoadCases cases = span_load_cases(beam, model.envelopes.load_cases, span);
            for (const Side side : both_sides) {
                const double hogging =
                    -model.envelopes.supports[side == Side::left ? span : span + 1].min;
                for (const double share : {0.02, 0.15, 0.3, 0.5, 0.7, 0.9, 1.0}) {
                    const double capacity = share * hogging;
                    SCOPED_TRACE(::testing::Message()
                                 << "trial " << trial << " span " << span << " share " << share);
                    const auto expected = longest_reach_of_every_placement(cases, side, capacity);
                    const auto found = greatest_hogging_reach(cases, side, capacity);
                    ASSERT_EQ(found.has_value(), expected.has_value());
                    if (expected) {
                        EXPECT_NEAR(*found, *expected, 1e-9);
                    }
                    undetermined += !expected;
                    ++compared;
                }
            }
        }
    }
    // More than one comparison in 50 must be undetermined, or agreement on that outcome would rest
    // on too few cases.
    EXPECT_GT(undetermined, compared / 50);
}

TEST(StripLengths, OfALongBeamAreTheSameFromEitherEnd) {
    const testing::WorkFolder folder;
    folder.write("VEX-0020", testing::source_file("tests/beam/fixtures/VEX-0020"));
    const Beam beam = read_beam_file(folder.files(), "VEX-0020").value();
    ASSERT_EQ(beam.span_count(), 20);
    ASSERT_TRUE(beam.ends.left.is_cantilever() && beam.ends.right.is_cantilever());
    Beam mirrored = beam;
    // With spans reversed and ends exchanged, span 3 becomes span 21 - 3 = 18 and its left support
    // becomes the right one.
    std::reverse(mirrored.spans.begin(), mirrored.spans.end());
    std::swap(mirrored.ends.left, mirrored.ends.right);

    const BeamModel model = testing::computed(beam);
    const BeamModel mirror = testing::computed(mirrored);
    int strips = 0;
    for (int span = 1; span <= 20; ++span) {
        const SpanDesign design = design_span(model, span);
        const SpanDesign seen_from_the_right = design_span(mirror, 21 - span);
        for (const Side side : both_sides) {
            SCOPED_TRACE(::testing::Message() << "span " << span << " side " << int(side));
            const StripLengths found = design.supports[side].strips.value();
            const StripLengths other = seen_from_the_right.supports[opposite(side)].strips.value();
            ASSERT_TRUE(found.are_determined() && other.are_determined());
            EXPECT_NEAR(*found.solid, *other.solid, 1e-9);
            EXPECT_NEAR(*found.semi_solid, *other.semi_solid, 1e-9);
            EXPECT_LE(*found.solid, *found.semi_solid);
            strips += *found.semi_solid > 0;
        }
    }
    EXPECT_GT(strips, 30);
}

TEST(StripLengths, EndWhereTheNarrowerConcreteIsAtItsAllowableStress) {
    Beam beam = testing::plain_beam({6, 6}, 700, 300);
    beam.set_span_sections(ribbed_section);
    const auto [supports, middle] = design_span(testing::computed(beam), 2);
    // Added only after span 2 has been designed, because the support moments written out below are
    // those of the beam without this cantilever.
    beam.ends.right = testing::cantilever_end(2.4, 700, 400, 300);
    const DesignedSection root = design_cantilever(beam, Side::right);

    // The section comes by value, so raising its bottom steel, which is on the compressed side
    // here, leaves the caller's design alone.
    const auto expect_limit = [](DesignedSection section, double least_bottom_steel,
                                 auto moment_at) {
        section.design->bottom_steel = std::max(section.design->bottom_steel, least_bottom_steel);
        const auto stress = [&](double width, std::optional<double> length) {
            return layered_stresses(SpanSection::rectangle(width, 24), *section.design,
                                    usual_strip_params, moment_at(length.value()))
                .concrete;
        };
        // Past the semi-solid strip 20 cm of concrete remain, and they must be just at 85. Past
        // the solid one there are 60 cm, whose stress is only bounded from above.
        EXPECT_NEAR(stress(20, section.strips->semi_solid), 85, 0.05);
        EXPECT_LT(stress(60, section.strips->solid), 85.05);
        EXPECT_LT(section.strips->solid, section.strips->semi_solid);
    };
    expect_limit(root, 0.3 * root.design->top_steel,
                 [](double x) { return -1100 * (2.4 - x) * (2.4 - x) / 2 - 300 * (2.4 - x); });
    // With live load on the other span alone the moment is smaller, but falls more slowly.
    expect_limit(supports.left, 0.5 * middle.design->bottom_steel, [](double x) {
        // Under 1000 kg/m on both 6 m spans the support moment is 1000 x 36 / 8 = 4500; with 700
        // on this span it is (1000 + 700) x 36 / 16 = 3825. The curves cross at x = 0.75, where
        // both give -1968.75, and the second governs beyond.
        return std::min(-4500 + 3750 * x - 500 * x * x, -3825 + 2737.5 * x - 350 * x * x);
    });
}

// The load of 1000 kg/m on 4 m gives q l^2 = 16000. The minimum of 1600 rules in the span, where
// the computed moment is 16000 x 9 / 128 = 1125, and 800 rules at the left end, which has none. At
// the fixed end the computed 2000 is greater and stays.
TEST(SpanDesign, TakesTheMinimumMomentsWhereTheyAreGreater) {
    Beam beam = testing::plain_beam({4}, 700, 300);
    beam.ends.right = {EndRestraint::fixed};
    beam.design_params.span_divisor = 10;
    beam.design_params.support_divisor = 20;
    const auto [supports, middle] = design_span(testing::computed(beam), 1);
    EXPECT_NEAR(supports.left.moments.min, -16000 / 20, 1e-9);
    EXPECT_NEAR(supports.right.moments.min, -16000 / 8, 1e-9);
    EXPECT_NEAR(middle.moments.max, 16000 / 10, 1e-9);
}

}  // namespace
}  // namespace tirn::beam
