/*
 * Runs the data check of a job by itself and looks at what it decides and what it writes: the next
 * program, the data report, the error log, the scheme file or the output of a printer. A job that
 * is only printed, or whose data are wrong, ends in tirnauto; one to be solved goes on to
 * tirnsyst, and one whose stored matrix is used goes to tirnexpa. Doubtful data raise the same
 * error count but do not stop the job. Several tests start from a small sound frame and spoil one
 * thing at a time, so the count shows that the fault is reported just once.
 */
#include <gmock/gmock.h>

#include "frame/run/programs.hpp"
#include "frame/run/scheme/scheme_file.hpp"
#include "shared/text/numbers.hpp"
#include "support/frame_builder.hpp"
#include "support/test_machine.hpp"

namespace tirn::testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

class Tirnstam : public ::testing::Test, protected TestMachine {
protected:
    // Everything goes to files, so that reports and schemes can be read back from the folder
    // without a printer.
    Tirnstam() {
        state.run_mode = RunMode::print_and_calculate;
        state.print_routing = PrintRouting::files;
        state.graphics_routing = GraphicsRouting::files;
    }

    // The series stops at the first job that needs a further program, so state.current_job then
    // tells which job that is.
    Program run_series(int first, int last) {
        state.current_job = first;
        state.last_job = last;
        return tirnstam(machine, state, frame);
    }
    Program run(const FrameBuilder& job) {
        job.store(folder, 1);
        return run_series(1, 1);
    }
    std::string report() const { return folder.read("relazioni/TIRN0001.DAT"); }
    std::string log() const { return folder.read("dati/ERROR.TXT"); }

    /// Sends the reports to a device that is a plain file.
    void print_on_paper() {
        state.print_routing = PrintRouting::printer;
        state.printer_device = "carta";
        state.printer_codes = {};
        state.printer_codes[static_cast<int>(PrinterCode::page_end)] = "<FF>";
        // The file has to stand for the device before the run opens it. Only the page end has a
        // code, visible as <FF> in what is printed.
        folder.write("carta", "");
        // One key, for the prompt that asks for the printer.
        type(" ");
    }

    ChainState state = frame_state();
    FrameModel frame;
};

TEST_F(Tirnstam, TheDataReportListsEveryTable) {
    FrameBuilder job;
    // Each load, offset or floor call in this chain falls on the node or member added just before
    // it, so the order of the calls matters.
    job.node(0, 0, fixed).node(4, 0, {-1.010}).node(0, 3).on_floor(1, 7).nodal_load(10, -20, 30);
    job.node(4, 3).on_floor(1).floor_force(1, 2, 1500).plan({1, 2, 5, 2});
    // This kind takes a uniform load only, so the table shows +100 at both ends and a notice tells
    // of the +300 that was given. The notice does not raise the error count.
    job.member(3, 4, 4, 14).load(100, 300, -5);
    job.member(1, 2, 10, 22).subgrade({5, 1.2}, {2, -1});
    // The member runs from (0, 0) to (4, 3) and is 5 m long: 5 - 0.3 - 0.2 leaves the 4.500 of its
    // row.
    job.member(1, 4, 7, 17).offsets({0.3, 0}, {0.2, 0});
    // Here the length is 3 m, and 3 - 0.1 - 0.4 leaves 2.500.
    job.member(2, 4, 15, 1).offsets({0.1, 0.2}, {0.4, 0.2});
    job.panel({1, 2, 3, 4}, 4, 3, 1, {50, -600});
    job.frame.design_params.axial_amplification = 100;
    state.run_mode = RunMode::print_only;

    EXPECT_EQ(run(job), Program::tirnauto);
    EXPECT_EQ(state.error_count, 0);
    // A job that is only printed writes no element matrices.
    EXPECT_FALSE(folder.has("temp/TIRN.MA1"));
    // Besides the composite section, worked out below, the row of profile 17 can be checked by
    // hand: a circle of 30 cm has I = pi * 30^4 / 64 = 39761 and A = pi * 30^2 / 4 = 707.
    for (const char* line : {
             "File : dati\\TIRN0001\ntelaio di prova\n\n\n\ngiacitura del controvento :\n",
             "xIN =  +1.00 yIN =  +2.00   xFIN =  +5.00 yFIN =  +2.00 [m]\n\n",
             "codice materiale 1   moduli elastici : E =  285000   G = 124000 [kg/cmq]\n",
             "  2   +4.000   +0.000  -1.010    +0    0    0       +0      +0       +0 \n",
             "  3   +0.000   +3.000     -      +1    1    7      +10     -20      +30 \n",
             // A = 1500 + 1000; I = 312500 + 33333 + (1500 * 1000 / 2500) * 15^2
             "   14        30       50       20       80       480833     2500  1.200\n",
             "    1        30       30       67500      900  1.200\n",
             "   22        1943.00        28.50  2.540  :  IPE 200 ",
             "   17      30        39761        707   1.185\n",
             "  1      3       4       4       14       1    4.000   +100   +100     -5\n",
             "\nATTENZIONE : asta n.   1 codice  4 : calcolata con qnj = qni (qnj dato   +300)\n",
             "    2     10         5.000     1.200          -             -\n",
             "    3      7     0.300      -        0.200      -       4.500\n",
             "    4     15     0.100    +0.200     0.400    +0.200    2.500\n",
             "    1        1       1     3.000    4.000   1   2   3   4     +50    -600\n",
             "    1        3          +0         +1500            +0            +0\n",
             "sono amplificate  100  volte\n\n",
         }) {
        EXPECT_THAT(report(), HasSubstr(line));
    }
}

TEST_F(Tirnstam, APanelThatIsNotAsHighOrAsWideAsItsNodesIsPointedOut) {
    struct Case {
        // In metres. right_head is the height given to node 4, the upper right corner, while the
        // left side stays 3 m high.
        double width, height, right_head;
        const char* sides;  // or nothing
    };
    // Differences of 0.4 mm pass without a word. A panel of 3.2 m between nodes 3 m apart is
    // pointed out, and so is one whose right side measures 3.5 m.
    for (const auto [width, height, right_head, sides] : {
             Case{5, 3, 3, nullptr},
             {5.0004, 3.0004, 3, nullptr},
             {5, 3.2, 3, "             is-js =  +3.000 m   id-jd =  +3.000 m\n"},
             {5, 3, 3.5, "             is-js =  +3.000 m   id-jd =  +3.500 m\n"},
         }) {
        auto job = regular_frame(1, 1).panel({1, 2, 3, 4}, width, height, profile_30x50);
        job.frame.nodes[4].y = right_head;
        state.run_mode = RunMode::print_only;
        run(job);
        if (sides) {
            EXPECT_THAT(report(), HasSubstr(" diversa da quella dei nodi\n" + std::string(sides)));
        } else {
            EXPECT_THAT(report(), Not(HasSubstr("pannello n.")));
        }
    }
    // A different height is only mentioned in the report, whereas a different width, below, is
    // also logged and counted.
    EXPECT_EQ(state.error_count, 0);

    // The model takes the corners as far apart as the panel is wide: a wall narrower than its bay
    // stands between nodes of its own width.
    for (const double width : {4.2, 3.0}) {
        state.error_count = 0;
        folder.write("dati/ERROR.TXT", "");
        run(regular_frame(1, 1).panel({1, 2, 3, 4}, width, 3, profile_30x50));
        // The blank that starts this text is the only one in the log. The report puts a further
        // blank after the panel number.
        const std::string warning = " di larghezza L =" + number_text(width) +
                                    " m diversa da quella dei nodi\n"
                                    "             is-id = 5 m   js-jd = 5 m\n";
        EXPECT_THAT(report(), HasSubstr("ATTENZIONE : pannello n. 1 " + warning));
        EXPECT_THAT(log(), HasSubstr("ATTENZIONE : pannello n. 1" + warning));
        EXPECT_EQ(state.error_count, 1);
        EXPECT_THAT(report(), Not(HasSubstr("ERRORI")));
    }
}

TEST_F(Tirnstam, EachInputErrorIsReportedLoggedAndCountedOnce) {
    struct Case {
        const char* message;
        void (*spoil)(Frame&);
    };
    // Members 1 and 2 are the columns 1-3 and 2-4, and member 3 is the beam 3-4. Each change
    // breaks one rule, and the count of 1 also shows that it sets off no second message.
    const Case cases[] = {
        {"asta n. 2  non definita", [](Frame& f) { f.members[2] = {}; }},
        {"asta n. 2  con nodo", [](Frame& f) { f.members[2].node_j = 5; }},
        {"asta n. 2  con codice elemento", [](Frame& f) { f.members[2].code = {17}; }},
        {"asta n. 2  con codice profilo", [](Frame& f) { f.members[2].profile = 451; }},
        {"asta n. 2  con codice materiale", [](Frame& f) { f.members[2].material = 6; }},
        {"asta n. 1  di lunghezza nulla", [](Frame& f) { f.nodes[3].y = 1e-7; }},
        {"nodo n. 4  con codice master", [](Frame& f) { f.nodes[4].master = -5; }},
        {"nodo n. 4  con impalcato", [](Frame& f) { f.nodes[4].floor = 21; }},
        {"impalcato n. 1  con nodo master", [](Frame& f) { f.floors[1].master_node = 5; }},
        {"materiale n. 5  con modulo elastico E", [](Frame& f) { f.panels[1].material = 5; }},
        {"asta n. 3  senza costante", [](Frame& f) { f.members[3].code = {10}; }},
        {"pannello n. 1  non definito", [](Frame& f) { f.panels[1] = {}; }},
        {"pannello n. 1  con nodo", [](Frame& f) { f.panels[1].corners.jd = 0; }},
        {"pannello n. 1  con nodi ripetuti", [](Frame& f) { f.panels[1].corners.jd = 1; }},
        {"pannello n. 1  senza larghezza", [](Frame& f) { f.panels[1].height = 0; }},
        {"pannello n. 1  con nodi d'angolo fuori ordine",
         [](Frame& f) { std::swap(f.panels[1].corners.is, f.panels[1].corners.id); }},
        {"pannello n. 1  con nodi d'angolo fuori ordine",
         [](Frame& f) { std::swap(f.panels[1].corners.id, f.panels[1].corners.jd); }},
        {"profilo n. 450  non definito", [](Frame& f) { f.panels[1].profile = 450; }},
        {"conci rigidi (asta  1  )",
         [](Frame& f) {
             // The rigid ends take up the whole member: 1.1 + 2.2 against a length of 3.3. In
             // doubles the sum even comes out slightly above 3.3.
             f.nodes[3].y = 3.3;
             f.members[1] = {1, 3, 1, {7}, 1, {1.1, 0}, {2.2, 0}};
         }},
        {"conci rigidi (asta  1  )",
         [](Frame& f) {
             f.members[1] = {1, 3, 1, {15}, 1, {0, 2}, {0, -2}};
         }},
        {"codice vincolo al nodo 1  !", [](Frame& f) { f.nodes[1].restraint = {1.121}; }},
        {"codice vincolo al nodo 1  !", [](Frame& f) { f.nodes[1].restraint = {-1.111}; }},
        {"SLAVE  4 \ne' diverso da quello del nodo MASTER  3 \n",
         [](Frame& f) { f.nodes[4].restraint = {1.100}; }},
        {"MASTER  3  non puo' essere", [](Frame& f) { f.nodes[3].master = -1; }},
        {"giacitura non definita", [](Frame& f) { f.plan = {}; }},
        {"non precisate", [](Frame& f) { f.calc_options.analysis = JobAnalysis::as_at_launch; }},
        {"asta n. 3  con rigidezza o carichi", [](Frame& f) { f.members[3].load.qni = 1e308; }},
        {"nodo n. 4  con coordinate fuori campo", [](Frame& f) { f.nodes[4].x = 1e6; }},
        {"nodo n. 4  con coordinate fuori campo", [](Frame& f) { f.nodes[4].y = 1000; }},
    };
    // The kind of analysis is left to each job, so a job that leaves it to the launch in turn has
    // none, which is one of the cases.
    state.run_analysis_choice = AnalysisChoice::as_in_each_job;
    for (const auto& [message, spoil] : cases) {
        SCOPED_TRACE(message);
        auto job = regular_frame(1, 1).panel({1, 2, 3, 4}, 5, 3, profile_30x50);
        // Gives the sound job an analysis of its own, or each case would have that error as well.
        job.frame.calc_options.analysis = JobAnalysis::deformability;
        spoil(job.frame);
        state.error_count = 0;
        folder.write("dati/ERROR.TXT", "");

        EXPECT_EQ(run(job), Program::tirnauto);
        EXPECT_EQ(state.error_count, 1);
        EXPECT_THAT(report(), AllOf(HasSubstr(message), HasSubstr("ci sono n. 1  ERRORI")));
        EXPECT_THAT(log(), HasSubstr("ci sono n. 1 ERRORI"));
    }
    // None of the cases got as far as writing the element matrices.
    EXPECT_FALSE(folder.has("temp/TIRN.MA1"));
}

TEST_F(Tirnstam, ANodeBeyondAnyBuildingIsRefusedAlsoWhereItsNumbersOverflow) {
    auto job = regular_frame(1, 1);
    // The square of 1e300 is beyond the range of a double, so the numbers derived from it fail too
    // and a second error is counted. The 1e6 of the test above is out of range as a coordinate but
    // overflows nothing.
    job.frame.nodes[4].x = 1e300;
    EXPECT_EQ(run(job), Program::tirnauto);
    EXPECT_THAT(report(), AllOf(HasSubstr("nodo n. 4  con coordinate fuori campo"),
                                HasSubstr("valori numerici fuori scala")));
    EXPECT_EQ(state.error_count, 2);
}

TEST_F(Tirnstam, DataThatCanBeSolvedButAreHardlyMeantAreNamedAndTheRunGoesOn) {
    struct Case {
        const char* printed;  // and logged, where a number is followed by one blank less
        // The floor without a master node counts 2, because each of its two nodes is reported.
        int count;
        void (*spoil)(FrameBuilder&);
    };
    const Case cases[] = {
        {"ATTENZIONE : aste n. 3  e n. 4 fra gli stessi nodi 3 e 4 !!!\n", 1,
         [](FrameBuilder& job) { job.member(4, 3, 2, profile_30x50); }},
        {"ATTENZIONE : nodi n. 4  e n. 5 nello stesso punto !!!\n", 1,
         [](FrameBuilder& job) { job.node(5.0009, 2.9991); }},
        {"ATTENZIONE : trave n. 3  introdotta da destra a sinistra (nodi 4 - 3 ) : carico "
         "normale\n             qni =-3000 kg/m verso l'alto\n",
         1,
         [](FrameBuilder& job) {
             // Drawn from right to left, the beam has its normal load pointing the other way: the
             // -3000 that pushes down on a beam drawn from the left here pushes up.
             job.frame.members[3].node_i = 4;
             job.frame.members[3].node_j = 3;
             job.frame.members[3].load = {-3000, -3000};
         }},
        {"ATTENZIONE : nodo n. 4  collegato all'impalcato 1 che non ha nodo master : resta libero "
         "!!!\n",
         2, [](FrameBuilder& job) { job.frame.floors[1].master_node = 0; }},
    };
    for (const auto& [printed, count, spoil] : cases) {
        SCOPED_TRACE(printed);
        auto job = regular_frame(1, 1, -2000);
        spoil(job);
        state.error_count = 0;
        folder.write("dati/ERROR.TXT", "");

        EXPECT_EQ(run(job), Program::tirnsyst);
        EXPECT_EQ(state.error_count, count);
        std::string logged = printed;
        // Only the first pair of blanks is reduced, the one after the number, so the indent of a
        // second line stays. Each printed text must contain such a pair, or erase() would throw.
        logged.erase(logged.find("  "), 1);
        EXPECT_THAT(report(), AllOf(HasSubstr(printed), Not(HasSubstr("ERRORI"))));
        EXPECT_THAT(log(), HasSubstr(logged));
    }
}

TEST_F(Tirnstam, EachPairOfMembersOnTheSameNodesIsNamedOnceInOrder) {
    // Either way round, and apart from a member that shares one node only.
    auto job = regular_frame(1, 1, -2000)
                   .member(4, 3, 2, profile_30x50)
                   .member(1, 4, 1, profile_30x30)
                   .member(3, 4, 2, profile_30x50);
    EXPECT_EQ(run(job), Program::tirnsyst);
    EXPECT_THAT(report(),
                HasSubstr("ATTENZIONE : aste n. 3  e n. 4 fra gli stessi nodi 3 e 4 !!!\n"
                          "ATTENZIONE : aste n. 3  e n. 6 fra gli stessi nodi 3 e 4 !!!\n"
                          "ATTENZIONE : aste n. 4  e n. 6 fra gli stessi nodi 4 e 3 !!!\n"));
    EXPECT_EQ(state.error_count, 3);
}

// Job 1 has a wrong restraint, job 2 does not exist, job 3 lacks one of its files and job 4 is
// sound. The series passes the first three and stops at job 4; the missing job is not counted as
// an error.
TEST_F(Tirnstam, TheLogNamesEachJobOnceAndTheSeriesGoesOn) {
    auto faulty = regular_frame(1, 1);
    faulty.frame.nodes[4].restraint = {1.100};
    faulty.store(folder, 1);
    regular_frame(1, 1).store(folder, 3);
    folder.files().remove("dati\\", "TIRN0003.FOR");
    regular_frame(1, 1).store(folder, 4);

    EXPECT_EQ(run_series(1, 5), Program::tirnsyst);
    EXPECT_EQ(state.current_job, 4);
    EXPECT_EQ(state.error_count, 2);
    const std::string stamp =
        "errore riscontrato nell'elaborazione del giorno 09/03/2024 alle ore 10:00\n\n";
    // The heading of the log is written once, when the file is created. Job 1 has two entries,
    // each with its stamp, but its name stands only before the first.
    EXPECT_THAT(log(),
                ::testing::StartsWith(
                    "File ERROR.TXT contenente l'indicazione degli errori di elaborazione del\n"
                    "package TIRN-RIX creato il giorno 09/03/2024 alle ore 10:00\n\n"
                    "File : dati\\TIRN0001\n"
                    "ATTENZIONE il codice di vincolo del nodo SLAVE  4\n"
                    "e' diverso da quello del nodo MASTER  3\n" +
                    stamp + "ATTENZIONE : rivedere i dati ! ci sono n. 1 ERRORI !!!!!!!\n" + stamp +
                    "File : dati\\TIRN0003\n"));
    EXPECT_THAT(log(), HasSubstr("TIRN0003.FOR"));
}

TEST_F(Tirnstam, TheAnswerAndTheStoredMatrixChooseTheNextStep) {
    auto job = regular_frame(1, 1);
    // A stored matrix makes the data check ask before it goes on. With "xs" the job ends at once
    // and the series does not advance; with "n" the stored matrix is used.
    job.frame.floor_matrix = FloorMatrix(1);
    job.frame.calc_options.own_values = false;
    job.frame.calc_options.analysis = JobAnalysis::deformability;
    state.run_analysis_choice = AnalysisChoice::as_in_each_job;

    type("xs");
    EXPECT_EQ(run(job), Program::tirnauto);
    EXPECT_EQ(state.current_job, 1);

    type("n");
    EXPECT_EQ(run(job), Program::tirnexpa);
    EXPECT_EQ(frame.analysis_type, AnalysisType::stored_matrix);
    // The job has no option values of its own, so the standard ones from the design defaults take
    // their place.
    EXPECT_EQ(frame.calc_options, read_design_defaults(machine.files, state).standard_options);
    EXPECT_FALSE(folder.has("temp/TIRN.MA1"));

    // A calculation has no use for the stored matrix, so it asks nothing and the frame goes to be
    // solved.
    state.run_analysis_choice = AnalysisChoice::calculation;
    EXPECT_EQ(run(job), Program::tirnsyst);  // nobody answers
    EXPECT_EQ(frame.analysis_type, AnalysisType::calculation);
    EXPECT_TRUE(folder.has("temp/TIRN.MA1"));
}

TEST_F(Tirnstam, OnPaperACalculatedFrameIsCheckedButNotListedAgain) {
    // The rigid ends take 3 + 3 = 6 m of a diagonal of about 5.83 m, so each of the two jobs has
    // one error to print.
    auto job = regular_frame(1, 1).member(1, 4, 7, profile_30x30).offsets({3, 0}, {3, 0});
    job.frame.analysis_type = AnalysisType::calculation;
    job.store(folder, 1);
    job.store(folder, 2);
    folder.write("dati/TIRN.OPZ", "6\n0\n0\n0\n0\n0\n0\n");
    state.run_analysis_choice = AnalysisChoice::deformability;
    print_on_paper();  // one key: the printer is asked for once

    EXPECT_EQ(run_series(1, 2), Program::tirnauto);
    EXPECT_EQ(state.error_count, 2);
    // The errors are printed and the second job starts on a new page, but the tables are absent
    // because the frame counts as calculated already.
    EXPECT_THAT(
        folder.read("carta"),
        AllOf(HasSubstr("errore conci rigidi"), HasSubstr("Analisi di deformabilita'"),
              HasSubstr("!!!\r\n<FF>\r\nFile : dati\\TIRN0002"), Not(HasSubstr("coordinate"))));
}

TEST_F(Tirnstam, RenumberingBringsAFrameWithinTheLimitsAndNeverOutOfThem) {
    // A column whose odd nodes come first, and then its even ones.
    FrameBuilder column;
    for (const int node : Range{0, 149}) {
        // Nodes 1 to 75 stand at 0, 2, ... 148 m and nodes 76 to 150 at 1, 3, ... 149 m.
        // Neighbours along the column are thus 74 or 75 numbers apart, which is what takes the
        // frame out of the limits.
        column.node(0, node < 75 ? 2 * node : 2 * node - 149, node == 0 ? fixed : RestraintCode{});
    }
    for (const int node : Range{1, 74}) {
        column.column(node, node + 75).column(node + 75, node + 1);
    }
    column.column(75, 150);
    EXPECT_EQ(run(column), Program::tirnauto);
    EXPECT_THAT(report(), HasSubstr("struttura fuori limiti operativi"));
    column.frame.calc_options.renumber_nodes = true;
    EXPECT_EQ(run(column), Program::tirnsyst);
    // The last figure is the new number: node 76, at 1 m, is the second from the foot and becomes
    // 2.
    EXPECT_THAT(report(),
                HasSubstr(" 76   +0.000   +1.000     -         +0       +0       +0   2\n"));

    // Columns that only the floors join, which the renumbering would take one after the other.
    auto columns = regular_frame(6, 20);
    // Goes from the last member down, so that erasing one does not shift those still to be looked
    // at.
    for (int member = columns.frame.member_count(); member >= 1; --member) {
        if (columns.frame.members[member].is_beam()) {
            columns.frame.members.erase(member);
        }
    }
    columns.frame.calc_options.renumber_nodes = true;
    // The given numbering is within the limits, so renumbering must not end with a worse one that
    // would have the job refused.
    EXPECT_EQ(run(columns), Program::tirnsyst);
}

TEST_F(Tirnstam, TheSchemeFileHoldsWhatTheScreenShowed) {
    auto job = regular_frame(2, 1).panel({1, 2, 4, 5}, 5, 3, profile_30x50);
    job.frame.nodes[3].restraint = {-1.110};
    run(job);
    const auto path = scheme_file_path(state);
    auto scheme = read_scheme_file(machine.files, path);

    // The frame is 10 m wide, and a sixth of that is left on each side.
    const GraphicsRow& mode = state.graphics();
    // The lines come in pairs for each member, here the foot and then the head of column 1. Entry
    // 4 is therefore the foot of column 3, the node that gets the circle.
    const Pixel foot = scheme.member_lines[0].to;
    const Pixel head = scheme.member_lines[1].to;
    // With 10 / 6 m on each side the picture is 13.33 m wide, and 1.667 / 13.33 = 1/8.
    EXPECT_NEAR(foot.x, mode.pixels_x / 8, 1);
    EXPECT_NEAR(foot.y + head.y, mode.pixels_y, 2);
    EXPECT_EQ(scheme.node_points.size(), 6);
    // Ten lines for each of the two fixed feet, and seven with a circle for the third.
    EXPECT_EQ(scheme.restraint_lines.size(), 10 + 10 + 7);
    EXPECT_EQ(scheme.restraint_circles, std::vector{scheme.member_lines[4].to});
    const auto [first, last, spacing] = scheme.panel_dots.at(0);
    // The panel fills the left bay, from the first column to the one in the middle of the screen,
    // so its dots lie evenly about the centre of that bay.
    EXPECT_NEAR(first.x + last.x, foot.x + mode.pixels_x / 2, 2);
    EXPECT_NEAR(first.y + last.y, foot.y + head.y, 2);
    EXPECT_NEAR(spacing.x, 0.75 * mode.pixels_x * 2 / 84.75, 1);
    EXPECT_NEAR(spacing.y, spacing.x * state.graphics_scale() * mode.pixels_y / mode.pixels_x, 2);

    // The counts are absent until they are appended, and appending them must leave the rest of the
    // scheme as it was read.
    EXPECT_FALSE(scheme.picture_counts);
    scheme.picture_counts = {3, 3, 1, 0, 2};
    append_picture_counts(machine.files, path, *scheme.picture_counts);
    EXPECT_EQ(read_scheme_file(machine.files, path), scheme);
}

TEST_F(Tirnstam, AFrameOfMoreThan40NodesIsShownTwice) {
    state.run_mode = RunMode::print_only;
    state.graphics_routing = GraphicsRouting::screen_only;
    state.printer_delay = 7;
    // Three bays of nine storeys have 4 * 10 = 40 nodes and are shown once, for 7 seconds. One
    // more node brings a second picture, so the next run adds 14 to the seconds already waited.
    run(regular_frame(3, 9));
    EXPECT_EQ(user.seconds_waited, 7);
    run(regular_frame(3, 9).node(0, 30));
    EXPECT_EQ(user.seconds_waited, 7 + 14);
    EXPECT_FALSE(folder.has("relazioni/TIRN0001.SCH"));
}

}  // namespace
}  // namespace tirn::testing
