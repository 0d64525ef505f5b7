#include "frame/run/span/winkler_span.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "shared/mechanics/roots.hpp"

// A short member is followed from what acts at its end i, by the Krylov functions. They grow as
// e^z, and with them the rounding of those end values, until near z = 35 no digit is left. So a
// long member is the free settlement q / k plus two waves that die away, one from each end, fitted
// to the movements of both ends.

namespace tirn {
namespace {

using Complex = std::complex<double>;
using std::cos, std::cosh, std::sin, std::sinh;

constexpr double half_wave = std::numbers::pi;  // in z
constexpr Complex decay{-1, 1};                 // a wave is the real part of a e^(decay z)

double fn_krylov_1(double z) {
    return cosh(z) * cos(z);
}

double fn_krylov_2(double z) {
    return (sin(z) * cosh(z) + cos(z) * sinh(z)) / 2;
}

double fn_krylov_3(double z) {
    return sin(z) * sinh(z) / 2;
}

double fn_krylov_4(double z) {
    return (sin(z) * cosh(z) - cos(z) * sinh(z)) / 4;
}

/// The amplitude a of a wave that has this value and slope where it starts, together with the wave
/// from the other end, which arrives there as `echo` times a.
Complex fit_wave(double value, double slope, Complex echo) {
    const Complex p = 1.0 + echo;            // Re(a p) = value
    const Complex r = decay * (1.0 - echo);  // Re(a r) = slope
    return Complex(slope * p.imag() - value * r.imag(), slope * p.real() - value * r.real()) /
           (p.imag() * r.real() - p.real() * r.imag());
}

/// The zero of `f` between two places where it has opposite signs.
template <typename Function>
double bisect(double from, double to, const Function& f) {
    const bool starts_positive = f(from) > 0;
    const auto as_at_start = [&](double z) { return (f(z) > 0) == starts_positive; };
    const Change change = halve_to_change(as_at_start, {from, to});
    return (change.holds + change.fails) / 2;
}

/// Adds to `found` each place where `f` changes sign, sampled in `samples` equal steps from `start`
/// to `start + reach`.
template <typename Function>
void collect_sign_changes(double start, double reach, int samples, const Function& f,
                          std::vector<double>& found) {
    double previous = start;
    bool was_positive = f(start) > 0;
    for (const int sample : Range{1, samples}) {
        const double z = start + reach * sample / samples;
        if (was_positive != (f(z) > 0)) {
            found.push_back(bisect(previous, z, f));
            was_positive = !was_positive;
        }
        previous = z;
    }
}

}  // namespace

WinklerSpan::WinklerSpan(const MemberProperties& member, const MemberEndForces& row)
    : k_(member.normal_subgrade),
      lambda_(member.winkler_lambda()),
      end_(lambda_ * member.prism.length),
      q_(member.load_i),
      row_(row) {
    if (!is_long()) {
        return;
    }
    const double w_i = row.transverse_disp_i - q_ / k_;
    const double w_j = row.transverse_disp_j - q_ / k_;
    const double slope_i = row.rotation_i / lambda_;  // each going into the member
    const double slope_j = -row.rotation_j / lambda_;
    const Complex echo = std::exp(decay * end_);
    const Complex symmetric = fit_wave((w_i + w_j) / 2, (slope_i + slope_j) / 2, echo);
    const Complex antisymmetric = fit_wave((w_i - w_j) / 2, (slope_i - slope_j) / 2, -echo);
    wave_i_ = symmetric + antisymmetric;
    wave_j_ = symmetric - antisymmetric;
}

bool WinklerSpan::is_long() const {
    return end_ > half_wave;
}

/// Of the two waves together, with respect to z.
double WinklerSpan::wave_derivative(int order, double z) const {
    Complex from_i = wave_i_ * std::exp(decay * z);
    Complex from_j = wave_j_ * std::exp(decay * (end_ - z));
    for (int taken = 0; taken < order; ++taken) {
        from_i *= decay;
        from_j *= -decay;
    }
    return (from_i + from_j).real();
}

double WinklerSpan::fn_winkler_deflection(double z) const {
    if (is_long()) {
        return q_ / k_ + wave_derivative(0, z);
    }
    const double moment_i = cm_per_m * row_.moment_i;
    return row_.transverse_disp_i * fn_krylov_1(z) + row_.rotation_i * fn_krylov_2(z) / lambda_ +
           4 * lambda_ * (row_.shear_i * fn_krylov_4(z) - lambda_ * moment_i * fn_krylov_3(z)) /
               k_ +
           q_ * (1 - fn_krylov_1(z)) / k_;
}

double WinklerSpan::fn_winkler_moment(double z) const {
    if (is_long()) {
        return k_ / (4 * lambda_ * lambda_) * wave_derivative(2, z);
    }
    return -cm_per_m * row_.moment_i * fn_krylov_1(z) + row_.shear_i * fn_krylov_2(z) / lambda_ -
           (k_ * row_.transverse_disp_i - q_) * fn_krylov_3(z) / (lambda_ * lambda_) -
           k_ * row_.rotation_i * fn_krylov_4(z) / (lambda_ * lambda_ * lambda_);
}

double WinklerSpan::fn_winkler_shear(double z) const {
    if (is_long()) {
        return k_ / (4 * lambda_) * wave_derivative(3, z);
    }
    return row_.shear_i * fn_krylov_1(z) -
           (k_ * row_.transverse_disp_i - q_) * fn_krylov_2(z) / lambda_ -
           k_ * row_.rotation_i * fn_krylov_3(z) / (lambda_ * lambda_) +
           4 * lambda_ * cm_per_m * row_.moment_i * fn_krylov_4(z);
}

std::vector<double> WinklerSpan::zeros_of_shear() const {
    // Each half wave has a 23rd of the moment of the one before: the greatest is near an end.
    constexpr int samples = 24;
    const double reach = std::min(end_ / 2, 2 * half_wave);
    const auto shear = [this](double z) { return fn_winkler_shear(z); };
    std::vector<double> zeros;
    for (const double start : {0.0, end_ - reach}) {
        collect_sign_changes(start, reach, samples, shear, zeros);
    }
    return zeros;
}

std::optional<double> WinklerSpan::secant_search(double z) const {
    // A thousandth of a kg is far below the whole kg that the report prints, and a step in z of
    // 1e-9 moves the place by far less than the cm that it prints. Steps that have not settled in
    // a hundred leave the peak to the zeros that the sampling finds.
    constexpr SecantSteps zero_shear_steps{
        .width = 0.001, .small_value = 0.001, .small_step = 1e-9, .max_steps = 100};
    return secant_root([this](double at) { return fn_winkler_shear(at); }, z, zero_shear_steps);
}

double WinklerSpan::net_load(double z) const {
    if (is_long()) {
        return -k_ * wave_derivative(0, z);
    }
    return q_ - k_ * fn_winkler_deflection(z);
}

std::vector<double> WinklerSpan::turns_of_shear(double from, double to) const {
    // A sixteenth of a half wave finds every turn but those so close together that the shear
    // hardly changes between them. Farther than `live_reach` from both ends of a long member the
    // waves are below the rounding of the settlement, and the shear there is no greater than at
    // `from` or `to`: that stretch is not sampled, so the count stays bounded however long the
    // member.
    constexpr double sample_step = half_wave / 16;
    constexpr double live_reach = 12 * half_wave;  // e^-z is below 1e-16
    const auto load = [this](double z) { return net_load(z); };
    std::vector<double> turns;
    const auto sample = [&](double start, double stop) {
        if (stop > start) {
            const int samples = static_cast<int>(std::ceil((stop - start) / sample_step));
            collect_sign_changes(start, stop - start, std::max(1, samples), load, turns);
        }
    };
    if (!is_long() || end_ <= 2 * live_reach) {
        sample(from, to);
    } else {
        sample(from, std::min(to, live_reach));
        sample(std::max(from, end_ - live_reach), to);
    }
    return turns;
}

}  // namespace tirn
