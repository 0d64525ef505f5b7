/*
 * Checks how large a hard copy of a graphics screen comes out, both as bit-image bands sent to a
 * port and as a printed page. A test sets the paper width and aspect in the video table through
 * row(), copies the screen, finishes the print job and then reads the result from the work folder.
 */
#include "shared/print/printing.hpp"

#include <gmock/gmock.h>

#include "support/bit_images.hpp"
#include "support/test_machine.hpp"

namespace tirn::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class Printing : public ::testing::Test, public TestMachine {
protected:
    // Returns a reference into `state`, so assigning to the result changes the table that the hard
    // copy reads.
    GraphicsRow& row(int screen_mode) {
        for (GraphicsRow& mode : state.video_table.modes) {
            if (mode.screen_mode == screen_mode) {
                return mode;
            }
        }
        throw std::logic_error("no such mode");
    }

    ChainState state = frame_state();
};

TEST_F(Printing, AHardCopyTakesTheSizeOfTheRowOfItsScreen) {
    row(9) = {9, 25, 80, 1333, 640, 350, 150, 1000};
    row(12).print_width_mm = 200;
    row(12).aspect_calibrated = 1600;
    // The height is the width divided by a thousandth of the aspect: 200 / 1.6 = 125 mm.
    EXPECT_EQ(hard_copy_size(state, 12), (PaperSize{200, 125}));
    EXPECT_EQ(hard_copy_size(state, 9), (PaperSize{150, 150}));
    EXPECT_EQ(hard_copy_size(state, 0), (PaperSize{200, 125}));
}

TEST_F(Printing, ABitImageOnAPortIsAsWideAsTheRowOfItsScreenSays) {
    // 90 dots to the inch across; bands of 8 dots, 72 to the inch down.
    const struct {
        int width;  // mm
        int aspect;
        // The width in inches times 90, to the nearest dot: 150 / 25.4 * 90 = 531.5 less a trace,
        // so 531.
        int dots_across;
        // A band is 8 / 72 inch, or 2.82 mm, high. A copy 150 mm wide is 150 / 1.333 = 112.5 mm
        // high, which takes 39.9 bands and so 40.
        int bands;
    } cases[] = {{150, 1333, 531, 40}, {180, 1333, 638, 48}, {200, 1000, 709, 71}};
    state.printer_device = "stampante";
    for (const auto& [width, aspect, dots_across, bands] : cases) {
        row(12).print_width_mm = width;
        row(12).aspect_calibrated = aspect;
        machine.screen.set_graphics_mode(12);
        hard_copy_screen(machine, state);
        machine.printer.finish_job();

        const std::string sent = folder.files().read("stampante");
        // Emptied so that the next case counts its own bands alone.
        folder.files().write("stampante", "");
        EXPECT_EQ(bit_image_bands(sent, dots_across), bands) << width;
    }
}

TEST_F(Printing, AHardCopyThatThePageCannotHoldIsReducedAndSaysSo) {
    const struct {
        int width;
        int aspect;
        // The third case is too high rather than too wide: 180 / 0.5 = 360 mm. Reduced to 127 mm
        // across it is 254 mm high, with its proportions kept.
        double printed_width;
        const char* note;
    } cases[] = {
        {200, 1333, 200, nullptr},
        {250, 1333, 200, "grafico ridotto da 250 a 200 mm di larghezza"},
        {180, 500, 127, "grafico ridotto da 180 a 127 mm di larghezza"},
    };
    for (const auto& [width, aspect, printed_width, note] : cases) {
        row(12).print_width_mm = width;
        row(12).aspect_calibrated = aspect;
        machine.screen.set_graphics_mode(12);
        // A box along the edge of the screen makes the longest line on the page as long as the
        // picture is wide.
        machine.screen.canvas().box({0, 0}, {639, 479});
        hard_copy_screen(machine, state);
        machine.printer.finish_job();

        EXPECT_NEAR(folder.printed_page(1).longest_line(true), printed_width, 0.3) << width;
        if (note) {
            EXPECT_THAT(folder.printed_text(), HasSubstr(std::string("ATTENZIONE : ") + note +
                                                         " : le scale indicate non "
                                                         "valgono"));
        } else {
            EXPECT_THAT(folder.printed_text(), Not(HasSubstr("ridotto")));
        }
    }
}

}  // namespace
}  // namespace tirn::testing
