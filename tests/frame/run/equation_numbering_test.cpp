/*
 * Checks the order in which nodes are numbered, the equations given to their freedoms, and the
 * layout of the skyline matrix that follows from them. renumber_nodes or given_order yields an
 * order of nodes, and number_equations turns it into a table of equations per node and the
 * addresses of the diagonal terms. An equation of 0 marks a freedom that is held.
 */
#include "frame/run/equations/equation_numbering.hpp"

#include <gtest/gtest.h>

#include "support/frame_builder.hpp"

namespace tirn::testing {
namespace {

FrameBuilder nodes_in_a_row(int count) {
    FrameBuilder builder;
    for (const int node : Range{1, count}) {
        builder.node(node, 0);
    }
    return builder;
}

TEST(Renumbering, FindsTheNarrowestBandAndKeepsTheGivenOrderOnATie) {
    // The beams form the chain 1-3-5-2-4, where neighbours end up one place apart. Its reverse has
    // the same band.
    auto chain = nodes_in_a_row(5).beam(2, 4).beam(3, 5).beam(5, 2).beam(1, 3);
    EXPECT_EQ(renumber_nodes(chain.frame), (NodeOrder{1, 3, 5, 2, 4}));

    auto two_parts = nodes_in_a_row(7).beam(1, 4).beam(4, 6).beam(2, 5).beam(5, 7);
    // Separate parts follow one another, and node 3, which no beam reaches, comes last.
    EXPECT_EQ(renumber_nodes(two_parts.frame), (NodeOrder{1, 4, 6, 2, 5, 7, 3}));

    auto wall = nodes_in_a_row(6).panel({1, 4, 2, 5}, 1, 1, 1).panel({2, 5, 3, 6}, 1, 1, 1);
    EXPECT_EQ(renumber_nodes(wall.frame), (NodeOrder{1, 4, 2, 5, 3, 6}));

    const auto ladder = regular_frame(1, 3).frame;
    EXPECT_EQ(renumber_nodes(ladder), given_order(ladder));
}

TEST(EquationNumbering, SlavesShareTheXOfTheirMasterWhereverItComes) {
    auto frame = nodes_in_a_row(6).frame;
    frame.floors = {Floor{3}, Floor{0}};
    frame.nodes[1].master = 1;
    frame.nodes[2].restraint = {-1.110};
    frame.nodes[3].master = 1;
    frame.nodes[4].master = -2;  // of a node that is held
    frame.nodes[5].master = 2;   // on a floor without a master
    frame.nodes[6].master = 3;   // above the last floor
    frame.nodes[6].restraint = {-1.010};

    // The third column is x. Nodes 1 and 3 share equation 5, numbered when the master is reached;
    // node 4 gets the 0 of its held master; nodes 5 and 6, without a valid master, keep an x of
    // their own.
    EXPECT_EQ(number_equations(frame, given_order(frame)).equations,
              (EquationTable{{1, 2, 5}, {0, 0, 0}, {3, 4, 5}, {6, 7, 0}, {8, 9, 10}, {0, 0, 11}}));
    EXPECT_EQ(number_equations(frame, {6, 5, 4, 3, 2, 1}).equations,
              (EquationTable{{10, 11, 9}, {0, 0, 0}, {7, 8, 9}, {5, 6, 0}, {2, 3, 4}, {0, 0, 1}}));
}

TEST(EquationNumbering, EveryEquationHasItsOwnDiagonalTerm) {
    FrameBuilder builder;
    builder.node(0, 0, pinned).node(9, 9, pinned).node(0, 3).column(1, 3);
    const auto run = number_equations(builder.frame, given_order(builder.frame));
    // The diagonal term opens its column, so an address is the previous one plus the previous
    // height: 1, 1 + 1, 2 + 1, 3 + 3, 6 + 4. The heights add up to the 14 terms. Node 2 has no
    // member, yet its rotation keeps a column of height 1.
    EXPECT_EQ(run.diagonal_address, (Numbered<int>{1, 2, 3, 6, 10}));
    EXPECT_EQ(run.skyline_term_count, 14);
    EXPECT_EQ(column_heights(run), (Numbered<int>{1, 1, 3, 4, 5}));

    const auto held = FrameBuilder().node(0, 0, fixed).node(1, 0, fixed).beam(1, 2).frame;
    EXPECT_EQ(number_equations(held, given_order(held)).skyline_term_count, 0);
}

}  // namespace
}  // namespace tirn::testing
