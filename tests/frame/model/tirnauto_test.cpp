/*
 * Drives the input and correction program with typed keys, as a user would, and judges it by the
 * transcript, the program it hands over to and the files it leaves. The keys are queued before the
 * program starts, so each string must answer the prompts in their exact order; one answer too few
 * or too many shifts the meaning of those after it. Expected frames are put together with
 * FrameBuilder and compared with what is read back from the folder. Job 7 is the one that the
 * fixture's helpers store and read.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "frame/model/input/load_input.hpp"
#include "frame/model/programs.hpp"
#include "support/frame_builder.hpp"
#include "support/test_machine.hpp"

namespace tirn::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

/// Answers to prompts: each blank, and the end, is an Enter.
std::string typed(std::string answers) {
    // "2 1" becomes 2, Enter, 1, Enter. Two blanks in a row make an empty answer, and a text that
    // holds a blank cannot be typed through here.
    std::ranges::replace(answers, ' ', '\n');
    return answers + "\n";
}

// The closing answers of a new input: they take the standard options and parameters of the design
// defaults.
const std::string standard_calculation = typed("2 1");

// The state and the frame outlive a run, so a second run in the same test starts from what the
// first one left.
class Tirnauto : public ::testing::Test, public TestMachine {
protected:
    ChainState state = frame_state();
    FrameModel frame;

    Program run(const std::string& keys) {
        type(keys);
        return tirnauto(machine, state, frame);
    }
    /// Chooses job 7, types the keys, and ends the program from its main menu.
    void work_on_job(const std::string& keys) {
        // Without a job in hand the program asks for one first, and that question takes the 7. The
        // closing 0 counts on the keys having led back to the main menu.
        state.run_mode = RunMode::no_job;
        EXPECT_EQ(run("7\n" + keys + "0"), Program::none);
    }
    void store(const FrameBuilder& builder) { builder.store(folder, 7); }
    Frame stored() const { return stored_frame(folder, 7); }
    SectionLibrary library() const { return read_section_library(folder.files(), work_folders()); }
    DesignDefaults defaults() const { return read_design_defaults(folder.files(), work_folders()); }
};

TEST_F(Tirnauto, AJobWithoutFilesIsNeitherCorrectedNorRun) {
    store(regular_frame(1, 1));
    run("0\n 10000\n-12\n2 3 0");
    EXPECT_THAT(transcript(), HasSubstr("TIRN0007"));
    EXPECT_THAT(transcript(), HasSubstr("NUOVO FILE !!!"));
    EXPECT_THAT(transcript(), HasSubstr("Non puoi correggere"));
    // The job typed as -12 becomes 12, and the heading names it from column 65 on.
    EXPECT_EQ(state.heading_line2.substr(65), "File : TIRN0012");

    EXPECT_EQ(run("4 0"), Program::none);  // nor after a hand-over
    EXPECT_THAT(transcript(), HasSubstr("Non puoi eseguire"));
}

TEST_F(Tirnauto, RunsTheJobInItsHeadingAfterAStoppedSeries) {
    store(regular_frame(1, 1));
    // The series starts at job 5; 3 is not taken as its end, being before its start, and 9 is.
    EXPECT_EQ(run("7\n6" + typed("5 3 9 2 3")), Program::tirnstam);
    EXPECT_THAT(transcript(), HasSubstr("su TUTTI i file ?"));
    EXPECT_EQ(std::pair(state.current_job, state.last_job), std::pair(5, 9));
    EXPECT_EQ(state.run_mode, RunMode::print_and_calculate);
    EXPECT_EQ(state.run_analysis_choice, AnalysisChoice::as_in_each_job);

    // Stands for a series that stopped at job 7 with last_job still at 9. Running the job in hand
    // must bring the range back to 7 alone.
    state.current_job = 7;
    EXPECT_EQ(run("4" + typed("1 2")), Program::tirnstam);
    EXPECT_EQ(std::pair(state.current_job, state.last_job), std::pair(7, 7));
}

TEST_F(Tirnauto, TellsOfLoggedErrorsOnceAndAsksForAJobAfterTheBracingPackage) {
    state.error_count = 3;
    EXPECT_EQ(run("7\n982"), Program::rix_auto);
    const std::string notice = "RILEVATI N. 3 ERRORI";
    EXPECT_THAT(transcript(), HasSubstr(notice));
    // The first and the last place of the notice coincide, so it was shown just once.
    EXPECT_EQ(transcript().find(notice), transcript().rfind(notice));

    // The job name is now that of the bracing package, so the program must ask for a job again:
    // the 8 answers that question and replaces the name.
    state.status_word = StatusWord::bracing;
    state.job_name = "CASA.RIX";
    EXPECT_EQ(run("8\n83"), Program::tirnutil);
    EXPECT_EQ(state.job_name, "TIRN0008");
}

TEST_F(Tirnauto, StoresAPortalAsItWasTyped) {
    const std::string outline = "1telaio di prova\n" + typed("1 4 0 0 251 0 3 0 1 3") + "snnn";
    const std::string nodes = "1" + typed("1e6 0 0 0 1 5 0 0 1000 2 0 3 2 0 -1000 3 1 1 5 3 1 2");
    const std::string restraints = "2" + typed("1 1.111 2 -1.111 1.111 0");
    const std::string members = "5" + typed("1 1 1 3 1 1 2 4 1 1 3 4 2 3");
    const std::string loads = "6" + typed("2 2 3 2000 0 0");
    // The second distribution takes the place of the first: only 0 in condition 1 and 800 in
    // condition 2 are left on floor 1.
    const std::string forces_twice = "7" + typed("4 1 2 3 4") + "7" + typed("2 0 800");
    const std::string plan = "8" + typed("0 0 5 0");
    work_on_job(outline + nodes + restraints + members + loads + forces_twice + plan + "0" +
                standard_calculation);

    Frame expected = regular_frame(1, 1).floor_force(1, 2, 800).frame;
    expected.calc_options = defaults().standard_options;
    expected.design_params = defaults().standard_params;
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(user.beeps, 9);  // the new job, and eight refused answers
}

TEST_F(Tirnauto, AsksEachElementOnlyWhatWasNotSaidForAll) {
    const std::string outline = "1\n" + typed("2 4 3 1 0") + "n";
    // Profile 9 is given here once for the whole frame. The answers for the single elements leave
    // it out, yet each expected member and the panel carry it.
    const std::string common = "s9\nnss1.001\nnsnn";
    const std::string winkler = typed("1 2 10 1000 1.2 0.5 0");
    const std::string rigid = typed("1 3 7 -1 0 0.2 0.3");
    const std::string eccentric = typed("3 4 16 0.29 -1000 -0.1 0 0.05");
    const std::string panel = typed("1 2 2 1 2 3 4 -3 1000 4.35");
    const std::string elements = "51\n" + winkler + rigid + eccentric + "2\n" + panel + "0\n";
    const std::string loads = "6" + typed("2 1 10 20 1 4 3 2 3 5 6 0 0");
    const std::string nodal_loads_twice = "4" + typed("2 1 1 2 3 4 2 2 3 -50 0 0");
    const std::string tie = "3" + typed("4 1 -5 -3 0");
    work_on_job(outline + common + elements + loads + nodal_loads_twice + tie + "0" +
                standard_calculation);

    FrameBuilder expected;
    expected.frame.material_type = 2;
    expected.member(1, 2, 10, 9).subgrade({1.001, 1.2}, {0, 0.5});
    expected.member(1, 3, 7, 9).offsets({0.2}, {0.3}).load(0, 0, 5);
    expected.member(3, 4, 16, 9).offsets({0.29, -0.1}, {0, 0.05}).load(0, 0, 6);
    expected.panel({1, 2, 3, 4}, 4.35, 3, 9, {10, 20});
    EXPECT_EQ(stored().members, expected.frame.members);
    EXPECT_EQ(stored().panels, expected.frame.panels);
    EXPECT_EQ(stored().nodes[3].load, (NodalLoad{.fy = -50}));
    EXPECT_EQ(stored().nodes[4], (Node{.master = -3}));
    // The frame left in memory must be the same as the one read back from the files.
    EXPECT_EQ(stored(), frame);
}

TEST_F(Tirnauto, ACorrectionThatChangesNothingWritesNothing) {
    store(regular_frame(1, 1));
    // A stored change removes the results of the job, so this file survives only if the correction
    // wrote nothing.
    folder.write("relazioni/TIRN0007.CAL", "x");
    work_on_job("21n23\n1133\n045n6n11117n0");
    EXPECT_TRUE(folder.has("relazioni/TIRN0007.CAL"));
    EXPECT_THAT(transcript(), HasSubstr("b =  30 cm    H =  50 cm"));
}

TEST_F(Tirnauto, CorrectsNodesAndElementsAndDropsTheFloorMatrix) {
    FrameBuilder builder = regular_frame(1, 1);
    builder.member(1, 2, 10, 3).subgrade({2, 1}).panel({1, 2, 3, 4}, 5, 3, 1);
    builder.frame.analysis_type = AnalysisType::deformability;
    // The matrix belongs to the frame as it was analysed. After a correction it must be gone, and
    // the analysis type must say that the frame has changed.
    builder.frame.floor_matrix.emplace(1);
    store(builder);

    const std::string node = "24\n2" + typed("5.5 3.2") + "4-1.111\n5" + typed("1000 12 2 0") +
                             "6" + typed("2 -5 -3") + "0";
    // Profile 100 is not in the library yet, so it is defined on the way, as a circle of 45.
    const std::string member = "34\n3" + typed("8 0.1 0.2") + "4100\n8" + typed("100 4 45") + "1";
    const std::string panel = "43" + typed("2.8 4") + "6" + typed("7 8") + "0";
    work_on_job("2" + node + member + panel + "5s3\n0");

    Frame expected = builder.frame;
    expected.nodes[4] = {5.5, 3.2, -3, 12, 0, {-1.111}};
    expected.members[4] = {1, 2, 100, {8}, 3, {0.1}, {0.2}};
    expected.panels[1] = {{1, 2, 3, 4}, 4, 2.8, 1, 3, {7, 8}};
    // The answer for the whole frame, 5s3, gives material 3 to the members that were not corrected
    // one by one as well.
    expected.members[1].material = expected.members[2].material = expected.members[3].material = 3;
    expected.material_type = 3;
    expected.analysis_type = AnalysisType::changed;
    expected.floor_matrix.reset();
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(library().profile(100), Profile::circle(45));
}

TEST_F(Tirnauto, TheFloorsAndConditionsEndWithTheLastInUse) {
    store(regular_frame(1, 3).floor_force(3, 4, 100).floor_force(1, 3, 50));
    work_on_job("266" + typed("3 0") + "6" + typed("1 0") + "13" + typed("2 900") + "00");

    const Frame corrected = stored();
    // The last force left is 900 on floor 1 in condition 2, so the list stops at floor 1 and the
    // count at 2, though the stored job had forces up to floor 3 and condition 4.
    EXPECT_EQ(corrected.floors, (Numbered<Floor>{{}, {5, {{0, 900, 0, 0}}}}));
    EXPECT_EQ(corrected.load_condition_count, 2);
}

TEST_F(Tirnauto, TheFirstDistributionIsSaidToAddToThePermanentLoads) {
    Frame input = regular_frame(1, 2).frame;
    Dialog dialog(machine, state);
    type(typed("2 100 200 300 400"));
    input_floor_forces(dialog, input);

    const std::string note = "(la condizione di carico 1 si somma ai carichi permanenti)";
    const std::string& text = transcript();
    EXPECT_LT(text.find(note), text.find("distribuzione di azioni orizzontali n. 1 :"));
    EXPECT_EQ(text.find(note), text.rfind(note));
    // Forces are asked condition by condition, from the top floor down: 100 and 200 are floors 2
    // and 1 in condition 1, 300 and 400 the same floors in condition 2.
    EXPECT_EQ(input.floors[2].force.items, (std::array<double, 4>{100, 300, 0, 0}));
}

TEST_F(Tirnauto, ANewLoadConditionKeepsTheStructureAndOnlyTheNewLoads) {
    store(regular_frame(1, 1).nodal_load(1, 2, 3).floor_force(1, 2, 800));
    work_on_job("3sn2" + typed("1 3 1 1 10 20 0") + "0" + standard_calculation);

    Frame expected = regular_frame(1, 1, 0).frame;
    // The stored nodal load and the floor force of 800 must both be gone; the load typed for
    // member 1 is the only one.
    expected.members[1].load = {10, 20};
    EXPECT_EQ(stored().nodes, expected.nodes);
    EXPECT_EQ(stored().members, expected.members);
    EXPECT_EQ(stored().floors, expected.floors);
    EXPECT_EQ(stored().load_condition_count, 0);
}

TEST_F(Tirnauto, OwnOptionsAskTheParametersThatTheyNeed) {
    store(regular_frame(1, 1));
    work_on_job("28" + typed("3 2 4 5 10 12 1 1 13 11 0 50 0") + typed("5 2") +
                typed("0 70 2200 0.99 10 2.5") + "0");
    EXPECT_EQ(stored().calc_options, (CalcOptions{.design_beams = true,
                                                  .design_columns = true,
                                                  .own_values = true,
                                                  .export_member_forces = true,
                                                  .analysis = JobAnalysis::as_at_launch,
                                                  .renumber_nodes = true}));
    // The beam parameters are those of stored set 2, while the column ones are typed. Of the
    // latter 0.99 is refused, and the 10 after it is taken in its place.
    EXPECT_EQ(stored().design_params,
              (DesignParams{defaults().beam_sets[2], {70, 2200, 10, 2.5}, 50}));

    work_on_job("28" + typed("1 2 0 3") + "0");
    EXPECT_EQ(stored().calc_options,
              (CalcOptions{.own_values = true, .analysis = JobAnalysis::deformability}));
    // With neither beams nor columns to design, the parameters that the first correction stored
    // for them are dropped, and only the amplification of 3 stays.
    EXPECT_EQ(stored().design_params, (DesignParams{.axial_amplification = 3}));
}

TEST_F(Tirnauto, BuildsAndCorrectsTheSectionLibrary) {
    // The first shape typed, 30 50 60 80, has a flange of 60 in a depth of 50 and is refused. The
    // next, 30 50 20 80, is kept in the order depth, flange width, flange thickness, web. The
    // minus of -125000 is dropped.
    work_on_job("71s" + typed("1 300000 -125000 2 5") + typed("2 30 50 60 80 30 50 20 80") +
                typed("3 1943 0 2.5 IPE") + "24\n2" + typed("1 1000 25 40") + "0" + "4" +
                typed("5 2100000 0 0") + "1n0");

    SectionLibrary expected;
    expected.materials[1] = {300000, 125000};
    expected.materials[5] = {2100000, 0};
    expected.set_profile(1, {{50, 80, 20, 30}});
    expected.set_profile(2, Profile::generic({1943, 0, 2.5}, "IPE"));
    expected.set_profile(4, Profile::rectangle(25, 40));
    EXPECT_EQ(library(), expected);
    EXPECT_THAT(transcript(), HasSubstr("Dati non congrui"));
}

TEST_F(Tirnauto, NamesDamagedFilesAndLeavesThemAsTheyAre) {
    store(regular_frame(1, 1));
    folder.write("dati/TIRN0007.FOR", "0,1");
    folder.write("dati/TIRN.PRO", "300000,rotto");
    folder.write("dati/TIRN.PAR", "85");
    work_on_job(" 2 1s 72 4 0");

    for (const char* name : {"TIRN0007.FOR", "TIRN.PRO", "TIRN.PAR"}) {
        EXPECT_THAT(transcript(), HasSubstr(name));
    }
    // A frame that cannot be read must not reach the correction menu, where a save could replace
    // its files.
    EXPECT_THAT(transcript(), Not(HasSubstr("Menu di correzione")));
    EXPECT_EQ(folder.read("dati/TIRN.PRO"), "300000,rotto");
}

TEST_F(Tirnauto, NamesMissingSettingsAndGoesOnWithoutAskingMore) {
    // The pattern takes away both the design defaults and the section library.
    folder.files().remove("dati", "TIRN.P*");
    work_on_job("1\n" + typed("1 2 1 0 0") + "nnnn0" + typed("2 2 4 0") +
                typed("85 2600 15 3 0 0 0 0") + "74" + typed("1 300000 0 0") + "0");

    for (const char* name : {"TIRN.PAR", "TIRN.PRO"}) {
        EXPECT_THAT(transcript(), HasSubstr(name));
    }
    EXPECT_EQ(stored().design_params, (DesignParams{{{85, 2600, 15, 3}}, {}, 1}));
    EXPECT_EQ(library().materials[1].elastic_modulus, 300000);
}

TEST_F(Tirnauto, AsksBeforeANewInputReplacesAStoredFrame) {
    store(regular_frame(1, 1));
    folder.write("relazioni/TIRN0007.CAL", "x");
    const Frame before = stored();
    work_on_job("1n");
    EXPECT_THAT(transcript(), HasSubstr("     Il file \"TIRN0007\" esiste gia' !!!!!"));
    EXPECT_THAT(transcript(), Not(HasSubstr("Introduci il testo")));
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(folder.has("relazioni/TIRN0007.CAL"));

    work_on_job("1s\n" + typed("1 2 1 0 0") + "nnnn0" + standard_calculation);
    // The stored portal had four nodes, so two show that the new frame replaced it; its old
    // results must go with it.
    EXPECT_EQ(stored().node_count(), 2);
    EXPECT_FALSE(folder.has("relazioni/TIRN0007.CAL"));
}

TEST_F(Tirnauto, SaysThatASaveFailed) {
    // A folder under the name of the matrix file makes the save fail. The keys sn at the end try
    // once more and then give up.
    folder.files().make_folder("dati/TIRN0007.MAT");
    work_on_job("1\n" + typed("1 2 1 0 0") + "nnnn0" + standard_calculation + "sn");
    EXPECT_THAT(transcript(), HasSubstr("registrazione non riuscita"));
    EXPECT_FALSE(folder.has("dati/TIRN0007"));
}

}  // namespace
}  // namespace tirn::testing
