/*
 * Drives the beam utilities through typed keys, as a user would, and checks what is left in the
 * files, on the screen, on paper and in the chain state. A test stores jobs and their results in a
 * work folder, then either runs a whole session that ends with K10 or lets the keys run out to
 * look at the screen. State, model and files last from one session to the next within a test, so
 * the job stored last is the one in hand when a session starts.
 */
#include <gmock/gmock.h>

#include "beam/diagrams/picture_files.hpp"
#include "beam/model/beam_file.hpp"
#include "beam/programs.hpp"
#include "beam/utilities/kob_import.hpp"
#include "shared/dialog/job_choice.hpp"
#include "support/manager_bench.hpp"

namespace tirn::beam {
namespace {

using namespace tirn::testing;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

BeamOptions options(std::array<int, 6> items) {
    return {{items}};
}

class BeamUtilities : public ::testing::Test, public TestMachine {
protected:
    BeamChainState state = beam_state();
    BeamModel model;

    /// The job stays in hand.
    void store_job(int job, BeamOptions beam_options = {}) {
        model.beam = {.job_title = "trave " + std::to_string(job),
                      .spans = {{5, 1000, 200, SpanSection::rectangle(30, 50)}},
                      .options = beam_options};
        // The state must name the job before the file is written, since job_path() takes the path
        // from it. For the same reason store_results() writes for the job stored last.
        name_current_job(state, beam_file_prefix, job);
        state.run_mode = RunMode::print_only;
        write_beam_file(machine.files, job_path(state), model.beam);
    }

    /// A report, a scheme, and both diagrams as a line of colour 4 at y = 200.
    void store_results() {
        const RecordedScreen screen{12, 30};
        const std::vector<PenStep> steps{{{100, 200}, false, 4}, {{300, 200}, true, 4}};
        folder.write(report_path(state), numbered_lines(2000));
        write_scheme_file(machine.files, scheme_path(state), {screen, steps});
        write_picture_file(machine.files, picture_path(state, DiagramKind::moment),
                           {screen, "momento", "scala M", steps});
        write_picture_file(machine.files, picture_path(state, DiagramKind::shear),
                           {screen, "taglio", "scala T", steps});
    }

    Beam stored(int job) {
        return read_beam_file(machine.files, "dati/" + numbered_name(beam_file_prefix, job))
            .value();
    }

    /// The keys, and then K10.
    void run(const std::string& typed) {
        type(typed + "0");
        EXPECT_EQ(vex_util(machine, state, model), Program::vex_auto);
        EXPECT_EQ(state.last_job, state.current_job);
    }
    /// The screen when the keys are used up.
    std::string screen_after(const std::string& typed) {
        // Without the closing K10 the program asks for one more key and throws, which leaves the
        // screen as it was at that moment.
        type(typed);
        EXPECT_THROW(vex_util(machine, state, model), EndOfInput);
        return screen_text();
    }
};

// The first item counts the option numbers that follow, and the rest is ignored: {2, 3, 5, 1, 9,
// 9} sets flags 3 and 5. A number 0 or a repeated one does no harm, as in the third list. A count
// of 6 with only five places after it, a negative count and an option 7 are refused.
TEST(KobImport, TheOptionListBecomesFlags) {
    EXPECT_EQ(options_from_kob_list(options({2, 3, 5, 1, 9, 9})), options({0, 0, 1, 0, 1, 0}));
    EXPECT_EQ(options_from_kob_list(options({0, 3, 5, 1, 2, 4})), options({}));
    EXPECT_EQ(options_from_kob_list(options({5, 6, 0, 1, 1, 4})), options({1, 0, 0, 1, 0, 1}));
    for (const auto& list : {options({6, 1, 2, 3, 4, 5}), options({-1}), options({1, 7})}) {
        EXPECT_EQ(options_from_kob_list(list), std::nullopt);
    }
}

TEST_F(BeamUtilities, ACopyLeavesTheJobInHandAndVoidsTheTargetsResults) {
    store_job(3, options({2, 3, 5}));
    store_job(8);
    store_results();
    store_job(5);

    // Job 8 exists, so the copy asks before writing over it, and "n" leaves it as it was. Source 4
    // does not exist and is reported.
    run("13\n8\nn"
        "14\n ");
    EXPECT_EQ(stored(8).job_title, "trave 8");
    EXPECT_THAT(transcript(), HasSubstr("Il file \"VEX-0004\" non esiste"));

    run("13\n8\ns ");
    EXPECT_EQ(stored(8), stored(3));
    for (const char* result : {".REL", ".SCH", ".DMA", ".DTA"}) {
        EXPECT_FALSE(folder.has(std::string("dati/VEX-0008") + result)) << result;
    }
    EXPECT_EQ(state.job_name, "VEX-0005");
    EXPECT_EQ(model.beam.job_title, "trave 5");

    // The import never writes over the file of the older format that it reads.
    const std::size_t before = transcript().size();
    // Job 3 is offered as its own target first and the question comes again, hence the search for
    // a second occurrence. Job 5 is then accepted; being the job in hand, it is also renewed in
    // the model.
    run("73\n3\n5\ns ");
    const std::string import = transcript().substr(before);
    const std::string question = "File sul quale registrare n.";
    EXPECT_NE(import.find(question, import.find(question) + 1), import.npos);
    EXPECT_EQ(model.beam.options, options({0, 0, 1, 0, 1, 0}));
    EXPECT_EQ(stored(3).options, options({2, 3, 5}));
}

TEST_F(BeamUtilities, ABadSourceIsRefusedByName) {
    store_job(3, options({1, 7}));
    folder.write("dati/VEX-0004", "\"rotta\",99,1,1\n");
    store_job(5);
    run("73\n "
        "14\n");
    // Both sources are refused before any target is asked for.
    EXPECT_THAT(transcript(), AllOf(HasSubstr("\"VEX-0003\" non ha le opzioni"),
                                    HasSubstr("dati\\VEX-0004"), Not(HasSubstr("File sul quale"))));
    EXPECT_EQ(state.current_job, 5);
}

TEST_F(BeamUtilities, DeletingTheJobInHandLeavesNone) {
    store_job(3);
    store_job(5);
    store_results();
    run("33\ns "
        "35\nn");
    EXPECT_EQ(state.run_mode, RunMode::print_only);
    // The job file and its four result files: "n" has kept job 5 whole, while job 3 is gone.
    EXPECT_EQ(machine.files.list("dati", "VEX-*.*").size(), 5U);

    run("35\ns ");
    EXPECT_EQ(state.run_mode, RunMode::no_job);
    EXPECT_EQ(state.job_name, "");
    EXPECT_THAT(machine.files.list("dati", "VEX-*.*"), ::testing::IsEmpty());

    run("4");
    EXPECT_THAT(screen_text(), HasSubstr("Nessuna operazione eseguibile"));
    EXPECT_GE(user.seconds_waited, state.pause_seconds);  // or nobody could read it
}

TEST_F(BeamUtilities, HeadingsArePrintedOnOnePage) {
    // The -1 keeps this job from counting as STANDARD, so the word is expected once, for job 2.
    store_job(7, options({0, 0, 0, 0, 0, -1}));
    store_job(2);
    const PaperFile paper(folder, state);
    run("23\n6\n");
    EXPECT_EQ(paper.take(), "");

    run("2-1\n10\n ");
    const std::string printed = paper.take();
    EXPECT_THAT(printed, AllOf(HasSubstr("File : VEX-0002  N. campate :  1 "),
                               HasSubstr("Testo : trave 7")));
    EXPECT_EQ(occurrences(printed, "STANDARD"), 1);
    EXPECT_EQ(occurrences(printed, PaperFile::page_end), 1);
    EXPECT_EQ(state.current_job, 2);
}

TEST_F(BeamUtilities, TheManagerOffersPicturesOnlyWithAScheme) {
    store_job(1);
    store_results();
    EXPECT_THAT(screen_after("81\n"),
                AllOf(HasSubstr("relazione : 2000  righe"), HasSubstr("grafici presenti : n. 2")));
    // The line stored at y = 200 shows 67 rows below 264, a third of its height, so the scheme is
    // drawn reduced.
    EXPECT_EQ(machine.screen.canvas().at(70, 264 + 67), 4);

    // Only the scheme is overwritten; both diagram files are still there, yet no picture is
    // offered.
    folder.write(scheme_path(state), "12,30,80\n2\n4100200\n");
    EXPECT_THAT(screen_after("81\n2"), HasSubstr("grafici non disponibili"));
}

TEST_F(BeamUtilities, DiagramsComeTwoOrOneToAScreen) {
    store_job(1);
    store_results();
    EXPECT_THAT(screen_after("81\n23" + keys::up),
                AllOf(HasSubstr("momento"), HasSubstr("taglio")));
    // Two to a screen, each diagram is halved in height: y = 200 comes to 100 in the upper half
    // and to 240 + 100 in the lower.
    EXPECT_EQ(machine.screen.canvas().at(200, 100), 4);
    EXPECT_EQ(machine.screen.canvas().at(200, 240 + 100), 4);

    const std::string one_to_a_screen = "81\n211 3";
    const std::pair<std::string, const char*> cases[] = {{"f", "scala M"},
                                                         {"p", "scala T"},
                                                         {"t", "scala T"},
                                                         {" " + keys::up, "scala M"},
                                                         {"  ", "K9"}};
    for (const auto& [typed, shown] : cases) {
        EXPECT_THAT(screen_after(one_to_a_screen + typed), HasSubstr(shown));
    }
}

TEST_F(BeamUtilities, TheViewerPrintsAroundThePage) {
    store_job(1);
    store_results();
    const PaperFile paper(folder, state);
    const std::string shift_f2 = "\x1b[1;2Q";
    EXPECT_THAT(screen_after("81\n11" + shift_f2 + "p"),
                AllOf(HasSubstr("Fine File"), HasSubstr("\n" + numbered_line(1978))));
    EXPECT_EQ(paper.take(), "");

    state.print_routing = PrintRouting::printer;
    screen_after("8 1\n11" + keys::end + "p");
    const std::string printed = paper.take();
    EXPECT_THAT(printed, HasSubstr("stampa dalla linea n. 1968  :"));
    EXPECT_EQ(occurrences(printed, "riga"), 33);
}

TEST_F(BeamUtilities, OnlyASeriesPrintsPicturesThatAreRoutedToFiles) {
    for (const int job : {3, 5, 8}) {
        store_job(job);
        store_results();
    }
    const PaperFile paper(folder, state);
    // The keys name jobs 3, 5, 4 and 3 again. Two reports and two hard copies come out, so the
    // absent job 4 and the repeated 3 add nothing, and job 8 is in hand again at the end.
    run("88\n63\n5\n4\n3\n "
        "2123\n 30");
    const std::string printed = paper.take();
    EXPECT_EQ(occurrences(printed, numbered_line(2000)), 2);
    EXPECT_EQ(occurrences(printed, PaperFile::hard_copy), 2);
    EXPECT_EQ(state.current_job, 8);
    EXPECT_EQ(model.beam.job_title, "trave 8");
}

}  // namespace
}  // namespace tirn::beam
