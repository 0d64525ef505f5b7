#include <gmock/gmock.h>

#include <map>

#include "frame/results/programs.hpp"
#include "frame/run/programs.hpp"
#include "support/frame_builder.hpp"
#include "support/test_machine.hpp"

// What the captions of the pictures promise, measured with a ruler on the paper.

namespace tirn::testing {
namespace {

/// A portal 10 m wide and 5 m high, run with its scheme and its beam line sent to the printer.
class HardCopyScale : public ::testing::Test {
protected:
    /// The pages: the scheme, then the moments along the beam line.
    void print_run(int print_width_mm, int aspect_calibrated) {
        GraphicsRow& mode = state.video_table.modes[state.video_table.active];
        mode.print_width_mm = print_width_mm;
        mode.aspect_calibrated = aspect_calibrated;
        state.graphics_routing = GraphicsRouting::printer;

        FrameBuilder builder;
        builder.node(0, 0, fixed).node(10, 0, fixed).node(0, 5).node(10, 5);
        builder.column(1, 3).column(2, 4).beam(3, 4).load(-2000);
        builder.frame.load_condition_count = 1;
        builder.frame.calc_options.member_moment_diagrams = true;
        builder.store(test.folder, 1);

        state.current_job = state.last_job = 1;
        state.run_mode = RunMode::print_and_calculate;
        test.type(" ");  // the printer is ready
        const std::map<Program, decltype(&tirnstam)> steps{{Program::tirnstam, tirnstam},
                                                           {Program::tirnsyst, tirnsyst},
                                                           {Program::tirnstre, tirnstre},
                                                           {Program::tirndraw, tirndraw}};
        for (Program next = Program::tirnstam; next != Program::tirnupda;) {
            next = steps.at(next)(test.machine, state, frame);
        }
        test.machine.printer.finish_job();
    }

    TestMachine test;
    ChainState state = test.frame_state();
    FrameModel frame;
};

TEST_F(HardCopyScale, ATenMetreBeamIsAsLongOnPaperAsItsCaptionSays) {
    // Below 10 cm across, 1/100 would not hold the beam.
    const struct {
        int width;  // mm
        const char* caption;
        double length;  // mm
    } cases[] = {
        {150, "1/ 100 ", 100}, {180, "1/ 100 ", 100}, {200, "1/ 100 ", 100}, {90, "1/ 200 ", 50}};
    for (const auto& [width, caption, length] : cases) {
        print_run(width, 1333);
        EXPECT_THAT(test.machine.screen.take_transcript(),
                    ::testing::HasSubstr(std::string("scala lunghezze : ") + caption))
            << width;
        EXPECT_NEAR(test.folder.printed_page(2).longest_line(true), length, 0.5) << width;
    }
}

TEST_F(HardCopyScale, TheSchemeKeepsItsProportionWhateverTheWidthAndTheCalibration) {
    const struct {
        int width;  // mm
        int aspect;
    } cases[] = {{180, 1000}, {180, 1333}, {180, 1600}, {150, 1333}, {200, 1333}};
    for (const auto& [width, aspect] : cases) {
        print_run(width, aspect);
        const PrintedPage scheme = test.folder.printed_page(1);
        EXPECT_NEAR(scheme.longest_line(true) / scheme.longest_line(false), 2, 0.03)
            << width << ' ' << aspect;
    }
}

}  // namespace
}  // namespace tirn::testing
