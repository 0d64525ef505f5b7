/*
 * Solves whole frames and compares their forces, displacements, peaks and soil pressures with
 * closed forms or with the same structure modelled otherwise. Solved runs the full calculation in
 * its constructor, from a FrameBuilder to the equilibrium check, and each test reads its rows.
 * MemberKinds repeats its tests with the member turned in four directions, so that a wrong change
 * of axes shows. Winkler beams are mostly checked against the same beam cut into short pieces.
 * Lengths are in m, displacements in cm and moments in kgm, hence the factors of 100.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frame/run/elements/frame_elements.hpp"
#include "frame/run/equations/equation_numbering.hpp"
#include "frame/run/forces/element_forces.hpp"
#include "frame/run/forces/equilibrium.hpp"
#include "frame/run/forces/node_displacements.hpp"
#include "frame/run/solution/frame_system.hpp"
#include "support/frame_builder.hpp"

// The forces of whole frames against closed forms, and against the same structure modelled
// another way.

namespace tirn::testing {
namespace {

constexpr int plain = 2, shear = 4, bar = 6, rigid_ends = 8, winkler = 10, hinge_j = 12,
              hinge_i = 14, eccentric = 16;
// wall is a rectangle of 20 by 200 cm. stiff and link get section figures many orders of magnitude
// larger, so that members made of them act as rigid arms.
constexpr int wall = 20, stiff = 21, link = 22;

constexpr double E = 300'000, G = 130'000;           // kg/cmq
constexpr double EI = E * 30 * 50 * 50 * 50 / 12.0;  // of profile_30x50
constexpr double area = 30 * 50;

// The steps run in a set order, as each reads what the one before left in frame: the numbering
// comes before the assembly, and the solution must be stored in frame.run before forces are
// computed. For a mechanism stiffness stays empty, and forces and equilibrium keep their empty
// initial state, so only stiffness may then be looked at.
struct Solved {
    FrameModel frame;
    FrameMatrices elements;
    std::optional<CholeskyFactor> stiffness;
    FrameForces forces;
    NodeEquilibrium equilibrium;

    explicit Solved(const FrameBuilder& builder, bool renumbered = false) {
        frame.load(builder.frame);
        frame.library.materials[1] = {E, G};
        frame.library.set_profile(profile_30x30, Profile::rectangle(30, 30));
        frame.library.set_profile(profile_30x50, Profile::rectangle(30, 50));
        frame.library.set_profile(wall, Profile::rectangle(20, 200));
        frame.library.set_profile(stiff, Profile::generic({7e11, 1e10, 0}));
        frame.library.set_profile(link, Profile::generic({1e12, 1e6, 0}));
        // A builder without loads may declare no condition, while the tests read row 1.
        frame.load_condition_count = std::max(frame.load_condition_count, 1);
        prepare_elements(frame);
        frame.run =
            number_equations(frame, renumbered ? renumber_nodes(frame) : given_order(frame));
        // The elements are kept, since the same matrices serve the assembly, the permanent loads
        // and the recovery of the forces.
        elements = frame_matrices(frame);
        stiffness = CholeskyFactor::factorise(assemble_stiffness(frame, elements));
        if (stiffness) {
            frame.run.solution =
                solve_base_conditions(frame, *stiffness, permanent_loads(frame, elements));
            forces = compute_element_forces(frame, elements);
            equilibrium = check_equilibrium(frame, forces.global);
        }
    }

    const ElementRow& member(int number, int row = 1) const {
        return forces.member_rows[number][row];
    }
    NodeDisplacement node(int number, int row = 1) const {
        return node_displacement_rows(frame.run, number)[row];
    }
    // Always of the first condition, whatever rows the frame has.
    MemberSpan span(int number) const {
        return {member_properties(frame, frame.members[number]),
                forces.results.members[number].conditions[1]};
    }
};

/// To 1e-6 of the largest.
void expect_same(const EndForces& actual, const EndForces& expected) {
    const auto list = [](const EndForces& f) {
        return std::array{f.moment_i, f.shear_i, f.axial_i, f.moment_j, f.shear_j, f.axial_j};
    };
    double largest = 0;
    for (const double force : list(expected)) {
        largest = std::max(largest, std::abs(force));
    }
    // With all expected forces at zero the tolerance would be zero too and the comparison would
    // say little; the assertion stops such a case.
    ASSERT_GT(largest, 1);
    for (std::size_t item = 0; item < 6; ++item) {
        // The scale is shared by moments and forces: an item that should be zero may differ by a
        // millionth of the largest.
        EXPECT_NEAR(list(actual)[item], list(expected)[item], 1e-6 * largest) << "item " << item;
    }
}

/// The member under test runs 5 m from the origin in the direction of the parameter, in degrees.
class MemberKinds : public ::testing::TestWithParam<double> {
protected:
    const double sine = std::sin(GetParam() * std::numbers::pi / 180);
    const double cosine = std::cos(GetParam() * std::numbers::pi / 180);

    FrameBuilder& node(FrameBuilder& builder, double along, double across,
                       RestraintCode held = {}) {
        // Turns coordinates along and across the member into global ones. The across axis lies to
        // the left of the member's direction.
        return builder.node(along * cosine - across * sine, along * sine + across * cosine, held);
    }

    /// Two loaded nodes, 1 and 2, each at the tip of a cantilever, for member 3 to join.
    FrameBuilder rig(double across_at_2 = 0, RestraintCode held_at_2 = {}) {
        // The cantilevers are members 1 and 2, and the member a test adds is 3, whatever nodes and
        // members follow it.
        FrameBuilder builder;
        node(builder, 0, 0).nodal_load(900, -2000, 700);
        node(builder, 5, across_at_2, held_at_2);
        // A node that is held would pass its load straight to the support, so it is given none.
        if (!held_at_2.is_set()) {
            builder.nodal_load(-400, 1500, 1100);
        }
        node(builder, -3, -4, fixed);
        node(builder, 5, -3, fixed);
        return builder.column(3, 1).column(4, 2);
    }

    static void expect_same_rig(const Solved& actual, const Solved& expected) {
        // Whatever member 3 passes on, it passes to the tips of the cantilevers. Equal forces in
        // them therefore mean an equal action of member 3, even if one model replaces it by
        // several members.
        expect_same(actual.member(1).forces, expected.member(1).forces);
        expect_same(actual.member(2).forces, expected.member(2).forces);
        EXPECT_TRUE(actual.equilibrium.imbalances.empty());
    }
};

// Horizontal, inclined, vertical, and pointing backwards and down, where both sine and cosine are
// negative.
INSTANTIATE_TEST_SUITE_P(Directions, MemberKinds, ::testing::Values(0, 37, 90, 215));

TEST_P(MemberKinds, CantileversMatchTheirClosedForms) {
    const auto cantilever = [&](int code, double q_root, double q_tip) {
        FrameBuilder builder;
        node(builder, 0, 0, fixed);
        return Solved(
            node(builder, 5, 0).member(1, 2, code, profile_30x50).load(q_root, q_tip, 300));
    };
    constexpr double L = 500;

    const Solved triangular = cantilever(plain, 0, -1200);
    // The triangle weighs 1200 x 5 / 2 = 3000 kg and acts at two thirds of the span: 3000 x 10 / 3
    // = 10000 kgm at the root. The axial load gives 300 x 5 = 1500.
    expect_same(triangular.member(1).forces, {1200 * 25 / 3.0, 3000, -1500, 0, 0, 0});
    // 11 q L^4 / (120 E I), with q = 12 kg/cm at the tip: 0.733 cm.
    EXPECT_NEAR(triangular.node(2).across(sine, cosine), -11 * 12 * std::pow(L, 4) / 120 / EI,
                1e-9);
    EXPECT_NEAR(triangular.node(2).along(sine, cosine), 3 * L * L / (2 * E * area), 1e-9);
    EXPECT_NEAR(triangular.span(1).fn_axial_displacement(5), 3 * L * L / (2 * E * area), 1e-9);
    // The shear has no zero within the span, so there is no interior peak, and the position
    // reported is mid-span.
    EXPECT_FALSE(triangular.member(1).peak.interior);
    EXPECT_DOUBLE_EQ(triangular.member(1).peak.x, 2.5);

    EXPECT_NEAR(cantilever(shear, -1200, -1200).node(2).across(sine, cosine),
                -12 * (std::pow(L, 4) / (8 * EI) + 1.2 * L * L / (2 * G * area)), 1e-9);
}

TEST_P(MemberKinds, ASimpleSpanPeaksWhereTheoryPutsIt) {
    // Under a triangular load the shear vanishes at L / sqrt(3) from the unloaded end. The second
    // case is the mirror image, so the distance is taken from the other end.
    for (const auto& [qni, qnj, x] : {std::array{0.0, -900.0, 5 / std::sqrt(3)},
                                      std::array{-900.0, 0.0, 5 - 5 / std::sqrt(3)}}) {
        FrameBuilder builder;
        node(builder, 0, 0, pinned);
        const Solved solved(node(builder, 5, 0, pinned).beam(1, 2).load(qni, qnj));
        const double moment = 900 * 25 / (9 * std::sqrt(3));
        EXPECT_NEAR(solved.member(1).peak.x, x, 1e-9);
        EXPECT_NEAR(solved.member(1).peak.moment, moment, 1e-6);
        EXPECT_NEAR(solved.forces.results.members[1].span_peak_max, moment, 1e-6);
        EXPECT_NEAR(solved.forces.maxima.moment, moment, 1e-6);
        // The deflection expected is that of mid-span, where a triangle of 900 kg/m acts as its
        // mean, 450 kg/m or 4.5 kg/cm: 0.039 cm.
        EXPECT_NEAR(solved.forces.maxima.displacement, 5 * 4.5 * std::pow(500, 4) / 384 / EI, 1e-9);
    }
}

TEST_P(MemberKinds, ALoadThatChangesSignPeaksAtBothZerosOfTheShear) {
    constexpr double L = 6;
    for (const auto& [qni, qnj] : {std::pair{2000.0, -2000.0}, std::pair{3000.0, -2000.0}}) {
        // Simply supported, by statics: the moment at x, sagging positive for a downward load.
        const double dq = qnj - qni;
        // For 2000 and -2000 over 6 m the reaction is -2000 kg and the shear -2000 + 2000 x - 333
        // x^2. It vanishes at 3 - sqrt(3) = 1.27 m and 4.73 m, with moments of about -1155 and
        // 1155 kgm.
        const double reaction_i = -(qni * L / 2 + dq * L / 6);
        const auto closed_form = [&](double x) {
            return reaction_i * x + qni * x * x / 2 + dq * x * x * x / (6 * L);
        };
        double least = 0, greatest = 0;
        // The extremes are searched in steps of 0.1 mm, without solving for the zeros of the
        // shear, so that the reference shares no algebra with the code under test.
        for (int step = 1; step < 60'000; ++step) {
            least = std::min(least, closed_form(step * L / 60'000));
            greatest = std::max(greatest, closed_form(step * L / 60'000));
        }
        ASSERT_LT(least, -100);
        ASSERT_GT(greatest, 100);
        // Codes 3 and 4 take the load as uniform.
        for (const auto& [code, held_i, held_j] :
             {std::tuple{plain, pinned, pinned}, std::tuple{bar, fixed, fixed},
              std::tuple{hinge_j, pinned, fixed}, std::tuple{hinge_i, fixed, pinned}}) {
            SCOPED_TRACE(::testing::Message() << qni << " " << code);
            FrameBuilder builder;
            node(builder, 0, 0, held_i);
            const Solved solved(
                node(builder, L, 0, held_j).member(1, 2, code, profile_30x50).load(qni, qnj));
            const ElementRow& row = solved.member(1);
            // End forces at j have the opposite sign to the shear of the section, so a product
            // that is not positive means the same sign of shear at both ends. A search that
            // trusted a change of sign between the ends would miss both zeros.
            ASSERT_LE(row.forces.shear_i * row.forces.shear_j, 0);
            EXPECT_TRUE(row.peak.interior);
            // The peak is the larger in size. Under the first load the two tie and either will do,
            // so the position is tested through the moment found there.
            EXPECT_NEAR(std::abs(row.peak.moment), std::max(-least, greatest), 1e-3);
            EXPECT_NEAR(closed_form(row.peak.x), row.peak.moment, 1e-3);
            EXPECT_NEAR(solved.forces.results.members[1].span_peak_min, least, 1e-3);
            EXPECT_NEAR(solved.forces.results.members[1].span_peak_max, greatest, 1e-3);
            EXPECT_NEAR(solved.forces.maxima.moment, std::max(-least, greatest), 1e-3);
            // The shear turns where the load changes sign, at 3 m for the first load.
            double turn = 0;
            for (int step = 0; step <= 60'000; ++step) {
                const double x = 1 + step * (L - 2) / 60'000;
                const double shear = reaction_i + qni * x + dq * x * x / (2 * L);
                turn = std::abs(shear) > std::abs(turn) ? shear : turn;
            }
            // Both ends of the stretch matter as well as the turn. For the first load the shear is
            // -333 at 1 m and at 5 m, but 1000 at 3 m.
            EXPECT_NEAR(solved.span(1).greatest_shear(1, L - 1), turn, 1e-3);
        }
    }
}

TEST_P(MemberKinds, AHingeIsAReleasedEnd) {
    const Solved hinged(rig(0, fixed).member(1, 2, hinge_j, profile_30x50).load(-800, -2000, 300));
    auto released = rig(0, pinned).beam(1, 2).load(-800, -2000, 300);
    // Erasing cantilever 2 closes up the numbers, so the beam, entered third, is read as member 2
    // of this model.
    released.frame.members.erase(2);  // so that nothing holds node 2 from turning
    expect_same(hinged.member(3).forces, Solved(released).member(2).forces);
}

TEST_P(MemberKinds, ABarIsASpanHingedAtBothEnds) {
    auto halves = rig();
    node(halves, 2.5, 0);
    // The linear load is cut at its middle value, (-800 - 2000) / 2 = -1400, and each half keeps
    // its hinge at the outer end only.
    halves.member(1, 5, hinge_i, profile_30x50).load(-800, -1400, 300);
    halves.member(5, 2, hinge_j, profile_30x50).load(-1400, -2000, 300);
    expect_same_rig(Solved(rig().member(1, 2, bar, profile_30x50).load(-800, -2000, 300)),
                    Solved(halves));
}

TEST_P(MemberKinds, RigidAndEccentricEndsAreStiffStubs) {
    for (const auto& [code, across_i, across_j] :
         {std::tuple{rigid_ends, 0.0, 0.0}, std::tuple{eccentric, 1.25, 1.0}}) {
        SCOPED_TRACE(code);
        // Node 2 is moved across by the difference of the eccentricities. Both ends of the axis
        // then lie at across_i, and the member stays parallel to the direction under test.
        const Solved zoned(rig(across_i - across_j)
                               .member(1, 2, code, profile_30x50)
                               .offsets({1.0, across_i}, {1.5, across_j})
                               .load(-2000, -2000, 300));

        auto stubs = rig(across_i - across_j);
        node(stubs, 1.0, across_i);
        // The deformable part runs from 1.0 to 5 - 1.5 = 3.5 m. It is entered first and so becomes
        // member 3 of this model.
        node(stubs, 3.5, across_i).member(5, 6, shear, profile_30x50).load(-2000, -2000, 300);
        int start = 1, end = 2;
        if (code == eccentric) {
            // Short stiff members across the axis bring it from nodes 1 and 2 to the new nodes 7
            // and 8, from which the stubs along it then start.
            node(stubs, 0, across_i).member(1, start = 7, plain, stiff);
            node(stubs, 5, across_i).member(2, end = 8, plain, stiff);
        }
        // The stubs carry the transverse load but not the axial 300, because a rigid zone takes
        // only the former.
        stubs.member(start, 5, plain, stiff).load(-2000).member(6, end, plain, stiff).load(-2000);
        const Solved stubbed(stubs);
        expect_same_rig(zoned, stubbed);

        const EndForces inner = stubbed.member(3).forces;
        const ZoneEndForces ends = zoned.member(3).zone_ends;
        // Zone ends hold the moment and shear of the section, so two signs change on the way to
        // end forces. They have no axial force: that of the inner member stands on both sides.
        expect_same({-ends.moment_i, ends.shear_i, inner.axial_i, ends.moment_j, -ends.shear_j,
                     inner.axial_j},
                    inner);
        EndForces shifted =
            shift_to_zone_ends(member_properties(zoned.frame, zoned.frame.members[3]),
                               zoned.forces.results.members[3].conditions[1]);
        // This item is set to the expected value, so the comparison covers the other five.
        shifted.shear_j = inner.shear_j;
        expect_same(shifted, inner);
        // The peak is measured from node i, the start of the rigid zone, while the inner member
        // starts 1.0 m later.
        EXPECT_NEAR(zoned.member(3).peak.x, 1.0 + stubbed.member(3).peak.x, 1e-5);
        EXPECT_NEAR(zoned.member(3).peak.moment, stubbed.member(3).peak.moment, 0.01);
    }
}

TEST_P(MemberKinds, AMemberCutInTwoIsTheSameMember) {
    // At the cut, 2 m out of 5, the linear load is -800 - 0.4 x 1000 = -1200. The other two kinds
    // take a uniform load.
    for (const auto& [code, q_cut, q_j] :
         {std::tuple{plain, -1200.0, -1800.0}, std::tuple{shear, -800.0, -800.0},
          std::tuple{winkler, -800.0, -800.0}}) {
        SCOPED_TRACE(code);
        // The builder is taken and returned by value, so the calls can be nested without changing
        // the one passed in. The extra capture gives the lambda a variable, because code is a
        // structured binding.
        const auto add = [code = code](FrameBuilder builder, int i, int j, double qni, double qnj) {
            builder.member(i, j, code, profile_30x50).load(qni, qnj, 300);
            return code == winkler ? builder.subgrade({3, 0.8}, {1.5, 0.6}) : builder;
        };
        const Solved whole(add(rig(), 1, 2, -800, q_j));
        auto parts = rig();
        const Solved cut(add(add(node(parts, 2, 0), 1, 5, -800, q_cut), 5, 2, q_cut, q_j));
        expect_same_rig(whole, cut);

        const MemberSpan span = whole.span(3);
        // At end j the section's moment equals the end force, and its shear is the end force with
        // the sign changed.
        EXPECT_NEAR(span.moment_at(2), cut.member(3).forces.moment_j, 1e-4);
        EXPECT_NEAR(span.shear_at(2), -cut.member(3).forces.shear_j, 1e-4);
        const auto across = [&](int number) { return cut.node(number).across(sine, cosine); };
        // deflection_at is measured from the line that joins the displaced ends, so that line, at
        // 2 / 5 of the span, is taken off the displacement of the node.
        EXPECT_NEAR(span.deflection_at(2), across(5) - std::lerp(across(1), across(2), 0.4), 1e-8);
    }
}

TEST_P(MemberKinds, AMemberEnteredFromItsOtherEndIsTheSameMember) {
    for (const int code : {plain, shear, bar, rigid_ends, winkler, hinge_j, eccentric}) {
        SCOPED_TRACE(code);
        const bool linear = code == plain || code == bar || code == hinge_j;
        const double qnj = linear ? -3000 : -2000;
        auto forward = rig().member(1, 2, code, profile_30x50).load(-2000, qnj, 300);
        auto backward = rig()
                            .member(2, 1, code == hinge_j ? hinge_i : code, profile_30x50)
                            .load(-qnj, 2000, -300);
        if (code == winkler) {
            forward.subgrade({3, 0.8}, {1.5, 0.6});
            backward.subgrade({3, 0.8}, {1.5, 0.6});
        } else if (code == rigid_ends || code == eccentric) {
            const double e = code == eccentric ? 0.2 : 0;
            // Offsets change ends, and only their across part changes sign: the along part is a
            // length measured inwards from its own node.
            forward.offsets({0.3, e}, {0.5, -2 * e});
            backward.offsets({0.5, 2 * e}, {0.3, -e});
        }
        const Solved there(forward), back(backward);
        const auto [mi, ti, ni, mj, tj, nj] = there.member(3).forces;
        // Moments keep their sign under the half turn; shears and axial forces, which follow the
        // member's axes, change it.
        expect_same(back.member(3).forces, {mj, -tj, -nj, mi, -ti, -ni});
        EXPECT_NEAR(back.member(3).peak.x, there.span(3).length() - there.member(3).peak.x, 1e-5);
        EXPECT_NEAR(back.member(3).peak.moment, -there.member(3).peak.moment, 0.01);
        // The soil pressures follow the member's axes: entered the other way, they change sign.
        const SoilPressures ahead = there.member(3).pressures, behind = back.member(3).pressures;
        // Makes sure that the winkler case has pressures at all, since zeros would satisfy the
        // comparisons below.
        if (code == winkler) {
            EXPECT_GT(std::abs(ahead.normal_i) + std::abs(ahead.normal_j), 0.01);
            EXPECT_GT(std::abs(ahead.tangential_i) + std::abs(ahead.tangential_j), 1e-4);
        }
        EXPECT_NEAR(behind.normal_i, -ahead.normal_j, 1e-9);
        EXPECT_NEAR(behind.tangential_i, -ahead.tangential_j, 1e-9);
        EXPECT_NEAR(behind.normal_j, -ahead.normal_i, 1e-9);
        EXPECT_NEAR(behind.tangential_j, -ahead.tangential_i, 1e-9);
    }
}

TEST_P(MemberKinds, ALongWinklerBeamIsTheInfiniteBeam) {
    // 5 kg/cmc over a width of 1 m, or 100 cm, give k = 500 kg/cmq.
    constexpr double P = 10'000, kn = 5, k = kn * 100;
    const double lambda = std::pow(k / (4 * EI), 0.25);
    FrameBuilder builder;
    // lambda is 0.604 per metre, so the ends, 30 m away, feel the load only by about e^-18. Node 2
    // is under the load, and member 2 is the 5 m beside it.
    for (const double along : {-30, 0, 5, 30}) {
        node(builder, along, 0);
    }
    // The load acts across the beam, against its normal, in each direction tested.
    builder.frame.nodes[2].load = {P * sine, -P * cosine};
    for (const int start : Range{1, 3}) {
        builder.member(start, start + 1, winkler, profile_30x50).subgrade({kn, 1}, {1, 1});
    }
    const Solved solved(builder);

    // P / (4 lambda) is 413700 kgcm, or 4137 kgm. Half of P goes each way as shear, and the beam
    // sinks by P lambda / (2 k), a pressure of 0.302 kg/cmq.
    const double moment = P / (4 * lambda) / 100;
    const ElementRow& beside_load = solved.member(2);
    EXPECT_NEAR(beside_load.forces.moment_i, -moment, 1e-6 * moment);
    EXPECT_NEAR(beside_load.forces.shear_i, -P / 2, 1e-6 * P);
    EXPECT_NEAR(beside_load.pressures.normal_i, kn * P * lambda / (2 * k), 1e-7);
    EXPECT_TRUE(beside_load.peak.interior);
    // The shear P / 2 e^-z cos z first vanishes at z = pi / 2, 2.6 m from the load and within this
    // member. The moment has changed sign there and is down to e^(-pi / 2) = 0.208 of its greatest
    // size.
    EXPECT_NEAR(beside_load.peak.x, std::numbers::pi / 2 / lambda / 100, 1e-5);
    EXPECT_NEAR(beside_load.peak.moment, -moment * std::exp(-std::numbers::pi / 2), 1e-6 * moment);
}

TEST(FrameForces, AWinklerMemberOfAnyLengthIsItsOwnShortPieces) {
    const auto beam = [](double length, int pieces) {
        FrameBuilder builder;
        builder.node(0, 0, {1.100}).nodal_load(0, -20'000, 18'000);
        for (const int piece : Range{1, pieces}) {
            builder.node(length * piece / pieces, 0)
                .member(piece, piece + 1, winkler, profile_30x50)
                .subgrade({5, 1})
                .load(-1000);
        }
        return Solved(builder.nodal_load(0, -15'000, -12'000));
    };
    // From beams that settle almost as one piece to one of lambda L = 84, where growing and
    // decaying exponentials differ by some 70 orders of magnitude.
    for (const double length : {5, 6, 20, 60, 140}) {  // lambda L is 0.6 for each metre
        SCOPED_TRACE(length);
        constexpr int pieces = 40;
        const Solved whole = beam(length, 1), cut = beam(length, pieces);
        const MemberSpan span = whole.span(1);
        for (const int piece : Range{1, pieces}) {
            const double share = static_cast<double>(piece) / pieces, x = share * length;
            EXPECT_NEAR(span.moment_at(x), cut.member(piece).forces.moment_j, 0.01);
            EXPECT_NEAR(span.shear_at(x), -cut.member(piece).forces.shear_j, 0.01);
            // span gives the deflection from the line between the ends; adding that line back
            // gives the settlement of the node.
            EXPECT_NEAR(span.deflection_at(x) + std::lerp(whole.node(1).y, whole.node(2).y, share),
                        cut.node(piece + 1).y, 1e-6);
            // The shear has a zero near each end, and others between them.
            EXPECT_LE(whole.member(1).peak.moment, cut.member(piece).forces.moment_j);
        }
        // Being interior, the peak must be at a true zero of the shear, not merely near the lowest
        // node.
        EXPECT_NEAR(span.shear_at(whole.member(1).peak.x), 0, 0.01);
    }
}

TEST(FrameForces, TheLeastSoilPressureAlongAWinklerMemberIsThatOfItsPieces) {
    // 10 t down at each end of a 6 m beam on k = 20 over 1.2 m pull the soil up at mid-span; 4 t
    // at one end of a 14 m beam, and a couple, pull it up beyond the first wave.
    struct Case {
        double length, load_i, load_j, couple_i;
        bool turned;  // entered from its right end
    };
    for (const Case& tried : {Case{6, -10'000, -10'000, 0, false}, Case{6, -10'000, -4000, 0, true},
                              Case{14, -4000, 0, 9000, false}, Case{14, -4000, 0, 9000, true}}) {
        SCOPED_TRACE(::testing::Message() << tried.length << " " << tried.turned);
        const auto beam = [&](int pieces) {
            FrameBuilder builder;
            for (const int node : Range{1, pieces + 1}) {
                builder.node(tried.length * (node - 1) / pieces, 0, {1.100});
            }
            // The same line serves both beams: with one piece, node pieces + 1 is simply the other
            // end. Nodes run from left to right even if the members are turned.
            builder.frame.nodes[1].load = {0, tried.load_i, tried.couple_i};
            builder.frame.nodes[pieces + 1].load = {0, tried.load_j, 0};
            for (const int piece : Range{1, pieces}) {
                if (tried.turned) {
                    builder.member(piece + 1, piece, winkler, profile_30x50);
                } else {
                    builder.member(piece, piece + 1, winkler, profile_30x50);
                }
                builder.subgrade({20, 1.2});
            }
            return Solved(builder);
        };
        constexpr int pieces = 140;
        const Solved whole = beam(1), cut = beam(pieces);
        // At the nodes of the pieces, taken as they stand: a piece from right to left has its
        // normal, and the signs of its pressures, the other way round.
        double least = 0, where = 0;
        for (const int piece : Range{1, pieces}) {
            const SoilPressures& ends = cut.member(piece).pressures;
            const double sign = tried.turned ? -1 : 1;
            for (const auto& [pressure, node] :
                 {std::pair{sign * ends.normal_i, piece + tried.turned},
                  {sign * ends.normal_j, piece + !tried.turned}}) {
                if (pressure < least) {
                    least = pressure;
                    where = cut.frame.nodes[node].x;
                }
            }
        }
        // The soil must really be pulled up; otherwise the least pressure would stay at its
        // starting value of 0.
        ASSERT_LT(least, -0.01);
        const LeastSoilPressure found = whole.member(1).pressures.least_normal;
        // Both figures are expected as seen from the left end, even for the beam entered from the
        // right. The position is known only to one piece: 4.3 cm for 6 m, 10 cm for 14 m.
        EXPECT_NEAR(found.pressure, least, 0.001);
        EXPECT_NEAR(found.x, where, tried.length / pieces);
    }
}

/// The least or the greatest moment of a member cut into pieces: at the nodes, and where the shear
/// changes sign between two of them, at the top of the cubic that has their moments and shears.
double extreme_moment(const Solved& cut, double sign) {
    struct Station {
        double x, moment, shear;  // m, kgm, kg
    };
    const EndForces first = cut.member(1).forces;
    // Every station holds section values. At the start of the first piece the moment changes sign,
    // at the end of each piece the shear does. Piece number n must run from node n to node n + 1.
    std::vector<Station> stations{{cut.frame.nodes[1].x, -first.moment_i, first.shear_i}};
    for (const int piece : cut.frame.members.numbers()) {
        const EndForces forces = cut.member(piece).forces;
        stations.push_back({cut.frame.nodes[piece + 1].x, forces.moment_j, -forces.shear_j});
    }
    double extreme = stations.front().moment;
    for (std::size_t next = 1; next < stations.size(); ++next) {
        const Station a = stations[next - 1], b = stations[next];
        // With sign -1 the same line keeps the least moment, with 1 the greatest.
        extreme = sign * std::max(sign * extreme, sign * b.moment);
        if ((a.shear > 0) == (b.shear > 0)) {
            continue;
        }
        const double h = b.x - a.x;
        // The cubic takes its end slopes from the shears, which are the derivative of the moment.
        // They are multiplied by h because t runs from 0 to 1 over the piece.
        const auto moment = [&](double t) {
            return (2 * t * t * t - 3 * t * t + 1) * a.moment +
                   (t * t * t - 2 * t * t + t) * h * a.shear +
                   (3 * t * t - 2 * t * t * t) * b.moment + (t * t * t - t * t) * h * b.shear;
        };
        const auto slope = [&](double t) {
            return (6 * t * t - 6 * t) * (a.moment - b.moment) / h +
                   (3 * t * t - 4 * t + 1) * a.shear + (3 * t * t - 2 * t) * b.shear;
        };
        double from = 0, to = 1;
        // Halving keeps at from a point where the slope still has the sign it has at a, and so
        // closes in on the zero between the ends. Sixty halvings exhaust the digits of a double.
        for (int halving = 0; halving < 60; ++halving) {
            const double middle = (from + to) / 2;
            ((slope(middle) > 0) == (a.shear > 0) ? from : to) = middle;
        }
        extreme = sign * std::max(sign * extreme, sign * moment(from));
    }
    return extreme;
}

TEST(FrameForces, AWinklerBeamWithFreeEndsPeaksWhereItsPiecesSayWhateverItsLength) {
    // kn 4 kg/cmc over 1.2 m; 40 t at one end, 1000 kg/m all along.
    const double lambda = std::pow(4 * 120 / (4 * EI), 0.25) * 100;  // 1/m
    const auto beam = [](const std::vector<double>& nodes, bool loaded_at_i) {
        FrameBuilder builder;
        builder.node(nodes.front(), 0, {1.100});
        for (std::size_t node = 1; node < nodes.size(); ++node) {
            builder.node(nodes[node], 0)
                .member(node, node + 1, winkler, profile_30x50)
                .subgrade({4, 1.2})
                .load(-1000);
        }
        // The concentrated load goes on last, once the number of nodes, and with it the number of
        // the far end, is known.
        builder.frame.nodes[loaded_at_i ? 1 : builder.frame.node_count()].load = {0, -40'000};
        return Solved(builder);
    };
    for (const double lambda_length : {1.5, 3.0, 6.0, 10.0, 30.0}) {
        for (const bool loaded_at_i : {true, false}) {
            SCOPED_TRACE(::testing::Message()
                         << lambda_length << (loaded_at_i ? " at i" : " at j"));
            // Pieces of 15 cm where the moments are, within two waves of the loaded end, and 20
            // longer ones beyond; each a whole number of the hundredths of a millimetre to which
            // lengths are rounded.
            constexpr double piece = 0.15;
            const int count = static_cast<int>(std::round(lambda_length / lambda / piece));
            const double length = count * piece;
            // Two waves are 4 pi / lambda = 21 m, or 140 pieces. At lambda L = 30 the beam has
            // 334: the other 194 make 20 pieces of 9.7 x 0.15 = 1.455 m. Shorter beams have fine
            // pieces only.
            const int near =
                std::min(count, static_cast<int>(4 * std::numbers::pi / lambda / piece));
            std::vector<double> nodes;
            for (int node = 0; node <= near; ++node) {
                nodes.push_back(node * piece);
            }
            for (int node = 1; node <= 20 && near < count; ++node) {
                nodes.push_back((near + (count - near) * node / 20.0) * piece);
            }
            // The fine pieces have to lie at the loaded end. The mirrored positions come out in
            // falling order and are reversed, since the beam is built from left to right.
            if (!loaded_at_i) {
                for (double& x : nodes) {
                    x = length - x;
                }
                std::ranges::reverse(nodes);
            }
            const Solved whole = beam({0, length}, loaded_at_i), cut = beam(nodes, loaded_at_i);
            const double least = extreme_moment(cut, -1), greatest = extreme_moment(cut, 1);
            // The tolerances below are shares of this moment, so it has to be large.
            ASSERT_LT(least, -10'000);

            const SpanPeak peak = whole.member(1).peak;
            EXPECT_TRUE(peak.interior);
            EXPECT_NEAR(peak.moment, least, 1e-5 * -least);
            EXPECT_NEAR(whole.span(1).shear_at(peak.x), 0, 0.01);
            const MemberResultRecord& record = whole.forces.results.members[1];
            EXPECT_NEAR(record.span_peak_min, least, 1e-5 * -least);
            // The free ends carry no moment, so the greatest moment cannot be below zero; the
            // limit takes away a remainder of rounding.
            EXPECT_NEAR(record.span_peak_max, std::max(greatest, 0.0), 1e-5 * -least);
            EXPECT_NEAR(whole.forces.maxima.moment, -least, 1e-5 * -least);
        }
    }
}

/// Along a member cut into pieces that all run its way, the shear of greatest size from `from` to
/// `to` m from its end i, both nodes: on each piece, the cubic that has the shears at its ends and
/// their slopes, the load (kg/cm) together with the push of the soil, -k w (k in kg/cmq). The
/// member's normal points along y times `normal`.
double greatest_shear(const Solved& cut, double from, double to, double load, double k,
                      double normal) {
    // Distances are counted from node 1, the end i, whichever way x runs.
    const auto along = [&](int node) {
        return std::abs(cut.frame.nodes[node].x - cut.frame.nodes[1].x);
    };
    // The slope of the shear is the load less the push of the soil; 100 turns kg/cm into kg/m.
    // Displacements follow global y, so normal brings them to the member's own side.
    const auto slope = [&](int node) { return 100 * (load - k * normal * cut.node(node).y); };
    double greatest = 0;
    for (const int piece : cut.frame.members.numbers()) {
        const Member& member = cut.frame.members[piece];
        const double a = along(member.node_i), h = along(member.node_j) - a;  // m
        // Whole pieces are taken or left. The small margin keeps a piece whose end differs from
        // the limit only by rounding.
        if (a < from - 1e-6 || a + h > to + 1e-6) {
            continue;
        }
        const EndForces forces = cut.member(piece).forces;
        const double shear_a = forces.shear_i, shear_b = -forces.shear_j;
        const double slope_a = slope(member.node_i), slope_b = slope(member.node_j);  // kg/m
        constexpr int samples = 40;
        for (int sample = 0; sample <= samples; ++sample) {
            const double t = static_cast<double>(sample) / samples;
            const double shear = (2 * t * t * t - 3 * t * t + 1) * shear_a +
                                 (t * t * t - 2 * t * t + t) * h * slope_a +
                                 (3 * t * t - 2 * t * t * t) * shear_b +
                                 (t * t * t - t * t) * h * slope_b;
            // Sizes are compared but the sign is kept, as the caller expects a signed shear. If no
            // piece lies in the stretch the result is 0.
            greatest = std::abs(shear) > std::abs(greatest) ? shear : greatest;
        }
    }
    return greatest;
}

TEST(FrameForces, AWinklerBeamOfAnyLengthTurnsItsShearWhereASemiInfiniteBeamDoes) {
    // kn 4 kg/cmc over 1.2 m, 40 t at each free end and no other load: near each end the shear
    // of a semi-infinite beam, P e^-z (cos z - sin z), which turns at z = pi/2; nothing between.
    constexpr double P = 40'000;
    const double lambda = std::pow(4 * 120 / (4 * EI), 0.25) * 100;  // 1/m
    // The longest is over ten million kilometres. Already at 1e3 a growing exponential, e^1000, is
    // beyond the range of a double.
    for (const double lambda_length : {80.0, 1e3, 1e10}) {
        SCOPED_TRACE(lambda_length);
        const double length = lambda_length / lambda;
        FrameBuilder builder;
        builder.node(0, 0, {1.100}).nodal_load(0, -P, 0);
        builder.node(length, 0).nodal_load(0, -P, 0);
        builder.member(1, 2, winkler, profile_30x50).subgrade({4, 1.2});
        const MemberSpan span = Solved(builder).span(1);
        const double turn = P * std::exp(-std::numbers::pi / 2);
        // The stretch from z = 1 to z = 3 has the turn at 1.57 inside it. There the shear is 0.208
        // P = 8315 kg, against 0.111 P and 0.056 P at its two ends.
        EXPECT_NEAR(std::abs(span.greatest_shear(1 / lambda, 3 / lambda)), turn, 1e-6 * P);
        EXPECT_NEAR(std::abs(span.greatest_shear(length - 3 / lambda, length - 1 / lambda)), turn,
                    1e-6 * P);
        // The middle is at least 39 / lambda from either load, so nothing but rounding may be
        // left.
        EXPECT_NEAR(span.greatest_shear(length / 2 - 1 / lambda, length / 2 + 1 / lambda), 0,
                    1e-6 * P);
    }
}

TEST(FrameForces, AWinklerBeamHasTheGreatestShearOfEachSixthThatItsPiecesHave) {
    // kn 4 kg/cmc over 1.2 m, 1000 kg/m; 40 t at the end x = 0, and at the other a couple or
    // nothing. Entered from x = 0, or from the other end, when its normal points down.
    const double lambda = std::pow(4 * 120 / (4 * EI), 0.25) * 100;  // 1/m
    const auto beam = [](double length, int pieces, bool reversed, double couple) {
        FrameBuilder builder;
        for (const int node : Range{0, pieces}) {
            const double x = length * node / pieces;
            // When reversed, the nodes run from x = length down to 0, so that end i of each piece
            // is at the right.
            builder.node(reversed ? length - x : x, 0,
                         node == 0 ? RestraintCode{1.100} : RestraintCode{});
            // Loads belong to places, not to node numbers: the 40 t stay at x = 0 and the couple
            // at the other end in both directions.
            const bool at_zero = node == (reversed ? pieces : 0);
            const bool at_length = node == (reversed ? 0 : pieces);
            builder.nodal_load(0, at_zero ? -40'000 : 0, at_length ? couple : 0);
            // Node k of the loop has number k + 1, so the piece that ends there can be entered
            // only now that both its nodes exist.
            if (node > 0) {
                builder.member(node, node + 1, winkler, profile_30x50)
                    .subgrade({4, 1.2})
                    .load(reversed ? 1000 : -1000);
            }
        }
        return Solved(builder);
    };
    for (const double lambda_length : {3.0, 10.0, 30.0}) {
        for (const bool reversed : {false, true}) {
            for (const double couple : {0.0, 30'000.0}) {
                SCOPED_TRACE(::testing::Message()
                             << lambda_length << (reversed ? " reversed " : " ") << couple);
                // Pieces of 15 cm, six stretches of whole pieces.
                constexpr double piece = 0.15;
                // Rounding is done on one sixth, so that the limits of the stretches fall on
                // nodes. For lambda L = 3 this gives 6 pieces a stretch and a beam of 5.4 m.
                const int per_stretch =
                    static_cast<int>(std::round(lambda_length / lambda / piece / 6));
                const double length = 6 * per_stretch * piece;
                const Solved whole = beam(length, 1, reversed, couple);
                const Solved cut = beam(length, 6 * per_stretch, reversed, couple);
                const MemberSpan span = whole.span(1);
                const double normal = reversed ? -1 : 1;
                for (const int stretch : Range{0, 5}) {
                    const double from = stretch * per_stretch * piece,
                                 to = from + per_stretch * piece;
                    EXPECT_NEAR(span.greatest_shear(from, to),
                                greatest_shear(cut, from, to, -10 * normal, 480, normal), 0.05)
                        << stretch;
                }
                // The soil pressures at the ends, which the report prints.
                const SoilPressures at_ends = whole.member(1).pressures;
                EXPECT_NEAR(at_ends.normal_i, cut.member(1).pressures.normal_i, 1e-5);
                EXPECT_NEAR(at_ends.normal_j, cut.member(6 * per_stretch).pressures.normal_j, 1e-5);
            }
        }
    }
}

TEST(FrameForces, APanelIsAColumnWithRigidArms) {
    // What the two models share: the feet, the head on floor 1 with its loads, and a beam that
    // leaves the head with a hinge, so that it hands over no moment.
    const auto corners = [] {
        FrameBuilder builder;
        builder.node(0, 0, fixed).node(2, 0, fixed);
        builder.node(0, 3, {-1}).on_floor(1).nodal_load(4000, -9000);
        builder.node(2, 3, {-1}).on_floor(1).nodal_load(0, -2000);
        builder.node(7, 3, roller).member(4, 5, hinge_i, profile_30x50).load(-1500);
        return builder.floor_force(1, 2, 2500);
    };
    const Solved panel(corners().panel({1, 2, 3, 4}, 2, 3, wall, {-3500, -1000}));

    auto arms = corners();
    // Here the links join nodes 3 and 4 to the head of the wall. The restraint used with the panel
    // is taken off, and both nodes turn with the links.
    arms.frame.nodes[3].restraint = arms.frame.nodes[4].restraint = {};
    // The wall stands on the centre line, 1 m from either corner. Going up, its normal points to
    // -x, so the panel's -3500 along x becomes 3500.
    arms.node(1, 0, fixed).node(1, 3).on_floor(1).member(6, 7, shear, wall).load(3500, 3500, -1000);
    const Solved column(arms.member(3, 7, plain, link).member(7, 4, plain, link));

    for (const int row : Range{1, 3}) {
        const auto [mi, ti, ni, mj, tj, nj] = column.member(2, row).forces;
        const ElementRow& of_panel = panel.forces.panel_rows[1][row];
        // For the same reason the shears change sign between the two models, while moments and
        // axial forces do not.
        expect_same(of_panel.forces, {mi, -ti, ni, mj, -tj, nj});
        EXPECT_NEAR(of_panel.peak.x, column.member(2, row).peak.x, 1e-6);
        EXPECT_NEAR(of_panel.peak.moment, column.member(2, row).peak.moment, 0.01);
        EXPECT_NEAR(panel.node(3, row).x, column.node(3, row).x, 1e-8);
    }
    EXPECT_TRUE(panel.forces.panel_rows[1][1].peak.interior);
    EXPECT_TRUE(panel.equilibrium.imbalances.empty());
}

/// Three storeys beside a wall that only the floors join to them, under four conditions. The middle
/// floor has no master node.
FrameBuilder frame_beside_wall() {
    FrameBuilder builder = regular_frame(6, 3, -2000);
    builder.frame.nodes[28].load = {800, -500, 300};
    for (const int floor : Range{0, 3}) {
        // Nodes 29 to 32 stand at x = 35, and no beam reaches them: the wall takes part only
        // through the shared displacement of the floors.
        builder.node(35, 3 * floor, floor == 0 ? fixed : RestraintCode{}).on_floor(floor);
        if (floor > 0) {
            builder.member(28 + floor, 29 + floor, shear - 1, wall);
        }
    }
    builder.frame.floors[2].master_node = 0;
    return builder.floor_force(1, 1, 100)
        .floor_force(1, 2, 1000)
        .floor_force(3, 2, 3000)
        .floor_force(3, 3, -700)
        .floor_force(1, 4, 250);
}

TEST(FrameForces, RenumberingChangesNoResult) {
    const Solved given(frame_beside_wall()), renumbered(frame_beside_wall(), true);
    // If renumbering left the equations as they were, the comparison below would hold trivially.
    ASSERT_NE(given.frame.run.equations, renumbered.frame.run.equations);
    for (const int member : given.frame.members.numbers()) {
        for (const int row : Range{1, 7}) {
            expect_same(renumbered.member(member, row).forces, given.member(member, row).forces);
        }
    }
}

TEST(FrameForces, ReactionsBalanceTheLoadsOfEveryRow) {
    const Solved solved(frame_beside_wall());
    // Row 1 is 800 + 100 = 900. Rows 2 and 3 add and subtract the 4000 of condition 2. Rows 4 to 7
    // combine conditions 3 and 4 with either sign: 900 - 700 + 250 = 450, 900 + 700 - 250 = 1350,
    // and so on.
    const Numbered<double> fx{900, 4900, -3100, 450, 1350, -50, 1850};
    // Each floor force times its height, turning clockwise: in row 2, -300 - 1000 x 3 - 3000 x 9 =
    // -30300.
    const Numbered<double> floor_moment{-300, -30'300, 29'700, 5250, -5850, 6750, -7350};
    constexpr double fy = -2000 * 30 * 3 - 500;
    // About the origin: three loaded floors of 30 m with their centre at 15 m, then the three
    // loads of node 28, at x = 30 and 9 m up.
    constexpr double other_moment = -2000 * 30 * 3 * 15 - 500 * 30 - 800 * 9 + 300;
    for (const int row : fx.numbers()) {
        double x = fx[row], y = fy, moment = floor_moment[row] + other_moment;
        for (const auto& [number, direction, rows] : solved.equilibrium.reactions) {
            x += direction == NodeDirection::x ? rows[row] : 0;
            y += direction == NodeDirection::y ? rows[row] : 0;
            // Only vertical reactions have a lever arm, since the supports all stand at height 0.
            moment += direction == NodeDirection::y ? rows[row] * solved.frame.nodes[number].x : 0;
            moment += direction == NodeDirection::rotation ? rows[row] : 0;
        }
        EXPECT_NEAR(x, 0, 1e-5) << row;
        EXPECT_NEAR(y, 0, 1e-5) << row;
        EXPECT_NEAR(moment, 0, 1e-4) << row;
    }
    EXPECT_TRUE(solved.equilibrium.imbalances.empty());
}

TEST(FrameForces, LeaningPortalsThatAreMechanismsAreAllRefused) {
    // In exact arithmetic a mechanism leaves a zero pivot, but rounding can turn it into a tiny
    // number of either sign. Many slightly different shapes give that remainder many chances to
    // pass for a stiffness.
    for (const int variant : Range{1, 300}) {
        const double lean = 0.01 * variant, height = 2.5 + 0.07 * (variant % 23);
        const auto portal = [&](int beam_code, int beam_profile) {
            FrameBuilder builder;
            builder.node(0, 0, pinned).node(4.3, 0, pinned).node(lean, height);
            builder.node(4.3 + lean / 3, height + 0.1 * (variant % 5));
            return builder.column(1, 3).column(2, 4).member(3, 4, beam_code, beam_profile);
        };
        // Columns pinned at the foot and a beam hinged at both ends leave nothing against sway.
        // The stiff profile puts enormous terms in the matrix, and larger rounding remainders with
        // them.
        EXPECT_FALSE(Solved(portal(bar, profile_30x50)).stiffness) << variant;
        EXPECT_FALSE(Solved(portal(bar, stiff)).stiffness) << variant;
        // The opposite check: a rigid beam with fixed joints makes a sound portal, and terms of
        // very different size are no reason to refuse it.
        EXPECT_TRUE(Solved(portal(plain, link)).stiffness) << variant;
    }
}

TEST(FrameForces, AnInextensibleFloorBeamDoesNotHideAMechanism) {
    for (const int variant : Range{1, 40}) {
        FrameBuilder builder = regular_frame(1, 1);
        // The beam lies within one floor, so its axial stiffness is multiplied by a million or so.
        // The remainder of the lost pivot must be judged against terms of that size, and a
        // slightly different factor and height each time vary the rounding.
        builder.frame.design_params.axial_amplification = 1e6 + variant;
        builder.frame.nodes[1].restraint = builder.frame.nodes[2].restraint = pinned;
        builder.frame.members[3].code = {bar};
        builder.frame.nodes[3].y = builder.frame.nodes[4].y = 3 + 0.01 * variant;
        EXPECT_FALSE(Solved(builder).stiffness) << variant;
    }
}

}  // namespace
}  // namespace tirn::testing
