/*
 * Drives the launchers' menus with queued keystrokes and compares what comes back: the program
 * chosen next, the chain state in memory, the configuration file and the transcript of the screen.
 * Keys are queued before a launcher runs, and it takes them in order, so one key too many or too
 * few shifts the meaning of those after it. The state and the work folder last for a whole test,
 * so a second start goes on from what the first left.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "launcher/programs.hpp"
#include "shared/chain/configuration_file.hpp"
#include "support/test_machine.hpp"

namespace tirn::launcher {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class LauncherTest : public ::testing::Test, public testing::TestMachine {
protected:
    Program start(std::string_view typed) {
        type(typed);
        return tirngogo(machine, state);
    }
    Configuration stored() const { return read_configuration(folder.files(), Package::frames); }
    /// Where the transcript shows `text`, in order.
    std::vector<std::size_t> places_of(std::string_view text) {
        // Each search starts one character past the last hit, so the places come out in ascending
        // order and the first warning shown is the first entry.
        std::vector<std::size_t> places;
        for (auto at = transcript().find(text); at != std::string::npos;
             at = transcript().find(text, at + 1)) {
            places.push_back(at);
        }
        return places;
    }

    ChainState state;
};

// The numbers before the last in a run are tries that must not reach the file: for the delay 0 and
// 101 are typed before 20, and for the width 0 and -5 before 175. The closing "0S2" leaves the
// editor, makes the changes permanent and picks the next program.
TEST_F(LauncherTest, EveryItemOfTheEditorReachesTheFile) {
    const std::string folders = "1\n\nrelazioni\n\nS";
    const std::string colours =
        "2S"
        "16\n4\n8\n6\nN"
        "4\n5\nS"
        "2\n1\nS";
    const std::string mode = "3S11\n9\n";
    const std::string routings =
        "7"
        "3\n1\n"
        "3\n";
    const std::string delay = "5S0\n101\n20\n";
    const std::string calibration =
        "6 "
        "0\n-1\n1.001\n"
        "0\n-5\n175\n ";
    EXPECT_EQ(start("8" + folders + colours + mode + routings + delay + calibration + "8 0S2"),
              Program::rix_auto);

    const Configuration file = stored();
    EXPECT_EQ(file.temp_folder, "relazioni");
    // The file keeps the folder as typed, while the state holds it with a closing backslash, ready
    // for a file name to be added.
    EXPECT_EQ(state.temp_folder, "relazioni\\");
    // The pair holds the second number typed first: 4 and then 5 give {5, 4}, and 2 and then 1
    // give {1, 2}.
    EXPECT_EQ(file.video_table.text.dialog, (ColourPair{5, 4}));
    EXPECT_EQ(file.video_table.text.heading, (ColourPair{1, 2}));
    EXPECT_EQ(file.graphics_row(), 3);
    EXPECT_EQ(file.print_routing, PrintRouting::printer);
    EXPECT_EQ(file.graphics_routing, GraphicsRouting::screen_only);
    EXPECT_EQ(file.printer_delay, 20);
    EXPECT_EQ(file.graphics().aspect_calibrated, 1334);
    EXPECT_EQ(file.graphics().print_width_mm, 175);
    EXPECT_EQ(machine.printer.documents().size(), 1);
    EXPECT_THAT(transcript(),
                ::testing::ContainsRegex("SCREEN 12 \n +SCREEN 9 \n +SCREEN 2 \n +SCREEN 0"));
}

TEST_F(LauncherTest, ACalibrationThatThePageCannotHoldIsToldAtOnce) {
    EXPECT_EQ(start("86 1\n200\n "
                    "6 0.5\n180\n "
                    "6 1\n201\n "
                    "0N0"),
              Program::none);
    // 200 mm across is the most; half as high as wide, the second is 270 mm high.
    const auto warnings = places_of("ATTENZIONE : la pagina non contiene grafici di questa misura");
    ASSERT_EQ(warnings.size(), 2);
    // The first warning has to come after the 0.5, which shows that 200 mm at a ratio of 1 passed
    // without one.
    EXPECT_GT(warnings[0], transcript().find("0.5"));
    EXPECT_GT(warnings[1], transcript().find("201"));
    // The warning does not refuse the measure: 201 is kept in the state.
    EXPECT_EQ(state.graphics().print_width_mm, 201);
}

// The space after the first 200 answers the wait; the second 200 has none, as the width stays the
// same.
TEST_F(LauncherTest, ANewWidthSaysThatStoredPicturesKeepTheScalesTheyWereDrawnTo) {
    // From the shipped 180 mm to 200, then 200 again: only the change is told, and waited for.
    EXPECT_EQ(start("86 1\n200\n "
                    "6 1\n200\n"
                    "0N0"),
              Program::none);
    const auto warnings =
        places_of("i grafici gia' registrati hanno le scale della vecchia misura");
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_GT(warnings[0], transcript().find("200"));
    EXPECT_EQ(state.graphics().print_width_mm, 200);
}

TEST_F(LauncherTest, ChangesNeedNotBePermanent) {
    EXPECT_EQ(start("8"
                    "42\n"
                    "7\n"
                    "00"),
              Program::none);
    EXPECT_THAT(transcript(), Not(HasSubstr("permanenti")));

    // Here the routing does change, so the question comes and is answered N: the state passes the
    // printer on to the next program, while the file stays at files.
    EXPECT_EQ(start("8"
                    "41\n"
                    "0N"
                    "3451"),
              Program::tirnauto);
    EXPECT_EQ(state.graphics_routing, GraphicsRouting::printer);
    EXPECT_EQ(stored().graphics_routing, GraphicsRouting::files);
}

// The first 1 cannot hand over while the report folder is missing. It takes the valid "temp\" and
// a second 1 to get through, and the backslash typed there is not doubled.
TEST_F(LauncherTest, NoHandOverWithAFolderThatIsMissing) {
    auto broken = stored();
    broken.report_folder = "C:\\TIRN\\REL";
    write_configuration(folder.files(), Package::frames, broken);

    EXPECT_EQ(start("1 "
                    "\n\n\naltrove\n "
                    "\n\n\ntemp\\\nS"
                    "0N1"),
              Program::tirnauto);
    EXPECT_THAT(transcript(), HasSubstr("PERCORSO NON VALIDO"));
    EXPECT_EQ(state.report_folder, "temp\\");
}

TEST_F(LauncherTest, TheDraftsOfKilledWritesAreClearedAwayBeforeAHandOver) {
    // A child that has ended and been waited for leaves a process number that belongs to no
    // running process, which marks a draft as abandoned. It ends with _Exit so that it runs none
    // of the parent's exit handlers and flushes no copied output.
    const pid_t ended = ::fork();
    if (ended == 0) {
        std::_Exit(0);
    }
    ::waitpid(ended, nullptr, 0);
    const std::string draft = ".~" + std::to_string(ended);
    for (const char* name : {"dati/TIRN0001", "temp/TIRN.MA1", "relazioni/T0001DMG.1"}) {
        folder.write(name + draft, "bozza");
    }
    EXPECT_EQ(start("1"), Program::tirnauto);
    for (const char* folder_name : {"dati", "temp", "relazioni"}) {
        for (const std::string& name : folder.files().list(folder_name, "*.*")) {
            EXPECT_EQ(name.find(".~"), std::string::npos) << folder_name << "/" << name;
        }
    }
}

TEST_F(LauncherTest, AnActiveModeThatCannotBeShownIsReplacedAndCanBeChanged) {
    // Row 1 is made both active and unusable, so the launcher must fall back to another mode at
    // the start and still let the editor store 9.
    auto old = stored();
    old.video_table.modes[1].screen_mode = 13;
    old.video_table.active = 1;
    write_configuration(folder.files(), Package::frames, old);

    EXPECT_EQ(start(" 83S9\n0S0"), Program::none);
    EXPECT_THAT(transcript(), HasSubstr("lo schermo grafico N. 13 di TIRN.SIS non e' disponibile"));
    EXPECT_THAT(transcript(), HasSubstr("si usa lo schermo grafico N. 2 "));
    EXPECT_THAT(transcript(), HasSubstr("attualmente attivo è il N.  2 "));
    EXPECT_EQ(stored().graphics().screen_mode, 9);
}

TEST_F(LauncherTest, TheBeamLauncherAsksAgainUnlessSomethingChanged) {
    BeamChainState beams;
    // After the first "S0" nothing has changed, so the question returns and takes the second line
    // of keys. There the delay becomes 9, and the launcher hands over without asking again.
    type(
        "S0"
        "S5S9\n0S");
    EXPECT_EQ(vex_radu(machine, beams), Program::vex_auto);
    EXPECT_EQ(beams.data_folder, "dati\\");
    EXPECT_EQ(read_configuration(folder.files(), Package::beams).printer_delay, 9);
    // The two packages have separate configurations, so the new delay must not show up in that of
    // the frames.
    EXPECT_NE(stored().printer_delay, 9);
}

}  // namespace
}  // namespace tirn::launcher
