#include "frame/run/elements/element_stiffness.hpp"

#include <algorithm>
#include <cmath>

// Freedoms: 1 rotation, 2 across, 3 along at end i; 4, 5, 6 the same at end j. Each kind fills the
// upper triangle of K, and R, the end loads.

namespace tirn {
namespace {

/// In characteristic lengths: the ends of a longer member on a foundation do not feel each other
/// within the precision of a double, and its hyperbolic functions would overflow.
constexpr double endless = 50;

double square(double x) {
    return x * x;
}

/// E I / L
double bending_stiffness(const Prism& prism) {
    return prism.elastic_modulus * prism.inertia / prism.length;
}

/// E A / L
double axial_stiffness(const Prism& prism) {
    return prism.axial_amplification * prism.elastic_modulus * prism.area / prism.length;
}

/// 6 E I Ft / (G A L^2)
double shear_parameter(const Prism& prism) {
    if (prism.shear_modulus == 0) {
        return 0;
    }
    return 6 * bending_stiffness(prism) * prism.shear_factor /
           (prism.shear_modulus * prism.area * prism.length);
}

void set_axial_terms(ElementMatrices& element, const MemberProperties& member) {
    auto& [K, R] = element;
    K[3][3] = K[6][6] = axial_stiffness(member.prism);
    K[3][6] = -K[3][3];
    R[3] = R[6] = member.axial_load * member.prism.length / 2;
}

/// The bending terms of a member that only its ends support: the shears balance the end moments,
/// which are `ii`, `ij` and `jj` for unit end rotations.
void set_bending_terms(ElementMatrix& K, double L, double ii, double ij, double jj) {
    K[1][1] = ii;
    K[1][4] = ij;
    K[4][4] = jj;
    K[1][2] = (ii + ij) / L;
    K[2][4] = (ij + jj) / L;
    K[1][5] = -K[1][2];
    K[4][5] = -K[2][4];
    K[2][2] = K[5][5] = (K[1][2] + K[2][4]) / L;
    K[2][5] = -K[2][2];
}

ElementMatrices member_stiffness_plain(const MemberProperties& member) {
    const double L = member.prism.length;
    const double k = bending_stiffness(member.prism);
    const double q = member.load_i;
    const double dq = member.load_j - member.load_i;

    ElementMatrices element;
    auto& [K, R] = element;
    set_axial_terms(element, member);
    set_bending_terms(K, L, 4 * k, 2 * k, 4 * k);
    R[1] = (q / 12 + dq / 30) * L * L;
    R[2] = (q / 2 + 3 * dq / 20) * L;
    R[4] = -(q / 12 + dq / 20) * L * L;
    R[5] = (q / 2 + 7 * dq / 20) * L;
    mirror_stiffness(K);
    return element;
}

ElementMatrices member_stiffness_shear(const MemberProperties& member) {
    const double L = member.prism.length;
    const double phi = shear_parameter(member.prism);
    const double k = bending_stiffness(member.prism) / (1 + 2 * phi);
    const double q = member.load_i;

    ElementMatrices element;
    auto& [K, R] = element;
    set_axial_terms(element, member);
    set_bending_terms(K, L, 4 * k * (1 + phi / 2), 2 * k * (1 - phi), 4 * k * (1 + phi / 2));
    R[1] = q * L * L / 12;
    R[4] = -R[1];
    R[2] = R[5] = q * L / 2;
    mirror_stiffness(K);
    return element;
}

ElementMatrices member_stiffness_axial_bar(const MemberProperties& member) {
    const double L = member.prism.length;

    ElementMatrices element;
    auto& [K, R] = element;
    set_axial_terms(element, member);
    R[2] = (member.load_i / 3 + member.load_j / 6) * L;
    R[5] = (member.load_i / 6 + member.load_j / 3) * L;
    mirror_stiffness(K);
    return element;
}

ElementMatrices member_stiffness_hinge_j(const MemberProperties& member) {
    const double L = member.prism.length;
    const double q = member.load_j;
    const double dq = member.load_j - member.load_i;

    ElementMatrices element;
    auto& [K, R] = element;
    set_axial_terms(element, member);
    set_bending_terms(K, L, 3 * bending_stiffness(member.prism), 0, 0);
    R[1] = (q / 8 - dq / 15) * L * L;
    R[2] = (5 * q / 8 - 2 * dq / 5) * L;
    R[5] = (3 * q / 8 - dq / 10) * L;
    mirror_stiffness(K);
    return element;
}

ElementMatrices member_stiffness_hinge_i(const MemberProperties& member) {
    const double L = member.prism.length;
    const double q = member.load_i;
    const double dq = member.load_j - member.load_i;

    ElementMatrices element;
    auto& [K, R] = element;
    set_axial_terms(element, member);
    set_bending_terms(K, L, 0, 0, 3 * bending_stiffness(member.prism));
    R[2] = (3 * q / 8 + dq / 10) * L;
    R[4] = -(q / 8 + dq / 15) * L * L;
    R[5] = (5 * q / 8 + 2 * dq / 5) * L;
    mirror_stiffness(K);
    return element;
}

/// A shear-deformable prism between two rigid arms, which rigid and eccentric ends both are. The
/// arms take the transverse load too, but not the axial one.
ElementMatrices member_stiffness_rigid_ends(const MemberProperties& member) {
    const double a = member.arm_i.along;
    const double b = member.arm_j.along;
    const double q = member.load_i;

    ElementMatrix to_nodes = member_to_frame_axes(0, 1);
    to_nodes[1][2] = a;
    to_nodes[1][3] = -member.arm_i.across;
    to_nodes[4][5] = -b;
    to_nodes[4][6] = -member.arm_j.across;

    auto element = transformed(member_stiffness_shear(member), to_nodes);
    auto& R = element.end_loads;
    R[1] += q * a * a / 2;
    R[2] += q * a;
    R[4] -= q * b * b / 2;
    R[5] += q * b;
    return element;
}

/// x^3/3! + r x^7/7! + r^2 x^11/11! + ..., to full precision for x below 1. It stands in for two
/// differences whose terms cancel there, as they do for a short or very stiff member.
double cubic_series(double x, double r) {
    double term = x * x * x / 6;
    double sum = 0;
    for (int power = 3; power <= 23; power += 4) {
        sum += term;
        term *= r * square(x * x) / ((power + 1) * (power + 2) * (power + 3) * (power + 4));
    }
    return sum;
}

double sinh_minus_sin(double x) {
    return x < 1 ? 2 * cubic_series(x, 1) : std::sinh(x) - std::sin(x);
}

double sin_cosh_minus_cos_sinh(double x) {
    return x < 1 ? 4 * cubic_series(x, -4)
                 : std::sin(x) * std::cosh(x) - std::cos(x) * std::sinh(x);
}

double cosh_minus_cos(double x) {
    return 2 * (square(std::sinh(x / 2)) + square(std::sin(x / 2)));
}

void set_sliding_terms(ElementMatrices& element, const MemberProperties& member) {
    const double EA = member.prism.elastic_modulus * member.prism.area;
    const double lambda = std::sqrt(member.tangential_subgrade / EA);
    const double x = std::min(lambda * member.prism.length, endless);

    auto& [K, R] = element;
    K[3][3] = K[6][6] = EA * lambda / std::tanh(x);
    K[3][6] = -EA * lambda / std::sinh(x);
    R[3] = R[6] = member.axial_load * std::tanh(x / 2) / lambda;
}

void set_settlement_terms(ElementMatrices& element, const MemberProperties& member) {
    using std::cos, std::cosh, std::sin, std::sinh;
    const double k = member.normal_subgrade;
    const double beta = member.winkler_lambda();
    const double x = std::min(beta * member.prism.length, endless);
    const double D = 2 * sinh_minus_sin(x) * (sinh(x) + sin(x));  // cosh 2x + cos 2x - 2

    auto& [K, R] = element;
    K[1][1] = K[4][4] = k / (2 * beta * beta * beta) * sinh_minus_sin(2 * x) / D;
    K[1][4] = k / (beta * beta * beta) * sin_cosh_minus_cos_sinh(x) / D;
    K[2][2] = K[5][5] = k / beta * (sin(2 * x) + sinh(2 * x)) / D;
    K[2][5] = -k / beta * 2 * (sin(x) * cosh(x) + cos(x) * sinh(x)) / D;
    K[1][2] = k / (2 * beta * beta) * cosh_minus_cos(2 * x) / D;
    K[4][5] = -K[1][2];
    K[2][4] = k / (beta * beta) * 2 * sin(x) * sinh(x) / D;
    K[1][5] = -K[2][4];

    // K times the free settlement q / k of both ends.
    const double q = member.load_i;
    R[1] = q / (2 * beta * beta) * sinh_minus_sin(x) / (sinh(x) + sin(x));
    R[4] = -R[1];
    R[2] = R[5] = q / beta * cosh_minus_cos(x) / (sinh(x) + sin(x));
}

ElementMatrices member_stiffness_winkler(const MemberProperties& member) {
    ElementMatrices element;
    if (member.tangential_subgrade > 0) {
        set_sliding_terms(element, member);
    } else {
        set_axial_terms(element, member);
    }
    set_settlement_terms(element, member);
    mirror_stiffness(element.stiffness);
    return element;
}

}  // namespace

double MemberProperties::winkler_lambda() const {
    return std::pow(normal_subgrade / (4 * prism.elastic_modulus * prism.inertia), 0.25);
}

ElementMatrices member_element_stiffness(const MemberProperties& member) {
    switch (member.kind) {
        case ElementKind::none:
        case ElementKind::plain: break;
        case ElementKind::shear_deformable: return member_stiffness_shear(member);
        case ElementKind::axial_bar: return member_stiffness_axial_bar(member);
        case ElementKind::winkler: return member_stiffness_winkler(member);
        case ElementKind::hinge_at_j: return member_stiffness_hinge_j(member);
        case ElementKind::hinge_at_i: return member_stiffness_hinge_i(member);
        case ElementKind::rigid_ends:
        case ElementKind::eccentric_ends: return member_stiffness_rigid_ends(member);
    }
    return member_stiffness_plain(member);
}

ElementMatrices panel_stiffness(const PanelProperties& panel) {
    // The prism points up, so "across" is -x. At each level the two corners share its axial force
    // and take its moment as a couple; the left one takes its shear.
    const MemberProperties column{
        .prism = panel.prism, .load_i = -panel.load_x, .axial_load = panel.load_y};
    ElementMatrix to_corners;
    to_corners[1][1] = to_corners[4][4] = -1 / panel.width;
    to_corners[2][1] = to_corners[5][4] = 1 / panel.width;
    to_corners[1][3] = to_corners[2][3] = to_corners[4][6] = to_corners[5][6] = 0.5;
    to_corners[3][2] = to_corners[6][5] = -1;
    return transformed(member_stiffness_shear(column), to_corners);
}

}  // namespace tirn
