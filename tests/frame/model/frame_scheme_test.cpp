/*
 * Checks the drawing of a frame's scheme at three depths: the geometry computed for it, the pen
 * strokes of a restraint, and the text left on the screen. The geometry cases use numbers that can
 * be worked by hand.
 */
#include "frame/model/scheme/frame_scheme.hpp"

#include <gmock/gmock.h>

#include <cmath>

#include "support/frame_builder.hpp"
#include "support/test_machine.hpp"

namespace tirn::testing {
namespace {

TEST(SchemeWindow, HasTheScreensProportionAndASixthAroundTheGoverningSide) {
    struct Case {
        double dx, dy, margin_x, margin_y;
    };
    for (const auto [dx, dy, margin_x, margin_y] :
         {Case{3, 12, 10.5, 2}, Case{18, 12, 3, 2}, Case{18, 6, 3, 5}, Case{18, 0, 3, 7.95}}) {
        // A box of 18 by 12 with a sixth on each side fills 24 by 16, which is the ratio 1.5. In
        // that window a box 3 wide gets (24 - 3) / 2 = 10.5 and one 6 high (16 - 6) / 2 = 5. The
        // level box gets 7.95 = (16 - 0.1) / 2, as though it were 0.1 high.
        const SchemeWindow window = fit_scheme_window({1, 1 + dx, -2, -2 + dy}, 1.5);
        EXPECT_NEAR(window.margin_x, margin_x, 1e-12) << dx << " by " << dy;
        EXPECT_NEAR(window.margin_y, margin_y, 1e-12);
        // The symbols follow the window, not the box, so they come out alike in all four cases.
        EXPECT_NEAR(window.symbol_dx, 0.7 * 18 / 84.75, 1e-12);
        EXPECT_NEAR(window.symbol_dy, 0.7 * 12 / 42, 1e-12);
    }
}

TEST(SchemeGeometry, EccentricEndsStandSquareToTheAxisAndWidenTheBox) {
    // The offsets differ by 3 and the nodes are 5 apart, which leaves a level axis 4 long.
    const Frame frame =
        FrameBuilder().node(0, 0).node(4, 3).member(1, 2, 16, 1).offsets({0, 4}, {0, 1}).frame;
    const Polyline expected{{0, 0}, {0, 4}, {4, 4}, {4, 3}};
    const Polyline drawn = member_polyline(frame, frame.members[1]);
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        EXPECT_LT(std::hypot(drawn[k].x - expected[k].x, drawn[k].y - expected[k].y), 1e-12) << k;
    }
    // The axis runs above both nodes, the higher of which is at 3.
    EXPECT_NEAR(frame_bounding_box(frame).y_max, 4, 1e-12);
}

TEST(SchemeGeometry, PanelDotsAreCentredAndKeepClearOfTheEdges) {
    FrameBuilder builder;
    builder.node(1, 0).node(1.5, 0).node(1, 3).node(1.5, 3).panel({1, 2, 3, 4}, 0.5, 3, 1);
    const DotLattice lattice = panel_dot_lattice(builder.frame, builder.frame.panels[1], 1, 0.1);
    // A clearance of 0.1 leaves 2.8 of the height 3, room for two steps of 1 and so three dots,
    // centred from 0.5 to 2.5. The width 0.5 holds a single column in its middle.
    EXPECT_EQ(lattice.dots(), (Polyline{{1.25, 0.5}, {1.25, 1.5}, {1.25, 2.5}}));
}

TEST(FrameScheme, DrawsAFigureForEachFixedFreedom) {
    const Frame frame = FrameBuilder().node(50, 50, {-1.011}).node(10, 10).frame;
    Canvas canvas(100, 100);
    RecordingPen pen(canvas);
    draw_restraints(pen, frame, {.box = {}, .symbol_dx = 4, .symbol_dy = 20});

    std::vector<Pixel> path;
    for (const PenStep& step : pen.steps()) {
        path.push_back(step.to);
    }
    // The node at 10, 10 has no restraint and adds no stroke. The circle is absent from the
    // recorded steps and so is looked for on the canvas.
    EXPECT_EQ(path, (std::vector<Pixel>{
                        {50, 50}, {54, 30}, {46, 30}, {50, 50}, {54, 50}, {54, 30}, {50, 50}}));
    EXPECT_NE(canvas.at(40, 50), 0) << "the circle";
}

TEST(FrameScheme, EscapeHidesTheNumbersEvenOfAFrameThatMakesNoSense) {
    FrameBuilder builder = regular_frame(1, 1);
    builder.member(0, 0, 0, 0)
        .member(1, 2, 15, 1)
        .offsets({0, 90}, {})
        .panel({1, 2, 3, 77}, 1, 1, 1);
    TestMachine test;
    ChainState state = test.frame_state();
    Dialog dialog(test.machine, state);
    SchemeStyle style;

    // The numbers must first be seen, or their absence after Escape would prove nothing.
    draw_frame_scheme(test.machine.screen, state, builder.frame, style);
    EXPECT_THAT(test.screen_text(), ::testing::HasSubstr(" 4"));
    test.type(keys::escape);
    EXPECT_THROW(view_frame_scheme(dialog, state, builder.frame, style), EndOfInput);
    EXPECT_THAT(test.screen_text(), ::testing::Not(::testing::HasSubstr(" 4")));
}

}  // namespace
}  // namespace tirn::testing
