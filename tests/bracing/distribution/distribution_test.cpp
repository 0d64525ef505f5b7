/*
 * Checks how the forces on a building are shared among its bracing elements, first as pure
 * calculation and then through the program that reads and writes the files. The calculation tests
 * build floor matrices in memory and compare the shares with a hand formula, with the same plan
 * turned and moved, and with plans that must be refused. The RixRipa tests store the four frames
 * of the hand formula as files, change the building or a file, run the program, and then look at
 * the report, the force files and the error count.
 */
#include "bracing/distribution/distribution.hpp"

#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <filesystem>

#include "bracing/building/building_file.hpp"
#include "bracing/programs.hpp"
#include "frame/model/files/floor_files.hpp"
#include "frame/model/files/settings_files.hpp"
#include "support/test_machine.hpp"

namespace tirn::bracing {
namespace {

using namespace std::chrono_literals;

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

/// Storeys of equal shear stiffness [kg/cm], and the same own action [kg] at every floor.
FloorMatrix shear_frame(int floors, double stiffness, double action = 0) {
    // A floor below the top is held by the storey under it and the one above, the top floor only
    // by the one under it. Two floors of 1000 give the diagonal 2000, 1000 and -1000 between them;
    // a single floor gives just 1000, on which the hand formula relies.
    FloorMatrix matrix(floors);
    for (const int floor : matrix.floors()) {
        matrix.action(floor) = action;
        matrix.stiffness(floor, floor) = floor < floors ? 2 * stiffness : stiffness;
        if (floor > 1) {
            matrix.stiffness(floor - 1, floor) = -stiffness;
        }
    }
    return matrix;
}

// The forces act at (5, 3), off the centre of stiffness (2.5, 4) of the box below, so both
// directions also twist the building. The range 1 to 4 covers the frames that the RixRipa fixture
// stores.
Building one_storey() {
    const BuildingFloor floor{.alternating_forces = {6000, 9000, {5, 3}}};
    return {.bracing = {1, 4}, .floors = {floor}, .eccentricity = 0.5};
}

// Frames along x at y = 0 and 6, along y at x = 0 and 10. Their centre of stiffness is (2.5, 4),
// and their torsional stiffness about it 1000 * 4² + 2000 * 2² + 3000 * 2.5² + 1000 * 7.5².
const Numbered<PlanLine> box_lines{{0, 0, 10, 0}, {0, 6, 10, 6}, {0, 0, 0, 6}, {10, 0, 10, 6}};
const Numbered<double> box_stiffness{1000, 2000, 3000, 1000};
constexpr double box_torsion = 99'000;

TEST(Distribution, OneStoreyMatchesTheHandFormula) {
    Numbered<BracingElement> elements;
    for (const int frame : box_lines.numbers()) {
        elements.push_back({PlanAxis::of(box_lines[frame]), shear_frame(1, box_stiffness[frame])});
    }
    const Distribution shared = distribute_forces(one_storey(), elements).value();

    // Signed lever arms about the centre: 4 - y for frames along x, x - 2.5 for frames along y.
    // With these signs a pure twist adds no net force: 4 * 1000 and -2 * 2000 cancel.
    const Numbered<double> arm{4, -2, -2.5, 7.5};
    // One torque [kgm] for each load condition: the permanent forces, zero here, then Fx, Fy and
    // the couple from the eccentricity of 0.5.
    const Numbered<double> torque{0, 6000 * (4 - 3), 9000 * (5 - 2.5), 9000 * 0.5};
    // Rows are conditions, columns are frames. A force is split by stiffness among the frames
    // parallel to it: 6000 goes 1 : 2 into 2000 and 4000, 9000 goes 3 : 1 into 6750 and 2250.
    const Numbered<Numbered<double>> translation{
        {0, 0, 0, 0}, {2000, 4000, 0, 0}, {0, 0, 6750, 2250}, {0, 0, 0, 0}};
    for (const int frame : elements.numbers()) {
        for (const int condition : torque.numbers()) {
            const double twist =
                torque[condition] * arm[frame] * box_stiffness[frame] / box_torsion;
            EXPECT_NEAR(shared.shares[frame][condition][1].force,
                        translation[condition][frame] + twist, 1e-8);
        }
    }
    const auto centre =
        centre_of_stiffness(*distribute_without_rotation(one_storey(), elements), 1);
    EXPECT_NEAR(centre.x.value(), 2.5, 1e-12);
    EXPECT_NEAR(centre.y.value(), 4, 1e-12);
}

/// Three storeys with no symmetry, in a plan that is turned by `angle` and then moved.
Distribution skew_building(double angle, Point origin) {
    const PlanAxis plan{origin, std::cos(angle), std::sin(angle)};
    // A force is only turned, its point of application is turned and moved. Using the full plan
    // for both would add the origin to the force components.
    const auto force = [&](double fx, double fy, double x, double y) {
        const Point turned = PlanAxis{{}, plan.cos, plan.sin}.at(fx, fy);
        return PlanForce{turned.x, turned.y, plan.at(x, y)};
    };
    const auto line = [&](Point from, Point to) {
        const Point start = plan.at(from.x, from.y), end = plan.at(to.x, to.y);
        return PlanAxis::of({start.x, start.y, end.x, end.y});
    };
    const Building building{.floors = {{force(1000, 2000, 5, 3), force(300, -200, 1, 7)},
                                       {force(2500, 3000, 6, 2), force(0, 900, 4, 4)},
                                       {force(4000, 1000, 3, 3.5), force(-700, 100, 9, 0)}}};
    // Elements 4 and 5 stop at floor 2, so floor 3 rests on the first three alone. Element 5 has
    // no line: it resists turning and takes no force in any direction.
    return distribute_forces(building, {{line({0, 0}, {10, 0}), shear_frame(3, 4000, 150)},
                                        {line({12, 7}, {1, 6}), shear_frame(3, 2500)},
                                        {line({0, 0}, {0, 6}), shear_frame(3, 6000, -80)},
                                        {line({9, 0}, {12, 7}), shear_frame(2, 3000)},
                                        {std::nullopt, shear_frame(2, 1e8, 5000)}})
        .value();
}

TEST(Distribution, MovingAndTurningThePlanChangesNoShare) {
    const Distribution given = skew_building(0, {0, 0});
    for (const double angle : {0.0, 0.6, 2.9}) {
        const Distribution moved = skew_building(angle, {-130, 45});
        for (const int element : given.shares.numbers()) {
            for (const int floor : given.shares[element][1].numbers()) {
                const auto force = [&](const Distribution& of, int condition) {
                    return of.shares[element][condition][floor].force;
                };
                EXPECT_NEAR(force(moved, 1), force(given, 1), 1e-6);
                // Conditions 2 and 3 carry the x and y components of the alternating force.
                // Turning the plan shifts part of one into the other, so only their sum can be
                // compared, while condition 1 holds the whole permanent force.
                EXPECT_NEAR(force(moved, 2) + force(moved, 3), force(given, 2) + force(given, 3),
                            1e-6);
            }
        }
    }
    // With the own actions deducted, the shares add up to the force that the floor was given.
    const auto top = [&](int element) { return given.shares[element][1][3].force; };
    // Balance along x at floor 3, where the permanent Fx is -700. Element 2 runs from (12, 7) to
    // (1, 6), so its direction has the x component -11 / hypot(11, 1); element 3 runs along y and
    // adds nothing.
    EXPECT_NEAR(top(1) - top(2) * 11 / std::hypot(11, 1), -700, 1e-6);
}

TEST(Distribution, ABuildingThatCanSlideOrTurnIsRefused) {
    // Rounding may leave the matrix of such a building slightly off singular, so a single plan
    // would prove little. Each variant has other slopes and stiffnesses, and so other roundings.
    for (const int variant : Range{1, 60}) {
        const double slope = 0.07 * variant;
        const auto lines = [&](Point point, Point step, double turn) {
            Numbered<BracingElement> elements;
            for (const int n : Range{1, 3}) {
                const Point on{point.x + n * step.x, point.y + n * step.y};
                // With no step and a turn of 0.9, variant 10 gives the slopes -0.2, -1.1 and -2
                // through one point. The unequal ends, 1.3 before it and 1 after, do not move the
                // line off that point.
                const double dy = slope - n * turn;
                elements.push_back(
                    {PlanAxis::of({on.x - 1.3, on.y - 1.3 * dy, on.x + 1, on.y + dy}),
                     shear_frame(1, 1000.0 * n + variant)});
            }
            return elements;
        };
        // Parallel frames let the building slide across them; frames through one point let it turn
        // about that point. In the third case this is (5, 3), where Fx and Fy act without a lever,
        // and the building must be refused all the same.
        EXPECT_FALSE(distribute_forces(one_storey(), lines({0, 0}, {0, 2.7}, 0))) << "parallel";
        EXPECT_FALSE(distribute_forces(one_storey(), lines({1.1, 8.3}, {}, 0.9))) << "concurrent";
        EXPECT_FALSE(distribute_forces(one_storey(), lines({5, 3}, {}, 0.9))) << "at the centre";
    }
}

class RixRipa : public ::testing::Test, protected testing::TestMachine {
protected:
    ChainState state = frame_state();
    Building building = one_storey();

    RixRipa() {
        state.job_name = "CASA.RIX";
        for (const int frame : box_lines.numbers()) {
            store(numbered_name("TIRN", frame),
                  {box_lines[frame], 1, 1, shear_frame(1, box_stiffness[frame])});
        }
    }

    void store(const std::string& name, const FloorMatrixFile& matrix) {
        write_floor_matrix_file(machine.files, "dati/" + name + ".MAT", matrix);
        // These values show what the program wrote: a file it left alone keeps the deformability
        // type, and a force it failed to replace would still read 1, 2, 3 or 4.
        const Floor old{.master_node = 7, .force = {1, 2, 3, 4}};
        write_floor_force_file(machine.files, "dati/" + name + ".FOR",
                               {AnalysisType::deformability, 4, Numbered(matrix.floor_count, old)});
    }
    FloorForceFile forces_of(const std::string& name) const {
        return read_floor_force_file(machine.files, "dati/" + name + ".FOR");
    }
    std::string run() {
        // Written again at each run, so a test can change `building` between two runs.
        write_building_file(machine.files, "dati/CASA.RIX", building);
        FrameModel frame;
        EXPECT_EQ(rix_ripa(machine, state, frame), Program::rix_auto);
        return folder.read("relazioni/CASA.RIP");
    }
    bool is_done() const {
        return read_building_file(machine.files, "dati/CASA.RIX").distribution_done;
    }
};

TEST_F(RixRipa, WritesEachShareAndMarksTheBuilding) {
    // Without eccentricity the fourth condition drops out. Without Fx the report gives one
    // coordinate of the centre as undefined, next to the 2.5 that Fy still yields.
    building.eccentricity = 0;
    building.floors[1].alternating_forces.fx = 0;
    EXPECT_THAT(
        run(), AllOf(HasSubstr("# Elemento n. 4  : Controvento  ( file TIRN0004 )\n"
                               "          condizione 1          condizione 2 "),
                     HasSubstr("n. 2 : forze Fy  (ondulatorie secondo y )"),
                     HasSubstr("+9000       +2.500000   non definita"),
                     HasSubstr("Rotazione  intorno  asse z : OK !"), Not(HasSubstr("ATTENZIONE"))));
    const FloorForceFile share = forces_of("TIRN0004");
    EXPECT_EQ(share.analysis_type, AnalysisType::distributed);
    EXPECT_EQ(share.load_condition_count, 3);
    EXPECT_EQ(share.floors[1].master_node, 7);
    // Fy is condition 3 in the file, though number 2 in the report. Its torque is 9000 * 2.5 =
    // 22500 and frame 4 has 7.5 * 1000 = 7500, so the twist adds about 1704.5 to 2250.
    EXPECT_NEAR(share.floors[1].force[3], 2250 + 22'500 * 7500 / box_torsion, 1e-8);
    EXPECT_EQ(share.floors[1].force[4], 0);
    EXPECT_TRUE(is_done());
}

// A frame calculated with its older share is calculated again; its floor matrix and the report
// of the analysis that made it still hold.
TEST_F(RixRipa, VoidsTheResultsOfEachFrameThatTakesAShare) {
    // Frame 9 lies outside the range 1 to 4, so its report must survive.
    for (const char* file : {"dati/TIRN0001.PIL", "dati/TIRN0001.SOL", "relazioni/TIRN0001.CAL",
                             "relazioni/TIRN0001.DAT", "relazioni/T0001DMG.1",
                             "relazioni/TIRN0001.DEF", "relazioni/TIRN0009.CAL"}) {
        folder.write(file, "x");
    }
    run();
    EXPECT_THAT(machine.files.list("dati", "TIRN0001*.*"),
                ::testing::ElementsAre("TIRN0001.FOR", "TIRN0001.MAT"));
    EXPECT_THAT(machine.files.list("relazioni", "T*.*"),
                ::testing::ElementsAre("TIRN0001.DEF", "TIRN0009.CAL"));
}

TEST_F(RixRipa, TakesTeloAndTorsionalElements) {
    building.bracing = {2, 4};
    building.telo = building.generic = {3, 5};
    // Takes the place of frame 1 with the same line and stiffness, so the box keeps its centre and
    // its torsional stiffness.
    store("TELO0004", {box_lines[1], 1, 1, shear_frame(1, box_stiffness[1])});
    // The factor 100 * 100 turns m² into cm². The element is thus as stiff against turning as the
    // four others together, and takes half of the couple of 4500 kgm.
    store("GENE0005", {{}, 1, 2, shear_frame(1, box_torsion * 100 * 100)});
    EXPECT_THAT(run(), AllOf(HasSubstr("n. 1  : Telaio ( file TELO0004 )"),
                             HasSubstr("n. 5  : Irrigidimento Generico ( file GENE0005 )"),
                             HasSubstr("piano     Mz [kgm]  rot [rad]           Mz [kgm]")));
    EXPECT_NEAR(forces_of("GENE0005").floors[1].force[4], 9000 * 0.5 / 2, 1e-8);
}

TEST_F(RixRipa, LeavesOutUnusableElementsAndStillCounts) {
    building.bracing.last = 10;
    building.floors[1] = {.permanent_forces = {500, 0, {1, 1}}};
    // Each of these fails in its own way: 5 has no matrix, 6 has two floors in a building of one,
    // 7 has a line without length, and 8 has a file of its own but no matrix file.
    store("TIRN0005", {box_lines[1], 1, 1, std::nullopt});
    store("TIRN0006", {box_lines[1], 2, 1, shear_frame(2, 1000)});
    store("TIRN0007", {{3, 3, 3, 3}, 1, 1, shear_frame(1, 1000)});
    folder.write("dati/TIRN0008", "");
    // Frames 9 and 10 are gaps in the range: the frames beside them take their shares.
    const std::string gap =
        "ATTENZIONE : manca il controvento TIRN0009 ; la ripartizione non lo "
        "comprende";
    EXPECT_THAT(run(),
                AllOf(HasSubstr("TIRN0005.MAT deve ancora essere elaborata"),
                      HasSubstr("TIRN0006.MAT supera quello della struttura"),
                      HasSubstr("TIRN0007.MAT non e' definita"),
                      HasSubstr("manca il file TIRN0008.MAT"), HasSubstr(gap),
                      HasSubstr("manca il controvento TIRN0010"), Not(HasSubstr("impedita"))));
    EXPECT_THAT(transcript(), HasSubstr(gap));
    EXPECT_THAT(folder.read("dati/ERROR.TXT"), HasSubstr(gap));
    EXPECT_EQ(state.error_count, 3 + 1 + 2 + 3);  // the three again among the elements
    EXPECT_EQ(forces_of("TIRN0007").analysis_type, AnalysisType::deformability);
    EXPECT_TRUE(is_done());
}

// Frame 2 has no data file to tell its profiles by.
TEST_F(RixRipa, LeavesOutAFrameWhoseMatrixWasComputedWithAnotherLibrary) {
    folder.write("dati/TIRN0002.SAG", "\"1234\"\n");
    EXPECT_THAT(run(), HasSubstr("ATTENZIONE : la matrice del file TIRN0002.MAT e' stata calcolata "
                                 "con un altro sagomario : va elaborata di nuovo"));
    EXPECT_EQ(forces_of("TIRN0002").analysis_type, AnalysisType::deformability);
    EXPECT_EQ(forces_of("TIRN0001").analysis_type, AnalysisType::distributed);
}

// A copy of the work folder may give its files any times: they decide nothing.
TEST_F(RixRipa, TakesEveryFrameWhateverTheTimesOfItsFiles) {
    namespace fs = std::filesystem;
    write_section_library(machine.files, state, {});
    const fs::path data = fs::path(folder.path()) / "dati";
    // The times are set outright, so the test needs no waiting: the library becomes newer than the
    // matrix of frame 1, and the matrix of frame 2 older than both.
    const auto computed = fs::last_write_time(data / "TIRN0001.MAT");
    fs::last_write_time(data / "TIRN.PRO", computed + 5s);
    fs::last_write_time(data / "TIRN0002.MAT", computed - 10s);
    EXPECT_THAT(run(), AllOf(HasSubstr("( file TIRN0002 )\n             condizione 1"),
                             Not(HasSubstr("ATTENZIONE"))));
    for (const int frame : box_lines.numbers()) {
        EXPECT_EQ(forces_of(numbered_name("TIRN", frame)).analysis_type, AnalysisType::distributed);
    }
}

TEST_F(RixRipa, FloorsOutOfBalanceAreReportedAndTheSharesStay) {
    // The rounding of such a force is far beyond the tolerance.
    building.floors[1].permanent_forces = {1.234567e25, 7.654321e24, {1.1, 2.3}};
    // Near 1.2e25 neighbouring doubles lie about 2e9 apart, so the sums cannot close. This counts
    // as one error, yet the building is still marked as done.
    EXPECT_THAT(run(), HasSubstr("ATTENZIONE NON VERIFICATA !!!"));
    EXPECT_THAT(folder.read("dati/ERROR.TXT"), HasSubstr("errore negli equilibri"));
    EXPECT_EQ(state.error_count, 1);
    EXPECT_TRUE(is_done());
}

TEST_F(RixRipa, ASingularBuildingOrADamagedFileChangesNothing) {
    // Frames 1 and 2 both run along x, so nothing holds the building along y.
    building.bracing = {1, 2};
    const std::string frames_along_x_only =
        "ATTENZIONE : la matrice di rigidezza ROTOTRASLANTE e' NON POSITIVA  !!!\n"
        "ATTENZIONE : impalcato n. 1 senza rigidezza in direzione y !!!\n";
    EXPECT_THAT(run(), HasSubstr(frames_along_x_only));
    EXPECT_THAT(folder.read("dati/ERROR.TXT"), HasSubstr(frames_along_x_only));
    building.bracing = {1, 4};
    // Frame 4 is the last of the range, yet frame 1 must keep its older forces: a force file that
    // cannot be read has to be found before any share is written.
    folder.write("dati/TIRN0004.FOR", "1,1,1\n0,0,zero");
    EXPECT_THAT(run(), HasSubstr("TIRN0004.FOR"));

    EXPECT_EQ(state.error_count, 2);
    EXPECT_EQ(forces_of("TIRN0001").analysis_type, AnalysisType::deformability);
    EXPECT_FALSE(is_done());
}

}  // namespace
}  // namespace tirn::bracing
