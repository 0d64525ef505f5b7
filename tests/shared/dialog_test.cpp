#include "shared/dialog/dialog.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "shared/picture/drawing.hpp"
#include "shared/picture/picture_records.hpp"
#include "shared/picture/point_code.hpp"
#include "shared/print/printing.hpp"
#include "shared/print/report.hpp"
#include "support/test_machine.hpp"

namespace tirn {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;
namespace keys = testing::keys;

class DialogTest : public ::testing::Test, public testing::TestMachine {
protected:
    ChainState state = frame_state();
    // Declared after `state`, which it is built on; the machine belongs to a base class and so
    // exists before both.
    Dialog dialog{machine, state};
};

TEST_F(DialogTest, ANumberPromptAsksUntilTheAnswerIsWhollyRight) {
    // Six answers are refused, the empty one among them, hence six beeps. The last is typed as
    // -129, loses its 9 to the delete key and ends as -12.7, from which the integer prompt makes
    // 12.
    type("3,5\n1x\nnan\n99999\n21\n\n-129\x7f.7\n");
    EXPECT_EQ(dialog.ask_integer("piani ", Range{1, 20}), 12);
    EXPECT_EQ(user.beeps, 6);
    EXPECT_THAT(screen_text(), HasSubstr("piani ? -12.7\n"));
    EXPECT_THAT(transcript(), EndsWith("piani ? -12.7\n"));

    // The real prompt refuses 1e39 and asks again. In a text the outer blanks go and double quotes
    // become apostrophes.
    type("1e39\n-2.5\n \"è\" \n");
    EXPECT_EQ(dialog.ask_real(plain("x ")), -2.5);
    EXPECT_EQ(dialog.ask_text("titolo "), "'è'");
}

TEST_F(DialogTest, MenusAndQuestionsIgnoreOtherKeys) {
    // The sequence \x1bOQ is F2, so the first menu passes over x, the up arrow and 3 and returns
    // 2. Escape leaves the second menu. The questions then skip x, take s as yes, and take Enter
    // as no.
    type("x" + keys::up + "3\x1bOQ" + keys::escape + "xs\n");
    EXPECT_EQ(dialog.read_menu_key("keys", {1, 2}), 2);
    EXPECT_EQ(dialog.read_menu_key("keys"), exit_key);
    EXPECT_EQ(machine.screen.row_text(25), "");
    EXPECT_TRUE(dialog.ask_yes_no("Vuoi"));
    EXPECT_FALSE(dialog.ask_yes_no("Vuoi"));
    EXPECT_THAT(transcript(), EndsWith("Vuoi ? ( S / N )\nN\n"));
}

TEST_F(DialogTest, AnUnattendedQuestionAnswersItselfAcrossMidnight) {
    // Ten seconds before midnight, since a day has 86400: the wait of 60 seconds ends 50 seconds
    // into the next day, where a plain difference of the two times would be negative.
    const int start = user.time.seconds = 86390;
    type("x");
    EXPECT_FALSE(dialog.answer_no_on_timeout());
    EXPECT_EQ(user.time.seconds_since(start), 60);
}

TEST_F(DialogTest, TheHeadingStaysWhileTheDialogScrolls) {
    state.job_name = "UN NOME LUNGO";
    state.name_job_in_heading();
    dialog.draw_screen_frame();
    for (const int number : Range{1, 30}) {
        dialog.line(std::string(80, static_cast<char>('0' + number)));
    }
    EXPECT_EQ(machine.screen.row_text(2), std::string(65, ' ') + "File : UN NOME");
    EXPECT_EQ(machine.screen.row_text(4), std::string(80, '0' + 10));
    EXPECT_EQ(machine.screen.row_text(24), std::string(80, '0' + 30));
}

TEST_F(DialogTest, AReportThatCannotBeWrittenIsNeverPassedOver) {
    // The failure to write must not be thrown here but be kept until the machine next waits for a
    // key.
    Report::on_file(machine, "nowhere\\X.DAT", Report::Opening::create).line("text");
    type("k");
    EXPECT_THROW(machine.wait_key(), Error);
}

TEST_F(DialogTest, AFinishedPictureGoesWhereItIsRouted) {
    state.printer_device = "port";
    state.printer_delay = 7;
    set_graphics_screen(machine.screen, state);
    for (const auto routing : {GraphicsRouting::files, GraphicsRouting::screen_only}) {
        state.graphics_routing = routing;
        end_graphics_page(machine, state);
    }
    // The 7 seconds are the printer_delay set above; neither of these two routings may send
    // anything to the port.
    EXPECT_EQ(user.seconds_waited, 1 + 7);
    EXPECT_FALSE(folder.has("port"));

    state.graphics_routing = GraphicsRouting::printer;
    end_graphics_page(machine, state);
    const auto bytes = folder.files().read("port");
    // The count of dots has its low byte first: 0x7e is 126, and 2 * 256 + 126 = 638.
    EXPECT_THAT(bytes, StartsWith("\r\r\n\0333\x18\033*\x06\x7e\x02"));  // 638 dots, 180 mm
    EXPECT_THAT(bytes, EndsWith("\f\r\n\033P\x12\0332\r\n"));
}

TEST_F(DialogTest, APrinterThatFailsIsExplainedAndAskedForAgain) {
    // On Linux /dev/full opens but refuses what is written, as a full disk does, while the other
    // path cannot be opened at all.
    for (const auto& [device, message] :
         {std::pair{"/dev/full", "manca la carta"}, {"no/such/port", "accendi la stampante"}}) {
        state.printer_device = device;
        type("k");
        // Only one key is there, so asking again runs out of input; EndOfInput is thus the proof
        // that the prompt came back.
        EXPECT_THROW(activate_printer(dialog), EndOfInput);
        EXPECT_THAT(transcript(), HasSubstr(message));
        EXPECT_THAT(screen_text(), HasSubstr("predisponi la stampante"));
    }
}

TEST_F(DialogTest, LabelsStayOnTheScreenAndStepsAreRecorded) {
    RecordingPen pen(set_graphics_screen(machine.screen, state));
    for (const auto& [point, cell] :
         {std::pair{Point{0, 0}, TextCell{1, 1}}, {{20, 40}, {2, 2}}, {{639, 479}, {30, 78}}}) {
        pen.line_to(point);
        locate_at_graphics_cursor(machine.screen);
        EXPECT_EQ(machine.screen.cursor(), cell);
    }
    pen.set_recorded_colour(9);
    pen.line_to({639, -5});
    // The code is colour * 1000000 + x * 1000 + y, negative for a drawn line. The y of -5 is held
    // to 0, giving 9639000 with a minus sign, and the step itself already holds that 0, or
    // unpacking would not give it back.
    EXPECT_EQ(pack_point_code(pen.steps().back()), -9639000);
    EXPECT_EQ(unpack_point_code(-9639000), pen.steps().back());
}

TEST_F(DialogTest, APenForAPictureThatNobodySeesNotesTheSameStepsAndDrawsNothing) {
    const auto draw = [](RecordingPen& pen) {
        pen.canvas().set_window({0, 0}, {10, 10});
        pen.set_recorded_colour(9);
        pen.move_to({1, 1});
        pen.line_to({9, 1});
        pen.line_step(0, 5);
        // Moves the canvas without recording a step. The next relative step must start from here,
        // so a pen that tracked its own position would go wrong.
        pen.canvas().move_to({2, 2});  // as a label does
        pen.line_step(-4, 0);
        // Past the room that a pen makes at once.
        for (int zigzag = 0; zigzag < 5000; ++zigzag) {
            pen.line_step(0.001, zigzag % 2 == 0 ? 3 : -3);
        }
        pen.line_to({-2, 2});
    };
    Canvas canvas(640, 480);
    RecordingPen seen(canvas);
    draw(seen);
    Canvas blank(640, 480);
    RecordingPen unseen = RecordingPen::unseen(blank);
    draw(unseen);
    EXPECT_EQ(unseen.steps(), seen.steps());
    // Four steps come before the zigzag, 5000 in it and one after; moving the canvas directly adds
    // none.
    EXPECT_EQ(unseen.steps().size(), 5005U);
    // The x of -2 lies left of the window and is held to pixel 0. The window's y grows upwards, so
    // 2 of 10 is 479 * 0.8 = 383.2, pixel 383.
    EXPECT_EQ(unseen.steps().back(), (PenStep{{0, 383}, true, 9}));
    EXPECT_EQ(blank.cursor_pixel(), canvas.cursor_pixel());
    // This pixel lies on the line from {1, 1} to {9, 1}, as 479 * 0.9 rounds to 431. It shows that
    // the seen pen did draw, so the blank canvas below means something.
    EXPECT_NE(canvas.at(300, 431), 0);
    EXPECT_EQ(blank.pixels(), std::vector<std::uint8_t>(640 * 480, 0));
}

TEST(PointList, HoldsTheCountAndThenACodeToALine) {
    std::vector<PenStep> steps;
    std::string lines;
    for (const auto& [step, code] : {
             std::pair{PenStep{{639, 479}, true, 9}, "-9639479"},
             {PenStep{{0, 0}, false, 8}, "8000000"},
             {PenStep{{-3, 1200}, true, 1}, "-1000999"},  // held to the pixels a code can hold
             {PenStep{{7, 40}, false, 15}, "15007040"},
             {PenStep{{0, 0}, true, 0}, "0"},  // a scheme's steps have no colour
             {PenStep{{0, 5}, true, 0}, "-5"},
             {PenStep{{12, 5}, false, 0}, "12005"},
         }) {
        EXPECT_EQ(std::to_string(pack_point_code(step)), code);
        steps.push_back(step);
        lines += code + std::string("\n");
    }
    EXPECT_EQ(point_list_records(steps), "7\n" + lines);
    EXPECT_EQ(point_list_records({}), "0\n");
}

TEST(PointList, AListOfManyThousandCodesLosesNoneOfThem) {
    // Every length of code, in every order, over many times the lines that are made at once.
    std::vector<PenStep> steps;
    std::string lines;
    for (int k = 0; k < 20000; ++k) {
        // Both coordinates run past 999 at times, and the colour reaches 1200, whose code still
        // fits in 32 bits.
        const PenStep step{{k % 1013, k * 7 % 1009}, k % 3 == 0, k % 17 == 0 ? 0 : k % 1201};
        steps.push_back(step);
        // The expected text uses the same packing function, so this test checks how the lines are
        // put together and not the codes themselves.
        lines += std::to_string(pack_point_code(step)) + '\n';
    }
    EXPECT_EQ(point_list_records(steps), "20000\n" + lines);
}

}  // namespace
}  // namespace tirn
