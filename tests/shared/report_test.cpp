#include "shared/print/report.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "platform/error.hpp"
#include "support/test_machine.hpp"

namespace tirn::testing {
namespace {

class ReportTest : public ::testing::Test, public TestMachine {
protected:
    /// The lines of `print_lines` as the file and as the printer receive them.
    void expect_printed(const std::string& bytes) {
        {
            auto report = Report::on_file(machine, "R.TXT", Report::Opening::create);
            print_lines(report);
        }
        EXPECT_EQ(folder.files().read("R.TXT"), bytes);

        ChainState state = frame_state();
        state.printer_device = "stampante";
        {
            auto report = Report::on_printer(machine, state);
            print_lines(report);
        }
        machine.printer.finish_job();
        std::string sent = folder.files().read("stampante");
        for (std::size_t end = sent.find("\r\n"); end != std::string::npos;
             end = sent.find("\r\n", end)) {
            sent.erase(end, 1);
        }
        EXPECT_NE(sent.find(bytes), std::string::npos) << sent;
    }

    void (*print_lines)(Report&) = nullptr;
};

TEST_F(ReportTest, ALineReachesTheCodePageAndItsColumnsCountCharacters) {
    // The code page has "°" at 0xF8, "à" at 0x85 and "é" at 0x82.
    print_lines = [](Report& report) {
        report.print("###", 7);
        report.tab(6);
        report.line("|");
        report.print("##°", 20);
        report.tab(6);
        report.line("|");
        report.print(R"(\   \)", "città");
        report.tab(7);
        report.line("|");
        report.line(R"(### \ \ )", 1, "é", 2, "e");
        // a letter beyond the bytes in the second round of the template only
        report.line(R"(### \ \ )", 1, "e", 2, "é");
    };
    expect_printed(
        "  7  |\n"
        "20\xF8  |\n"
        "citt\x85 |\n"
        "  1 \x82     2 e   \n"
        "  1 e     2 \x82   \n");
}

TEST_F(ReportTest, ALineThatCannotBeFilledLeavesNoPartOfItself) {
    print_lines = [](Report& report) {
        const std::string long_opening(300, '-');  // more than is gathered before it is written
        EXPECT_THROW(report.line(long_opening + "###", std::numeric_limits<double>::infinity()),
                     Error);
        report.line("##", 5);
    };
    expect_printed(" 5\n");
}

}  // namespace
}  // namespace tirn::testing
