#include "frame/results/columns/column_section.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shared/mechanics/units.hpp"

// The formulas keep the sign of the axial force N and take the moment M (kgcm) as positive, so that
// one set serves compression and tension: M + N g and M - N g are the moments about the far and the
// near bars, which lie g from the centre.

namespace tirn {
namespace {

constexpr double least_axial_force = 0.5;  // kg

struct Quartic {
    double a4, a3, a2, a1, a0;

    double operator()(double x) const { return (((a4 * x + a3) * x + a2) * x + a1) * x + a0; }
};

/// A root by secant steps from `x`; nothing when they do not settle.
std::optional<double> secant_root(const Quartic& fn_quartic, double x) {
    constexpr int max_steps = 2000;
    constexpr double secant_width = 0.001;
    constexpr double residual_tolerance = 0.001;
    constexpr double axis_tolerance = 1e-8;

    for (int step = 0; step < max_steps && std::isfinite(x); ++step) {
        const double residual = fn_quartic(x);
        if (std::abs(residual) <= residual_tolerance) {
            return x;
        }
        const double change = residual * secant_width / (fn_quartic(x + secant_width) - residual);
        x -= change;
        if (std::abs(change) <= axis_tolerance) {
            return x;
        }
    }
    return std::nullopt;
}

/// A root by halving; nothing when the two bounds give the same sign.
std::optional<double> bracketed_root(const Quartic& fn_quartic, double low, double high) {
    const bool rises = fn_quartic(low) < 0;
    if (rises == (fn_quartic(high) < 0)) {
        return std::nullopt;
    }
    for (int step = 0; step < std::numeric_limits<double>::digits; ++step) {
        const double middle = (low + high) / 2;
        ((fn_quartic(middle) < 0) == rises ? low : high) = middle;
    }
    return high;
}

/// One section under one set of forces, in the symbols of the formulas.
class LoadedSection {
public:
    LoadedSection(const ColumnSection& section, double modular_ratio, SectionForces forces)
        : B(section.width),
          H(section.depth),
          c(section.cover),
          d(H - c),
          g(H / 2 - c),
          As(section.steel),
          n(modular_ratio),
          N(forces.axial),
          M(cm_per_m * std::abs(forces.moment)) {}

    std::optional<ColumnStresses> check() const {
        if (!is_loaded()) {
            return ColumnStresses{.mean = mean_stress()};
        }
        if (is_cracked()) {
            return cracked_stresses();
        }
        return N > 0 ? compressed_stresses() : stretched_stresses();
    }

    /// The steel at which this set of forces reaches an allowable stress; it may be negative.
    std::optional<double> size_column_steel(const AllowableStresses& allowable) const {
        if (!is_loaded()) {
            return 0;
        }
        if (N > 0) {
            return is_cracked() ? size_cracked(allowable) : size_compressed(allowable.concrete);
        }
        if (is_cracked()) {
            const BendingSteel balanced = balanced_steel(allowable);
            return std::max(balanced.tension, balanced.compression);
        }
        return (M / g - N) / (2 * allowable.steel);
    }

    /// `steel` raised to what one face needs at the balanced neutral axis, the far face first.
    double limit_column_steel(const AllowableStresses& allowable, double steel) const {
        const BendingSteel balanced = balanced_steel(allowable);
        return steel < balanced.tension ? balanced.tension : std::max(steel, balanced.compression);
    }

private:
    double ideal_area() const { return B * H + 2 * n * As; }
    double ideal_inertia() const { return B * H * H * H / 12 + 2 * n * As * g * g; }
    double mean_stress() const { return N / ideal_area(); }
    bool is_loaded() const { return std::abs(N) >= least_axial_force; }

    /// The secant steps start at the far bars. Now and then they circle a bend of the curve for
    /// ever, and the depth of the section is then searched by halving.
    std::optional<double> find_neutral_axis(const Quartic& fn_quartic) const {
        const auto x = secant_root(fn_quartic, d);
        return x ? x : bracketed_root(fn_quartic, 0, H);
    }

    /// Whether the force lies outside the kernel: that of the bars alone, in tension.
    bool is_cracked() const {
        const double kernel = N > 0 ? 2 * ideal_inertia() / (H * ideal_area()) : g;
        return M > kernel * std::abs(N);
    }

    ColumnStresses compressed_stresses() const {
        const double gradient = M / ideal_inertia();
        return {SectionState::fully_reacting, 0, mean_stress() + gradient * H / 2,
                n * (mean_stress() + gradient * g), mean_stress()};
    }

    ColumnStresses stretched_stresses() const {
        return {SectionState::fully_reacting, 0, 0, (M / g - N) / (2 * As), mean_stress()};
    }

    std::optional<ColumnStresses> cracked_stresses() const {
        const double e = M / N;
        const double bars = 6 * n * As / B;
        const auto x =
            find_neutral_axis({0, 1, 3 * (e - H / 2), 2 * bars * e, -bars * (e * H + 2 * g * g)});
        if (!x || *x <= 0) {
            return std::nullopt;
        }
        const double concrete = N / (B * *x / 2 + (2 - H / *x) * n * As);
        if (concrete < 0) {  // tension and no steel: a negative stress would pass every check
            return std::nullopt;
        }
        return ColumnStresses{SectionState::cracked, *x, concrete, n * concrete * (d - *x) / *x,
                              mean_stress()};
    }

    double size_compressed(double sc) const {
        const double plain_capacity = sc * B * H * H / 6;  // kgcm
        const double l = 4 * n * n * g * g * sc;
        const double u = 2 * n * g * g * (sc * B * H - N) + n * H * (plain_capacity - M);
        const double m = B * H * H * (plain_capacity - N * H / 6 - M) / 2;
        return (std::sqrt(std::max(u * u - 4 * l * m, 0.0)) - u) / (2 * l);
    }

    /// With the concrete at its limit, unless the far bars then pass theirs.
    std::optional<double> size_cracked(const AllowableStresses& allowable) const {
        const double sc = allowable.concrete;
        const auto x = find_neutral_axis({0, 1, -2 * H, 6 * M / (sc * B) + 1.5 * (d * d + c * c),
                                          -3 * (M * H + 2 * N * g * g) / (sc * B)});
        if (!x) {
            return std::nullopt;
        }
        if (n * sc * (d - *x) / *x > allowable.steel) {
            return size_for_far_bars(allowable);
        }
        return steel_in_equilibrium(*x, sc);
    }

    std::optional<double> size_for_far_bars(const AllowableStresses& allowable) const {
        const double k = 3 * n / (B * allowable.steel);
        const double about_bars = M * H + 2 * N * g * g;
        const auto x = find_neutral_axis({1, -2 * H, 1.5 * (d * d + c * c) - 2 * k * M,
                                          k * (2 * M * d + about_bars), -k * d * about_bars});
        if (!x) {
            return std::nullopt;
        }
        const double steel = steel_in_equilibrium(*x, allowable.steel * *x / ((d - *x) * n));
        return *x < 0 || *x > H ? limit_column_steel(allowable, steel) : steel;
    }

    /// The steel that balances N with the neutral axis at `x` and the concrete at `sc`.
    double steel_in_equilibrium(double x, double sc) const {
        return x * (N - sc * B * x / 2) / (n * sc * (2 * x - H));
    }

    /// What each face needs with both materials at their limits. Near bars that this leaves
    /// uncompressed are asked for nothing; those barely compressed, for far more than is needed.
    BendingSteel balanced_steel(const AllowableStresses& allowable) const {
        const double x = allowable.balanced_axis(d);
        const double thrust = allowable.concrete * B * x / 2;
        const double near_stress = n * allowable.concrete * (x - c) / x;
        return {(M - N * g + thrust * (x / 3 - c)) / (allowable.steel * (d - c)),
                x > c ? (M + N * g - thrust * (d - x / 3)) / (near_stress * (d - c)) : 0};
    }

    double B, H;  // cm: width and depth
    double c, d;  // cm: depths of the near and the far bars
    double g;     // cm from the centre to the bars
    double As;    // cmq on each face
    double n;
    double N;  // kg
    double M;  // kgcm
};

/// The first set of forces under which a stress, in whole kg/cmq, is beyond the allowable one.
const SectionForces* first_excess(const ColumnSection& section, const AllowableStresses& allowable,
                                  std::span<const SectionForces> load_sets) {
    for (const SectionForces& forces : load_sets) {
        const auto stresses = check_column_section(section, allowable.modular_ratio, forces);
        if (!stresses || !(std::floor(stresses->concrete) <= allowable.concrete) ||
            !(std::floor(stresses->steel) <= allowable.steel)) {
            return &forces;
        }
    }
    return nullptr;
}

/// The most that one set of forces asks for.
std::optional<double> first_estimate(ColumnSection section, const AllowableStresses& allowable,
                                     std::span<const SectionForces> load_sets) {
    section.steel = 0;
    for (const SectionForces& forces : load_sets) {
        const auto needed =
            LoadedSection(section, allowable.modular_ratio, forces).size_column_steel(allowable);
        if (!needed || !std::isfinite(*needed)) {
            return std::nullopt;
        }
        section.steel = std::max(section.steel, *needed);
    }
    return section.steel;
}

/// Raises the steel until every set of forces is admissible: twice to the balanced areas, then by
/// small steps.
std::optional<double> admissible_steel(ColumnSection section, const AllowableStresses& allowable,
                                       std::span<const SectionForces> load_sets) {
    constexpr int balanced_raises = 2;
    for (int raises = 0; raises <= balanced_raises + max_steel_steps; ++raises) {
        const SectionForces* excess = first_excess(section, allowable, load_sets);
        if (excess == nullptr) {
            return section.steel;
        }
        section.steel = raises < balanced_raises
                            ? LoadedSection(section, allowable.modular_ratio, *excess)
                                  .limit_column_steel(allowable, section.steel)
                            : section.steel + steel_step;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ColumnStresses> check_column_section(const ColumnSection& section,
                                                   double modular_ratio, SectionForces forces) {
    return LoadedSection(section, modular_ratio, forces).check();
}

std::optional<ColumnDesign> design_column_section(ColumnSection section,
                                                  const AllowableStresses& allowable,
                                                  std::span<const SectionForces> load_sets) {
    if (!allowable.can_design(section.width, section.depth, section.cover)) {
        return std::nullopt;
    }
    const auto estimate = first_estimate(section, allowable, load_sets);
    if (!estimate) {
        return std::nullopt;
    }
    section.steel = *estimate;
    const auto steel = admissible_steel(section, allowable, load_sets);
    if (!steel) {
        return std::nullopt;
    }
    section.steel = *steel;

    ColumnDesign design{
        *steel,
        minimum_column_steel(section.width * section.depth, allowable.concrete, load_sets),
        {}};
    for (const SectionForces& forces : load_sets) {
        design.stresses.push_back(*check_column_section(section, allowable.modular_ratio, forces));
    }
    return design;
}

double minimum_column_steel(double area, double allowable_concrete,
                            std::span<const SectionForces> load_sets) {
    double greatest_thrust = 0;
    for (const SectionForces& forces : load_sets) {
        greatest_thrust = std::max(greatest_thrust, forces.axial);
    }
    const double area_needed = greatest_thrust / (0.7 * allowable_concrete);
    return std::max(0.003 * area, 0.008 * area_needed);
}

}  // namespace tirn
