#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <numbers>
#include <regex>
#include <sstream>

#include "frame/results/diagrams/deformed_shape.hpp"
#include "frame/results/diagrams/diagram_rows.hpp"
#include "frame/results/element_labels.hpp"
#include "frame/results/picture_file.hpp"
#include "frame/results/programs.hpp"
#include "frame/run/forces/result_file.hpp"
#include "frame/run/programs.hpp"
#include "frame/run/scheme/scheme_file.hpp"
#include "support/bits.hpp"
#include "support/frame_builder.hpp"
#include "support/manager_bench.hpp"
#include "support/printed_area.hpp"

namespace tirn::testing {
namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::Gt;
using ::testing::HasSubstr;
using ::testing::Not;

/// Where every node goes in one combination row, worked out node by node.
Numbered<NodeDisplacement> row_displacements(const RunProducts& run, int row) {
    Numbered<NodeDisplacement> nodes;
    for (const int node : run.equations.numbers()) {
        nodes.push_back(node_displacement_rows(run, node)[row]);
    }
    return nodes;
}

/// Calculates job 1 with every design and every drawing; `before_step` sees each successor before
/// it runs.
void run_job(TestMachine& test, ChainState& state, FrameModel& frame, FrameBuilder builder,
             const std::function<void(Program next)>& before_step = {}) {
    CalcOptions& options = builder.frame.calc_options;
    options.design_beams = options.design_columns = options.deformed_shapes = true;
    options.moment_diagrams = options.member_moment_diagrams = true;
    options.shear_diagrams = options.member_shear_diagrams = true;
    builder.store(test.folder, 1);
    state.current_job = state.last_job = 1;
    state.run_mode = RunMode::print_and_calculate;
    const std::map<Program, decltype(&tirnstam)> steps{
        {Program::tirnstam, tirnstam}, {Program::tirnsyst, tirnsyst},
        {Program::tirnstre, tirnstre}, {Program::tirntrav, tirntrav},
        {Program::tirnpila, tirnpila}, {Program::tirndraw, tirndraw}};
    for (Program next = Program::tirnstam;
         next != Program::tirnupda && next != Program::tirnauto;) {
        next = steps.at(next)(test.machine, state, frame);
        if (before_step) {
            before_step(next);
        }
    }
}

class RunResults : public ::testing::Test {
protected:
    void run(FrameBuilder builder) { run_job(test, state, frame, std::move(builder), before_step); }

    std::string report() const { return test.folder.read("relazioni/TIRN0001.CAL"); }

    FramePicture frame_picture(PictureKind kind, int number = 1) const {
        return read_frame_picture(test.machine.files, picture_path(state, kind, number));
    }

    std::vector<DeformedMember> deformed_members(int row, double scale, int intervals) const {
        const auto solved =
            solved_members(frame, read_element_results(test.machine.files, state, frame));
        const auto moved = row_displacements(frame.run, row);
        std::vector<DeformedMember> shapes;
        for (const int number : solved.numbers()) {
            shapes.push_back(deformed_member(frame, moved, frame.members[number], solved[number],
                                             row, scale, intervals));
        }
        return shapes;
    }

    /// The report and every picture of the job, by name.
    std::map<std::string, std::string> outputs() const {
        std::map<std::string, std::string> files;
        for (const auto& entry :
             std::filesystem::directory_iterator(test.folder.path() + "/relazioni")) {
            const std::string name = entry.path().filename().string();
            files[name] = test.folder.read("relazioni/" + name);
        }
        return files;
    }

    TestMachine test;
    ChainState state = test.frame_state();
    FrameModel frame;
    std::function<void(Program next)> before_step;
};

/// Two spans of 5 m under 4000 kg/m: 12500 kgm over the middle support, 7031 in the spans.
FrameBuilder two_spans() {
    FrameBuilder builder;
    builder.node(0, 0, pinned).node(5, 0, roller).node(10, 0, roller);
    builder.beam(1, 2).load(-4000).beam(2, 3).load(-4000);
    builder.frame.load_condition_count = 1;
    return builder;
}

/// A Winkler beam, rigid and eccentric ends, a hinge and a wall, in two bays and three storeys.
FrameBuilder mixed_frame() {
    FrameBuilder builder = regular_frame(2, 3, -2500);
    Frame& frame = builder.frame;
    frame.nodes[1].restraint = RestraintCode::fixing(true, false, false);
    frame.nodes[2].restraint = {};
    builder.member(1, 2, 10, 16).subgrade({2, 1.2});
    frame.members[4].code = {8};
    frame.members[4].offset_i = frame.members[4].offset_j = {0.6};
    frame.members[7].code = {7};
    frame.members[7].offset_i = frame.members[7].offset_j = {0.5};
    frame.members[10].code = {12};
    frame.members[14].code = {16};
    frame.members[14].offset_i = frame.members[14].offset_j = {0.3, 0.3};
    builder.node(11.5, 0, {-1.110}).node(13.5, 0, {-1.110});
    builder.node(11.5, 3, {-1.000}).on_floor(1).node(13.5, 3, {-1.000}).on_floor(1);
    builder.panel({13, 14, 15, 16}, 2, 3, 20);
    for (const int floor : Range{1, 3}) {
        builder.floor_force(floor, 2, 1000 * floor);
    }
    return builder;
}

TEST_F(RunResults, ABeamGetsItsSteelOnTheFacesInTension) {
    run(two_spans());
    // Areas are rounded up. The span: 703125 / (2600 * (47 - 14.4 / 3)) = 6.41 cmq. The support:
    // 7.58 cmq for the balanced 8251 kgm, and for the rest 3.71 above and 3.71 * 31.5 / 12.5 below;
    // 12500 / 2600 = 4.81 cmq for the shear.
    EXPECT_THAT(report(), HasSubstr("Campata     +0   +7031   0.0   6.5"));
    EXPECT_THAT(
        report(),
        HasSubstr("A des.  -12500      +0  11.3   9.4  15.5   85  2600  -12500   9.85  4.9"));
    EXPECT_THAT(report(), HasSubstr("A sin.  -12500      +0  11.3   9.4  15.5   85  2600  +12500"));
    // The last sixth: 10833 kg at its middle, times 83.3 cm over a lever arm of 42.3 cm; 0.6 of it
    // on bent bars, 3.4826 cmq at 2600 x sqrt 2, and 0.4 on stirrups, 3.9403 cmq/m.
    EXPECT_THAT(report(), HasSubstr(" 4.17    5.00    -21342     3.49     3.95"));
    EXPECT_THAT(report(), Not(HasSubstr("TAUMAX")));
    EXPECT_THAT(report(), Not(HasSubstr("progetto delle armature dei pilastri")));
}

TEST_F(RunResults, PrintedAreasAreRoundedUp) {
    // The portal of the guide: 9292 kgm in a 30 x 60 beam take 6.95 cmq; 6.9 would work at 2618.
    FrameBuilder builder;
    builder.node(0, 0, fixed).node(0, 4).nodal_load(1000, 0).node(6, 4).node(6, 0, fixed);
    builder.member(1, 2, 1, 2).member(2, 3, 2, 4).load(-3000).member(4, 3, 1, 2);
    builder.frame.load_condition_count = 1;
    run(builder);
    EXPECT_THAT(report(), HasSubstr("Campata     +0   +9292   0.0   7.0"));
}

/// A fixed beam 50 x 20 under 1187.25 kg/m over 4 m: -1583 kgm at its ends, with 75, 2200 and 10.
/// The balanced axis lies at 0.254 of the depth of the bars: 4.09 cm with a cover of 3.9, 4.04
/// with 4.1, too near the compression bars or above them.
TEST_F(RunResults, AShallowBeamWhoseCompressionBarsCannotHelpTakesTensionSteelAlone) {
    SectionLibrary library = read_section_library(test.folder.files(), work_folders());
    library.set_profile(30, Profile::rectangle(50, 20));
    write_section_library(test.folder.files(), work_folders(), library);
    for (const double cover : {3.9, 4.1}) {
        SCOPED_TRACE(cover);
        FrameBuilder builder;
        builder.node(0, 0, fixed).node(4, 0, fixed).member(1, 2, 2, 30).load(-1187.25);
        builder.frame.load_condition_count = 1;
        builder.frame.design_params.beams.bending = {75, 2200, 10, cover};
        run(builder);
        // The concrete at 75 carries 158300 kgcm where 1875 x (d - x / 3) does: x = 5.99 and 6.09
        // cm. The bars that put the axis there, 50 x^2 / (20 (d - x)), work at 1267 and 1209.
        EXPECT_THAT(report(),
                    HasSubstr(cover == 3.9 ? "  -1583      +0   8.9   0.0   6.0   75  1267"
                                           : "  -1583      +0   9.5   0.0   6.1   75  1209"));
    }
}

TEST_F(RunResults, RigidEndsAreDesignedAtTheirFacesButTheMinimaTakeTheWholeSpan) {
    FrameBuilder builder;
    builder.node(0, 0, fixed).node(6, 0, {1.011});
    builder.member(1, 2, 8, profile_30x50).offsets({1}, {1}).load(-12000);
    builder.frame.load_condition_count = 1;
    builder.frame.design_params.beams.span_divisor = 24;
    run(builder);
    EXPECT_THAT(report(), HasSubstr("A sin.  -16000"));          // q 4^2 / 12
    EXPECT_THAT(report(), HasSubstr("Campata     +0  +18000"));  // q 6^2 / 24
    EXPECT_THAT(report(), HasSubstr("+24000  18.91"));
    EXPECT_THAT(report(),
                HasSubstr("\n\x0e" + std::string(23, ' ') + "!!!   TAUMAX > TAUB1   !!!\x14\n"));
}

TEST_F(RunResults, AMemberThatCannotBeDesignedIsSaidSoAndTheRunGoesOn) {
    FrameBuilder builder = regular_frame(1, 1, -2000);
    builder.frame.load_condition_count = 1;
    builder.frame.design_params.beams.bending.cover = 25;
    builder.frame.design_params.columns.sigma_c = 0;
    run(builder);
    EXPECT_EQ(state.error_count, 3);
    EXPECT_THAT(report(), HasSubstr("nodo n.   1 : ATTENZIONE : sezione non progettabile"));
    EXPECT_THAT(report(), Not(HasSubstr("Campata")));
    EXPECT_THAT(test.folder.read("dati/ERROR.TXT"), HasSubstr("(asta n. 3)"));
}

using StationNumbers = std::map<std::string, std::vector<double>>;

/// The design table of a member: its rows as printed, from "A sin." to the end of the beam, and
/// the numbers of each station.
struct DesignTable {
    std::vector<std::string> lines;
    StationNumbers stations;

    DesignTable(const std::string& report, int member) {
        const auto design = report.find("# Progetto  delle  armature  delle  travi");
        const auto title = report.find("asta n.  " + std::to_string(member) + " [", design);
        std::istringstream rows(report.substr(report.find('\n', title) + 1));
        std::string line;
        std::getline(rows, line);  // the heading
        while (std::getline(rows, line) && !line.starts_with("asta n.") && !line.starts_with("#")) {
            lines.push_back(line);
            for (const std::string name : {"A sin.", "Campata", "A des."}) {
                if (line.starts_with(name)) {
                    std::istringstream numbers(line.substr(name.size()));
                    for (double number = 0; numbers >> number;) {
                        stations[name].push_back(number);
                    }
                }
            }
        }
    }
};

/// A rectangle with bars on both faces, as by hand: plane sections, no concrete in tension, each
/// bar worth n times its area. The greatest ratio of a stress to its allowable value, under a
/// moment in kgm that stretches the bottom when positive.
double face_usage(double width, double depth, const BendingParams& allowable, double upper,
                  double lower, double moment) {
    if (moment == 0) {
        return 0;
    }
    const double tension = moment > 0 ? lower : upper;
    const double compression = moment > 0 ? upper : lower;
    const double b = width, c = allowable.cover, d = depth - c, n = allowable.modular_ratio;
    // b x^2 / 2 + n A' (x - c) = n A (d - x)
    const double p = n * (tension + compression) / b;
    const double x = -p + std::sqrt(p * p + 2 * n * (tension * d + compression * c) / b);
    const double inertia =
        b * x * x * x / 3 + n * compression * (x - c) * (x - c) + n * tension * (d - x) * (d - x);
    const double per_cm = 100 * std::abs(moment) / inertia;
    const double bars = compression > 0 ? n * per_cm * std::abs(x - c) : 0;
    return std::max({per_cm * x / allowable.sigma_c, n * per_cm * (d - x) / allowable.sigma_f,
                     bars / allowable.sigma_f});
}

/// The printed steel, M(-) M(+) Afs Afi ..., carries both moments of each station on the faces
/// where it is printed.
void expect_faces_carry_their_moments(const StationNumbers& stations, double width, double depth,
                                      const BendingParams& allowable) {
    for (const auto& [name, numbers] : stations) {
        SCOPED_TRACE(name);
        ASSERT_GE(numbers.size(), 4);
        for (const double moment : {numbers[0], numbers[1]}) {
            EXPECT_LE(face_usage(width, depth, allowable, numbers[2], numbers[3], moment), 1.002)
                << moment;
        }
    }
}

/// A beam from node i to node j under `load`, downward when negative; or, `turned`, from j to i.
void beam(FrameBuilder& builder, int i, int j, int profile, double load, bool turned) {
    builder.member(turned ? j : i, turned ? i : j, 2, profile).load(turned ? -load : load);
}

TEST_F(RunResults, ABeamIsDesignedAsItStandsWhicheverWayItWasEntered) {
    // Each structure once with its beam from left to right and once the other way, which turns
    // its own axes and the sign of its load.
    using AddBeam = void (*)(FrameBuilder&, int profile, bool turned);
    struct Case {
        const char* what;
        int member;
        int profile;
        AddBeam add;
    };
    const Case cases[] = {
        // The portal: 30 x 50 columns 4 m high, a 6 m beam under 3000 kg/m, 8000 kg on its floor
        // in condition 2; with a T beam, designed as its web.
        {"portal", 2, profile_30x50,
         [](FrameBuilder& builder, int profile, bool turned) {
             builder.node(0, 0, fixed).node(0, 4).on_floor(1).node(6, 4).on_floor(1);
             builder.node(6, 0, fixed).member(1, 2, 1, profile_30x50);
             beam(builder, 2, 3, profile, -3000, turned);
             builder.member(4, 3, 1, profile_30x50).floor_force(1, 2, 8000);
         }},
        {"portal of a T beam", 2, 14,
         [](FrameBuilder& builder, int profile, bool turned) {
             builder.node(0, 0, fixed).node(0, 4).on_floor(1).node(6, 4).on_floor(1);
             builder.node(6, 0, fixed).member(1, 2, 1, profile_30x50);
             beam(builder, 2, 3, profile, -3000, turned);
             builder.member(4, 3, 1, profile_30x50).floor_force(1, 2, 8000);
         }},
        // A sloping rafter fixed at its foot.
        {"rafter", 1, profile_30x50,
         [](FrameBuilder& builder, int profile, bool turned) {
             builder.node(0, 0, fixed).node(6, 2.5, roller);
             beam(builder, 1, 2, profile, -2500, turned);
         }},
        // Two bays of 5 and 7 m; the second is turned.
        {"second bay", 2, profile_30x50,
         [](FrameBuilder& builder, int profile, bool turned) {
             builder.node(0, 0, pinned).node(5, 0, roller).node(12, 0, roller);
             beam(builder, 1, 2, profile, -4000, false);
             beam(builder, 2, 3, profile, -4000, turned);
         }},
    };
    // The second set of allowables has n sigma c above sigma f: the compression bars bind.
    for (const BendingParams allowable : {BendingParams{85, 2600, 15, 3}, {110, 1400, 15, 3}}) {
        for (const Case& tried : cases) {
            SCOPED_TRACE(::testing::Message() << tried.what << " at " << allowable.sigma_c);
            std::vector<DesignTable> tables;
            for (const bool turned : {false, true}) {
                FrameBuilder builder;
                builder.frame.design_params.beams.bending = allowable;
                tried.add(builder, tried.profile, turned);
                builder.frame.load_condition_count =
                    std::max(builder.frame.load_condition_count, 1);
                run(builder);
                tables.emplace_back(report(), tried.member);
            }
            EXPECT_EQ(tables[0].lines, tables[1].lines);
            const StationNumbers& stations = tables[1].stations;
            ASSERT_EQ(stations.size(), 3);
            expect_faces_carry_their_moments(stations, 30, 50, allowable);
            // Sagging in the span, with its bars at the bottom; hogging over the fixed or the
            // middle support on the left.
            EXPECT_EQ(stations.at("Campata")[0], 0);
            EXPECT_GT(stations.at("Campata")[3], 2);
            EXPECT_LT(stations.at("A sin.")[0], -5000);
            EXPECT_GT(stations.at("A sin.")[2], 4);
        }
    }
}

TEST_F(RunResults, EachStationThatCanBeDesignedIsAndTheOtherIsNamed) {
    // A 100 x 20 beam, cover 5, free to turn at its left end and fixed at its right, under
    // 3900 kg/m over 4 m, with minima of q L^2 / 16 and / 24: q L^2 / 8 = 7800 kgm at the fixed
    // end, and 5/8 q L of shear. Compression bars would lie above the balanced axis, and the
    // concrete cannot take that moment with tension bars alone.
    SectionLibrary library = read_section_library(test.folder.files(), work_folders());
    library.set_profile(30, Profile::rectangle(100, 20));
    write_section_library(test.folder.files(), work_folders(), library);
    FrameBuilder builder;
    builder.node(0, 0, pinned).node(4, 0, fixed).member(1, 2, 2, 30).load(-3900);
    builder.frame.load_condition_count = 1;
    BeamParams& params = builder.frame.design_params.beams;
    params.bending = {85, 2600, 15, 5};
    params.span_divisor = 16;
    params.support_divisor = 24;
    run(builder);
    StationNumbers stations = DesignTable(report(), 1).stations;
    EXPECT_EQ(stations.at("A sin.").size(), 10);
    EXPECT_EQ(stations.at("Campata").size(), 7);
    EXPECT_THAT(stations.at("A des."), ElementsAre(-7800, 0, -9750, Gt(0), Gt(0)));
    stations.erase("A des.");
    expect_faces_carry_their_moments(stations, 100, 20, params.bending);
    EXPECT_THAT(report(), HasSubstr("\nATTENZIONE : sezione non progettabile !!! ( A des. )\n"));
    EXPECT_THAT(report(), Not(HasSubstr("( A sin. )")));
    EXPECT_EQ(state.error_count, 1);
    EXPECT_THAT(test.folder.read("dati/ERROR.TXT"), HasSubstr("(asta n. 1 , A des.)"));
}

TEST_F(RunResults, AColumnIsCompressedAtBothEnds) {
    FrameBuilder builder;
    builder.node(0, 0, fixed).node(0, 3).nodal_load(2000, -30000).member(1, 2, 1, 7);
    builder.frame.load_condition_count = 1;
    builder.frame.design_params.columns.sigma_f = 2200;
    run(builder);
    EXPECT_THAT(report(), HasSubstr("nodo n.   1 : Af=Af'=  8.73   Ar.min.reg.=  5.40"));
    EXPECT_THAT(report(), HasSubstr("+6000    +30000    parzial."));
    EXPECT_THAT(report(), HasSubstr("+0    +30000    c.reage.    +0.00   +16.67"));
}

TEST_F(RunResults, AColumnWithoutAxialForceIsDesignedInPureBendingAndNoAreaIsPrintedShort) {
    FrameBuilder builder;  // a cantilever pushed at its top: 6000 kgm at the foot, and no N
    builder.node(0, 0, fixed).node(0, 3).nodal_load(2000, 0).member(1, 2, 1, profile_30x50);
    builder.frame.load_condition_count = 1;
    run(builder);
    const std::string text = report();
    std::smatch found;
    ASSERT_TRUE(std::regex_search(
        text, found,
        std::regex(R"(nodo n.   1 : Af=Af'= *([\d.]+)[^\n]*\n.*\n)"
                   R"( +1 +\+6000 +\+0    N nullo +\+([\d.]+) +\+([\d.]+) +\+(\d+) )")));
    const double printed = std::stod(found[1]);
    const auto usage = [](double steel) {
        return PlaneSection{30, 50, 3, steel, 15}.usage(0, 6000, 85, 2600);
    };
    EXPECT_LE(usage(printed), 1);
    EXPECT_GT(usage(printed - 0.01), 1);
    const auto stresses = PlaneSection{30, 50, 3, printed, 15}.stresses(0, 6000);
    EXPECT_GE(std::stod(found[3]), stresses.concrete - 0.01);
    EXPECT_GE(std::stod(found[4]), stresses.tension - 1);
    EXPECT_THAT(text, HasSubstr("nodo n.   2 : Af=Af'=  0.00"));
}

/// Walls 25 x 300, 4 m tall and fixed at their feet, each pushed at its top by 6400 kg and pressed
/// by next to nothing: 25600 kgm at the foot. Below half a kilogram the row is in pure bending.
TEST_F(RunResults, AWallUnderNextToNoAxialForceGetsTheSteelOfItsMoment) {
    constexpr int wall_profile = 30;
    SectionLibrary library = read_section_library(test.folder.files(), work_folders());
    library.set_profile(wall_profile, Profile::rectangle(25, 300));
    write_section_library(test.folder.files(), work_folders(), library);
    const double thrusts[] = {0, 0.4, 0.6};  // kg
    FrameBuilder builder;
    for (int wall = 0; wall < 3; ++wall) {
        builder.node(5 * wall, 0, fixed).node(5 * wall, 4).nodal_load(6400, -thrusts[wall]);
        builder.member(2 * wall + 1, 2 * wall + 2, 1, wall_profile);
    }
    builder.frame.load_condition_count = 1;
    run(builder);
    const std::string text = report();

    for (int wall = 0; wall < 3; ++wall) {
        const double thrust = thrusts[wall];
        SCOPED_TRACE(thrust);
        std::smatch found;
        const std::string foot = std::to_string(2 * wall + 1);
        ASSERT_TRUE(std::regex_search(
            text, found,
            std::regex(
                "nodo n. +" + foot + R"( : Af=Af'= *([\d.]+)[^\n]*\n.*\n)" +
                R"( +1 +\+25600 +\+[01]   ( N nullo | parzial\.) +\+([\d.]+) +\+([\d.]+) +\+(\d+) )")));
        EXPECT_EQ(found[2] == " N nullo ", thrust < 0.5);
        testing::expect_least_printed_area({25, 300, 3, std::stod(found[1]), 15}, thrust, 25600, 85,
                                           2600, std::stod(found[4]), std::stod(found[5]));
    }
}

TEST_F(RunResults, MomentsAreDrawnOnTheSideInTension) {
    run(two_spans());
    const auto comb = frame_picture(PictureKind::frame_moment).steps;
    const auto depth = [&](std::size_t tooth) {  // pixels below the axis
        return comb[2 * tooth + 1].to.y - comb[2 * tooth].to.y;
    };
    const std::size_t teeth = comb.size() / 4;  // of each span
    EXPECT_LT(depth(teeth), -20);
    EXPECT_NEAR(depth(teeth * 3 / 8), -depth(teeth) * 7031.0 / 12500, 2);

    const auto line = read_beam_line_picture(test.machine.files,
                                             picture_path(state, PictureKind::beam_line_moment, 1));
    EXPECT_EQ(line.caption, "scala lunghezze : 1/ 100 ;  scala momenti : un segmento = 2800 kgm");
    PenStep highest{{0, 999}};
    for (const PenStep& step : line.steps) {
        highest = step.colour == 1 && step.to.y < highest.to.y ? step : highest;
    }
    const GraphicsRow& mode = state.graphics();
    EXPECT_NEAR(highest.to.x, 50.0 * mode.pixels_x / mode.print_width_mm, 1);  // 50 mm of paper
    EXPECT_NEAR(highest.to.y, mode.pixels_y / 2 * (1 - 1 / 1.1), 1);
    EXPECT_EQ(line.labels.size(), 5);
}

TEST_F(RunResults, DeformedMembersMeetAtTheirNodesAndLeaveThemAsTheNodesTurn) {
    run(mixed_frame());
    constexpr double scale = 0.001;
    const auto shapes = deformed_members(2, scale, 2000);
    std::map<int, double> node_turns;
    for (const int number : frame.members.numbers()) {
        SCOPED_TRACE(number);
        const Member& member = frame.members[number];
        const auto& [node_i, node_j, axis] = shapes[number - 1];
        if (member.kind() != ElementKind::eccentric_ends) {
            EXPECT_LT(std::hypot(axis.front().x - node_i.x, axis.front().y - node_i.y), 1e-7);
            EXPECT_LT(std::hypot(axis.back().x - node_j.x, axis.back().y - node_j.y), 1e-7);
        }
        const auto expect_common_turn = [&](int node, Point from, Point to) {
            const double turn = (member.is_beam() ? (to.y - from.y) / (to.x - from.x)
                                                  : (from.x - to.x) / (to.y - from.y)) /
                                (100 * scale);
            EXPECT_NEAR(turn, node_turns.try_emplace(node, turn).first->second, 1e-5);
        };
        expect_common_turn(member.node_i, axis[0], axis[1]);
        if (member.kind() != ElementKind::hinge_at_j) {
            expect_common_turn(member.node_j, axis[1999], axis[2000]);
        }
    }
}

TEST_F(RunResults, EachRowIsStoredAndCountedButNotTheEnvelope) {
    run(mixed_frame());
    EXPECT_EQ(read_scheme_file(test.machine.files, scheme_file_path(state)).picture_counts,
              (PictureCounts{3, 3, 3, 4, 4}));
    EXPECT_EQ(frame_picture(PictureKind::deformed_shape, 3).title,
              "Deformata elastica : condizione di carico n. 3");
    EXPECT_FALSE(test.folder.has("relazioni/T0001DMG.4"));
    EXPECT_THAT(test.transcript(), HasSubstr("Diagramma del taglio : inviluppo"));
    EXPECT_THAT(report(), HasSubstr("sez. nodi js = 15 - jd = 16 : Af=Af'="));
}

TEST_F(RunResults, APictureThatNobodySeesIsStoredAndTranscribedAsOneOnTheScreen) {
    TestMachine pipe;  // its steps are only noted, and its outline is not drawn
    pipe.user.sees_screen = false;
    ChainState pipe_state = pipe.frame_state();
    FrameModel pipe_frame;
    run_job(pipe, pipe_state, pipe_frame, mixed_frame());
    run(mixed_frame());

    const PictureCounts counts =
        read_scheme_file(test.machine.files, scheme_file_path(state)).picture_counts.value();
    ASSERT_EQ(counts, (PictureCounts{3, 3, 3, 4, 4}));
    const std::map<PictureKind, int> stored{
        {PictureKind::frame_moment, counts.moments},
        {PictureKind::frame_shear, counts.shears},
        {PictureKind::deformed_shape, counts.deformed_shapes},
        {PictureKind::beam_line_moment, counts.beam_line_moments},
        {PictureKind::beam_line_shear, counts.beam_line_shears}};
    for (const auto& [kind, count] : stored) {
        for (const int number : Range{1, count}) {
            const std::string path = picture_path(state, kind, number);
            SCOPED_TRACE(path);
            EXPECT_EQ(pipe.machine.files.read(path), test.machine.files.read(path));
        }
    }
    EXPECT_EQ(pipe.transcript(), test.transcript());
    EXPECT_THAT(test.transcript(), HasSubstr(" 16"));  // the node numbers of the outline
}

TEST_F(RunResults, TheDesignsAndTheDiagramsAreHandedTheEndForcesAsTheirFileGivesThemBack) {
    std::vector<Program> handed_to;
    before_step = [&](Program next) {
        if (next == Program::tirnsyst || next == Program::tirnstre) {
            EXPECT_EQ(bits_of(frame.run.element_matrices),
                      bits_of(read_element_matrices(test.machine.files, state, frame.member_count(),
                                                    frame.panel_count())));
        }
        if (!frame.run.element_results.members.empty()) {
            handed_to.push_back(next);
            ElementResults from_file;
            EXPECT_EQ(bits_of(handed_on_results(test.machine.files, state, frame, from_file)),
                      bits_of(read_element_results(test.machine.files, state, frame)));
        }
    };
    run(mixed_frame());
    EXPECT_THAT(handed_to, ElementsAre(Program::tirntrav, Program::tirnpila, Program::tirndraw));
    EXPECT_EQ(bits_of(frame.run.element_results), bits_of(ElementResults{}));
    EXPECT_EQ(bits_of(frame.run.element_matrices), bits_of(FrameMatrices{}));
}

TEST_F(RunResults, AStepThatIsHandedNoEndForcesReadsThemFromTheirFile) {
    run(mixed_frame());
    const auto sound = outputs();
    ASSERT_TRUE(sound.contains("TIRN0001.CAL") && sound.contains("T0001DTA.4"));

    const auto run_with = [&](Program step, std::function<void()> change) {
        before_step = [=](Program next) {
            if (next == step) {
                change();
            }
        };
        run(mixed_frame());
    };
    const auto damage_file = [&] { test.folder.write("temp/TIRN.MA2", "0\n"); };
    const auto forget = [&] { frame.run.element_results = {}; };
    for (const Program step : {Program::tirntrav, Program::tirnpila, Program::tirndraw}) {
        run_with(step, damage_file);  // it is not read
        EXPECT_EQ(outputs(), sound);
        run_with(step, forget);
        EXPECT_EQ(outputs(), sound);
    }

    run_with(Program::tirnpila, [&] {
        forget();
        damage_file();
    });
    EXPECT_THAT(test.folder.read("dati/ERROR.TXT"), HasSubstr("TIRN.MA2"));
    EXPECT_THAT(report(), Not(HasSubstr("elaborazione completata")));
}

TEST_F(RunResults, PicturesRoutedToThePrinterAreAllPrintedAndNoneIsStored) {
    const PaperFile paper(test.folder, state);
    state.graphics_routing = GraphicsRouting::printer;
    state.status_word = StatusWord::run_started;
    run(mixed_frame());
    // The scheme, two diagrams of three rows with their envelopes, three shapes, four lines twice.
    EXPECT_EQ(occurrences(paper.take(), PaperFile::hard_copy), 1 + 2 * 4 + 3 + 2 * 4);
    EXPECT_FALSE(test.folder.has("relazioni/T0001DMG.1"));
    EXPECT_FALSE(test.folder.has("relazioni/TIRN0001.SCH"));
}

TEST_F(RunResults, WithoutMomentsAndShearsOnlyTheDeformedShapeIsStored) {
    FrameBuilder builder;
    builder.node(0, 0, fixed).node(4, 0).nodal_load(1000, 0).beam(1, 2);
    builder.frame.load_condition_count = 1;
    run(builder);
    EXPECT_EQ(read_scheme_file(test.machine.files, scheme_file_path(state)).picture_counts,
              (PictureCounts{0, 0, 1, 0, 0}));
}

/// The numbers of a beam's "Campata" line: M(-), M(+), Afs, Afi, xc, sc, sf.
std::vector<double> span_line(const std::string& report) {
    const auto start = report.find("Campata");
    std::istringstream line(report.substr(start + 7, report.find('\n', start) - start - 7));
    std::vector<double> numbers;
    for (double number = 0; line >> number;) {
        numbers.push_back(number);
    }
    return numbers;
}

TEST_F(RunResults, AFoundationBeamWithFreeEndsIsDesignedForItsTruePeak) {
    // A 30 x 60 beam on kn 4 over 1.2 m, 40 t at one free end, 1000 kg/m all along. The true
    // moments at the zeros of the shear, from the beam's equation solved apart: for 5.68 m (lambda
    // L = 3) -24111 at 1.46 m; for 18.92 m (lambda L = 10) -24404 at 1.49 m, +1055 at 7.43 m and
    // -45.
    for (const auto& [length, least, greatest] :
         {std::tuple{5.68, -24111.19, 0.0}, std::tuple{18.92, -24404.24, 1054.60}}) {
        SCOPED_TRACE(length);
        FrameBuilder builder;
        builder.node(0, 0, {1.100}).nodal_load(0, -40'000).node(length, 0);
        builder.member(1, 2, 10, 4).subgrade({4, 1.2}).load(-1000);
        builder.frame.load_condition_count = 1;
        run(builder);
        const std::vector<double> span = span_line(report());
        ASSERT_EQ(span.size(), 7);
        EXPECT_EQ(span[0], std::round(least));
        EXPECT_EQ(span[1], std::round(greatest));
        EXPECT_GT(span[2], 0);  // Afs
        EXPECT_NEAR(frame.run.moment_abs_max, -least, 0.01);
        // The beam line is drawn to the largest moment: a segment of 100 k kgm, 500 k >= 1.1 M.
        const auto line = read_beam_line_picture(
            test.machine.files, picture_path(state, PictureKind::beam_line_moment, 1));
        EXPECT_THAT(
            line.caption,
            HasSubstr("un segmento = " +
                      std::to_string(100 * static_cast<int>(std::ceil(-1.1 * least / 500))) +
                      " kgm"));
    }
}

/// The lines of a beam's stirrup table: Z, Z + dZ, sliding force, bent bars, stirrups.
std::vector<std::vector<double>> shear_table(const std::string& report) {
    const auto start = report.find("Armatura a Taglio");
    if (start == std::string::npos) {
        return {};
    }
    std::istringstream lines(report.substr(report.find('\n', start) + 1));
    std::vector<std::vector<double>> table;
    for (std::string line; std::getline(lines, line) && line.find_first_not_of(' ') != line.npos;) {
        std::istringstream numbers(line);
        table.emplace_back();
        for (double number = 0; numbers >> number;) {
            table.back().push_back(number);
        }
    }
    return table;
}

TEST_F(RunResults, AFoundationBeamSaysWhereItsSoilPullsBetweenItsEnds) {
    // A 6 m 30 x 60 beam on k = 20 kg/cmc over 1.2 m, 10 t down at each end: both ends press at
    // 1.341 kg/cmq, and the middle pulls at 0.18, as the beam cut into 60 pieces has it. Entered
    // from the right, its pressures at the ends change sign, but not the soil that pulls.
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned);
        FrameBuilder builder;
        builder.node(0, 0, {1.100})
            .nodal_load(0, -10'000)
            .node(6, 0, {1.100})
            .nodal_load(0, -10'000);
        builder.member(turned ? 2 : 1, turned ? 1 : 2, 10, 4).subgrade({20, 1.2});
        builder.frame.load_condition_count = 1;
        run(builder);
        EXPECT_THAT(report(), HasSubstr(turned ? "  -1.341    +0.000   -1.341    +0.000"
                                               : "  +1.341    +0.000   +1.341    +0.000"));
        EXPECT_THAT(report(), HasSubstr("\nATTENZIONE : asta n.  1 : pn minima =  -0.18"));
        EXPECT_THAT(report(), HasSubstr(" [kg/cmq] a x =  3.00 m , cond.n. 1\n"));
    }
    // Pressed all along, it has nothing to say.
    FrameBuilder builder;
    builder.node(0, 0, {1.100}).node(6, 0, {1.100}).member(1, 2, 10, 4).subgrade({20, 1.2});
    builder.load(-5000).frame.load_condition_count = 1;
    run(builder);
    EXPECT_THAT(report(), HasSubstr("pressioni agli estremi"));
    EXPECT_THAT(report(), Not(HasSubstr("pn minima")));
}

TEST_F(RunResults, AFoundationBeamTakesItsStirrupsFromTheShearAtItsLoadedEnd) {
    // 30 x 60, d = 57 cm: 40 t at a free end make a sliding force of 40000 dZ / (0.9 d) over the
    // sixth beside it, two fifths of it on stirrups, 0.4 x 40000 / (51.3 x 2600) = 11.996 cmq/cm,
    // and the rest on bars at 45 degrees.
    for (const double length : {5.68, 18.92}) {  // lambda L 3 and 10
        for (const bool from_loaded_end : {true, false}) {
            SCOPED_TRACE(::testing::Message() << length << " " << from_loaded_end);
            FrameBuilder builder;
            builder.node(0, 0, {1.100}).nodal_load(0, -40'000).node(length, 0);
            if (from_loaded_end) {
                builder.member(1, 2, 10, 4).subgrade({4, 1.2}).load(-1000);
            } else {
                builder.member(2, 1, 10, 4).subgrade({4, 1.2}).load(1000);
            }
            builder.frame.load_condition_count = 1;
            run(builder);
            const auto table = shear_table(report());
            ASSERT_GE(table.size(), 2);
            // The table runs from the left end as the beam stands, whichever way it was entered.
            const std::vector<double>& beside = table.front();
            const double dz = length / 6, sliding = 40'000 * 100 * dz / (0.9 * 57);
            EXPECT_NEAR(beside[0], 0, 0.005);
            EXPECT_NEAR(beside[2], -sliding, 0.5);  // the shear keeps its sign either way
            EXPECT_NEAR(beside[3], 0.6 * sliding / (std::sqrt(2) * 2600), 0.01);
            EXPECT_EQ(beside[4], 12.00);
        }
    }
}

TEST_F(RunResults, AFoundationBeamBentAtItsEndsGetsStirrupsAndDiagramsForTheShearWithin) {
    // 18.92 m, lambda L 10: a couple M at a free end makes, as on an endless beam,
    // T = 2 lambda M e^(-lambda x) sin(lambda x), greatest at lambda x = pi / 4; none at the ends.
    const double inertia = 30 * 60 * 60 * 60 / 12.0;                            // cm^4
    const double lambda = std::pow(480 / (4 * 285'000 * inertia), 0.25) * 100;  // 1/m
    for (const double couple : {40'000.0, 80'000.0}) {
        SCOPED_TRACE(couple);
        FrameBuilder builder;
        builder.node(0, 0, {1.100}).nodal_load(0, 0, couple).node(18.92, 0);
        builder.member(1, 2, 10, 4).subgrade({4, 1.2}).load(-1000);
        builder.frame.load_condition_count = 1;
        run(builder);
        const double shear = std::sqrt(2) * lambda * couple * std::exp(-std::numbers::pi / 4);
        const double tau = shear / (0.9 * 57 * 30);
        ASSERT_GT(tau, 5.3);
        EXPECT_THAT(report(), HasSubstr("+0   0.00  0.0"));  // at the ends
        EXPECT_EQ(report().find("TAUMAX") != std::string::npos, tau > 16.9);
        const auto table = shear_table(report());
        ASSERT_GE(table.size(), 2);
        const double dz = 18.92 / 6;
        EXPECT_NEAR(std::abs(table.front()[2]), shear * 100 * dz / (0.9 * 57), 1);
        EXPECT_NEAR(table.front()[4], 0.4 * shear / (0.9 * 57 * 2600) * 100, 0.01);
        // The shears are drawn to it: a segment of 100 k kg, 500 k >= 1.1 T.
        EXPECT_NEAR(frame.run.shear_abs_max, shear, 1);
        const auto line = read_beam_line_picture(
            test.machine.files, picture_path(state, PictureKind::beam_line_shear, 1));
        EXPECT_THAT(line.caption,
                    HasSubstr("un segmento = " +
                              std::to_string(100 * static_cast<int>(std::ceil(1.1 * shear / 500))) +
                              " kg"));
    }
}

TEST_F(RunResults, ALoadThatChangesSignIsDesignedForBothOfItsPeaks) {
    // Simply supported over 6 m, +2000 to -2000 kg/m: M = -+q L^2 / (36 sqrt 3) at 3 -+ sqrt 3 m.
    FrameBuilder builder;
    builder.node(0, 0, pinned).node(6, 0, pinned).beam(1, 2).load(2000, -2000);
    builder.frame.load_condition_count = 1;
    run(builder);
    const double peak = 2000 * 36 / (36 * std::sqrt(3));
    EXPECT_THAT(report(), HasSubstr("   xMmax    Mmax"));
    EXPECT_THAT(report(), AnyOf(HasSubstr("  +1.27   -1155"), HasSubstr("  +4.73   +1155")));
    const std::vector<double> span = span_line(report());
    ASSERT_EQ(span.size(), 7);
    EXPECT_EQ(span[0], -std::round(peak));
    EXPECT_EQ(span[1], std::round(peak));
    EXPECT_GT(span[2], 0);
    EXPECT_GT(span[3], 0);
}

TEST(DiagramRows, ThePairThatOverturnsMostIsChosen) {
    const auto rows_for = [](std::vector<double> forces, bool all = false) {
        FrameBuilder builder = regular_frame(1, 1);
        int condition = 1;
        for (const double force : forces) {
            builder.floor_force(1, ++condition, force);
        }
        return rows_to_draw(builder.frame, all);
    };
    EXPECT_THAT(rows_for({10}), ElementsAre(1, 2, 3));
    EXPECT_THAT(rows_for({10, -10}), ElementsAre(1, 4, 5));
    EXPECT_THAT(rows_for({10, -10}, true), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(rows_for({10, 8, -3}), ElementsAre(1, 6, 7));
    EXPECT_THAT(rows_for({-12, 8, 3}), ElementsAre(1, 2, 3));
}

TEST(ElementLabels, LongNumbersAreNotCut) {
    Frame frame;
    frame.members.resize(247);
    frame.members[12] = {10, 11};
    frame.members[247] = {139, 140};
    EXPECT_EQ(member_label(frame, 12), " 12 [ 10 -  11]");
    EXPECT_EQ(member_label(frame, 247), "247 [139 - 140]");
}

TEST(ElementLabels, APlaceNamesWhatTheEndsShareAndTightensWhereItIsTooWide) {
    Frame frame;
    frame.nodes.resize(3);
    frame.nodes[1].column_line = 3;
    frame.nodes[1].floor = 12;
    frame.nodes[2].column_line = 3;
    frame.nodes[2].floor = 13;
    frame.nodes[3].floor = 13;
    const Member column = {1, 2};
    const Member beam = {2, 3};
    EXPECT_EQ(column_location(frame, column), " [pil.3 imp.12 - 13]");  // 23 characters in full
    EXPECT_EQ(beam_location(frame, beam), " [imp. 13 pil. 3-##]");
    EXPECT_EQ(beam_location(frame, column), " [pil. 3- 3]");
    frame.nodes[1].floor = 0;
    EXPECT_EQ(column_location(frame, column), " [pil. 3 imp.## -  13]");
}

}  // namespace
}  // namespace tirn::testing
