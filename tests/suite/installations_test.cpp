#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <regex>

#include "platform/descriptor.hpp"
#include "shared/chain/configuration_file.hpp"
#include "support/work_folder.hpp"

// Work folders as older installations hold them: what their configuration allows, the suite runs
// or refuses by the line at fault.

namespace tirn::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class Installations : public ::testing::Test {
protected:
    Installations() { folder.add_examples(); }

    /// Rewrites TIRN.SIS as an older editor left it: CRLF and a closing Ctrl-Z, under `name`.
    void keep_configuration(const std::string& text, const std::string& name = "TIRN.SIS") const {
        folder.shell("rm TIRN.SIS");
        folder.write(name, std::regex_replace(text, std::regex("\n"), "\r\n") + "\x1a");
    }
    std::string configuration() const { return folder.read("TIRN.SIS"); }

    /// A configuration with its video table cut to the text row and `rows`, one item a line.
    static std::string with_table(const std::string& text,
                                  const std::vector<std::vector<int>>& rows) {
        const auto second_line = text.find('\n') + 1;
        std::string settings = text.substr(0, text.find('\n', second_line) + 1);
        settings.replace(settings.rfind(",4,10"), 5, "," + std::to_string(rows.size() + 1) + ",10");
        std::string table = "0\n25\n80\n7\n1\n0\n7\n15\n14\n0\n";
        for (const auto& row : rows) {
            for (const int item : row) {
                table += std::to_string(item) + '\n';
            }
        }
        return settings + table;
    }

    WorkFolder folder;
};

TEST_F(Installations, ATextOnlyTableIsRefusedAtTheStartByItsLine) {
    folder.write("VEXARI.SIS", with_table(folder.read("VEXARI.SIS"), {}));
    keep_configuration(with_table(configuration(), {}));
    for (const auto* launcher : {"TIRNGOGO", "VEX-RADU"}) {
        const SuiteRun run = folder.run(launcher, "1");
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.transcript, HasSubstr(".SIS, riga 2 (tabella video senza schermi grafici"));
    }
}

TEST_F(Installations, ThreeFoldersAreAFaultOfTheFirstLine) {
    auto text = configuration();
    text.replace(text.find(",\"relazioni\""), 12, "");
    keep_configuration(text);
    const SuiteRun run = folder.run("TIRNGOGO", "1");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.transcript, HasSubstr("TIRN.SIS, riga 1 (dati mancanti)"));
}

TEST_F(Installations, AModeThatTheSuiteCannotDrawGivesWayToTheNearestAndJobsRun) {
    // An adapter of 320 x 200, and a finer one beside it that is not active.
    folder.route(1, 2);
    keep_configuration(
        with_table(configuration(), {{-13, 25, 40, 1333, 320, 200, 180, 1333, 50, 0},
                                     {12, 30, 80, 1333, 640, 480, 180, 1333, 50, 0}}));
    const SuiteRun run = folder.run("TIRNGOGO", " 11\n42\n2\n N0");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_THAT(run.transcript,
                HasSubstr("ATTENZIONE : lo schermo grafico N. 13 di TIRN.SIS non e' disponibile\n"
                          "si usa lo schermo grafico N. 2 "));
    EXPECT_THAT(folder.read("relazioni/TIRN0001.CAL"), HasSubstr("elaborazione completata"));
    EXPECT_NE(folder.shell("grep -ac /Subtype./Image stampe/*.pdf").transcript, "0\n");
}

TEST_F(Installations, TheEditorRewritesTheConfigurationUnderItsOwnName) {
    keep_configuration(configuration(), "Tirn.Sis");
    const SuiteRun run = folder.run("TIRNGOGO", "85S7\n0S0");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(folder.shell("ls *.SIS *.Sis").transcript, "Tirn.Sis\nVEXARI.SIS\n");
    EXPECT_EQ(read_configuration(folder.files(), Package::frames).printer_delay, 7);
}

TEST_F(Installations, ABuildingNameThatTheScreenOrTheCodePageCannotHoldIsRefused) {
    // À has no place of its own in the code page, € none at all; U+0085 is a control code.
    const SuiteRun run = folder.run("TIRNGOGO", "2CASÀ\nCA€\nCA\u0085SA\nCASA\n01\n0");
    EXPECT_EQ(run.status, 0) << run.errors;
    std::size_t refusals = 0;
    const std::string refusal = "Nome con caratteri che il package non puo' registrare !!!";
    for (auto at = run.transcript.find(refusal); at != std::string::npos;
         at = run.transcript.find(refusal, at + 1)) {
        ++refusals;
    }
    EXPECT_EQ(refusals, 3);
    EXPECT_THAT(run.transcript, Not(HasSubstr("NUOVO FILE")));
    EXPECT_EQ(folder.shell("ls dati | grep -c RIX").transcript, "1\n");
}

TEST_F(Installations, AFolderThatTheCodePageCannotHoldIsRefusedThoughItExists) {
    // Written in code page 437, the configuration would name another folder when read back.
    folder.shell("mkdir dati€ datiÀ \"$(printf 'dati\\302\\205')\"");
    const SuiteRun run = folder.run("TIRNGOGO", "81\ndati€\n \ndatiÀ\n \ndati\u0085\n \n\n\n\nS00");
    EXPECT_EQ(run.status, 0) << run.errors;
    std::size_t refusals = 0;
    const std::string refusal =
        "PERCORSO NON VALIDO\n    caratteri che il package non puo' "
        "registrare";
    for (auto at = run.transcript.find(refusal); at != std::string::npos;
         at = run.transcript.find(refusal, at + 1)) {
        ++refusals;
    }
    EXPECT_EQ(refusals, 3);
    EXPECT_EQ(read_configuration(folder.files(), Package::frames).data_folder, "dati");
}

TEST_F(Installations, AFolderUnderAJobsNameIsAFileThatCannotBeRead) {
    folder.shell("mkdir dati/TIRN0012 dati/VEX-0012 dati/CARTELLA.RIX");
    const struct {
        const char* launcher;
        const char* keys;
    } choices[] = {
        // clang-format off
        {"TIRNGOGO", "1" "12\n" " " "0"},
        {"VEX-RADU", "N" "12\n" " " "0"},
        {"TIRNGOGO", "2" "CARTELLA\n" " " "0" "1\n" "0"},
        // clang-format on
    };
    for (const auto& [launcher, keys] : choices) {
        const SuiteRun run = folder.run(launcher, keys);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_THAT(run.transcript, HasSubstr("ATTENZIONE : impossibile leggere i dati !!!"))
            << keys;
        EXPECT_THAT(run.transcript, HasSubstr(" e' una cartella")) << keys;
        EXPECT_THAT(run.transcript, Not(HasSubstr("NUOVO FILE"))) << keys;
    }

    // In a series the folder is an error of its job, and the series goes on.
    const SuiteRun series = folder.run("TIRNGOGO",
                                       "1"
                                       "1\n"
                                       "6"
                                       "12\n13\n"
                                       "2\n"
                                       "2\n"
                                       "0");
    EXPECT_EQ(series.status, 0) << series.errors;
    EXPECT_THAT(folder.read("dati/ERROR.TXT"),
                HasSubstr("ATTENZIONE : file non accessibile : dati\\TIRN0012"));
}

TEST_F(Installations, AProgramFolderWithoutThePackagesProgramsIsRefused) {
    // The data folder exists, but the next hand-over would find no program there.
    const std::string frames_before = configuration();
    const SuiteRun frames = folder.run("TIRNGOGO",
                                       "81dati\n \n\n\n\nS"
                                       "0"
                                       "0");
    EXPECT_EQ(frames.status, 0) << frames.errors;
    EXPECT_THAT(frames.transcript,
                HasSubstr("PERCORSO NON VALIDO\n    manca il programma TIRNAUTO"));
    EXPECT_EQ(configuration(), frames_before);

    const SuiteRun beams = folder.run("VEX-RADU",
                                      "S1dati\n \n\n\nS"
                                      "0"
                                      "N"
                                      "1\n"
                                      "0");
    EXPECT_EQ(beams.status, 0) << beams.errors;
    EXPECT_THAT(beams.transcript,
                HasSubstr("PERCORSO NON VALIDO\n    manca il programma VEX-AUTO"));
    EXPECT_THAT(beams.transcript, Not(HasSubstr("ERRORE")));

    // A configuration that already names such a folder sends the user to the folders first.
    keep_configuration(std::regex_replace(frames_before, std::regex("^\"[^\"]*\""), "\"dati\""));
    const SuiteRun stored = folder.run("TIRNGOGO", "1 " + program_folder() +
                                                       "\n\n\n\nS"
                                                       "0N"
                                                       "0");
    EXPECT_EQ(stored.status, 0) << stored.errors;
    EXPECT_THAT(stored.transcript, HasSubstr("manca il programma TIRNAUTO"));
    EXPECT_THAT(stored.transcript, Not(HasSubstr("ERRORE")));
}

TEST_F(Installations, APrinterThatTakesNoBytesIsADeviceFault) {
    folder.route(2, 2);
    ASSERT_EQ(folder.run("TIRNGOGO", "11\n42\n2\nN0").status, 0);

    // A pipe that its reader holds open and never reads, with room for one page.
    const auto pipe = folder.path() + "/stampante";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const Descriptor reader(open(pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    fcntl(reader.number(), F_SETPIPE_SZ, 4096);
    auto codes = folder.read("TIRN.COD");
    codes.replace(codes.find("\"PRN\""), 5, "\"stampante\"");
    folder.write("TIRN.COD", codes);
    folder.route(3, 1);

    // The printer is prepared, job 1 is chosen, and its calculation report printed.
    const auto start = std::chrono::steady_clock::now();
    const SuiteRun run = folder.run("TIRNGOGO", "11\n88 1\n14 ");
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
    EXPECT_EQ(run.status, 2) << run.errors;
    EXPECT_THAT(run.transcript, HasSubstr("ATTENZIONE !! difetto di periferica : accendi la "
                                          "stampante e riprova !!!\ndifetto di periferica : "
                                          "stampante"));
    EXPECT_THAT(run.transcript, HasSubstr("predisponi la stampante"));
    EXPECT_LT(seconds.count(), 60);
}

}  // namespace
}  // namespace tirn::testing
