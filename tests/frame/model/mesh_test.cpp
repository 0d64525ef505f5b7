/*
 * Makes nodes, restraints and members on a grid of alignments, first by calling the generators
 * directly, then by typing keys at the single phases and at tirnmesh as a whole. Mesher supplies a
 * grid and a target, the numbers of nodes and members that may not be exceeded. The phases work on
 * mesh.frame, so a test can put nodes there and skip the earlier ones. Many strings of keys
 * include refused answers, and the expected messages show the refusals.
 */
#include <gmock/gmock.h>

#include "frame/model/mesh/mesh_generation.hpp"
#include "frame/model/mesh/mesh_phase.hpp"
#include "frame/model/programs.hpp"
#include "support/frame_builder.hpp"
#include "support/test_machine.hpp"

namespace tirn::testing {
namespace {

using ::testing::HasSubstr;

/// Three columns and two floors above the ground, a roof of slope 1/2 and a level oblique line.
MeshGrid test_grid() {
    // Verticals are x with a column number, horizontals y with a floor number; an oblique has two
    // points, then its floor and its column.
    return {{{0, 11}, {5, 12}, {10, 13}},
            {{0, 0}, {3, 1}, {6, 2}},
            {{{2, 2}, {4, 3}, 7, 70}, {{0, 1}, {5, 1}, 0, 0}}};
}

TEST(MeshGeneration, ACrossingTakesItsColumnAndFloorFromItsAlignments) {
    const MeshGrid grid = test_grid();
    EXPECT_EQ(grid.node_at(Sweep::vertical, 3, 2), (Node{10, 3, 1, 13, 1}));
    EXPECT_EQ(grid.node_at(Sweep::horizontal, 3, 2), (Node{5, 6, 2, 12, 2}));
    // On the oblique y = 2 + (5 - 2) / 2 = 3.5; the floor 7 is the oblique's, the column 12 the
    // vertical's.
    EXPECT_EQ(grid.node_at(Sweep::oblique_across_verticals, 1, 2), (Node{5, 3.5, 7, 12, 7}));
    // Here x = 2 + (0 - 2) x 2 = -2, left of the first vertical; the floor comes from the
    // horizontal, the column 70 from the oblique.
    EXPECT_EQ(grid.node_at(Sweep::oblique_across_horizontals, 1, 1), (Node{-2, 0, 0, 70, 0}));
}

TEST(MeshGeneration, MembersJoinTheNodesWithinAMillimetreOfTheCrossings) {
    // The crossings are at x = 0, 5 and 10. Node 3 is half a millimetre off and counts, node 2 a
    // whole one and does not, and of the two nodes at 10 the first is taken. The member then
    // passes over the middle crossing.
    Frame frame = FrameBuilder().node(10, 3).node(5.001, 3).node(0.0005, 3).node(10, 3).frame;
    const Generated made =
        generate_members_along(frame, test_grid(), {Sweep::horizontal, 2, 1, 2}, {});
    EXPECT_EQ(made.members, 1);
    EXPECT_EQ(frame.members, (Numbered<Member>{{.node_i = 3, .node_j = 1}}));
}

class Mesher : public ::testing::Test, public TestMachine {
protected:
    Mesher() {
        mesh.grid = test_grid();
        mesh.target = {.nodes = 9, .members = 4};
    }
    void expect_shown(std::initializer_list<const char*> texts) {
        for (const char* text : texts) {
            EXPECT_THAT(transcript(), HasSubstr(text));
        }
    }
    /// Job 7, through the whole program.
    Frame generated(const std::string& typed) {
        FrameModel model;
        type("7\n1" + typed + "0");
        EXPECT_EQ(tirnmesh(machine, state, model), Program::tirnauto);
        EXPECT_EQ(model, stored_frame(folder, 7));
        return model;
    }

    // Declared before dialog, which is built on it: members are initialised in the order of their
    // declaration.
    ChainState state = frame_state();
    Dialog dialog{machine, state};
    Mesh mesh;
};

// The keys are grouped by command.
// clang-format off

// A blank in the keys closes a picture or a message.

TEST_F(Mesher, RepeatsAndUndoesNodesWithinTheTarget) {
    type("11\n10\n4\n2\n3\n2\n2\n "  // too many, more than the grid, past its end; then two
         "63\n2\n " "8"              // on two more alignments, undone together
         "22\n3\n " "61\n3\n"        // no room
         "32\n3\n2\n"                // a level line has no crossing with the horizontals
         "31\n3\n2\n "
         "0S");
    // 8 of the 9 nodes are made: two on a vertical, three on the second horizontal, three on the
    // oblique. The horizontal cannot be repeated on the other two, since 5 + 6 exceeds 9.
    EXPECT_FALSE(generate_nodes(dialog, mesh));

    std::vector<Point> places;
    for (const Node& node : mesh.frame.nodes) {
        places.push_back({node.x, node.y});
    }
    EXPECT_EQ(places, (std::vector<Point>{
                          {0, 3}, {0, 6}, {0, 3}, {5, 3}, {10, 3}, {-2, 0}, {4, 3}, {10, 6}}));
    expect_shown({"superiamo il numero prefissato", "verticale X 1 partendo da Y 2",
                  "generati  6  nodi", "si superano i limiti", "O 2 non interseca",
                  "annullati i nodi da n. 3 a n. 6 \n"});
}

TEST_F(Mesher, RestrainsTheNodesThatAnAlignmentHas) {
    mesh.frame = FrameBuilder().node(0, 0).node(10, 0).node(5, 3).node(0, 6).frame;
    // The lowest line has two nodes, so 3 is refused, as is the code 1.2. The top line is fixed
    // and undone before node 4 gets 1.01, a roller.
    type("21\n3\n1.2\n1.111\n " "52\n " "53\n 8" "31\n1\n1.11\n1\n4\n" "44\n1.01\n " "0");
    generate_restraints(dialog, mesh);

    EXPECT_EQ(mesh.frame, FrameBuilder().node(0, 0, fixed).node(10, 0, fixed).node(5, 3, fixed)
                              .node(0, 6, roller).frame);
    expect_shown({"vi sono solo  2 nodi", "non esiste tale allineamento"});
}

TEST_F(Mesher, UndoingRestraintsGivesBackTheEarlierOnes) {
    // The earlier codes differ, so an undo that cleared the nodes instead of restoring them would
    // show.
    const Frame before =
        FrameBuilder().node(0, 0, fixed).node(5, 0, pinned).node(10, 0).node(0, 3).frame;
    mesh.frame = before;
    type("21\n3\n1.01\n " "8"  // the feet given a wrong code, and that taken back
         "44\n1.01\n " "8"       // the same for one node
         "0");
    generate_restraints(dialog, mesh);
    EXPECT_EQ(mesh.frame, before);
}

TEST_F(Mesher, AMultipleRepetitionLeavesOutTheAlignmentItRepeats) {
    mesh.target.nodes = 12;
    type("12\n3\n " "61\n3\n " "0S");
    EXPECT_FALSE(generate_nodes(dialog, mesh));

    // The same nodes as one command on each vertical line.
    std::vector<Point> places;
    for (const Node& node : mesh.frame.nodes) {
        places.push_back({node.x, node.y});
    }
    std::vector<Point> expected;
    // Vertical 2, at x = 5, is filled first; repeating from 1 to 3 adds x = 0 and x = 10 and must
    // not double it.
    for (const double x : {5, 0, 10}) {
        for (const double y : {0, 3, 6}) {
            expected.push_back({x, y});
        }
    }
    EXPECT_EQ(places, expected);
}

TEST_F(Mesher, MakesNoMoreMembersThanTheTargetAndAsksWhatTheyLack) {
    FrameBuilder expected = FrameBuilder().node(0, 0).node(5, 0).node(0, 3).node(5, 3);
    mesh.frame = expected.frame;
    type("NNS" "S4\nS0\nN"              // one constant for the soil, and no tangential one
         "33\n2\n1\n1\n5\n "            // too many on an oblique line
         "23\n10\n1\n2\n"               // one of two
         "61\n2\n3\n"                   // no room
         "10\n7\n1\n1\n1\n " "53\n" "52\n "  // the third line is empty
         "41\n1\n4\n " "1" "43\n4\n " "0"
         "1.5\n" "1\n.2\n.3\n" "2\n0\n.3\n" "16\n5\n.1\n1000\n-.2\n0\n.25\n");
    generate_members(dialog, mesh);

    // The soil constant 4 was given once at the start; 1.5 was asked for this member.
    expected.member(1, 2, 10, 3).subgrade({4, 1.5});
    expected.member(1, 3, 7, 1).offsets({0.2, 0}, {0.3, 0});
    expected.member(2, 4, 7, 2).offsets({}, {0.3, 0});
    // The 1000 typed as an offset is refused and -.2 taken in its place.
    expected.member(3, 4, 16, 5).offsets({0.1, -0.2}, {0, 0.25});
    EXPECT_EQ(mesh.frame, expected.frame);
    expect_shown({"superiamo il limite prefissato", "vi sono solo  1  aste", "si superano i limiti",
                  "non esiste alcun nodo"});
}

TEST_F(Mesher, AnUndoAfterARepetitionSaysThatItTakesBackTheRepetitionAlone) {
    mesh.frame = FrameBuilder().node(0, 0).node(0, 3).node(5, 0).node(5, 3).frame;
    mesh.target.members = 2;
    // X1, repeated on X2, which makes them all, and undone; then X2 again.
    type("NNN" "11\n2\n1\n1\n1\n " "52\n " "1" "11\n2\n2\n1\n1\n " "0");
    generate_members(dialog, mesh);

    expect_shown({"annullata l'asta n. 2 ( nodi 3 - 4 )\n"});
    // Member 1 survives the undo, and number 2 is free again for X2.
    EXPECT_EQ(mesh.frame.members, (Numbered<Member>{{1, 2, 1, {2}, 1}, {3, 4, 1, {2}, 1}}));
}

TEST_F(Mesher, ReplacesTheJobAndAllItsResultsWithAnUnloadedFrame) {
    regular_frame(2, 2).store(folder, 7);
    const auto old_results = {"relazioni/TIRN0007.CAL", "relazioni/T0007DMG.1", "dati/TIRN0007.SOL",
                              "dati/TIRN0007.PIL"};
    for (const char* old : old_results) {
        folder.write(old, "old");
    }
    const Frame frame = generated(
        "parete\n2\n1\n2\n3\n2\n" "151\n4\n200\n51\n0\n1\n" "1\nS"
        "12\n0\n1000\n8\n0\n2\n9\n" "22\n0\n0\n3\n2\n1\n"
        "31\n2\n3\n2\n9\n2\n3\n2\n3\n0\n0\n1\n1\n0\n0\n"
        "7" "21\n2\n " "0S7" "40\n3\n1\n8\n " "42\n3\n1\n9\n " "0"
        "21\n2\n1.111\n 0"
        "1\n1\n2\n3\n4\n2\n3\n6\n" "5\n3\n ");

    FrameBuilder expected;
    // Drops the title and settings that the builder starts with, since here the program has to
    // supply them.
    expected.frame = {};
    expected.frame.title = "parete";
    expected.frame.material_type = 2;
    expected.frame.design_params.axial_amplification = 1;
    expected.frame.calc_options = {
        .spare_12 = true, .analysis = JobAnalysis::deformability, .renumber_nodes = true};
    expected.node(0, 0, fixed).on_floor(0, 8).node(2, 0, fixed).on_floor(0, 9);
    expected.node(0, 3).on_floor(1, 8).node(2, 3).on_floor(1, 9);
    expected.panel({1, 2, 3, 4}, 2, 3, 6).plan({1, 2, 3, 2});
    EXPECT_EQ(frame, expected.frame);
    expect_shown({"va introdotto come verticale"});
    for (const char* old : old_results) {
        EXPECT_FALSE(folder.has(old)) << old;
    }
}

TEST_F(Mesher, TheGridOfAnAbandonedStructureServesTheNextWithinItsFloors) {
    const std::string outline = "\n1\n\n\n\n\n2\n1\n0\n";
    const Frame frame = generated(
        outline + "2\nN" "11\n4\n" "22\n3\n1\n6\n2\n" "0S"
        "1" + outline + "1\nN" "7" "11\n2\n 0" "0" "S1\nS1\n" "11\n1\n 0" "1\n ");
    // Both nodes lie on the grid left by the first structure. That had two floors and this one has
    // one, so the node at y = 6 gets no floor number.
    EXPECT_EQ(frame.nodes, (Numbered<Node>{{4, 3, 1, 0, 1}, {4, 6}}));
}

TEST_F(Mesher, AnAbandonedStructureWritesNothing) {
    FrameModel model;
    // Job number 0 is refused, and the blank closes that message before 12 is typed. Leaving with
    // 7 still makes 12 the current job, though its file is not written.
    type("0\n 12\n" "1\n1\n\n\n\n\n2\n1\n0\n0\nN" "0N0S" "7");
    EXPECT_EQ(tirnmesh(machine, state, model), Program::tirnutil);
    EXPECT_EQ(state.job_name, "TIRN0012");
    EXPECT_EQ(state.last_job, 12);
    EXPECT_FALSE(folder.has("dati/TIRN0012"));
}

// clang-format on

}  // namespace
}  // namespace tirn::testing
