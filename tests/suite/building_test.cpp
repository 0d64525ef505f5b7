/*
 * Stores a small building frame by frame, drives TIRNGOGO through it with scripted keys, and
 * checks the reports and files that result. planned_frames holds the geometry and the beam loads;
 * store_building turns them into job files and a building file, while balancing_resultants works
 * out from the same plan, by statics alone, what the foundations must carry.
 * printed_foundation_loads reads the program's own figures back for the comparison. The variant
 * given to store_building must also be given to the balance check. Sessions of one test share its
 * work folder, so their order matters.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "bracing/building/building_file.hpp"
#include "bracing/columns/building_column.hpp"
#include "frame/model/files/floor_files.hpp"
#include "support/frame_builder.hpp"

// A building of two floors without any symmetry, from its frames to its foundations.

namespace tirn::testing {
namespace {

using bracing::BiaxialForces;

const std::map<int, Point> column_places{{1, {0, 0}}, {2, {6, 0}},  {3, {10, 0}}, {4, {0, 5}},
                                         {5, {6, 5}}, {6, {-4, 5}}, {7, {3, 0}}};
constexpr int lone_column = 6;  // in one frame only, and the only one that is not square
constexpr int profile_30x40 = 2;
constexpr double storey_height = 3;
constexpr Range floors{0, 2};

struct PlannedFrame {
    std::vector<int> columns;
    double load;                     // kg/m on every beam, downward
    std::set<int> on_a_beam = {};    // they start at floor 1
    std::set<int> tall_storey = {};  // they have no node at floor 1

    bool has_node(int column, int floor) const {
        return !(floor == 0 && on_a_beam.contains(column)) &&
               !(floor == 1 && tall_storey.contains(column));
    }
    /// On one floor, in the order of the frame.
    std::vector<int> columns_at(int floor) const {
        std::vector<int> present;
        std::ranges::copy_if(columns, std::back_inserter(present),
                             [&](int column) { return has_node(column, floor); });
        return present;
    }
};

/// What sets the building apart from the plain one.
enum class Variant { plain, column_on_a_beam, column_through_a_floor };

/// The last is skew.
std::vector<PlannedFrame> planned_frames(Variant variant = Variant::plain) {
    // The position gives the job number, counted from 1: the checks on TIRN0002 and TIRN0004 mean
    // {6, 4, 5} and {2, 5}, and reordering the list would break them.
    std::vector<PlannedFrame> frames{
        {{1, 2, 3}, 2500}, {{6, 4, 5}, 3000}, {{1, 4}, 800}, {{2, 5}, 1200}, {{3, 5}, 1500}};
    if (variant == Variant::column_on_a_beam) {
        // Column 7 splits a 6 m bay into two of 3 m under the same load, so the total weight and
        // its moments stay those of the plain building.
        frames[0] = {{1, 7, 2, 3}, 2500, {7}};
    } else if (variant == Variant::column_through_a_floor) {
        // Frame 1 still has a node for column 3 at floor 1, so the two frames that share the
        // column divide it differently.
        frames[4].tall_storey = {3};  // and the frame has no beam at floor 1
    }
    return frames;
}

Point seismic_force(int floor) {
    return {4000.0 * floor, 3000.0 * floor};
}

double distance(Point from, Point to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

// Lays the columns out on the frame's own axis: x is the distance from the first column, which
// needs the columns of a frame to stand on one line, in order. Nodes are numbered floor by floor
// from the ground, and plan() places the axis in the building by its two ends.
FrameBuilder frame_through(const PlannedFrame& planned) {
    const Point start = column_places.at(planned.columns.front());
    const Point end = column_places.at(planned.columns.back());
    FrameBuilder builder;
    std::map<std::pair<int, int>, int> nodes;  // by column and floor
    for (const int floor : floors) {
        for (const int column : planned.columns_at(floor)) {
            builder
                .node(distance(start, column_places.at(column)), storey_height * floor,
                      floor == 0 ? fixed : RestraintCode{})
                .on_floor(floor, column);
            // The count just after adding a node is that node's number, so numbers start from 1
            // and 0 is free to mean no node below.
            nodes[{column, floor}] = builder.frame.node_count();
        }
    }
    for (const int column : planned.columns) {
        int below = 0;
        for (const int floor : floors) {
            if (planned.has_node(column, floor)) {
                // A missing floor leaves the lower node as it was, so in the frame with the tall
                // storey column 3 becomes a single member from floor 0 to floor 2, 6 m long. A
                // column on a beam gets its only member between floors 1 and 2.
                if (below != 0) {
                    builder.member(below, nodes[{column, floor}], 1,
                                   column == lone_column ? profile_30x40 : profile_30x30);
                }
                below = nodes[{column, floor}];
            }
        }
    }
    for (const int floor : Range{1, floors.last}) {
        const std::vector<int> present = planned.columns_at(floor);
        for (std::size_t bay = 1; bay < present.size(); ++bay) {
            builder.beam(nodes[{present[bay - 1], floor}], nodes[{present[bay], floor}])
                .load(-planned.load);
        }
    }
    builder.frame.load_condition_count = 1;
    builder.frame.calc_options.analysis = JobAnalysis::as_at_launch;
    builder.frame.calc_options.design_columns = true;
    builder.frame.calc_options.archive_column_forces = true;
    return builder.plan({start.x, start.y, end.x, end.y});
}

void store_building(const WorkFolder& folder, Variant variant, bool from_the_other_end = false) {
    int job = 0;
    for (PlannedFrame planned : planned_frames(variant)) {
        if (from_the_other_end) {
            // Turns the frame's axis round: its first node, its distances and its ends in the plan
            // change, while the building stays the same.
            std::ranges::reverse(planned.columns);
        }
        frame_through(planned).store(folder, ++job);
    }
    bracing::Building building{.bracing = {1, job}, .eccentricity = 0.7};
    for (const int floor : Range{1, floors.last}) {
        building.floors.push_back({{seismic_force(floor).x, seismic_force(floor).y, {3.5, 2}}, {}});
    }
    bracing::write_building_file(folder.files(), "dati/CASA.RIX", building);
}

/// From the job question of the frame package: all five frames, in a series.
std::string run_frames(const std::string& analysis) {
    return "1\n61\n5\n2\n" + analysis + "\nNNNNN";
}

const std::string open_building = "82CASA\n";

/// Returns what the frames and the assembly logged.
std::string run_building(const WorkFolder& folder) {
    const std::string angles_of_skew_frame = "90\n90\n";
    // The keys follow the order the calculation needs: a first run of the frames, the distribution
    // of the floor forces among them, a second run of the frames, then the assembly and the column
    // design. They are fixed in advance, so one question more or less in the program puts all
    // later answers out of step.
    const SuiteRun run = folder.run("TIRNGOGO", "1" + run_frames("1") + open_building +
                                                    "4"
                                                    "0" +
                                                    run_frames("2") + open_building +
                                                    "9"
                                                    "1" +
                                                    angles_of_skew_frame + "5" +
                                                    "6"
                                                    "85\n2600\n15\n3\n"
                                                    "0\n0\n"
                                                    "0"
                                                    "0"
                                                    "1\n"
                                                    "0");
    EXPECT_EQ(run.status, 0) << run.transcript << run.errors;
    return folder.has("dati/ERROR.TXT") ? folder.read("dati/ERROR.TXT") : "";
}

/// By column, then by combination row.
using FoundationLoads = std::map<int, Numbered<BiaxialForces>>;

// A line starting with "condizione" sets the column from the number after its last dot; a line
// that starts with four numbers becomes a row of that column. Other lines fail the extraction and
// are passed over. The printed row number is read but not kept: rows are numbered by their order
// in the report.
FoundationLoads printed_foundation_loads(const WorkFolder& folder) {
    FoundationLoads loads;
    std::istringstream report(folder.read("relazioni/CASA.FON"));
    int column = 0;
    for (std::string line; std::getline(report, line);) {
        int row = 0;
        BiaxialForces forces;
        if (line.starts_with("condizione")) {
            column = std::stoi(line.substr(line.rfind('.') + 1));
        } else if (std::istringstream(line) >> row >> forces.axial >> forces.mx >> forces.my) {
            loads[column].push_back(forces);
        }
    }
    return loads;
}

/// What an upward force at a point of the plan amounts to at the origin.
BiaxialForces at_origin(double force, Point point) {
    // The members go mx, my, axial. The 15000 kg of the 6 m bay of frame 1 at one floor, acting at
    // (3, 0), give mx = 0, my = -45000 and axial = 15000.
    return {force * point.y, -force * point.x, force};
}

/// What the foundations must give in each combination row: the loads of the beams, and the
/// overturning moments of the floor forces.
Numbered<BiaxialForces> balancing_resultants(Variant variant) {
    BiaxialForces weight;
    for (const PlannedFrame& planned : planned_frames(variant)) {
        for (const int floor : Range{1, floors.last}) {
            const std::vector<int> present = planned.columns_at(floor);
            for (std::size_t bay = 1; bay < present.size(); ++bay) {
                const Point start = column_places.at(present[bay - 1]);
                const Point end = column_places.at(present[bay]);
                // A uniform load acts at the middle of its bay. In the plain building the five
                // frames carry about 74605 kg a floor, 149209 kg in all.
                weight = weight + at_origin(planned.load * distance(start, end),
                                            {(start.x + end.x) / 2, (start.y + end.y) / 2});
            }
        }
    }
    BiaxialForces along_x;
    BiaxialForces along_y;
    for (const int floor : Range{1, floors.last}) {
        // Force times height, summed over the floors: 4000 * 3 + 8000 * 6 = 60000 kgm along x, and
        // 3000 * 3 + 6000 * 6 = 45000 kgm along y.
        along_x.my -= seismic_force(floor).x * storey_height * floor;
        along_y.mx += seismic_force(floor).y * storey_height * floor;
    }
    // The weight alone, then the forces with both signs along x and, twice, along y. The repeated
    // rows can share a resultant because a twist about the vertical moves load between columns
    // without changing these three sums.
    return {weight,           weight + along_x, weight - along_x, weight + along_y,
            weight - along_y, weight + along_y, weight - along_y};
}

void expect_balanced_foundations(const FoundationLoads& loads, Variant variant) {
    const auto expected = balancing_resultants(variant);
    for (const int row : expected.numbers()) {
        BiaxialForces sum;
        for (const auto& [column, rows] : loads) {
            sum = sum + at_origin(rows[row].axial, column_places.at(column)) +
                  BiaxialForces{rows[row].mx, rows[row].my};
        }
        EXPECT_NEAR(sum.axial, expected[row].axial, 5) << row;  // the report is in whole kg
        // The moments need a wider tolerance: half a kilogram of rounding at column 3, 10 m from
        // the origin, is already 5 kgm.
        EXPECT_NEAR(sum.mx, expected[row].mx, 20) << row;
        EXPECT_NEAR(sum.my, expected[row].my, 20) << row;
    }
}

/// The number after the first `label` that follows `place`.
double number_after(const std::string& text, const std::string& place, const std::string& label) {
    return std::stod(text.substr(text.find(label, text.find(place)) + label.size()));
}

TEST(WholeBuilding, TheFoundationsBalanceTheLoadsWhicheverWayTheFramesAreDescribed) {
    const WorkFolder folder;
    store_building(folder, Variant::plain);
    EXPECT_EQ(run_building(folder), "");
    const FoundationLoads loads = printed_foundation_loads(folder);
    ASSERT_EQ(loads.size(), column_places.size() - 1);
    expect_balanced_foundations(loads, Variant::plain);

    // A column that only one frame loads gets the steel that the frame's own design gives it.
    const double steel = number_after(folder.read("relazioni/TIRN0002.CAL"),
                                      "sezione relativa al nodo n.   1", "Af=Af'=");
    const std::string designs = folder.read("relazioni/CASA.VER");
    // Column 6 comes first in frame 2 and the ground nodes are numbered first, so its foot is node
    // 1 of TIRN0002. The lower bound keeps two zeros from passing as equal designs.
    EXPECT_GT(steel, 1);
    EXPECT_EQ(number_after(designs.substr(designs.find("Pilastro  6 ordine 1")), "piede", "Afy'="),
              steel);

    const WorkFolder mirrored;
    store_building(mirrored, Variant::plain, true);
    EXPECT_EQ(run_building(mirrored), "");
    for (const auto& [column, rows] : printed_foundation_loads(mirrored)) {
        for (const int row : rows.numbers()) {
            const BiaxialForces difference = rows[row] - loads.at(column)[row];
            EXPECT_LE(std::hypot(difference.axial, difference.mx, difference.my), 2) << column;
        }
    }
}

TEST(WholeBuilding, AColumnOnABeamIsCountedOnceAtTheFoundations) {
    const WorkFolder folder;
    store_building(folder, Variant::column_on_a_beam);
    EXPECT_EQ(run_building(folder), "");
    EXPECT_THAT(folder.read("relazioni/CASA.FON"),
                ::testing::HasSubstr("pilastro n. 7 : senza tronco di ordine 1"));
    const FoundationLoads loads = printed_foundation_loads(folder);
    // The load of column 7 already comes down through the beam into the other columns of frame 1,
    // so foundation rows of its own would count it twice.
    EXPECT_FALSE(loads.contains(7));
    expect_balanced_foundations(loads, Variant::column_on_a_beam);
}

TEST(WholeBuilding, AColumnWithoutANodeAtAFloorReachesTheFoundationsAndIsWarnedOf) {
    const WorkFolder folder;
    store_building(folder, Variant::column_through_a_floor);
    EXPECT_THAT(run_building(folder),
                ::testing::HasSubstr("il tronco comprende gli ordini da 1 a 2 senza nodo"));
    expect_balanced_foundations(printed_foundation_loads(folder), Variant::column_through_a_floor);
    // Storey 1 of column 3 is designed, with the forces at the ground of both frames.
    EXPECT_THAT(folder.read("relazioni/CASA.VER"), ::testing::HasSubstr("Pilastro  3 ordine 1"));
}

TEST(WholeBuilding, AFrameLeftOutOfTheLastDistributionIsNotAssembled) {
    const WorkFolder folder;
    store_building(folder, Variant::plain);
    // This session has to end before the files are edited: it leaves behind the floor matrices and
    // the shares of the floor forces that the second session finds out of date.
    ASSERT_EQ(folder
                  .run("TIRNGOGO", "1" + run_frames("1") + open_building +
                                       "4"
                                       "0"
                                       "1\n"
                                       "0")
                  .status,
              0);
    // New forces, which a distribution without the floor matrix of frame 4 does not give it.
    auto building = bracing::read_building_file(folder.files(), "dati/CASA.RIX");
    for (auto& floor : building.floors) {
        floor.alternating_forces.fx *= 2;
        floor.alternating_forces.fy *= 2;
    }
    bracing::write_building_file(folder.files(), "dati/CASA.RIX", building);
    auto matrix = read_floor_matrix_file(folder.files(), "dati/TIRN0004.MAT");
    matrix.matrix.reset();
    write_floor_matrix_file(folder.files(), "dati/TIRN0004.MAT", matrix);

    const SuiteRun run = folder.run("TIRNGOGO", "11\n" + open_building +
                                                    "4"
                                                    "0" +
                                                    run_frames("2") + open_building +
                                                    "9"
                                                    "1"
                                                    "0"
                                                    "1\n"
                                                    "0");
    EXPECT_EQ(run.status, 0) << run.transcript;
    EXPECT_THAT(folder.read("relazioni/CASA.ASS"),
                ::testing::HasSubstr("ATTENZIONE : le forze di piano del controvento TIRN0004 non "
                                     "sono quelle della ripartizione !!!"));
    EXPECT_FALSE(folder.has("dati/CASA.EP"));
}

TEST(WholeBuilding, DrawingsDistributionAndSeismicForcesGoToThePrinter) {
    const WorkFolder folder;
    store_building(folder, Variant::plain);
    ASSERT_EQ(folder.run("TIRNGOGO", "1" + run_frames("1") + "0").status, 0);

    // Set only after the frames have run, so that their reports still go to files and the printer
    // gets just the building's pages.
    folder.route(1, 1);
    // Each blank answers a request to get the printer ready.
    const std::string plans_and_distribution = "3 1\n2\n";
    const std::string seismic_forces = "7 8sisma\n.07\n1\n1\n1\n1\n1\n0\n3\n200\n0\n0";
    // Joined at run time because a hex escape takes every hex digit that follows it: with the two
    // zeros in the same literal, they would become part of the escape instead of two keys.
    const std::string first_scheme = "8  CASA\n22s\x1b" + std::string("00");
    const SuiteRun run = folder.run(
        "TIRNGOGO", "2CASA\n" + plans_and_distribution + seismic_forces + first_scheme + "01\n0");
    ASSERT_EQ(run.status, 0) << run.transcript << run.errors;
    // One expression also checks the order: plans, distribution, then seismic forces, where 14.000
    // equals .07 * 200, both among the typed keys.
    EXPECT_THAT(folder.printed_text(),
                ::testing::ContainsRegex("Piante schematiche.*Centri di Rigidezza.*OK !.*14.000"));
    EXPECT_THAT(run.transcript, ::testing::HasSubstr("Controvento n. 1  (TIRN0001)"));
    EXPECT_EQ(folder.files().list("stampe", "*.PDF").size(), 3);
    EXPECT_THAT(folder.files().list("relazioni", "CASA.*"), ::testing::IsEmpty());
}

}  // namespace
}  // namespace tirn::testing
