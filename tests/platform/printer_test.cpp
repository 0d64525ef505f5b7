#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/descriptor.hpp"
#include "platform/text.hpp"
#include "support/test_machine.hpp"

namespace tirn {
namespace {

using ::testing::HasSubstr;

class PrinterTest : public ::testing::Test, public testing::TestMachine {
protected:
    Printer& printer = machine.printer;
};

TEST_F(PrinterTest, MakesOneDocumentOfRealTextForEachJob) {
    printer.send("PRN", "\x1b@\x1bt\x01\f\r\n");
    printer.finish_job();
    EXPECT_TRUE(printer.documents().empty());

    const auto wide = repeated("0123456789", 13);
    printer.send("lpt1:", to_cp437("\x1bt1deformabilità (σ) \\\r\n\x0f" + wide + "\x12\r\n\f"));
    printer.spool();
    printer.send("PRN", repeated("riga\r\n", 67));
    printer.finish_job();
    printer.send("PRN",
                 "\x0e"
                 "altro\x14");
    printer.finish_job();

    EXPECT_EQ(printer.documents().size(), 2);
    const auto text = folder.printed_text();
    EXPECT_THAT(text, ::testing::StartsWith("deformabilità (σ) \\\n"));
    EXPECT_THAT(text, HasSubstr(wide + "\n\f" + repeated("riga\n", 66) + "\friga\n\faltro"));
}

TEST_F(PrinterTest, AHardCopyIsAsWideAsTheVideoTableSays) {
    machine.screen.set_graphics_mode(9);
    machine.screen.canvas().box({0, 0}, {639, 349});
    printer.hard_copy("PRN", machine.screen);
    printer.finish_job();

    // One pixel to the millimetre: the box is whatever is not white.
    const auto page = folder.shell("pdftoppm -gray -r 25.4 stampe/*.pdf").transcript;
    constexpr std::size_t width = 211;
    ASSERT_THAT(page, ::testing::StartsWith("P5\n211 "));
    const auto pixels = page.substr(page.find("255\n") + 4);
    const auto first = pixels.find_first_not_of('\xff');
    const auto last = pixels.find_last_not_of('\xff');
    const int printed_width = frame_state().graphics().print_width_mm;
    EXPECT_NEAR(last % width - first % width, printed_width, 1);
    EXPECT_NEAR(last / width - first / width, printed_width * 3 / 4, 1);
}

TEST_F(PrinterTest, RefusesAJobAtOnceWhenItsDocumentCouldNotBeStored) {
    folder.write("stampe", "not a folder");
    EXPECT_THROW(printer.send("PRN", "riga"), Error);
}

TEST_F(PrinterTest, APipeGetsAJobInOnePieceAndMayLoseItsReader) {
    const auto path = folder.path() + "/pipe";
    mkfifo(path.c_str(), 0600);
    Descriptor reader(open(path.c_str(), O_RDONLY | O_NONBLOCK));
    char byte = 0;
    printer.send("pipe", "a");
    EXPECT_EQ(read(reader.number(), &byte, 1), 1);
    EXPECT_EQ(read(reader.number(), &byte, 1), -1);  // more may come
    printer.finish_job();
    EXPECT_EQ(read(reader.number(), &byte, 1), 0);

    printer.send("pipe", "b");
    reader.close();
    EXPECT_THROW(printer.send("pipe", "c"), Error);
}

}  // namespace
}  // namespace tirn
