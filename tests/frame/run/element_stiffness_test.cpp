/*
 * Compares the stiffness matrix and end loads of each kind of element with solutions obtained by
 * other means: statics and virtual work, static condensation, exact solutions of the differential
 * equations, and a cantilever wall. Most tests impose the displacements of a known solution, let
 * end_forces turn them into forces through the matrix, and compare these with the known end
 * forces. Vectors have six freedoms numbered from 1: for a member the rotation, the transverse and
 * the axial displacement of node i, then the same of node j.
 */
#include "frame/run/elements/element_stiffness.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>

namespace tirn {
namespace {

constexpr double L = 400, E = 300'000, G = 125'000, I = 312'500, A = 1500, Ft = 1.2;
constexpr double qi = -20, qj = -35, qt = 7;

MemberProperties loaded(ElementKind kind) {
    return {kind, {L, E, G, I, A, Ft}, qi, qj, qt};
}

void expect_equal(const ElementVector& actual, const ElementVector& expected, double tolerance) {
    // The absolute part serves terms that should be zero, the relative part those of the order of
    // E I, where a fixed tolerance would ask for more digits than a double has.
    for (const int freedom : element_freedoms) {
        EXPECT_NEAR(actual[freedom], expected[freedom],
                    tolerance + 1e-9 * std::abs(expected[freedom]))
            << "freedom " << freedom;
    }
}

void expect_equal(const ElementMatrices& actual, const ElementMatrices& expected) {
    for (const int row : element_freedoms) {
        expect_equal(actual.stiffness[row], expected.stiffness[row], 1e-5);
    }
    expect_equal(actual.end_loads, expected.end_loads, 1e-6);
}

ElementVector end_forces(const ElementMatrices& element, const ElementVector& displacements) {
    auto forces = element.stiffness * displacements;
    for (const int freedom : element_freedoms) {
        // End loads are the nodal equivalent of the load on the member, so they are taken off:
        // with no displacement at all the result is -end_loads, the reactions of the clamped
        // member.
        forces[freedom] -= element.end_loads[freedom];
    }
    return forces;
}

/// Gauss's rule, exact up to the fifth degree.
double integral(double from, double to, const std::function<double(double)>& f) {
    // Three points are enough here: under a linear load the moment is a cubic, and times the arm
    // of the unit force it is of the fourth degree.
    const double middle = (from + to) / 2, half = (to - from) / 2, side = half * std::sqrt(0.6);
    return half * (5 * f(middle - side) + 8 * f(middle) + 5 * f(middle + side)) / 9;
}

/// A member clamped at node i, solved by statics and virtual work. Node j takes a moment m, a
/// transverse force v and an axial force n.
void expect_cantilever(const MemberProperties& member, double m, double v, double n) {
    // Only the plain kind takes a load that varies and ignores shear deformation; the others are
    // checked with qi all along and with the shear term.
    const bool is_plain = member.kind == ElementKind::plain;
    const double a = member.arm_i.along, span = a + L + member.arm_j.along;
    const double ei = member.arm_i.across, ej = member.arm_j.across;
    // The transverse load covers the rigid arms too, since V and M integrate it up to the whole
    // span. The axial load acts on the prism only, which is why N counts from a + L and the
    // reaction at node i is N(a).
    const auto q = [&](double x) { return is_plain ? qi + (qj - qi) * x / L : qi; };
    const auto N = [&](double x) { return n + qt * (a + L - x); };
    const auto V = [&](double x) { return v + integral(x, span, q); };
    const auto M = [&](double x) {
        // Moments are about the axis of the prism, so the axial force at node j adds n times its
        // eccentricity.
        return m + v * (span - x) + n * ej +
               integral(x, span, [&](double s) { return q(s) * (s - x); });
    };
    // The arms carry forces but do not deform, so strains are summed over the prism alone.
    const auto along_prism = [&](const auto& f) { return integral(a, a + L, f); };

    const double rotation = along_prism(M) / (E * I);
    const double deflection = along_prism([&](double x) { return M(x) * (span - x); }) / (E * I) +
                              (is_plain ? 0 : Ft * along_prism(V) / (G * A));
    // Node j sits off the axis by ej, and the rotation of the end carries it along by that arm.
    const double stretch = along_prism(N) / (E * A) + rotation * ej;
    expect_equal(
        end_forces(member_element_stiffness(member), {0, 0, 0, rotation, deflection, stretch}),
        {-M(0) + N(a) * ei, -V(0), -N(a), m, v, n}, 1e-4);
}

// The cantilever fixes the end loads and half of the stiffness; rigid motions fix the rest.
TEST(ElementStiffness, MembersAgreeWithVirtualWorkAndMoveRigidlyWithoutForces) {
    auto rigid = loaded(ElementKind::rigid_ends);
    rigid.arm_i = {30, 0};
    rigid.arm_j = {55, 0};
    auto eccentric = loaded(ElementKind::eccentric_ends);
    eccentric.arm_i = {30, 12};
    eccentric.arm_j = {55, -25};

    for (const auto& member :
         {loaded(ElementKind::plain), loaded(ElementKind::shear_deformable), rigid, eccentric}) {
        SCOPED_TRACE(static_cast<int>(member.kind));
        // The first call has the distributed loads alone and fixes the end loads; each of the
        // others adds one force at node j and so tests one column of the flexibility.
        expect_cantilever(member, 0, 0, 0);
        expect_cantilever(member, 1e5, 0, 0);
        expect_cantilever(member, 0, 1e3, 0);
        expect_cantilever(member, 0, 0, 1e4);

        const auto K = member_element_stiffness(member).stiffness;
        const double dx = member.arm_i.along + L + member.arm_j.along;
        const double dy = member.arm_i.across - member.arm_j.across;
        expect_equal(K * ElementVector{0, 1, 0, 0, 1, 0}, {}, 1e-5);
        expect_equal(K * ElementVector{0, 0, 1, 0, 0, 1}, {}, 1e-5);
        // A unit turn about node i. For the eccentric member dx = 30 + 400 + 55 = 485 and dy = 12
        // + 25 = 37, so node j moves 485 across and -37 along.
        expect_equal(K * ElementVector{1, 0, 0, 1, dx, -dy}, {}, 1e-5);
    }
}

TEST(ElementStiffness, WithoutAShearModulusThereIsNoShearDeformation) {
    auto member = loaded(ElementKind::shear_deformable);
    // A zero modulus would divide by zero in the shear term; it has to mean a member rigid in
    // shear instead.
    member.prism.shear_modulus = 0;
    auto plain = loaded(ElementKind::plain);
    plain.load_j = qi;
    expect_equal(member_element_stiffness(member), member_element_stiffness(plain));
}

/// Static condensation of one freedom.
ElementMatrices released(const ElementMatrices& element, int freedom) {
    const auto& K = element.stiffness;
    ElementMatrices result = element;
    for (const int row : element_freedoms) {
        // The released freedom moves until its force vanishes, which takes this share of its row
        // from each other row. Terms are read from element and written to result, so no step sees
        // a row already changed.
        const double share = K[row][freedom] / K[freedom][freedom];
        result.end_loads[row] -= share * element.end_loads[freedom];
        for (const int column : element_freedoms) {
            result.stiffness[row][column] -= share * K[freedom][column];
        }
    }
    return result;
}

TEST(ElementStiffness, HingesAndBarsArePlainMembersWithReleasedEnds) {
    const auto of = [](ElementKind kind) { return member_element_stiffness(loaded(kind)); };
    const auto plain = of(ElementKind::plain);
    expect_equal(of(ElementKind::hinge_at_i), released(plain, 1));
    expect_equal(of(ElementKind::hinge_at_j), released(plain, 4));
    // The second release works on the matrix left by the first, where the rotation at j has fallen
    // from 4 E I / L to 3 E I / L.
    expect_equal(of(ElementKind::axial_bar), released(released(plain, 1), 4));
}

ElementMatrices on_soil(double length, double normal, double tangential) {
    auto member = loaded(ElementKind::winkler);
    member.prism.length = length;
    member.normal_subgrade = normal;
    member.tangential_subgrade = tangential;
    return member_element_stiffness(member);
}

// Every solution of EI w'''' + k w = q and EA u'' - kt u = -qt must be in balance at the ends.
TEST(ElementStiffness, AWinklerMemberSatisfiesItsDifferentialEquations) {
    using Complex = std::complex<double>;
    constexpr double k = 500, kt = 2000;
    const double beta = std::pow(k / (4 * E * I), 0.25), lambda = std::sqrt(kt / (E * A));

    for (const double length : {50.0, 120.0, 400.0, 900.0}) {
        const auto element = on_soil(length, k, kt);
        for (const double way : {1.0, -1.0}) {
            // Amplitudes 1 and i pick the two real solutions of each complex root, so both signs
            // of way give the four free solutions of the beam. Amplitude 0 leaves the load alone.
            for (const Complex amplitude : {Complex(0), Complex(1), Complex(0, 1)}) {
                const Complex root(way * beta, beta);
                const auto w = [&](int derivative, double x) {
                    return (amplitude * std::pow(root, derivative) * std::exp(root * x)).real();
                };
                // w(0, 0) is the real part of the amplitude, so the axial solution comes in only
                // with amplitude 1.
                const auto u = [&](double x) { return w(0, 0) * std::exp(way * lambda * x); };
                const double EI = E * I, pull = E * A * way * lambda;
                // The constants qi / k and qt / kt are the uniform settlements at which the soil
                // carries the loads by itself. They strain nothing, so they appear among the
                // displacements and not in the forces.
                expect_equal(
                    end_forces(element, {w(1, 0), w(0, 0) + qi / k, u(0) + qt / kt, w(1, length),
                                         w(0, length) + qi / k, u(length) + qt / kt}),
                    {-EI * w(2, 0), EI * w(3, 0), -pull * u(0), EI * w(2, length),
                     -EI * w(3, length), pull * u(length)},
                    1e-4);
            }
        }
    }
}

TEST(ElementStiffness, AWinklerMemberKeepsItsDigitsAtBothExtremes) {
    auto plain = loaded(ElementKind::plain);
    plain.load_j = qi;
    // A soil this soft must give back the plain beam, although differences of nearly equal
    // hyperbolic terms could lose the digits.
    expect_equal(on_soil(L, 1e-12, 0), member_element_stiffness(plain));

    // Two beams, each without an end, where cosh(2 beta L) would be infinite.
    constexpr double k = 500, kt = 2000;
    const double beta = std::pow(k / (4 * E * I), 0.25);
    // beta L is about 6000 here, far beyond the 710 or so at which cosh overflows a double. The
    // ends no longer feel each other, hence the zeros in the columns of node j.
    const auto K = on_soil(1e6, k, kt).stiffness;
    expect_equal(K[1], {2 * E * I * beta, 2 * E * I * beta * beta, 0, 0, 0, 0}, 1e-6);
    expect_equal(K[2], {2 * E * I * beta * beta, k / beta, 0, 0, 0, 0}, 1e-6);
    expect_equal(K[3], {0, 0, std::sqrt(E * A * kt), 0, 0, 0}, 1e-6);
}

TEST(ElementStiffness, APanelIsACantileverWallBetweenItsCorners) {
    constexpr double B = 200, qx = 3, qy = -12;
    const auto panel = panel_stiffness({{L, E, G, I, A, Ft}, B, qx, qy});

    // The head takes a force F along x, and `left` and `right` along y at its corners.
    for (const auto [F, left, right] :
         {std::array{0., 0., 0.}, {900., 0., 0.}, {0., 500., 0.}, {0., 0., 500.}}) {
        // The two vertical forces act as their sum on the axis and as this couple about it. F
        // bends the wall the other way, so it enters the rotation with a minus.
        const double M = (right - left) * B / 2;
        const double rotation = (M * L - F * L * L / 2 - qx * L * L * L / 6) / (E * I);
        const double sway =
            (-M * L * L / 2 + F * L * L * L / 3 + qx * L * L * L * L / 8) / (E * I) +
            Ft * (F * L + qx * L * L / 2) / (G * A);
        const double rise = ((left + right) * L + qy * L * L / 2) / (E * A);
        // The base has no rotation freedom: the moment there becomes a pair of vertical forces B
        // apart. With F = 900 it is (900 x 400 + 3 x 400 x 400 / 2) / 200 = 3000 kg.
        const double overturning = (F * L + qx * L * L / 2) / B;
        expect_equal(
            end_forces(panel, {0, 0, 0, rise - rotation * B / 2, rise + rotation * B / 2, sway}),
            {-left - qy * L / 2 - overturning, -right - qy * L / 2 + overturning, -F - qx * L, left,
             right, F},
            1e-6);
    }
    for (const ElementVector rigid :
         {ElementVector{1, 1, 0, 1, 1, 0}, {0, 0, 1, 0, 0, 1}, {0, B, 0, 0, B, -L}}) {
        expect_equal(panel.stiffness * rigid, {}, 1e-6);
    }
}

}  // namespace
}  // namespace tirn
