/*
 * Types keys into the report viewer on a test machine and compares the screen rows left behind
 * with the lines of a report written just before. The fixture writes the report, queues the keys
 * and runs the viewer until the input runs out, so that the last page is still there to be read.
 * Row 2 carries the position and the messages, and the report begins on row 3. The window held
 * about a page is also asked for directly, and the page print is read back from paper.
 */
#include "shared/manager/report_viewer.hpp"

#include <gmock/gmock.h>

#include "platform/text.hpp"
#include "shared/manager/report_page.hpp"
#include "support/manager_bench.hpp"

namespace tirn::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class ReportViewer : public ::testing::Test, public TestMachine {
protected:
    // The order matters: the dialog is built from the state and the printer from the dialog.
    ChainState state = frame_state();
    Dialog dialog{machine, state};
    ManagerPrinter printer{dialog};

    /// Leaves the screen as it is after the last key.
    void view(const std::string& text, const std::string& typed) {
        folder.write("dati/PROVA.CAL", text);
        type(typed);
        // Keys that close the viewer would fail here, since it must still be waiting for a key.
        EXPECT_THROW(
            view_report(dialog, printer, *scan_report(machine.files, "dati\\", "PROVA.CAL")),
            EndOfInput);
    }
    std::string row(int number) const { return machine.screen.row_text(number); }
};

TEST_F(ReportViewer, KeysMoveThePageWithinTheReport) {
    const struct {
        int lines;
        std::string typed;
        int top;
        const char* position;
    } cases[] = {
        {10, keys::page_down + keys::end + keys::down, 1, "R1 C1 ↓ Pag↓ Esc=Fine Inizio File"},
        {100, keys::page_down + keys::down + keys::right, 25, "R25 C1 ↑ ↓ Pag↑↓ Esc=Fine"},
        {100, keys::down + keys::page_up + keys::up, 1, "R1 C1"},
        {100, keys::end + keys::down + "hx", 78, "R78 C1 ↑ Pag↑ Esc=Fine Fine File"},
        {2000, repeated(keys::page_down, 33), 760, "R760 "},
        {2000, keys::end + repeated(keys::page_up, 40), 1058, "R1058 "},
        {2000, keys::end + keys::home, 1, "R1 "},
        {40'000, keys::end + keys::page_up, 39'955, "R39955 "},
    };
    for (const auto& [lines, typed, top, position] : cases) {
        view(numbered_lines(lines), typed);
        EXPECT_THAT(row(2), StartsWith(position));
        EXPECT_THAT(row(2), EndsWith("H=Help E=EgaLines PROVA.CAL"));
        for (const int number : Range{top, std::min(top + 22, lines)}) {
            ASSERT_EQ(row(3 + number - top), numbered_line(number)) << position;
        }
    }
}

TEST(ReportWindowTest, ANewWindowLiesAheadOfTheUser) {
    // The page shows 1000 to 1022. Downwards the window begins just above it, upwards it ends just
    // below it, and a key without direction centres it: 1000 - 750 / 2 = 625.
    const ReportPage page{.line_count = 2000, .height = 23, .top = 1000};
    EXPECT_EQ(window_around(page, key::page_down, 750).first, 950);
    EXPECT_EQ(window_around(page, key::up, 450).last, 1049);
    EXPECT_EQ(window_around(page, 'E', 750).first, 625);
}

TEST_F(ReportViewer, WideLinesScrollAndControlCodesAreNotShown) {
    // The literal is split after \x0f because the c of "condensed" would be read as one more
    // hexadecimal digit.
    const std::string text = "ab" + repeated("-", 79) +
                             "yz\n\fsecond page\n\x0f"
                             "condensed\x12\n";
    view(text, "");
    EXPECT_THAT(row(2), StartsWith("R1 C1 ► "));
    EXPECT_THAT(row(4), HasSubstr("SALTO  PAGINA"));
    EXPECT_EQ(row(5), "condensed");

    // The first line has 83 characters on 80 columns, so nine steps right stop at column 4, whose
    // place the mark takes.
    view(text, repeated(keys::right, 9));
    EXPECT_THAT(row(2), StartsWith("R1 C4 ◄ ↓"));
    EXPECT_EQ(row(3), "»" + repeated("-", 77) + "yz");
}

TEST_F(ReportViewer, TheTallFormNeedsAGraphicsModeAboveEightAndATallTerminal) {
    view(numbered_lines(100), keys::end + "e");
    // The tall form shows 41 lines, 60 to 100, on rows 3 to 43.
    EXPECT_EQ(row(3), numbered_line(60));
    EXPECT_EQ(row(43), numbered_line(100));

    type(
        "e"
        "e" +
        keys::escape + " ");
    view_report(dialog, printer, *scan_report(machine.files, "dati\\", "PROVA.CAL"));
    EXPECT_EQ(machine.screen.rows(), 25);

    user.terminal_rows = 30;
    view(numbered_lines(100), "e");
    EXPECT_EQ(machine.screen.rows(), 30);

    user.terminal_rows = 24;
    view(numbered_lines(100), "e");
    EXPECT_EQ(machine.screen.rows(), 24);
    EXPECT_THAT(row(2), EndsWith("E : il terminale ha solo 24 righe"));
    // The refusal lasts until the next key.
    view(numbered_lines(100), "e" + keys::down);
    EXPECT_THAT(row(2), EndsWith("H=Help E=EgaLines PROVA.CAL"));

    user.terminal_rows = 100;
    state.video_table.modes[state.video_table.active].screen_mode = 2;
    view(numbered_lines(100), "e");
    EXPECT_EQ(machine.screen.rows(), 25);
    EXPECT_THAT(row(2), EndsWith("E : lo schermo attivo non ha 43 linee"));
}

TEST_F(ReportViewer, ThePagePrintTakesItsLinesFromBeyondTheWindow) {
    const PaperFile paper(folder, state);
    view(numbered_lines(200), "s");
    EXPECT_EQ(paper.take(), "");
    EXPECT_THAT(row(2), EndsWith("stampa non attiva : relazioni su disco"));

    state.print_routing = PrintRouting::printer;
    // The print is 50 lines from nine above the top, shifted to stay within the report: top 714
    // gives 705 to 754, top 178 gives 151 to 200.
    const struct {
        int lines;
        std::string typed;
        Range printed;
    } cases[] = {
        {200, repeated(keys::down, 4), {1, 50}},
        {200, keys::end, {151, 200}},
        {2000, repeated(keys::page_down, 31), {705, 754}},
    };
    for (const auto& [lines, typed, printed] : cases) {
        view(numbered_lines(lines), typed + "s");
        const std::string text = paper.take();
        EXPECT_THAT(text, HasSubstr("stampa dalla linea n." + free_form(printed.first) + " :"));
        EXPECT_THAT(text, HasSubstr(numbered_line(printed.last)));
        EXPECT_THAT(text, Not(HasSubstr(numbered_line(printed.last + 1))));
    }
}

}  // namespace
}  // namespace tirn::testing
