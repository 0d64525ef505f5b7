/*
 * Runs one stored job from its data check to the end of the chain and checks what the steps leave
 * behind: reports, log, force archive and stored frame. The programs are called as plain functions
 * that share the machine, the state and the frame, and each returns the program to run next until
 * tirnauto ends the loop. State, frame and work folder outlive a run, so a test can run the job
 * again and see what is reused, voided or computed anew. The job must be in the folder before
 * run() is called. Many expected values are hand statics of small frames.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>

#include "frame/run/archive/column_force_file.hpp"
#include "frame/run/forces/result_file.hpp"
#include "frame/run/job_step.hpp"
#include "frame/run/programs.hpp"
#include "support/frame_builder.hpp"
#include "support/test_machine.hpp"

// The steps of a run from the solution to the completion stamp: their reports, files and exits.

namespace tirn::testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr int bar_code = ElementCode::beam(ElementKind::axial_bar).number;
constexpr int rigid_column = ElementCode::column(ElementKind::rigid_ends).number;

// The error count carries over from one run to the next within a test, so a test that expects a
// count for each case sets it back to zero first.
class RunSteps : public ::testing::Test, protected TestMachine {
protected:
    ChainState state = frame_state();
    FrameModel frame;
    // Called when the next step has been chosen but has not started, so a test can change the
    // files or the frame in between. It stays set for later runs of the same test until it is
    // replaced.
    std::function<void(Program next)> before_step;

    /// Runs job 1, and gives the programs that followed TIRNSTAM.
    std::vector<Program> run(AnalysisChoice choice) {
        // TIRNSTAM is called apart, as the start of the chain. A step that is not listed here,
        // such as tirntrav or tirndraw, makes at() throw, so jobs that ask for those cannot go
        // through run().
        const std::map<Program, decltype(&tirnstam)> steps{{Program::tirnsyst, tirnsyst},
                                                           {Program::tirnexpa, tirnexpa},
                                                           {Program::tirnstre, tirnstre},
                                                           {Program::tirnstrc, tirnstrc},
                                                           {Program::tirnupda, tirnupda}};
        // First and last job are the same, so the series ends after this one.
        state.current_job = state.last_job = 1;
        state.run_mode = RunMode::print_and_calculate;
        state.run_analysis_choice = choice;
        std::vector<Program> chain;
        // The chain stays empty when TIRNSTAM itself returns tirnauto, and tirnauto is not put in
        // it.
        for (Program next = tirnstam(machine, state, frame); next != Program::tirnauto;
             next = steps.at(next)(machine, state, frame)) {
            chain.push_back(next);
            if (before_step) {
                before_step(next);
            }
        }
        // The job counter must have moved past job 1 exactly once, also when the run stopped on an
        // error.
        EXPECT_EQ(state.current_job, 2);
        return chain;
    }
    // Stores the job anew before running it. A test that depends on what an earlier run stored
    // with the frame calls run() instead.
    std::string calculate(const FrameBuilder& job) {
        job.store(folder, 1);
        run(AnalysisChoice::calculation);
        return folder.read("relazioni/TIRN0001.CAL");
    }
    // Like calculate(), but for the deformability analysis, whose report has a file of its own:
    // neither kind of run overwrites the report of the other.
    std::string analyse(const FrameBuilder& job) {
        job.store(folder, 1);
        run(AnalysisChoice::deformability);
        return folder.read("relazioni/TIRN0001.DEF");
    }
    FrameColumnForces archive() const {
        return read_column_force_file(machine.files, "dati/TIRN0001.PIL");
    }
};

/// A report up to its completion stamp, which tells the time.
std::string without_stamp(const std::string& report) {
    // A report without a stamp comes back whole, because find() then gives npos and substr() takes
    // that as the full length.
    return report.substr(0, report.find("elaborazione completata"));
}

/// 3 m high on column line 4, with its head on floor 1.
FrameBuilder cantilever() {
    // Node 1 is the fixed foot and node 2 the free head, so the forces follow from statics alone:
    // 1000 kg at the head give 3000 kgm at the foot.
    FrameBuilder job;
    job.node(0, 0, fixed).on_floor(0, 4).node(0, 3).on_floor(1, 4).column(1, 2);
    return job.plan({1, 1, 4, 5});
}

// The six equations are three for the free head, one for the rotation of the pinned node 3 and two
// for the roller at node 4. The reported conditions 2 and 3 are the vertical loads with the floor
// force added and subtracted, hence Mz of +3000 and -3000 with the same Ry of 8000.
TEST_F(RunSteps, ACalculationReportsForcesAndReactionsAndIsStamped) {
    auto job = cantilever().nodal_load(0, -8000).floor_force(1, 2, 1000);
    job.node(5, 0, pinned).node(9, 0, roller).beam(3, 4).load(-1000);
    job.frame.calc_options.export_member_forces = true;
    EXPECT_THAT(calculate(job),
                AllOf(HasSubstr("n. di equazioni = 6   n. di elementi della matrice"),
                      HasSubstr("impalcato nodo master  cond. 1 [cm] cond. 2 [cm]\n"),
                      HasSubstr("asta n. 1 : nodo i = 1  [pil. 4 ] - nodo j = 2  [pil. 4 imp. 1] \n"
                                "cond.n.      Mi      Mj      Ti      Tj      Ni      Nj\n"
                                "   1         +0      +0      +0      +0   +8000   -8000"),
                      HasSubstr("   3      -3000      +0   -1000   +1000   +8000   -8000"),
                      HasSubstr("+2000   +2000      +0      +0   +2.00   +2000\n"),
                      HasSubstr("                   nodo n. 1    cond. 1 cond. 2 cond. 3 \n"
                                "                   Rx  [kg]          +0   -1000   +1000\n"
                                "                   Ry  [kg]       +8000   +8000   +8000\n"
                                "                   Mz [kgm]          +0   +3000   -3000\n"),
                      HasSubstr("elaborazione completata il giorno 09/03/2024")));
    EXPECT_EQ(state.error_count, 0);
    // 1000 kg at 3 m from the foot, which exceeds the 2000 kgm in the middle of the beam.
    EXPECT_NEAR(frame.run.moment_abs_max, 3000, 1e-6);
    EXPECT_EQ(stored_frame(folder, 1).analysis_type, AnalysisType::calculation);
    EXPECT_THAT(folder.read("dati/TIRN0001.SOL"), HasSubstr("\n2\n4,-1000,-1000,0\n5003000030,"));

    const ElementResults results = read_element_results(machine.files, state, frame);
    EXPECT_NEAR(results.members[1].conditions[2].moment_i, 3000, 1e-6);
    // The beam is a simple span of 4 m under 1000 kg/m: 1000 * 4^2 / 8 = 2000 kgm.
    EXPECT_NEAR(results.members[2].span_peak_max, 2000, 1e-6);
    const MemberEndForces simple_span = results.members[2].conditions[1];
    // A uniform load turns the two ends of a simple span by equal and opposite angles, so their
    // ratio is -1.
    EXPECT_NEAR(simple_span.rotation_j / simple_span.rotation_i, -1, 1e-9);
}

// The same job is calculated three times and must give the same report: undisturbed, with the
// matrix file spoilt, and with the matrices in memory emptied. The second shows that memory is
// used when it is filled, the third that the file is enough when it is not.
TEST_F(RunSteps, TheSolutionAndTheEndForcesAreHandedTheElementMatricesThatTheDataCheckWrote) {
    auto job = cantilever().floor_force(1, 2, 1000);
    job.node(2, 0, fixed).node(2, 3).on_floor(1, 5).beam(2, 4).load(-1000);
    job.panel({1, 3, 2, 4}, 2, 3, profile_30x50, {70, -900});
    const std::string report = without_stamp(calculate(job));
    EXPECT_THAT(report, AllOf(HasSubstr("asta n. 2"), HasSubstr("pannello n. 1"),
                              Not(HasSubstr("EQUILIBRIO"))));

    // By the time tirnsyst is next, the data check has written the matrix file. Overwriting it
    // here means that a step which read it could not give the same report.
    before_step = [&](Program next) {
        if (next == Program::tirnsyst) {
            folder.write("temp/TIRN.MA1", "0\n");
        }
    };
    EXPECT_EQ(without_stamp(calculate(job)), report);
    EXPECT_EQ(state.error_count, 0);
    // They go no further, nor do the end forces, which no step of this job reads.
    EXPECT_EQ(frame.run.element_matrices, FrameMatrices{});
    EXPECT_TRUE(frame.run.element_results.members.empty());

    // Nor beyond a deformability analysis, which computes no end forces.
    analyse(job);
    // The hook that spoils the file is still set, so this analysis too has done without it.
    EXPECT_EQ(state.error_count, 0);
    EXPECT_EQ(frame.run.element_matrices, FrameMatrices{});

    // A solution that is handed none reads the file.
    before_step = [&](Program next) {
        if (next == Program::tirnsyst) {
            frame.run.element_matrices = {};
        }
    };
    EXPECT_EQ(without_stamp(calculate(job)), report);
}

// Floor forces in conditions 2 and 3 give the job three base conditions. Only the first is solved
// while the job is set for deformability, but the stored frame must still count three, or a later
// calculation would have lost the other two.
TEST_F(RunSteps, AJobSetForDeformabilityIsCalculatedForItsFirstConditionOnlyAndKeepsTheOthers) {
    auto job = cantilever().floor_force(1, 2, 500).floor_force(1, 3, 1000);
    job.frame.calc_options.analysis = JobAnalysis::deformability;
    EXPECT_THAT(calculate(job),
                AllOf(Not(HasSubstr("cond. 2")),
                      HasSubstr("\nATTENZIONE : condizioni BASE di carico n. 2 , 3 non risolte "
                                "(opzione 14 : analisi di deformabilita') !!!\n")));
    Frame stored = stored_frame(folder, 1);
    EXPECT_EQ(stored.load_condition_count, 3);

    // The option changed as a correction changes it; the frame is otherwise as it was.
    stored.calc_options.analysis = JobAnalysis::calculation;
    // The frame is written directly and run() is called, because calculate() would store the
    // builder's job again and hide a condition lost by the first run.
    write_frame_file(machine.files, state, "TIRN0001", stored);
    run(AnalysisChoice::calculation);
    const std::string all = folder.read("relazioni/TIRN0001.CAL");
    EXPECT_THAT(all, AllOf(HasSubstr("cond. 3"), Not(HasSubstr("non risolte"))));
    job.frame.calc_options.analysis = JobAnalysis::calculation;
    EXPECT_EQ(without_stamp(all), without_stamp(calculate(job)));

    // With a single condition left out the warning is worded in the singular.
    auto two = cantilever().floor_force(1, 2, 500);
    two.frame.calc_options.analysis = JobAnalysis::deformability;
    EXPECT_THAT(calculate(two),
                HasSubstr("\nATTENZIONE : condizione BASE di carico n. 2 non risolta "));
}

TEST_F(RunSteps, AVaryingLoadOnAKindThatTakesOnlyAUniformOneIsComputedUniformAndSaidSo) {
    // Member 2 is the beam that takes a uniform load only. Its load is given before the second
    // column is added, so that it falls on the beam.
    const auto portal = [](double qnj) {
        auto job = cantilever();
        job.node(6, 3).member(2, 3, ElementCode::beam(ElementKind::shear_deformable).number,
                              profile_30x50);
        return job.load(-1000, qnj).node(6, 0, fixed).column(4, 3);
    };
    const std::string uniform = calculate(portal(-1000));
    EXPECT_THAT(folder.read("relazioni/TIRN0001.DAT"),
                AllOf(HasSubstr("6.000  -1000  -1000"), Not(HasSubstr("qnj dato"))));
    // With qni = -1000 and qnj = -1500 the beam is computed at -1000 throughout, so the results
    // equal those of the uniform load. Only the data report tells the two jobs apart.
    EXPECT_EQ(without_stamp(calculate(portal(-1500))), without_stamp(uniform));
    EXPECT_THAT(folder.read("relazioni/TIRN0001.DAT"),
                HasSubstr("  3.000     +0     +0     +0\n"
                          "ATTENZIONE : asta n.   2 codice  4 : calcolata con qnj = qni (qnj dato  "
                          "-1500)\n"));
}

// Both nodes are fixed, so there is nothing to solve and the end forces are those of the load
// alone: 1000 * 6^2 / 12 = 3000 kgm and 1000 * 6 / 2 = 3000 kg.
TEST_F(RunSteps, AFrameWithoutEquationsHasItsFixedEndForces) {
    FrameBuilder job;
    job.node(0, 0, fixed).node(6, 0, fixed).beam(1, 2).load(-1000);
    EXPECT_THAT(calculate(job), HasSubstr("   1      +3000   -3000   +3000   +3000"));
}

// The moment of 50 acts on node 2, which has no rotation to balance it. That counts as one error,
// yet the report is still completed and stamped, unlike the jobs of the next test.
TEST_F(RunSteps, AMomentOnANodeWithoutRotationIsReportedAndTheRunGoesOn) {
    FrameBuilder job;
    job.node(0, 0, {-1.110}).node(4, 0, {-1.010}).nodal_load(100, 0, 50);
    EXPECT_THAT(calculate(job.member(1, 2, bar_code, profile_30x30)),
                AllOf(HasSubstr("EQUILIBRIO rotaz. z NON SODDISFATTO al nodo 2 condizione"),
                      Not(HasSubstr("Mz [kgm]")), HasSubstr("elaborazione completata")));
    EXPECT_EQ(state.error_count, 1);
}

TEST_F(RunSteps, AJobThatCannotBeSolvedIsLoggedAndNotStamped) {
    auto mechanism = cantilever();
    // With its foot hinged, the cantilever can turn freely about it.
    mechanism.frame.nodes[1].restraint = pinned;
    // A portal on hinged bases whose columns are hinged at the top, on one floor or not.
    FrameBuilder portal;
    portal.node(0, 0, pinned).node(6, 0, pinned).node(0, 4).node(6, 4);
    portal.member(1, 3, 11, profile_30x50).member(2, 4, 11, profile_30x50).beam(3, 4);
    FrameBuilder tied_portal = portal;
    // Floors are counted from 1. Both heads now move with node 4, so the warning has to speak of
    // the linked nodes as well.
    tied_portal.frame.floors.resize(1);
    tied_portal.frame.floors[1].master_node = 4;
    for (const int node : {3, 4}) {
        tied_portal.frame.nodes[node].master = tied_portal.frame.nodes[node].floor = 1;
    }
    // Each case has the message, then the line that names the node and the direction without
    // stiffness. The node at (7, 7) belongs to no member. The load of 1e308 is still a finite
    // number, but it leaves the range of a double as soon as it is multiplied by 2; no node is to
    // blame, so that line is empty, and an empty text matches anything.
    const std::tuple<FrameBuilder, const char*, const char*> cases[] = {
        {cantilever().node(7, 7), "NON POSITIVA",
         "ATTENZIONE : nodo n. 3  senza rigidezza alla rotazione !!!"},
        {mechanism, "irregolarita' nella matrice",
         "ATTENZIONE : nodo n. 2  senza rigidezza in direzione x !!!"},
        {portal, "irregolarita' nella matrice",
         "ATTENZIONE : nodo n. 4  senza rigidezza in direzione x !!!"},
        {tied_portal, "irregolarita' nella matrice",
         "ATTENZIONE : nodo n. 4  (e nodi collegati) senza rigidezza in direzione x !!!"},
        {cantilever().nodal_load(1e308, 0), "elaborazione interrotta", ""},
    };
    for (const auto& [job, message, where] : cases) {
        SCOPED_TRACE(message);
        state.error_count = 0;
        EXPECT_THAT(calculate(job),
                    AllOf(HasSubstr(message), HasSubstr(where), Not(HasSubstr("completata"))));
        EXPECT_THAT(folder.read("dati/ERROR.TXT"), HasSubstr(message));
        std::string logged = where;  // without the blank that a report puts after a number
        // "nodo n. 3  senza" in the report is "nodo n. 3 senza" in the log. The empty line of the
        // last case has no pair of blanks, hence the test before erasing.
        if (const auto blanks = logged.find("  "); blanks != std::string::npos) {
            logged.erase(blanks, 1);
        }
        EXPECT_THAT(folder.read("dati/ERROR.TXT"), HasSubstr(logged));
        EXPECT_EQ(state.error_count, 1);
        // A job that is not solved must not pass for a calculated one, so its stored type remains
        // that of changed data.
        EXPECT_EQ(stored_frame(folder, 1).analysis_type, AnalysisType::changed);
    }
}

// The analysis condenses the frame to its floors and the calculation solves it whole. Stiffness
// times floor movements, less what the vertical loads exert on the floors, must give the applied
// forces: for floor 3 in condition 2 the sum is -500.
TEST_F(RunSteps, TheStoredFloorStiffnessGivesBackTheFloorForces) {
    auto job = regular_frame(2, 4, -2000).nodal_load(900, 0, 400);
    // Without a master node floor 2 is left out of the matrix, which then has rows for floors 1, 3
    // and 4 only.
    job.frame.floors[2].master_node = 0;
    job.floor_force(1, 1, 300)
        .floor_force(1, 2, 1000)
        .floor_force(3, 2, -500)
        .floor_force(4, 2, 70);
    EXPECT_THAT(analyse(job), AllOf(HasSubstr("impalcato n.  2  non collegato"),
                                    HasSubstr("[kg/cm] (PROPRIA) \n"
                                              "impalcato : 1          3          4 \n")));
    const FloorMatrix matrix = stored_frame(folder, 1).floor_matrix.value();

    run(AnalysisChoice::calculation);
    for (const int condition : Range{1, 2}) {
        for (const int floor : matrix.floors()) {
            // The action of the vertical loads belongs to condition 1, so it is taken off there
            // and not in condition 2.
            double force = condition == 1 ? -matrix.action(floor) : 0;
            for (const int other : {1, 3, 4}) {
                // A floor moves as its master node does, so the equation number of that node's x
                // picks the floor's movement out of the solution.
                const NodeEquations master = frame.run.equations[frame.floors[other].master_node];
                force += matrix.stiffness(floor, other) * frame.run.solution[condition][master.x];
            }
            EXPECT_NEAR(force, job.frame.floors[floor].force[condition], 1e-6);
        }
    }
}

TEST_F(RunSteps, ASecondDeformabilityRunOnlyPrintsTheStoredMatrix) {
    const std::string first = analyse(cantilever());
    EXPECT_THAT(first, HasSubstr("Carichi PERMANENTI : spostamenti e rotazioni tutti nulli"));
    // The column is 30 x 30 cm and 300 cm high, so I = 30^4 / 12 = 67500 and h^3 = 27e6. The
    // stiffness 3 E I / h^3 is therefore in kg/cm.
    const double ei = frame.library.materials[1].elastic_modulus * std::pow(30, 4) / 12;
    EXPECT_NEAR(stored_frame(folder, 1).floor_matrix->stiffness(1, 1), 3 * ei / 27e6, 1e-6);

    // Called without storing the job again, which would replace the frame that now holds the
    // matrix. The chain is then tirnexpa alone: nothing is solved, and nothing is stored or
    // stamped.
    EXPECT_THAT(run(AnalysisChoice::deformability), ElementsAre(Program::tirnexpa));
    const std::string second = folder.read("relazioni/TIRN0001.DEF");
    const std::string reuse = "\nMatrice di rigidezza gia' registrata nel file TIRN0001.MAT";
    EXPECT_THAT(second,
                AllOf(HasSubstr(reuse + " (non ricalcolata)\n"),
                      HasSubstr("Matrice di rigidezza traslante"), Not(HasSubstr("completata"))));
    // What comes after the notice must occur word for word in the first report. The search starts
    // beyond the length of the notice, because the notice itself opens with a line break.
    EXPECT_THAT(first, HasSubstr(second.substr(second.find('\n', reuse.size()))));
}

// So that none is left beside the new ones, or beside the error of a run that stops.
TEST_F(RunSteps, ARunFirstVoidsWhatItMakesAgain) {
    analyse(cantilever());
    // Stand for results of an earlier calculation. The next one must remove the first file, which
    // it does not make again, and replace the second.
    for (const char* file : {"relazioni/T0001DMG.7", "relazioni/TIRN0001.CAL"}) {
        folder.write(file, "x");
    }
    const std::string deformability = folder.read("relazioni/TIRN0001.DEF");
    run(AnalysisChoice::calculation);
    EXPECT_FALSE(folder.has("relazioni/T0001DMG.7"));
    EXPECT_EQ(folder.read("relazioni/TIRN0001.DEF"), deformability);
    EXPECT_THAT(folder.read("relazioni/TIRN0001.CAL"), HasSubstr("completata"));

    // The other way round: a deformability run replaces its own report and leaves that of the
    // calculation alone.
    folder.write("relazioni/TIRN0001.DEF", "x");
    run(AnalysisChoice::deformability);
    EXPECT_THAT(folder.read("relazioni/TIRN0001.DEF"), Not(::testing::StartsWith("x")));
    EXPECT_THAT(folder.read("relazioni/TIRN0001.CAL"), HasSubstr("completata"));
}

// store_section_library() goes through the frames and drops what the change makes out of date,
// report included. A change to a material that no member uses must leave the stored matrix as it
// is.
TEST_F(RunSteps, ALibraryChangeVoidsTheMatrixOfEachFrameThatUsesIt) {
    analyse(cantilever());
    const double stored = stored_frame(folder, 1).floor_matrix->stiffness(1, 1);
    SectionLibrary library = frame.library;
    library.materials[5] = {100, 100};  // of no member
    store_section_library(machine.files, state, library);
    EXPECT_TRUE(stored_frame(folder, 1).floor_matrix);
    EXPECT_TRUE(folder.has("relazioni/TIRN0001.DEF"));

    library.materials[1].elastic_modulus /= 2;
    store_section_library(machine.files, state, library);
    EXPECT_FALSE(stored_frame(folder, 1).floor_matrix);
    EXPECT_FALSE(folder.has("relazioni/TIRN0001.DEF"));
    // With the matrix gone the frame is solved again, and tirnupda stores the new matrix.
    EXPECT_THAT(run(AnalysisChoice::deformability),
                ElementsAre(Program::tirnsyst, Program::tirnexpa, Program::tirnupda));
    // 3 E I / h^3, with half the E.
    EXPECT_NEAR(stored_frame(folder, 1).floor_matrix->stiffness(1, 1), stored / 2, 1e-9 * stored);
}

// A library copied in from another folder: no save of the suite tells of it.
TEST_F(RunSteps, AMatrixComputedWithAnotherLibraryIsComputedAgain) {
    // write_section_library() only writes the library and leaves the frames alone, so the
    // difference has to be noticed when a frame is read.
    analyse(cantilever());
    const double stored = stored_frame(folder, 1).floor_matrix->stiffness(1, 1);
    SectionLibrary library = frame.library;
    library.materials[2].elastic_modulus /= 2;  // of no member
    write_section_library(machine.files, state, library);
    EXPECT_THAT(run(AnalysisChoice::deformability), ElementsAre(Program::tirnexpa));

    library.materials[1].elastic_modulus /= 2;
    write_section_library(machine.files, state, library);
    // The matrix is already refused on reading, before any step has run.
    EXPECT_FALSE(stored_frame(folder, 1).floor_matrix);
    EXPECT_THAT(run(AnalysisChoice::deformability),
                ElementsAre(Program::tirnsyst, Program::tirnexpa, Program::tirnupda));
    EXPECT_NEAR(stored_frame(folder, 1).floor_matrix->stiffness(1, 1), stored / 2, 1e-9 * stored);
    // The matrix just stored goes with the library now in the folder, so it is reused.
    EXPECT_THAT(run(AnalysisChoice::deformability), ElementsAre(Program::tirnexpa));
}

// The frames sit on either side of the limits: 6 floors fit in plain print, 11 fit only when
// condensed, and 12 are listed row by row. A printer without a code for condensed print gets the
// list from 7 floors on.
TEST_F(RunSteps, FloorTablesTooWideForThePaperAreCondensedOrListed) {
    const std::string list = "impalcato  riga  colonna";
    state.printer_codes[static_cast<int>(PrinterCode::condensed_on)] = "<stretto>";
    EXPECT_THAT(analyse(regular_frame(1, 6)), Not(HasSubstr("<stretto>")));
    EXPECT_THAT(analyse(regular_frame(1, 11)), HasSubstr("<stretto>\nimpalcato :"));
    EXPECT_THAT(analyse(regular_frame(1, 12)), HasSubstr(list));
    state.printer_codes[static_cast<int>(PrinterCode::condensed_on)] = "";
    EXPECT_THAT(analyse(regular_frame(1, 7)), HasSubstr(list));
}

TEST_F(RunSteps, FloorsThatCannotMoveOnTheirOwnStoreNoMatrix) {
    auto blocked = regular_frame(1, 2);
    // Node 3 is at the first floor, and holding it in x holds the whole floor.
    blocked.frame.nodes[3].restraint = {1.100};
    auto one_master = regular_frame(1, 1);
    // Two floors with the same master node share one movement, so no pair of independent floor
    // forces can be told from it and the stiffness cannot be found by inversion.
    one_master.frame.floors.push_back(one_master.frame.floors[1]);

    EXPECT_THAT(analyse(blocked), AllOf(HasSubstr("il nodo  3  e' vincolato in direzione x"),
                                        HasSubstr("l'impalcato n. 1  e' bloccato"),
                                        HasSubstr("nulle !!!\ninversione IMPOSSIBILE")));
    EXPECT_THAT(analyse(one_master), HasSubstr("inversione IMPOSSIBILE"));
    EXPECT_EQ(state.error_count, 2);
    EXPECT_FALSE(stored_frame(folder, 1).floor_matrix);
}

TEST_F(RunSteps, AColumnOfSeveralElementsIsArchivedAsOneSegment) {
    FrameBuilder job;
    job.node(0, 0, fixed).on_floor(0, 7).node(0, 1).on_floor(0, 7).node(0, 3).on_floor(1, 7);
    job.nodal_load(0, -8000)
        .member(1, 2, rigid_column, profile_30x50)
        .offsets({0.25}, {})
        .load(-400);
    job.column(2, 3).floor_force(1, 2, 1000).plan({1, 1, 4, 5});
    job.frame.calc_options.archive_column_forces = true;
    EXPECT_THAT(calculate(job),
                AllOf(HasSubstr("asta n. 1  sezione nodo 2 ( pilastro n. 7 ) sollecitazioni"),
                      HasSubstr("asta n. 2  sezione nodo 2 "), HasSubstr("sezione non costante"),
                      HasSubstr("pilastro 7 ordine 1   profilo : B =  30 H =  50 [cm]")));

    const FrameColumnForces forces = archive();
    // The plan runs from (1, 1) to (4, 5), that is 3 along x and 4 along y with a length of 5: 4 /
    // 5 = 0.8.
    EXPECT_DOUBLE_EQ(forces.frame_sin, 0.8);
    ASSERT_EQ(forces.segments.size(), 1u);
    const ColumnSegment& segment = forces.segments[0];
    // The section changes along the segment, and the archive keeps that of the lowest element, 30
    // x 50.
    EXPECT_EQ(segment.section.height, 50);
    // The bottom is taken at the end of the rigid part, 0.25 m above the node. The load acts on
    // the remaining 0.75 m of the element, and the floor force is 3 - 0.25 = 2.75 m away.
    EXPECT_NEAR(segment.bottom[1].moment, 400 * 0.75 * 0.75 / 2, 1e-6);
    EXPECT_NEAR(segment.bottom[2].moment, 1000 * 2.75, 1e-6);
    EXPECT_NEAR(segment.bottom[1].axial, 8000, 1e-6);
    EXPECT_NEAR(segment.top[1].axial, 8000, 1e-6);
}

/// Two bays of three storeys whose columns come in the order given: by column line, then storey.
FrameBuilder frame_numbered(const std::vector<std::pair<int, int>>& columns) {
    // The nodes keep their numbers. Only the columns are numbered anew, followed by the beams in
    // their old order.
    FrameBuilder job = regular_frame(2, 3);
    std::vector<Member> beams;
    std::ranges::copy_if(job.frame.members, std::back_inserter(beams),
                         [](const Member& member) { return !member.is_column(); });
    job.frame.members.clear();
    for (const auto& [line, storey] : columns) {
        job.column((storey - 1) * 3 + line, storey * 3 + line);
    }
    for (const Member& beam : beams) {
        job.frame.members.push_back(beam);
    }
    job.floor_force(1, 2, 1000).floor_force(2, 2, 2000).floor_force(3, 2, 3000);
    job.frame.calc_options.archive_column_forces = true;
    return job;
}

void expect_same_archive(const FrameColumnForces& actual, const FrameColumnForces& expected) {
    EXPECT_EQ(actual.columns, expected.columns);
    // Stops here on different sizes, since the loop below reads both lists with the same index.
    ASSERT_EQ(actual.segments.size(), expected.segments.size());
    for (std::size_t k = 0; k < actual.segments.size(); ++k) {
        const ColumnSegment& got = actual.segments[k];
        const ColumnSegment& want = expected.segments[k];
        EXPECT_EQ(std::pair(got.column, got.order), std::pair(want.column, want.order));
        EXPECT_EQ(got.section, want.section);
        for (const int condition : want.bottom.numbers()) {
            for (const auto end : {&ColumnSegment::bottom, &ColumnSegment::top}) {
                // Another numbering may change the rounding of the solution, so forces are
                // compared within a tolerance, while order and section must be equal.
                const ColumnEndForces difference = (got.*end)[condition] - (want.*end)[condition];
                EXPECT_LT(std::hypot(difference.moment, difference.axial), 1e-6) << k;
            }
        }
    }
}

TEST_F(RunSteps, TheNumberingOfTheColumnsDoesNotChangeTheArchive) {
    std::vector<std::pair<int, int>> line_by_line;
    for (const int line : {1, 2, 3}) {
        for (const int storey : {1, 2, 3}) {
            line_by_line.emplace_back(line, storey);
        }
    }
    calculate(frame_numbered(line_by_line));
    // Read before the next calculation writes the archive of job 1 again. Three lines of three
    // storeys make nine segments.
    const FrameColumnForces expected = archive();
    ASSERT_EQ(expected.segments.size(), 9U);
    EXPECT_EQ(expected.columns, (std::vector<ArchivedColumn>{{1, 3}, {2, 3}, {3, 3}}));

    // Storey by storey, downward, and in no order at all.
    for (const std::vector<std::pair<int, int>>& order :
         {std::vector<std::pair<int, int>>{
              {1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}},
          {{1, 3}, {1, 2}, {1, 1}, {2, 3}, {2, 2}, {2, 1}, {3, 3}, {3, 2}, {3, 1}},
          {{1, 2}, {2, 3}, {1, 1}, {3, 1}, {2, 1}, {3, 3}, {1, 3}, {3, 2}, {2, 2}}}) {
        EXPECT_THAT(calculate(frame_numbered(order)), Not(HasSubstr("ATTENZIONE")));
        expect_same_archive(archive(), expected);
    }
    EXPECT_EQ(state.error_count, 0);
}

TEST_F(RunSteps, AColumnThatStillCannotBeArchivedIsWarnedOfInTheLogToo) {
    auto job = regular_frame(1, 1);
    job.node(10, 0, fixed).on_floor(0, 3).node(12, 0, fixed).on_floor(0, 3);
    job.node(10, 3, {-1}).on_floor(1, 3).node(12, 3, {-1}).on_floor(1, 3).nodal_load(0, -500);
    job.panel({5, 6, 7, 8}, 2, 3, profile_30x50).panel({5, 6, 7, 8}, 2, 3, profile_30x50);
    job.frame.calc_options.archive_column_forces = true;
    EXPECT_THAT(calculate(job),
                HasSubstr("ordine  1  (pannello n. 2 )\nnumerazione impalcati non"));
    EXPECT_EQ(archive().columns.back(), (ArchivedColumn{3, 1}));
    // The 500 kg are shared equally by the two panels, so the segment of one holds 250.
    EXPECT_NEAR(archive().segments.back().top[1].axial, 250, 1e-6);
    EXPECT_EQ(state.error_count, 1);
    EXPECT_THAT(folder.read("dati/ERROR.TXT"),
                HasSubstr("ATTENZIONE : pilastro  3  ordine  1  (pannello n. 2 )\n"
                          "numerazione impalcati non strettamente crescente !!!\n"));
}

TEST_F(RunSteps, ASegmentThatPassesAFloorStandsForEachStoreyThatItSpans) {
    // A cantilever of 6 m to floor 2 beside one of 3 m to floor 1; both are statically determinate.
    FrameBuilder job;
    job.node(0, 0, fixed).on_floor(0, 1).node(0, 6).on_floor(2, 1).nodal_load(0, -7000);
    job.node(4, 0, fixed).on_floor(0, 2).node(4, 3).on_floor(1, 2).nodal_load(0, -2000);
    job.column(1, 2).column(3, 4).floor_force(2, 2, 500).floor_force(1, 2, 800);
    job.frame.calc_options.archive_column_forces = true;
    EXPECT_THAT(calculate(job), HasSubstr("pilastro  1  ordine  2  (asta n. 1 )il tronco comprende "
                                          "gli ordini da 1 a 2 senza nodo"));
    // Only the column that passes floor 1 is warned of. The shorter one is regular.
    EXPECT_EQ(state.error_count, 1);

    const FrameColumnForces forces = archive();
    EXPECT_EQ(forces.columns, (std::vector<ArchivedColumn>{{1, 2}, {2, 1}}));
    ASSERT_EQ(forces.segments.size(), 3U);
    // The one element stands for orders 1 and 2 alike: both carry the end forces of the full 6 m,
    // not values cut at 3 m, where the moment would be 1500.
    for (const int storey : {0, 1}) {
        const ColumnSegment& segment = forces.segments[storey];
        EXPECT_EQ(segment.order, storey + 1);
        EXPECT_NEAR(segment.bottom[1].axial, 7000, 1e-6);
        EXPECT_NEAR(segment.top[1].axial, 7000, 1e-6);
        EXPECT_NEAR(std::abs(segment.bottom[2].moment), 500 * 6, 1e-6);
        EXPECT_NEAR(segment.top[2].moment, 0, 1e-6);
    }
    EXPECT_NEAR(std::abs(forces.segments[2].bottom[2].moment), 800 * 3, 1e-6);
}

// The deformability run computes no column forces and leaves the older archive. The calculation
// makes it out of date, so it must go even though no new one is written.
TEST_F(RunSteps, ACalculationThatDoesNotArchiveLeavesNoOlderArchive) {
    cantilever().store(folder, 1);
    folder.write("dati/TIRN0001.PIL", "of an earlier calculation");
    run(AnalysisChoice::deformability);
    EXPECT_TRUE(folder.has("dati/TIRN0001.PIL"));
    run(AnalysisChoice::calculation);
    EXPECT_FALSE(folder.has("dati/TIRN0001.PIL"));
}

TEST_F(RunSteps, BeamForcesAloneArchiveNothing) {
    auto job = cantilever();
    job.frame.calc_options.archive_beam_forces = true;
    job.store(folder, 1);
    // The option for beams does not add a step, and tirnstrc runs without writing a column
    // archive.
    EXPECT_THAT(
        run(AnalysisChoice::calculation),
        ElementsAre(Program::tirnsyst, Program::tirnstre, Program::tirnstrc, Program::tirnupda));
    EXPECT_FALSE(folder.has("dati/TIRN0001.PIL"));
}

TEST(ResultCascade, EachStepNamesTheNextThatIsAskedFor) {
    Frame frame = cantilever().frame;
    frame.calc_options.design_beams = frame.calc_options.deformed_shapes = true;
    EXPECT_EQ(next_result_step(frame, Program::tirnstre), Program::tirntrav);
    EXPECT_EQ(next_result_step(frame, Program::tirntrav), Program::tirndraw);
    EXPECT_EQ(next_result_step(frame, Program::tirndraw), Program::tirnupda);
    // Without members there are no beams to design, so that step is passed over even though its
    // option is set.
    frame.members.clear();
    EXPECT_EQ(next_result_step(frame, Program::tirnstre), Program::tirndraw);
}

}  // namespace
}  // namespace tirn::testing
