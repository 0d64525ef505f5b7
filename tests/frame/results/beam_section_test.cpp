#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "frame/results/beams/beam_bending.hpp"

namespace tirn {
namespace {

/// A rectangle in bending checked as by hand, apart from the design: plane sections, no concrete
/// in tension, each face of bars worth n times its area of concrete.
struct HandCheck {
    double width, depth, cover;  // cm
    AllowableStresses allowable;

    double effective_depth() const { return depth - cover; }

    /// The greatest ratio of a stress to its allowable value under a moment in kgm, sagging
    /// positive, the compression bars counted with the tension bars.
    double usage(double upper, double lower, double moment) const {
        const double tension = moment > 0 ? lower : upper;
        const double compression = moment > 0 ? upper : lower;
        const double b = width, c = cover, d = effective_depth(), n = allowable.modular_ratio;
        // The first moments of the concrete and of both faces of bars about the axis balance.
        const double p = n * (tension + compression) / b;
        const double q = 2 * n * (tension * d + compression * c) / b;
        const double x = std::sqrt(p * p + q) - p;
        const double inertia = b * x * x * x / 3 + n * compression * (x - c) * (x - c) +
                               n * tension * (d - x) * (d - x);
        const double slope = 100 * std::abs(moment) / inertia;  // kg/cmq of concrete a cm
        const double bars =
            std::max(n * slope * (d - x), compression > 0 ? n * slope * (x - c) : 0);
        return std::max(slope * x / allowable.concrete, bars / allowable.steel);
    }

    /// The least steel of both faces that carries a moment (kgm) within the allowable stresses:
    /// over a fine range of neutral axes, the plane of stresses that reaches the first limit, and
    /// the bars that balance it.
    double least_steel(double moment) const {
        const double b = width, c = cover, d = effective_depth(), n = allowable.modular_ratio;
        const double m = 100 * std::abs(moment);
        double least = std::numeric_limits<double>::infinity();
        constexpr int axes = 20000;
        for (int k = 1; k < axes; ++k) {
            const double x = d * k / axes;
            double slope = std::min(allowable.concrete / x, allowable.steel / (n * (d - x)));
            if (x > c) {
                slope = std::min(slope, allowable.steel / (n * (x - c)));
            }
            const double thrust = b * x * x * slope / 2;
            const double carried = thrust * (d - x / 3);
            double compression = 0;
            if (carried < m) {
                if (x <= c) {
                    continue;
                }
                compression = (m - carried) / ((d - c) * n * slope * (x - c));
            }
            // With the concrete alone, its stresses are those of the moment, under the limits.
            const double tension =
                carried < m ? (thrust + compression * n * slope * (x - c)) / (n * slope * (d - x))
                            : b * x * x / (2 * n * (d - x));
            least = std::min(least, tension + compression);
        }
        return least;
    }
};

constexpr AllowableStresses usual{85, 2200, 15};
constexpr AllowableStresses strong_concrete{110, 1400, 15};  // n sigma c = 1650
constexpr AllowableStresses shallow_limits{75, 2200, 10};

struct StationCase {
    const char* what;
    BeamSection section;
    AllowableStresses allowable;
    MomentRange moments;     // kgm
    double least_share = 0;  // the steel is within this share of the least; 0: not compared
};

TEST(BeamStation, EveryStressIsAdmissibleAndTheSteelNearTheLeastWhereTheRuleWasMended) {
    const StationCase cases[] = {
        {"tension steel alone", {30, 50, 3}, usual, {0, 6000}, 1.005},
        {"the balanced section and a couple", {30, 50, 3}, usual, {-18000, 0}, 1.005},
        {"a reverse moment", {30, 50, 3}, usual, {-9000, 16000}},
        {"moments alike", {30, 50, 3}, usual, {-7000, 7000}},
        {"compression bars that the balanced axis overloads",
         {25, 40, 2},
         strong_concrete,
         {-31770, 0},
         1.005},
        {"the same with a reverse moment", {25, 40, 2}, strong_concrete, {-31770, 12000}},
        {"bars for a reverse moment where the axis overloads them",
         {25, 40, 2},
         strong_concrete,
         {-8500, 5000}},
        {"n sigma c above sigma f, usual cover", {30, 60, 2.5}, {120, 1600, 15}, {0, 40000}, 1.005},
        {"a shallow beam: compression bars well above the axis",
         {50, 20, 3},
         shallow_limits,
         {-1583, 0}},
        {"a shallow beam: bars 0.2 cm above the axis",
         {50, 20, 3.9},
         shallow_limits,
         {-1583, 0},
         1.005},
        {"a shallow beam: bars just above the axis",
         {50, 20, 4.03},
         shallow_limits,
         {-1583, 0},
         1.005},
        {"a shallow beam: bars below the axis", {50, 20, 4.1}, shallow_limits, {-1583, 0}, 1.005},
        {"a shallow beam with a reverse moment", {50, 20, 4.1}, shallow_limits, {-1583, 800}},
        {"a slab strip", {100, 16, 3}, usual, {-2400, 1200}},
    };
    for (const auto& [what, section, allowable, moments, least_share] : cases) {
        SCOPED_TRACE(what);
        const auto station = design_beam_station(section, allowable, moments);
        ASSERT_TRUE(station);
        const HandCheck check{section.width, section.depth, section.cover, allowable};
        const double upper = station->upper_steel;
        const double lower = station->lower_steel;
        for (const double moment : {moments.least, moments.greatest}) {
            EXPECT_LE(check.usage(upper, lower, moment), 1 + 1e-6) << moment << " kgm";
        }
        if (least_share != 0) {
            const double least = check.least_steel(std::max(-moments.least, moments.greatest));
            EXPECT_LE(upper + lower, least_share * least) << upper << " + " << lower;
        }
    }
}

TEST(BeamStation, NoStationIsLeftAboveTheAllowableStressesAndOnlyWhatNothingCarriesIsRefused) {
    std::mt19937 random(11);
    const auto between = [&](double low, double high) {
        return low + (high - low) * random() / random.max();
    };
    for (int trial = 0; trial < 6000; ++trial) {
        // By turns any materials, concrete strong for its steel, and beams in the depth of a slab.
        const int family = trial % 3;
        const BeamSection section{between(20, 100), family == 2 ? between(12, 24) : between(14, 80),
                                  family == 1 ? between(1, 3) : between(2, 5)};
        const AllowableStresses allowable =
            family == 1 ? AllowableStresses{between(100, 130), between(1400, 1600), 15}
                        : AllowableStresses{between(60, 130), between(1400, 2600), between(6, 15)};
        const double d = section.effective_depth();
        // What the concrete alone can carry, with tension steel as deep as the bars, in kgm.
        const double concrete_alone = allowable.concrete * section.width * d * d / 300;
        const MomentRange moments{-between(0, 1.5) * concrete_alone,
                                  between(0, 1) < 0.3 ? 0 : between(0, 0.7) * concrete_alone};
        const auto station = design_beam_station(section, allowable, moments);
        const double moment = std::max(-moments.least, moments.greatest);
        if (!station) {
            ASSERT_LT(allowable.balanced_axis(d), section.cover + least_bar_lever) << trial;
            ASSERT_GT(moment, concrete_alone) << trial;
            continue;
        }
        const HandCheck check{section.width, section.depth, section.cover, allowable};
        for (const double each : {moments.least, moments.greatest}) {
            ASSERT_LE(check.usage(station->upper_steel, station->lower_steel, each), 1 + 1e-6)
                << trial << ": " << each << " kgm";
        }
    }
}

TEST(BeamStation, BarsForASmallReverseMomentCostTheTensionFaceLittle) {
    // The least bottom bars for +6 kgm lie deeper than the thrust of the concrete, and so shorten
    // the lever arm of the top bars under -1124 kgm: these take back what they lose, and no more.
    const AllowableStresses allowable{85, 2600, 15};
    const auto alone = design_beam_station({30, 40, 3}, allowable, {-1124, 0});
    const auto both = design_beam_station({30, 40, 3}, allowable, {-1124, 6});
    ASSERT_TRUE(alone && both);
    EXPECT_DOUBLE_EQ(both->lower_steel, steel_step);
    EXPECT_GT(both->upper_steel, alone->upper_steel);
    EXPECT_LT(both->upper_steel, alone->upper_steel + 0.02);
    const HandCheck check{30, 40, 3, allowable};
    EXPECT_LE(check.usage(both->upper_steel, both->lower_steel, -1124), 1 + 1e-6);
}

/// Where nothing was at fault, the areas are still the classical ones.
TEST(BeamStation, TheBalancedSectionTakesACoupleOfBarsForTheRestOfTheMoment) {
    const double xi = 85 / (2200.0 / 15 + 85);
    const double d = 47;
    const double balanced = (1 - xi / 3) * 30 * 85 * xi * d * d / 2;  // kgcm
    const double added = (1.8e6 - balanced) / ((d - 3) * 2200);
    const auto station = design_beam_station({30, 50, 3}, usual, {-18000, 0});
    ASSERT_TRUE(station);
    EXPECT_NEAR(station->upper_steel, balanced / ((1 - xi / 3) * d * 2200) + added, 1e-9);
    EXPECT_NEAR(station->lower_steel, d * (1 - xi) / (xi * d - 3) * added, 1e-9);
    EXPECT_NEAR(station->stresses.neutral_axis, xi * d, 1e-9);
}

TEST(BeamStation, ASectionTooShallowForTheMomentIsRefused) {
    // 30 x 12 with bars 4 cm deep: the concrete alone carries at most 85 x 30 x 8^2 / 3 kgcm.
    EXPECT_TRUE(design_beam_station({30, 12, 4}, usual, {0, 500}));
    EXPECT_FALSE(design_beam_station({30, 12, 4}, usual, {0, 550}));
}

}  // namespace
}  // namespace tirn
