/*
 * Tests the drawings of a braced building, from the geometry up to the program that shows them.
 * The first tests check projections, cut sections and the plan box by calculation alone. The
 * RixDraw tests run the program on the stored frames 1, 2 and 4 and check the set-up file, the
 * number of pages, the messages and the report, which the distribution afterwards continues. The
 * last one draws floor plans directly and looks for coloured pixels at known points of the plan.
 */
#include <cmath>

#include "bracing/distribution/distribution_report.hpp"
#include "bracing/drawings/building_pictures.hpp"
#include "bracing/drawings/drawn_building.hpp"
#include "bracing/drawings/plan_sections.hpp"

namespace tirn::bracing {
namespace {

using ::testing::DoubleNear;
using ::testing::FieldsAre;
using ::testing::HasSubstr;

auto near(double value) {
    return DoubleNear(value, 1e-6);
}

// The images of the three unit vectors are the columns of the projection, so the sums over x, y
// and z below run along its rows, which are the screen's axes.
TEST(Projection, IsOrthogonalAndSeenFromAbove) {
    for (const int view : Range{1, view_count}) {
        const Projection projection = standard_projection(view);
        const Point x = projection.project_point({1, 0, 0});
        const Point y = projection.project_point({0, 1, 0});
        const Point z = projection.project_point({0, 0, 1});
        // The screen's two axes are perpendicular unit vectors of the building's space.
        EXPECT_THAT(std::hypot(x.x, y.x, z.x), near(1));
        EXPECT_THAT(std::hypot(x.y, y.y, z.y), near(1));
        EXPECT_THAT(x.x * x.y + y.x * y.y + z.x * z.y, near(0));
        EXPECT_GT(x.x * y.y - x.y * y.x, 0) << "the plan is not mirrored";
        // In views 1 to 3 the building's x axis runs down the screen, in the others it does not.
        EXPECT_EQ(x.y < 0, view <= 3);
    }
    EXPECT_THAT(standard_projection(1).coefficients.x_scale, near(0.650115));
    EXPECT_THAT(standard_projection(6).coefficients.y_scale, near(0.650115));
}

TEST(PlanSection, ALeaningTeeIsCutLongerAboutItsCentroid) {
    const Polyline outline = section_outline({60, 100, 20, 30}, 0.8);
    double area = 0;
    double static_moment = 0;
    // Sums the triangles between the origin and each edge. No closing edge is added, so the
    // outline must repeat its first point, and it must run anticlockwise for the area to be
    // positive.
    for (std::size_t k = 1; k < outline.size(); ++k) {
        const Point from = outline[k - 1];
        const Point to = outline[k];
        const double triangle = (from.x * to.y - to.x * from.y) / 2;
        area += triangle;
        static_moment += triangle * (from.x + to.x) / 3;
    }
    // Flange 1.0 * 0.2 and web 0.3 * 0.4 make 0.32 m²; cut at a slope of 0.8 the area grows to
    // 0.4.
    EXPECT_THAT(area, near((1.0 * 0.2 + 0.3 * 0.4) / 0.8));
    EXPECT_THAT(static_moment, near(0));
}

TEST(PlanSection, TheBoxHoldsItWhicheverWayTheFrameRuns) {
    SectionLibrary library;
    library.set_profile(testing::profile_30x30, Profile::rectangle(40, 100));
    const Frame frame = testing::regular_frame(1, 1).frame;
    // The line has the direction (0.6, 0.8). The section reaches 0.5 m along it and 0.2 m across,
    // so its corner lies 0.46 beyond the end in x and 0.52 in y. Reversing the line must not
    // change the box.
    for (const PlanLine line : {PlanLine{1, 1, 4, 5}, PlanLine{4, 5, 1, 1}}) {
        EXPECT_THAT(
            set_up_drawings({{1, frame, *PlanAxis::of(line)}}, library).plan_box,
            FieldsAre(-1, near(4 + 0.5 * 0.6 + 0.2 * 0.8), -1, near(5 + 0.5 * 0.8 + 0.2 * 0.6)));
    }
}

using RixDraw = DrawnBuilding;

TEST_F(RixDraw, WritesTheSetUpAndLeavesItsLinesToTheDistribution) {
    folder.write("relazioni/CASA.RIP", "vecchia relazione\n");
    EXPECT_EQ(run(rix_draw, "4\n2\n1\n4\n0\n"), Program::rix_ripa);
    EXPECT_EQ(user.beeps, 2);
    EXPECT_EQ(state.error_count, 0);

    EXPECT_EQ(std::ranges::count(folder.read("dati/CASA.SSS"), '\n'), 17);
    const DrawingSetup setup = read_drawing_setup(folder.files(), "dati/CASA.SSS");
    // The range is 1 to 5, but frames 3 and 5 do not exist; they are passed over without an error.
    EXPECT_THAT(setup.frame_list, ::testing::ElementsAre(1, 2, 4));
    EXPECT_THAT(setup.scheme_box, FieldsAre(0, 10, 0, 6));
    // The skew frame runs along (-0.8, 0.6), so half of its 30 cm column reaches 0.15 * 0.8 + 0.15
    // * 0.6 = 0.21 past the end.
    EXPECT_THAT(setup.plan_box, FieldsAre(-1, near(10.21), -1, near(6.21)));
    // In the isometric view from the front, the far left is the foot of the column at (10, 0).
    EXPECT_THAT(setup.views[2].box.x_min, near(-10 / std::sqrt(2)));
    EXPECT_THAT(setup.views[5].projection.project_point({10, 0, 0}).x,
                near(setup.views[5].box.x_max));

    // The first opening after the drawings continues the report they began; the next one starts
    // the file afresh. The old report is gone in both cases.
    open_distribution_report(machine, state).line("ripartizione");
    EXPECT_EQ(folder.read("relazioni/CASA.RIP"),
              "\nFile : " + state.data_folder + "CASA.RIX\nripartizione\n");
    open_distribution_report(machine, state).line("da sola");
    EXPECT_EQ(folder.read("relazioni/CASA.RIP"), "da sola\n");
}

TEST_F(RixDraw, GivesCrowdedFramesAndDottedViewsASecondPage) {
    const auto pages = [&](std::string_view keys) {
        // The counter adds up over the runs, so it starts again from zero for each.
        user.seconds_waited = 0;  // a second for each
        run(rix_draw, keys);
        return user.seconds_waited;
    };
    store(testing::regular_frame(19, 1), 2);
    EXPECT_EQ(pages("3\n"), 3 + 2 + 6);
    store(testing::regular_frame(19, 1).node(0, 6).panel({1, 2, 21, 22}, 5, 3, 1), 2);
    EXPECT_EQ(pages("2\n3\n1\n"), 4 + 12);
    EXPECT_EQ(pages("2\n2\n2\n"), 2);
}

TEST_F(RixDraw, ReportsWhatIsNotReadyAndWritesNoSetUp) {
    // Stored without the helper of the fixture, so it has no floor matrix, and its three floors
    // exceed the two of the building: one frame, two errors.
    testing::regular_frame(1, 3).store(folder, 2);
    store(testing::regular_frame(1, 1).plan({2, 2, 2, 2}), 3);
    folder.write("dati/TIRN0004", "rotto");
    EXPECT_EQ(run(rix_draw, "3\n"), Program::rix_ripa);
    EXPECT_EQ(state.error_count, 4);
    EXPECT_FALSE(folder.has("dati/CASA.SSS"));
    for (const auto file : {"relazioni/CASA.RIP", "dati/ERROR.TXT"}) {
        EXPECT_THAT(folder.read(file),
                    ::testing::AllOf(HasSubstr("[K] del file TIRN0002 deve ancora"),
                                     HasSubstr("impalcati di TIRN0002 supera"),
                                     HasSubstr("TIRN0003.MAT (giacitura non definita)"),
                                     HasSubstr("TIRN0004 non viene disegnato")));
    }

    folder.files().remove("dati/", "TIRN*.MAT");
    // The first run has begun the report. Cleared by hand, the flag must stay clear when no frame
    // can be drawn, and the program then goes back to rix_auto instead of on to the distribution.
    state.distribution_report_begun = false;
    EXPECT_EQ(run(rix_draw, "0\n"), Program::rix_auto);
    EXPECT_THAT(folder.read("relazioni/CASA.RIP"), HasSubstr("validi tra  1  e  5   !!!"));
    EXPECT_FALSE(state.distribution_report_begun);
}

TEST_F(RixDraw, APlanShowsTheFramesThatReachItsFloorWhereTheyStand) {
    DrawingData data{.library = read_section_library(folder.files(), state)};
    for (const int job : {1, 2, 4}) {
        data.frames.push_back(read_placed_frame(folder.files(), state, job));
    }
    data.setup = set_up_drawings(data.frames, data.library);
    const SheetColours colours{.notes = 3, .structure = 14};
    const auto shows_structure = [&](Point point) {
        const Canvas& canvas = machine.screen.canvas();
        const auto [x, y] = canvas.pixel_of(point);
        // Looks one pixel up and down as well, since a point on a line may round to the
        // neighbouring row.
        return canvas.at(x, y - 1) == colours.structure || canvas.at(x, y) == colours.structure ||
               canvas.at(x, y + 1) == colours.structure;
    };
    for (const int floor : {1, 2}) {
        draw_floor_plan(Sheet(machine.screen, state, colours, {}, ""), data, floor);
        EXPECT_TRUE(shows_structure({7, 0}));
        // This point lies on the skew frame, 2.5 m from (10, 0): 10 - 0.8 * 2.5 = 8 and 0.6 * 2.5
        // = 1.5.
        EXPECT_TRUE(shows_structure({8, 1.5}));
        EXPECT_TRUE(shows_structure({5.1, 0.15})) << "the side of a column";
        EXPECT_FALSE(shows_structure({5, 2}));
        // Frame 2 stands at x = 0 and ends at the first floor, so neither its line nor its number
        // may appear on the second.
        EXPECT_EQ(shows_structure({0, 2.5}), floor == 1);
        EXPECT_THAT(screen_text(), HasSubstr("# 1"));
        EXPECT_EQ(screen_text().find("# 2") != std::string::npos, floor == 1);
    }
}

}  // namespace
}  // namespace tirn::bracing
