/*
 * Drives the utilities program through typed keys: copying, printing and deleting jobs, reporting
 * and editing settings, and transforming a stored frame. The fixture stores a frame, runs the
 * program, reads the saved job back and compares it with a frame built by hand. Much of it turns
 * on two questions: how numbers shift when nodes or elements come and go, and whether an edit
 * keeps the results of an earlier analysis. One test calls the edit functions directly instead.
 * The keys must match the order of the prompts exactly.
 */
#include <gmock/gmock.h>

#include "frame/model/programs.hpp"
#include "frame/model/utilities/frame_edits.hpp"
#include "support/frame_builder.hpp"
#include "support/test_machine.hpp"

namespace tirn::testing {
namespace {

using ::testing::HasSubstr;

/// A portal that has had its deformability analysis.
FrameBuilder analysed_portal() {
    // The analysis type and the floor matrix go together. Comparing with a plain regular_frame
    // afterwards shows that an edit dropped both, and comparing with this portal shows that it
    // kept both.
    FrameBuilder builder = regular_frame(1, 1);
    builder.frame.analysis_type = AnalysisType::deformability;
    builder.frame.floor_matrix.emplace(1).stiffness(1, 1) = 1234.5;
    return builder;
}

class Utilities : public ::testing::Test, public TestMachine {
protected:
    /// Types `typed` at the main menu, which it must lead back to, and leaves the program.
    void use(const std::string& typed) {
        // The added 0 leaves the main menu. If the typed keys end in some other menu, it is taken
        // there and the run goes wrong.
        type(typed + "0");
        ASSERT_EQ(tirnutil(machine, state, model), Program::tirnauto);
    }
    /// Types `typed` at the transformation menu of `builder`'s frame, and gives what is then saved.
    Frame transformed(const FrameBuilder& builder, const std::string& typed) {
        builder.store(folder, 1);
        // The frame is saved over job 1 itself: S agrees to replace it, and the two N keep its
        // title and its plan data.
        use("31\n" + typed + "71\nSNN");
        return stored_frame(folder, 1);
    }
    DesignDefaults stored_defaults() const { return read_design_defaults(machine.files, state); }

    ChainState state = frame_state();
    FrameModel model;
};

// The frame with the spare node has its later nodes one number higher. Deleting node 3 must turn
// members, panel and masters back: the master -5 of node 2 becomes -4, while the -2 of node 1
// stays.
TEST(FrameEdits, DeletingANodeRenumbersWhateverNamesALaterOne) {
    const auto frame_with = [](bool spare_node) {
        const int shift = spare_node ? 1 : 0;
        FrameBuilder builder;
        builder.node(0, 0).node(5, 0);
        if (spare_node) {
            builder.node(9, 9);
        }
        builder.node(0, 3).on_floor(1).node(5, 3).column(2, 4 + shift);
        builder.panel({1, 2, 3 + shift, 4 + shift}, 5, 3, 1);
        builder.frame.nodes[1].master = -2;
        builder.frame.nodes[2].master = -4 - shift;
        return builder.frame;
    };
    Frame frame = frame_with(true);
    // The deletion starts from a node that nothing refers to, since a reference to it would have
    // no node left to name.
    ASSERT_EQ(references_to_node(frame, 3).count(), 0);
    delete_node(frame, 3);
    EXPECT_EQ(frame, frame_with(false));
}

// The keys are grouped by command.
// clang-format off

TEST_F(Utilities, CopiesAJobWithItsMatrixAndOverAnotherOnlyWhenTold) {
    FrameBuilder source = analysed_portal();
    source.store(folder, 1);
    regular_frame(2, 2).store(folder, 2);
    folder.write("relazioni/TIRN0002.CAL", "old");

    use("1" "19\n " "11\n1\n2\nN0\n" "0");
    EXPECT_THAT(transcript(), HasSubstr("Il file \"TIRN0009\" non esiste"));
    // The N refused the replacement, so job 2 is still the frame it was.
    EXPECT_EQ(stored_frame(folder, 2), regular_frame(2, 2).frame);

    use("1" "11\n2\nS" "Scopia\n" "S1\n2\n3\n-4\n" "0");
    EXPECT_EQ(stored_frame(folder, 1), source.frame);
    // The source is changed into the expected copy only here, after job 1 has been found
    // untouched. The new title and plan belong to job 2 alone.
    source.plan({1, 2, 3, -4}).frame.title = "copia";
    EXPECT_EQ(stored_frame(folder, 2), source.frame);
    EXPECT_FALSE(folder.has("relazioni/TIRN0002.CAL"));
}

TEST_F(Utilities, PrintsTheSchemesOfTheJobsThatExistInARange) {
    for (const int job : {2, 3, 5, 6}) {
        regular_frame(1, job).store(folder, job);
    }
    state.graphics_routing = GraphicsRouting::printer;
    use("1" "23\n2\n5\n2\n " "0");

    const std::string printed = folder.printed_text();
    for (const int job : Range{2, 6}) {
        // Jobs 2 and 6 exist but lie outside the range 3 to 5, and job 4 lies inside it but has no
        // files.
        EXPECT_EQ(printed.find(frame_file_name(job)) != std::string::npos, job == 3 || job == 5);
    }
}

TEST_F(Utilities, AsksForThePrinterBeforeItsFirstPrintOnly) {
    regular_frame(1, 1).store(folder, 1);
    state.graphics_routing = GraphicsRouting::printer;
    state.print_routing = PrintRouting::printer;
    use("1" "21\n1\n2\n " "21\n1\n2\n" "11\n2\nNNS" "0" "2");

    const std::string& typed = transcript();
    EXPECT_THAT(typed, HasSubstr("Vuoi stampare lo schema grafico del file TIRN0002"));
    // Several prints follow one another here, across menus, yet the request to get the printer
    // ready appears once.
    EXPECT_EQ(typed.find("Predisponi la stampante"), typed.rfind("Predisponi la stampante"));
    EXPECT_THAT(folder.printed_text(), HasSubstr("Tabella moduli elastici"));
}

TEST_F(Utilities, DeletingTheCurrentJobLeavesNoneInHand) {
    for (const int job : {1, 2}) {
        regular_frame(1, 1).store(folder, job);
    }
    folder.write("relazioni/T0002DMG.1", "picture");
    state.current_job = 1;
    state.run_mode = RunMode::print_only;

    use("1" "31\nN2\nS " "0");
    EXPECT_TRUE(folder.has("dati/TIRN0001"));
    EXPECT_FALSE(folder.has("dati/TIRN0002.MAT") || folder.has("relazioni/T0002DMG.1"));
    // Job 1 is still there after job 2 is deleted, so the run mode must stay. It falls back to
    // no_job only when the job in hand goes.
    EXPECT_EQ(state.run_mode, RunMode::print_only);
    EXPECT_EQ(state.last_job, 1);

    use("1" "31\nS " "0");
    EXPECT_EQ(state.run_mode, RunMode::no_job);
    EXPECT_EQ(state.job_name, "");
}

TEST_F(Utilities, ReportsTheProfilesByKind) {
    SectionLibrary library;
    library.materials[2] = {300000, 125000};
    library.set_profile(1, Profile::circle(40));
    library.set_profile(3, Profile::generic({2.5e12, 900, 1}, "nucleo"));
    library.set_profile(4, Profile::rectangle(30, 50));
    library.set_profile(450, {{60, 100, 10, 30}});
    write_section_library(machine.files, state, library);
    use("2");

    // The profiles are listed by kind, not by number, so 450 comes before 4, 3 and 1. Its inertia
    // is 8333 for the flange, 312500 for the web and 540000 for the distance of 30 between their
    // centroids: 860833. The large inertia of profile 3 is printed with an exponent, which may be
    // 12 or 13 according to how the mantissa is written.
    EXPECT_THAT(folder.read("relazioni/TIRN-PRO.REL"),
                ::testing::MatchesRegex(
                    "Tabella moduli elastici :\n"
                    "materiale tipo 2 [^\n]* 300000  G =   125000 [^\n]*\n\n"
                    "\nprofilo b[^\n]*\n  450 +30 +60 +10 +100 +860833 +2500  1.200\n"
                    "\nprofilo B[^\n]*\n    4 +30 +50 +312500 +1500  1.200\n"
                    "\nprofilo   I[^\n]*\n    3 [0-9.]+E.01[23] [^\n]* 1.000 nucleo *\n"
                    "\nprofilo  D[^\n]*\n    1 +40 +125664 +1257  1.185\n"
                    "\nstampa del sagomario effettuata il giorno 09/03/2024 alle ore 10:00\n"));

    write_section_library(machine.files, state, {});
    state.print_routing = PrintRouting::printer;
    use("2 ");
    EXPECT_THAT(folder.printed_text(), HasSubstr("moduli elastici tutti non definiti"));
    EXPECT_THAT(folder.printed_text(), HasSubstr("profili tutti non definiti"));
}

TEST_F(Utilities, EditsTheDesignDefaults) {
    write_design_defaults(machine.files, state, {});
    use("4"
        "6\n2\n" "0\n85\n2600\n.99\n15\n3\n18\n6\n12\n0\n" "0\n"  // a beam set
        "0\n"                                                     // no column set
        "4\n5\n10\n12\n13\n14\n11\n0\n50\n0\n"                    // options
        "1\n2\n"                                                  // the standard beam set
        "70\n2200\n1\n4\n");
    // The 0 before 85 and the .99 before 15 are refused, so neither appears among the stored
    // values.
    const BeamParams beams{{85, 2600, 15, 3}, 18, 6, 12, 0};
    DesignDefaults expected;
    expected.beam_sets[2] = beams;
    expected.standard_options = {.design_beams = true, .design_columns = true,
                                 .export_member_forces = true, .spare_13 = true,
                                 .renumber_nodes = true};
    // The standard parameters hold the values of beam set 2 themselves, next to the column values
    // typed for them.
    expected.standard_params = {beams, {70, 2200, 1, 4}, 50};
    EXPECT_EQ(stored_defaults(), expected);

    use("5  ");
    EXPECT_THAT(transcript(),
                HasSubstr("standard    85.00     2600.00      15   3.00  18.00     6.00"));

    // Typing 4 and 5 again switches both designs off. The standard parameters for beams and
    // columns are then dropped, and only the amplification of 2 is left.
    use("4" "0\n0\n" "4\n5\n11\n2\n0\n");
    EXPECT_EQ(stored_defaults().standard_params, DesignParams{.axial_amplification = 2});
}

TEST_F(Utilities, WritesThePrintOptionsOnlyAfterAChange) {
    folder.write("dati/TIRN.OPZ", "3\n1\n1\n0\n");
    use("60\n");
    // Opening and leaving the options must not rewrite the file: its four lines would otherwise
    // grow to the seven that a change writes.
    EXPECT_EQ(folder.read("dati/TIRN.OPZ"), "3\n1\n1\n0\n");
    use("67\n1\n6\n0\n");
    EXPECT_EQ(folder.read("dati/TIRN.OPZ"), "6\n0\n1\n0\n0\n0\n1\n");
}

TEST_F(Utilities, NamesASettingsFileThatIsDamaged) {
    for (const char* name : {"TIRN.PRO", "TIRN.PAR", "TIRN.OPZ"}) {
        // The damage adds up over the loop, as the earlier files stay damaged, so the message must
        // name the file just added even then.
        folder.write(std::string("dati/") + name, "1\n");
        EXPECT_THAT([&] { use(""); }, ::testing::ThrowsMessage<Error>(HasSubstr(name)));
    }
}

TEST_F(Utilities, SplitsEveryMemberAskedAndKeepsTheRigidEndsOutside) {
    FrameBuilder portal = analysed_portal();
    portal.frame.members[1].set_code({7});
    portal.frame.members[1].offset_i.along = 0.2;
    portal.frame.members[1].offset_j.along = 0.3;
    const Frame frame = transformed(portal,
                                    "13" "1\n1\n1\n" "2\n3\n1\n3\n4\n"
                                    "0\n1.5\n0\n1000\n7\n2\n0\n-6\n0\n0\n0\n0\n"
                                    "2\n3\n0\n0\n1\n1\n0\n-500\n0\n" "0");

    // The expected frame starts from a portal without an analysis, since a split must drop the
    // matrix. It also renumbers: the halves of member 1 become 1 and 2, and the beam that was 3
    // becomes 4 and 5.
    FrameBuilder expected = regular_frame(1, 1);
    expected.frame.members.clear();
    expected.node(0, 1.5).on_floor(0, 7).node(2, 3).on_floor(1).nodal_load(0, -500);
    // The rigid lengths 0.2 and 0.3 stay at the old nodes 1 and 3. At the new node 5 both halves
    // have none, as the member was not rigid there.
    expected.member(1, 5, 7, profile_30x30).offsets({0.2, 0}, {});
    expected.member(5, 3, 7, profile_30x30).offsets({}, {0.3, 0});
    // A distributed load is per unit of length, so each half of the beam keeps the full 2000.
    expected.column(2, 4).beam(3, 6).load(2000).beam(6, 4).load(2000);
    EXPECT_EQ(frame, expected.frame);
}

TEST_F(Utilities, RefusesToSplitAnAxialBarAndGoesOnWithTheNextPlace) {
    FrameBuilder portal = analysed_portal();
    // The bar carries no bending, so a node in the middle of it would be free to move sideways.
    // The split is refused, and the same command goes on to the beam between 3 and 4.
    portal.member(1, 4, ElementCode::beam(ElementKind::axial_bar).number, profile_30x30);
    const Frame frame = transformed(portal, "13" "2\n1\n4\n3\n4\n" " "
                                            "2.5\n3\n0\n0\n1\n1\n0\n0\n0\n" "0");

    FrameBuilder expected = regular_frame(1, 1).node(2.5, 3).on_floor(1);
    expected.frame.members.resize(2);
    // The bar was member 4 and becomes 5, because the beam before it is now two members.
    expected.beam(3, 5).load(2000).beam(5, 4).load(2000).member(1, 4, 6, profile_30x30);
    EXPECT_EQ(frame, expected.frame);
    EXPECT_THAT(transcript(), HasSubstr("l'asta n. 4  e' una biella : il nuovo nodo sarebbe labile"));
}

TEST_F(Utilities, AddsFindsAndDeletesElements) {
    const Frame frame = transformed(
        analysed_portal(),
        "2"
        "14\n4\n3\n "                                               // joined already
        "14\n1\n2\n10\n3\n100\n200\n5\n" "4\n1000\n1.2\n2\n.8\n"    // a Winkler beam
        "11\n1\n4\n6\n2\n0\n0\n0\n "                                // a bar, and the scheme
        "22\n4\n2\n2\n3\n "                                         // one member, and none
        "33\n1\n "
        "41\n2\n3\n4\n5\n3\n7\n10\n20\n" "42\n1\n4\n3\n5\n3\n8\n0\n0\n"
        "51\n1\n1\n1\n " "52\n1\n4\n3\n "
        "0");

    FrameBuilder expected = regular_frame(1, 1);
    expected.frame.members.clear();
    // The beam between 3 and 4 is member 3 at first, 4 once the bar is put in as number 1, and 3
    // again when the column between 2 and 4 is deleted. The numbers in the messages below follow
    // from when each was written.
    expected.member(1, 4, 6, 2).column(1, 3).beam(3, 4).load(2000);
    expected.member(1, 2, 10, 3).load(100, 200, 5).subgrade({4, 1.2}, {2, 0.8});
    expected.panel({1, 2, 3, 4}, 5, 3, 7, {10, 20});
    EXPECT_EQ(frame, expected.frame);
    for (const char* text : {"ATTENZIONE !!!!! l'asta n. 3  ha come estremi i nodi  3  e  4",
                             "non vi e' alcuna asta avente come estremi i nodi  2  e  3",
                             "l'asta n. 2  ha come estremi i nodi  1  e  3",
                             "non vi e' alcun pannello", "eliminato il pannello n.  2"}) {
        EXPECT_THAT(transcript(), HasSubstr(text));
    }
}

TEST_F(Utilities, ANewColumnCodeAndARefusedDeletionKeepTheAnalysis) {
    FrameBuilder portal = analysed_portal().node(9, 9).nodal_load(1, 0);
    const Frame frame =
        transformed(portal, "1" "23\n " "25\n3\n2\n" "72\n1000\n40\n" "78\n9\n " "0");

    // Nodes 2 and 4 stand on the same vertical and take the new code together. The code does not
    // touch the stiffness, so the analysis stays.
    portal.frame.nodes[2].column_line = portal.frame.nodes[4].column_line = 40;
    EXPECT_EQ(frame, portal.frame);
    EXPECT_THAT(transcript(), HasSubstr("devi effettuare  3  modifiche"));
    EXPECT_THAT(transcript(), HasSubstr("alcun nodo con codice pilastro  8"));
}

TEST_F(Utilities, RefusesEditsThatCouldNotBeReadBack) {
    // 9 bays and 14 storeys make 10 x 15 = 150 nodes, the greatest number.
    FrameBuilder full = regular_frame(9, 14);
    full.frame.members.resize(max_elements);
    EXPECT_EQ(transformed(full, "1" "11\n " "31\n " "0" "2" "11\n " "4 " "0"), full.frame);

    // There is room for one more node but for no more members. The split of the column between 1
    // and 11 needs both, and must be refused before it changes either.
    full.frame.nodes.resize(max_nodes - 1);
    EXPECT_EQ(transformed(full, "1" "31\n1\n11\n " "0"), full.frame);

    FrameBuilder least = FrameBuilder().node(0, 0).node(0, 3).column(1, 2);
    EXPECT_EQ(transformed(least, "2" "21\n1\n2\n " "0"), least.frame);

    // Emptying the member frees node 2 of references, so the deletion can be refused only because
    // two nodes are the least a frame may have.
    least.frame.members[1] = {};
    EXPECT_EQ(transformed(least, "1" "22\n " "0"), least.frame);
    EXPECT_THAT(transcript(), HasSubstr("deve avere da 2 a 150 nodi"));
}

// clang-format on

}  // namespace
}  // namespace tirn::testing
