#include "frame/results/columns/column_section.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "shared/mechanics/roots.hpp"
#include "shared/mechanics/units.hpp"

// The design of a column's section proceeds as on paper:
// - the least steel of the regulations, printed beside the result and not imposed;
// - the sizing pass: each set of forces asks for the steel at which its section reaches an
//   allowable stress, and the greatest area is kept;
// - the checking passes: that area under every set of forces, raised to the balanced areas where
//   a stress is beyond its allowable value;
// - the stresses of every set of forces under the steel found.
// The formulas take N and M as magnitudes, and the state of the section (compressed or in tension,
// the force within the kernel or outside it) chooses among them: `check_column_section` and
// `size_column_steel` under compression, `check_column_section_alt` and `size_column_steel_alt`
// under tension. An axial force below `least_axial_force` leaves the section in pure bending.

namespace tirn {
namespace {

/// The report prints the axial force in whole kg: below half a kilogram it is printed as nought,
/// and the section is sized and checked as it is shown, in pure bending (" N nullo ").
constexpr double least_axial_force = 0.5;  // kg

/// The report gives the neutral axis to a hundredth of a cm: a quartic within a thousandth of
/// nought, or a step of 1e-8 cm, places it far closer. A search that has not settled in two
/// thousand steps circles a bend of the curve, and gives way to halving.
constexpr SecantSteps neutral_axis_steps{
    .width = 0.001, .small_value = 0.001, .small_step = 1e-8, .max_steps = 2000};

/// `fn_quartic`: a4 x^4 + a3 x^3 + a2 x^2 + a1 x + a0.
struct Quartic {
    double a4, a3, a2, a1, a0;

    double operator()(double x) const { return (((a4 * x + a3) * x + a2) * x + a1) * x + a0; }
};

/// a2 x^2 + a1 x + a0, with a2 positive.
struct Quadratic {
    double a2, a1, a0;

    /// The greater root; a negative discriminant is taken as nought.
    double greater_root() const {
        return (std::sqrt(std::max(a1 * a1 - 4 * a2 * a0, 0.0)) - a1) / (2 * a2);
    }
};

/// A root between two places where the quartic has opposite signs; nothing when it has the same.
std::optional<double> root_between(const Quartic& fn_quartic, double low, double high) {
    const bool negative_at_low = fn_quartic(low) < 0;
    if (negative_at_low == (fn_quartic(high) < 0)) {
        return std::nullopt;
    }
    const auto as_at_low = [&](double x) { return (fn_quartic(x) < 0) == negative_at_low; };
    return halve_to_change(as_at_low, {low, high}).fails;
}

/// One section under one set of forces, in the symbols of the formulas.
class LoadedSection {
public:
    LoadedSection(const ColumnSection& section, double modular_ratio, SectionForces forces)
        : B(section.width),
          H(section.depth),
          c(section.cover),
          d(H - c),
          As(section.steel),
          n(modular_ratio),
          signed_N(forces.axial),
          N(std::abs(forces.axial)),
          M(cm_per_m * std::abs(forces.moment)),
          e(M / N),
          u1(is_compressed() ? e - H / 2 + d : H / 2 - d + e),
          u2(is_compressed() ? e - H / 2 + c : e + H / 2 - c) {}

    /// The stresses under these forces with the steel of the section.
    std::optional<ColumnStresses> check() const {
        if (!is_loaded()) {
            return check_in_pure_bending();
        }
        return is_compressed() ? check_column_section() : check_column_section_alt();
    }

    /// The steel at which these forces bring a material to its allowable stress; it may be
    /// negative.
    std::optional<double> required_steel(const AllowableStresses& allowable) const {
        if (!is_loaded()) {
            return size_in_pure_bending(allowable);
        }
        return is_compressed() ? size_column_steel(allowable) : size_column_steel_alt(allowable);
    }

    /// `As` raised for these forces, whose stresses it leaves beyond the allowable ones.
    double raised_steel(const AllowableStresses& allowable, double As_now) const {
        if (!is_loaded()) {
            return std::max(As_now, size_in_pure_bending(allowable).value_or(As_now));
        }
        return limit_column_steel(allowable, As_now);
    }

private:
    bool is_loaded() const { return N >= least_axial_force; }
    bool is_compressed() const { return signed_N >= 0; }

    /// cm: of either face of bars from the middle of the section, H/2 - c'.
    double bar_distance() const { return H / 2 - c; }
    double ideal_area() const { return B * H + 2 * n * As; }
    double ideal_inertia() const {
        return B * H * H * H / 12 + 2 * n * As * square(bar_distance());
    }
    double kernel() const { return 2 * ideal_inertia() / (H * ideal_area()); }
    /// Of the bars alone, for a force in tension: k' = H/2 - c'.
    double kernel_of_bars() const { return bar_distance(); }
    double mean_stress() const { return signed_N / ideal_area(); }

    static double square(double value) { return value * value; }

    /// The secant steps start at the far bars. Now and then they circle a bend of the curve for
    /// ever, and the depth of the section is then searched by halving.
    std::optional<double> find_neutral_axis(const Quartic& fn_quartic) const {
        const auto x = secant_root(fn_quartic, d, neutral_axis_steps);
        return x ? x : root_between(fn_quartic, 0, H);
    }

    /// From the neutral axis and the greatest compression of the concrete. The fibre opposite it
    /// would be at -sc (H - x) / x; nothing when the concrete is stretched, for a negative stress
    /// would pass every comparison.
    std::optional<ColumnStresses> column_stresses(SectionState state, double x, double sc) const {
        if (!(x > 0) || !(sc >= 0)) {
            return std::nullopt;
        }
        const double sf = n * sc * (d - x) / x;
        const double compression_steel_stress = n * sc * (x - c) / x;
        return ColumnStresses{state,        x, sc, sf, std::max(compression_steel_stress, 0.0),
                              mean_stress()};
    }

    /// Under compression: cracked outside the kernel, else wholly reacting, with the more
    /// compressed bars for sf.
    std::optional<ColumnStresses> check_column_section() const {
        if (e > kernel()) {
            const Quartic fn_quartic{0, 1, 3 * (e - H / 2), 12 * n * As * e / B,
                                     -6 * n * As * (u2 * c + u1 * d) / B};
            const auto x = find_neutral_axis(fn_quartic);
            if (!x) {
                return std::nullopt;
            }
            const double sc = N / (B * *x / 2 + (2 - H / *x) * n * As);
            return column_stresses(SectionState::cracked, *x, sc);
        }
        const double axial_stress = N / ideal_area();
        const double bending_at_edge = M * H / (2 * ideal_inertia());
        const double bending_at_bars = M * bar_distance() / ideal_inertia();
        // The opposite fibre is at axial_stress - bending_at_edge, the other bars at
        // n (axial_stress - bending_at_bars).
        const double bars = n * (axial_stress + bending_at_bars);
        return ColumnStresses{SectionState::fully_reacting,
                              0,
                              axial_stress + bending_at_edge,
                              bars,
                              bars,
                              mean_stress()};
    }

    /// Under tension: cracked outside the kernel of the bars, else the bars alone.
    std::optional<ColumnStresses> check_column_section_alt() const {
        const double k_alt = kernel_of_bars();
        if (e > k_alt) {
            const Quartic fn_quartic{0, 1, -3 * (H / 2 + e), -6 * n * As * (u1 + u2) / B,
                                     6 * n * As * (u1 * d + u2 * c) / B};
            const auto x = find_neutral_axis(fn_quartic);
            if (!x) {
                return std::nullopt;
            }
            const double sc = N / ((H / *x - 2) * n * As - B * *x / 2);
            return column_stresses(SectionState::cracked, *x, sc);
        }
        // The other bars are at N (1 - e / k') / (2 As), in tension too.
        return ColumnStresses{SectionState::fully_reacting,   0, 0,
                              N * (1 + e / k_alt) / (2 * As), 0, mean_stress()};
    }

    /// Under compression: within the kernel, the concrete at its limit in the whole section;
    /// outside it, the cracked section with the concrete at its limit, or with the far bars at
    /// theirs when the concrete's would take them beyond.
    std::optional<double> size_column_steel(const AllowableStresses& allowable) const {
        if (e <= kernel()) {
            // sigma c at the more compressed edge: a quadratic in As, whose bars act at `arm`
            // either side of the middle.
            const double sc = allowable.concrete;
            const double arm = bar_distance();
            const Quadratic in_As{
                4 * n * n * arm * arm * sc,
                2 * n * arm * arm * (sc * B * H - N) + n * H * (sc * B * H * H / 6 - M),
                B * H * H * (sc * B * H * H / 6 - N * H / 6 - M) / 2};
            return std::max(in_As.greater_root(), 0.0);
        }
        // The concrete at its limit.
        double sc = allowable.concrete;
        auto x = find_neutral_axis({0, 1, -2 * H, 6 * N * e / (sc * B) + 3 * (d * d + c * c) / 2,
                                    -3 * N * (u1 * d + u2 * c) / (sc * B)});
        if (!x) {
            return std::nullopt;
        }
        const double sf_at_concrete_limit = n * sc * (d - *x) / *x;
        if (sf_at_concrete_limit <= allowable.steel) {
            return *x * (N - sc * B * *x / 2) / (sc * n * (2 * *x - H));
        }
        // The steel at its limit instead.
        const double sf = allowable.steel;
        x = find_neutral_axis({1, -2 * H, 3 * (d * d + c * c) / 2 - 6 * n * N * e / (B * sf),
                               3 * n * N * (d * (2 * e + u1) + c * u2) / (B * sf),
                               -3 * n * N * d * (d * u1 + c * u2) / (B * sf)});
        if (!x) {
            return std::nullopt;
        }
        sc = sf * *x / ((d - *x) * n);
        const double As_needed = *x * (N - *x * sc * B / 2) / (n * sc * (2 * *x - H));
        return *x < 0 || *x > H ? limit_column_steel(allowable, As_needed) : As_needed;
    }

    /// Under tension: within the kernel of the bars, the more stretched ones at their limit;
    /// outside it, what each face needs at the balanced neutral axis.
    std::optional<double> size_column_steel_alt(const AllowableStresses& allowable) const {
        const double k_alt = kernel_of_bars();
        if (e <= k_alt) {
            return (e / k_alt + 1) * N / (2 * allowable.steel);
        }
        const double sc = allowable.concrete;
        const double x = allowable.balanced_axis(d);
        // Near bars that the balanced axis leaves uncompressed are asked for nothing; those barely
        // compressed, for far more than is needed.
        const double As_a =
            x > c ? x * (N * u1 - x * sc * (d - x / 3) * B / 2) / (n * sc * (d - c) * (x - c)) : 0;
        const double As_b = (N * u2 + x * B * sc * (x / 3 - c) / 2) / (allowable.steel * (d - c));
        return std::max(As_a, As_b);
    }

    /// `As` raised to the area that one face needs at the balanced neutral axis: the far face
    /// first, then the near one.
    double limit_column_steel(const AllowableStresses& allowable, double As_now) const {
        const double sc = allowable.concrete;
        const double sf = allowable.steel;
        const double x = allowable.balanced_axis(d);
        const double compression_steel_stress = n * sc * (x - c) / x;
        const double As1 = (N * u2 + sc * B * x * (x / 3 - c) / 2) / (sf * (d - c));
        // Near bars that the balanced axis leaves uncompressed can give no area.
        const double As2 =
            x > c ? (N * u1 - sc * B * x * (d - x / 3) / 2) / (compression_steel_stress * (d - c))
                  : 0;
        if (As_now < As1) {
            return As1;
        }
        return std::max(As_now, As2);
    }

    /// The bars' forces alone balance that of the concrete: B x^2 / 2 = n As (H - 2 x).
    std::optional<ColumnStresses> check_in_pure_bending() const {
        if (M == 0) {
            return ColumnStresses{.mean = mean_stress()};
        }
        if (As <= 0) {
            return std::nullopt;
        }
        const double x = n * As * (std::sqrt(4 + 2 * B * H / (n * As)) - 2) / B;
        const double inertia = B * x * x * x / 3 + n * As * (square(x - c) + square(d - x));
        return column_stresses(SectionState::no_axial_force, x, M * x / inertia);
    }

    /// The quartics of a compressed section outside the kernel as N goes to nothing, N e, N u1 and
    /// N u2 all becoming M. Their one root of use lies between the edge and mid-depth, which the
    /// neutral axis of equal faces in pure bending never passes.
    std::optional<double> size_in_pure_bending(const AllowableStresses& allowable) const {
        if (M == 0) {
            return 0;
        }
        // The concrete at its limit.
        const double sc = allowable.concrete;
        auto x = root_between(
            {0, 1, -2 * H, 6 * M / (sc * B) + 3 * (d * d + c * c) / 2, -3 * M * H / (sc * B)}, 0,
            H / 2);
        if (x && n * sc * (d - *x) / *x > allowable.steel) {
            // The steel at its limit instead.
            const double sf = allowable.steel;
            x = root_between({1, -2 * H, 3 * (d * d + c * c) / 2 - 6 * n * M / (B * sf),
                              3 * n * M * (3 * d + c) / (B * sf), -3 * n * M * d * H / (B * sf)},
                             0, H / 2);
        }
        if (!x) {
            return std::nullopt;
        }
        return B * *x * *x / (2 * n * (H - 2 * *x));
    }

    double B, H;  // cm: width and depth
    double c, d;  // cm: depths of the near and the far bars, c' and d'
    double As;    // cmq on each face
    double n;
    double signed_N;  // kg, compression positive
    double N;         // kg
    double M;         // kgcm
    double e;         // cm
    double u1, u2;    // cm from the axial force to the far and to the near bars
};

/// The stresses under one set of forces. Nothing when no equilibrium is found.
std::optional<ColumnStresses> stresses_under(const ColumnSection& section, double modular_ratio,
                                             SectionForces forces) {
    return LoadedSection(section, modular_ratio, forces).check();
}

/// The sizing pass: the most that one set of forces asks for.
std::optional<double> size_for_every_load_set(ColumnSection section,
                                              const AllowableStresses& allowable,
                                              std::span<const SectionForces> load_sets) {
    section.steel = 0;
    for (const SectionForces& forces : load_sets) {
        const auto needed =
            LoadedSection(section, allowable.modular_ratio, forces).required_steel(allowable);
        if (!needed || !std::isfinite(*needed)) {
            return std::nullopt;
        }
        section.steel = std::max(section.steel, *needed);
    }
    return section.steel;
}

/// A set of forces under which a stress, in whole kg/cmq, is beyond the allowable one.
struct Excess {
    const SectionForces* forces;
    bool of_compressed_bars;  // and not of the concrete
};

/// The first such set; or, when there is none, the stresses under each set.
struct LoadSetCheck {
    std::optional<Excess> excess;
    Numbered<ColumnStresses> stresses;
};

LoadSetCheck check_load_sets(const ColumnSection& section, const AllowableStresses& allowable,
                             std::span<const SectionForces> load_sets) {
    const auto beyond = [](double stress, double limit) { return !(std::floor(stress) <= limit); };
    LoadSetCheck check;
    for (const SectionForces& forces : load_sets) {
        const auto stresses = stresses_under(section, allowable.modular_ratio, forces);
        if (!stresses || beyond(stresses->concrete, allowable.concrete)) {
            return {Excess{&forces, false}};
        }
        if (beyond(stresses->compression_steel, allowable.steel)) {
            return {Excess{&forces, true}};
        }
        if (beyond(stresses->steel, allowable.steel)) {
            return {Excess{&forces, false}};
        }
        check.stresses.push_back(*stresses);
    }
    return check;
}

/// The checking passes. In the first two, a set of forces that takes the concrete or the
/// stretched bars beyond an allowable stress raises the steel to the balanced areas. Compressed
/// bars are beyond theirs only where n sc exceeds sf, in a section far from the balanced state; for
/// them, and after those two passes, the steel rises by small steps until no set of forces is left
/// beyond an allowable stress. Gives that steel and the stresses under each set with it.
std::optional<ColumnDesign> admissible_steel(ColumnSection section,
                                             const AllowableStresses& allowable,
                                             std::span<const SectionForces> load_sets) {
    constexpr int balanced_raises = 2;
    for (int pass = 0; pass <= balanced_raises + max_steel_steps; ++pass) {
        LoadSetCheck check = check_load_sets(section, allowable, load_sets);
        if (!check.excess) {
            return ColumnDesign{.steel = section.steel, .stresses = std::move(check.stresses)};
        }
        section.steel = pass < balanced_raises && !check.excess->of_compressed_bars
                            ? LoadedSection(section, allowable.modular_ratio, *check.excess->forces)
                                  .raised_steel(allowable, section.steel)
                            : section.steel + steel_step;
    }
    return std::nullopt;
}

// The least steel of a column, by the regulations: a share of the concrete area that the greatest
// thrust needs under centred compression, whose allowable stress is a share of that in bending, and
// never less than a share of the whole section.
constexpr double centred_share_of_allowable = 0.7;
constexpr double least_share_of_needed_area = 0.008;
constexpr double least_share_of_section = 0.003;

}  // namespace

std::optional<ColumnDesign> design_column_section(ColumnSection section,
                                                  const AllowableStresses& allowable,
                                                  std::span<const SectionForces> load_sets) {
    if (!allowable.can_design(section.width, section.depth, section.cover)) {
        return std::nullopt;
    }
    const auto sized = size_for_every_load_set(section, allowable, load_sets);
    if (!sized) {
        return std::nullopt;
    }
    section.steel = *sized;
    auto design = admissible_steel(section, allowable, load_sets);
    if (design) {
        design->minimum_steel =
            minimum_column_steel(section.width * section.depth, allowable.concrete, load_sets);
    }
    return design;
}

double minimum_column_steel(double area, double allowable_concrete,
                            std::span<const SectionForces> load_sets) {
    double greatest_thrust = 0;
    for (const SectionForces& forces : load_sets) {
        greatest_thrust = std::max(greatest_thrust, forces.axial);
    }
    const double area_needed = greatest_thrust / (centred_share_of_allowable * allowable_concrete);
    return std::max(least_share_of_section * area, least_share_of_needed_area * area_needed);
}

}  // namespace tirn
