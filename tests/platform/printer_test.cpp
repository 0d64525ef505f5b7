/*
 * Sends text, control codes and hard copies of the screen to the printer of a test machine and
 * examines what comes out: printed text, inked pages, bit-image bands or the bytes in a pipe. Text
 * gathers in one job over several calls of send until finish_job ends it, so the folder is read
 * only after that call.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/descriptor.hpp"
#include "platform/printer/bitmap.hpp"
#include "platform/text.hpp"
#include "support/bit_images.hpp"
#include "support/test_machine.hpp"

namespace tirn {
namespace {

using ::testing::HasSubstr;

class PrinterTest : public ::testing::Test, public testing::TestMachine {
protected:
    Printer& printer = machine.printer;
};

TEST_F(PrinterTest, MakesOneDocumentOfRealTextForEachJob) {
    // Control codes and blank lines alone leave no document.
    printer.send("PRN", "\x1b@\x1bt\x01\f\r\n");
    printer.finish_job();
    EXPECT_TRUE(printer.documents().empty());

    const auto wide = repeated("0123456789", 13);
    // Neither the other device name nor spool() ends the job: this text and the lines after it
    // make one document, and altro the second.
    printer.send("lpt1:", to_cp437("\x1bt1deformabilità (σ) \\\r\n\x0f" + wide + "\x12\r\n\f"));
    printer.spool();
    // 66 lines fill a page, so the 67th starts the next one.
    printer.send("PRN", repeated("riga\r\n", 67));
    printer.finish_job();
    // Unsplit, the a would be read as one more hexadecimal digit of the escape.
    printer.send("PRN",
                 "\x0e"
                 "altro\x14");
    printer.finish_job();

    EXPECT_EQ(printer.documents().size(), 2);
    const auto text = folder.printed_text();
    EXPECT_THAT(text, ::testing::StartsWith("deformabilità (σ) \\\n"));
    EXPECT_THAT(text, HasSubstr(wide + "\n\f" + repeated("riga\n", 66) + "\friga\n\faltro"));
}

TEST_F(PrinterTest, AHardCopyIsPrintedAsLargeAsItIsAsked) {
    machine.screen.set_graphics_mode(9);
    machine.screen.canvas().box({0, 0}, {639, 349});
    const PaperSize sizes[] = {{150, 112.5}, {180, 135}, {200, 200}, {120, 250}};
    for (const PaperSize size : sizes) {
        printer.hard_copy("PRN", machine.screen, size);
        printer.finish_job();

        // The box is whatever is not white, and stands in the middle of the page.
        const testing::PrintedPage page = folder.printed_page(1);
        int first = page.width;
        int last = 0;
        for (int x = 0; x < page.width; ++x) {
            for (int y = 0; y < page.height; y += 10) {
                if (page.is_ink(x, y)) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        EXPECT_NEAR((last - first) / page.dots_per_mm, size.width, 0.2) << size.width;
        // Equal margins make the first and last inked columns add up to the page width.
        EXPECT_NEAR(first + last, page.width, 4);
        EXPECT_NEAR(page.longest_line(false), size.height, 0.2) << size.width;
    }
}

TEST_F(PrinterTest, APictureAsTallAsThePageLeavesTheLinesAroundItOnItsPage) {
    // 254 mm come to 720 points and a last bit of a double: five lines above such a picture and
    // one below fill the 66 lines of a page exactly.
    machine.screen.set_graphics_mode(9);
    machine.screen.canvas().box({0, 0}, {639, 349});
    printer.send("PRN", repeated("sopra\r\n", 5));
    printer.hard_copy("PRN", machine.screen, {200, 254});
    printer.send("PRN", "sotto\r\n");
    printer.finish_job();

    const std::string text = folder.printed_text();
    // The first form feed is the last character, so all stands on one page. An empty text would
    // pass here too, both sides being the largest size_t; the next check rules it out.
    EXPECT_EQ(text.find('\f'), text.size() - 1) << text;
    EXPECT_THAT(text, HasSubstr("sotto"));
}

TEST_F(PrinterTest, AnEscpBitImageIsAsLargeAsItIsAsked) {
    machine.screen.set_graphics_mode(12);
    const struct {
        PaperSize size;
        // At 90 to the inch 180 mm are 637.8 dots, so 638; 135 mm are 382.7 dots down, or 47.8
        // bands, so 48.
        int dots_across;
        int bands;  // of 8 dots, 72 to the inch
    } cases[] = {{{180, 135}, 638, 48}, {{200, 150}, 709, 53}, {{150, 200}, 531, 71}};
    for (const auto& [size, dots_across, bands] : cases) {
        const std::string commands = escp_bit_image(rasterise(machine.screen), size);
        EXPECT_EQ(testing::bit_image_bands(commands, dots_across), bands) << size.width;
    }
}

TEST_F(PrinterTest, RefusesAJobAtOnceWhenItsDocumentCouldNotBeStored) {
    folder.write("stampe", "not a folder");
    EXPECT_THROW(printer.send("PRN", "riga"), Error);
}

TEST_F(PrinterTest, APipeGetsAJobInOnePieceAndMayLoseItsReader) {
    const auto path = folder.path() + "/pipe";
    mkfifo(path.c_str(), 0600);
    // Without O_NONBLOCK this would wait for a writer, and reading the empty pipe would wait
    // instead of giving -1.
    Descriptor reader(open(path.c_str(), O_RDONLY | O_NONBLOCK));
    char byte = 0;
    printer.send("pipe", "a");
    EXPECT_EQ(read(reader.number(), &byte, 1), 1);
    EXPECT_EQ(read(reader.number(), &byte, 1), -1);  // more may come
    printer.finish_job();
    // 0 is the end of the file: finish_job has closed the writing end.
    EXPECT_EQ(read(reader.number(), &byte, 1), 0);

    printer.send("pipe", "b");
    reader.close();
    // Writing to a pipe without a reader raises SIGPIPE, which by default ends the process; here
    // it must come back as an Error.
    EXPECT_THROW(printer.send("pipe", "c"), Error);
}

}  // namespace
}  // namespace tirn
