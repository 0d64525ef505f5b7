/*
 * Runs the column programs of a building on files in a work folder, from the assembly of the
 * frames' column forces to the reports and the steel. The fixture stores a building whose
 * distribution is done; add_frame() then writes calculated frames with their column archives,
 * assemble() merges them into column files, and manage() types menu keys to design, correct and
 * report. The order matters, since each step reads what the one before left on disk. Other tests
 * break one link, by removing, damaging or saving again a file, and check that what depended on it
 * is refused or deleted.
 */
#include <gmock/gmock.h>

#include <regex>

#include "bracing/building/building_file.hpp"
#include "bracing/columns/column_files.hpp"
#include "bracing/programs.hpp"
#include "frame/model/files/floor_files.hpp"
#include "frame/model/files/job_files.hpp"
#include "support/frame_builder.hpp"
#include "support/printed_area.hpp"
#include "support/test_machine.hpp"

namespace tirn::bracing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The depth lies along the frame and becomes x' of the column, while the width becomes y':
// rectangle(60, 30) in a frame at 0 degrees is reported as x' = 30, y' = 60.
constexpr SectionShape rectangle(int width, int depth) {
    return {depth, width, 0, width};
}

/// Stiff against sway along its line, at two floors.
FloorMatrix sway_stiffness() {
    FloorMatrix matrix(2);
    matrix.stiffness(1, 1) = matrix.stiffness(2, 2) = 2000;
    matrix.stiffness(1, 2) = -1000;
    return matrix;
}

/// A distributed building with permanent loads only, whose frames are given by their archives.
/// Three walls brace it, so that its frames take no force but what their own loads give them.
class BuildingColumns : public ::testing::Test {
protected:
    BuildingColumns() {
        state.job_name = "CASA.RIX";
        building.telo = {1, 3};
        building.bracing = {1, 9};
        building.floors.resize(2);
        building.distribution_done = true;
        store_building();
        int wall = 0;
        // Two walls along x at different y and one along y hold each floor against both shifts and
        // against twisting.
        for (const PlanLine line : {PlanLine{0, 0, 10, 0}, {0, 0, 0, 10}, {0, 10, 10, 10}}) {
            write_floor_matrix_file(test.machine.files,
                                    "dati/TELO000" + std::to_string(++wall) + ".MAT",
                                    {line, 2, 1, sway_stiffness()});
        }
    }

    void store_building() { write_building_file(test.machine.files, "dati/CASA.RIX", building); }

    /// One more calculated frame, through column 7 only, with 15 t and 6 tm at every end, or with
    /// the forces given for each storey's foot and head.
    void add_frame(double degrees, std::vector<SectionShape> storeys, int lowest_order = 1,
                   std::vector<std::pair<ColumnEndForces, ColumnEndForces>> forces = {}) {
        testing::FrameBuilder builder = testing::regular_frame(1, 2);
        // A frame without this is refused by the assembly as still to be calculated.
        builder.frame.analysis_type = AnalysisType::calculation;
        builder.frame.load_condition_count = 1;
        builder.frame.floor_matrix = sway_stiffness();
        // Frames are numbered in the order of the calls, from TIRN0001. The archive follows
        // further down because saving a frame deletes its .PIL file.
        builder.store(test.folder, ++frames);

        const double angle = to_radians(degrees);
        // The cosine of 90 degrees in floating point is about 6e-17, so it is set to an exact 0.
        FrameColumnForces archive{std::sin(angle), degrees == 90 ? 0 : std::cos(angle)};
        // Counts up before each use: with a lowest order of 2, two storeys get orders 2 and 3, and
        // 3 is left as the column's highest.
        int order = lowest_order - 1;
        for (std::size_t storey = 0; storey < storeys.size(); ++storey) {
            const auto [foot, head] =
                storey < forces.size()
                    ? forces[storey]
                    : std::pair{ColumnEndForces{6000, 15000}, ColumnEndForces{6000, 15000}};
            archive.segments.push_back({7, ++order, storeys[storey], {foot}, {head}});
        }
        archive.columns = {{7, order}};
        write_column_force_file(test.machine.files, "dati/" + frame_file_name(frames) + ".PIL",
                                archive);
    }

    // With no keys, any question that the assembly asks ends in EndOfInput, so a plain call also
    // shows that nothing had to be asked.
    Program assemble(std::string_view keys = "") {
        test.type(keys);
        return rix_asse(test.machine, state, frame);
    }
    void manage(const std::string& keys) {
        test.type(keys + "0");
        EXPECT_EQ(rix_pila(test.machine, state, frame), Program::rix_auto);
    }

    // Read back from disk, so that the tests see what the programs stored.
    BuildingColumn column() const {
        return ColumnFiles(test.machine.files, state).read_column(7, 1);
    }
    std::string report(const std::string& extension) const {
        return test.folder.read("relazioni/CASA." + extension);
    }

    // Allowable concrete stress, allowable steel stress, modular ratio and cover, in the order in
    // which the design asks for them.
    const std::string parameters = "85\n2200\n15\n3\n";
    testing::TestMachine test;
    ChainState state = test.frame_state();
    FrameModel frame;
    Building building;
    int frames = 0;
};

TEST_F(BuildingColumns, ACornerColumnSumsItsFramesAndIsDesignedAboutEachAxis) {
    add_frame(0, {rectangle(60, 30)});
    add_frame(90, {rectangle(30, 60)});
    ASSERT_EQ(assemble(), Program::rix_pila);
    EXPECT_EQ(column().angle, upright_angle);
    // The axial forces add up, 15000 + 15000, while each frame gives the moment about one axis
    // only: the frame at 0 degrees gives My' = -6000 and that at 90 degrees Mx' = 6000.
    EXPECT_EQ(column().storeys[1].foot[1], (BiaxialForces{6000, -6000, 30000}));

    manage("6" + parameters + "0\n0\n");
    // 30 t and 6 tm: the depth of 30 cm needs steel, on the faces 60 cm long; that of 60 cm none.
    EXPECT_THAT(report("ARM"),
                HasSubstr("x'=  30 y'=  60 [cm] Afx'=  0.00 Afy'=  8.73 Amin=  5.40"));
    EXPECT_THAT(report("VER"), HasSubstr("sezione di piede :  Afx'=  0.00   Afy'=  8.73"));
}

/// A wall 25 x 300 of three storeys, each with 25600 kgm at its foot and next to no axial force:
/// below half a kilogram the rows are in pure bending, as in the design of a frame's columns.
TEST_F(BuildingColumns, AWallUnderNextToNoAxialForceGetsTheSteelOfItsMoment) {
    // The middle value is still pure bending and the last one is not, so the limit of half a
    // kilogram is tried from both sides.
    const double thrusts[] = {0, 0.4, 0.6};  // kg
    std::vector<std::pair<ColumnEndForces, ColumnEndForces>> forces;
    for (const double thrust : thrusts) {
        forces.push_back({{25600, thrust}, {0, thrust}});
    }
    add_frame(0, {rectangle(25, 300), rectangle(25, 300), rectangle(25, 300)}, 1, forces);
    assemble();
    manage(
        "6"
        "85\n2600\n15\n3\n"
        "0\n0\n");
    // My' bends the depth x' of 300 cm, and is carried by the faces y' long.
    const std::string text = report("VER");
    // Captures the steel, the state of the section and three figures, of which the last two are
    // checked as the concrete and steel stresses. The axial force prints in whole kilograms, so
    // 0.4 shows as +0 and 0.6 as +1.
    const std::regex foot_row(
        R"(sezione di piede :  Afx'=  0.00   Afy'= *([\d.]+)[^\n]*\n.*\n)"
        R"( +1 +\+[01] +\+0 .* -25600   ( N nullo | parzial\.) +\+([\d.]+) +\+([\d.]+) +\+(\d+) )");
    auto found = std::sregex_iterator(text.begin(), text.end(), foot_row);
    for (int order = 1; order <= 3; ++order, ++found) {
        const double thrust = thrusts[order - 1];
        SCOPED_TRACE(thrust);
        // Guards the dereference below if the report has fewer rows than storeys.
        ASSERT_NE(found, std::sregex_iterator());
        const std::smatch& row = *found;
        EXPECT_EQ(row[2] == " N nullo ", thrust < 0.5);
        testing::expect_least_printed_area({25, 300, 3, std::stod(row[1]), 15}, thrust, 25600, 85,
                                           2600, std::stod(row[4]), std::stod(row[5]));
        // The summary must repeat the steel of the report, right-aligned in six places: 12.34 has
        // one space before it.
        EXPECT_THAT(report("ARM"), HasSubstr(" ordine " + std::to_string(order) +
                                             " : x'= 300 y'=  25 [cm] Afx'=  0.00 Afy'=" +
                                             std::string(6 - row[1].length(), ' ') + row[1].str()));
    }
}

TEST_F(BuildingColumns, EveryReportCanGoToThePrinter) {
    state.print_routing = PrintRouting::printer;
    add_frame(0, {rectangle(60, 30)});
    add_frame(90, {rectangle(30, 60)});
    assemble();
    manage(
        "41\n5"
        "6" +
        parameters + "0\n0\n");
    EXPECT_THAT(test.folder.printed_text(),
                ::testing::ContainsRegex("Assemblaggio.*Stampa delle sollecitazioni.*Tabella degli "
                                         "scarichi.*scmed.*Riepilogo.*8.73"));
    EXPECT_THAT(test.machine.files.list("relazioni", "*.*"), ::testing::IsEmpty());
}

TEST_F(BuildingColumns, ASkewColumnIsReportedInItsOwnAxesAndItsFoundationInTheBuildings) {
    add_frame(30, {rectangle(30, 50)});
    assemble();
    manage("40\n5");
    EXPECT_THAT(report("SOL"),
                HasSubstr("alfaP=+120.000 [deg] sezione rettangolare x'=  50 y'=  30"));
    // About its own axes the column has the whole moment of 6000 on one axis and none on the
    // other. Turned to the building's axes it becomes 6000 sin 30 = 3000 and 6000 cos 30 = 5196,
    // and alfaP is 30 + 90 = 120 degrees.
    EXPECT_THAT(report("SOL"), ::testing::ContainsRegex(R"(\+15000 +[-+]0 +-6000)"));
    EXPECT_THAT(report("FON"), HasSubstr("+15000     +3000     -5196"));
}

TEST_F(BuildingColumns, TheUserSettlesWhatTheFramesDisagreeOn) {
    // The frames differ in direction, in number of storeys and in sections; the shape with only
    // .web is read as a circle of 40. For order 1 the 60 x 30 of two frames is offered against the
    // 50 x 30 of one. Order 2 has a circle against a square, so nothing is offered, and the
    // diameter of 45 is the user's own. Order 3 comes from one frame alone and is taken as it is.
    add_frame(0, {rectangle(30, 50), {.web = 40}, rectangle(30, 30)});
    add_frame(45, {rectangle(30, 60), rectangle(40, 40)});
    add_frame(0, {rectangle(30, 60)});
    EXPECT_THROW(assemble(), EndOfInput);
    manage("23456");  // an assembly left in its review offers none of these

    assemble(
        "45\n135\n"
        "91"
        "2\n4\n45\n");
    EXPECT_THAT(report("ASS"), HasSubstr("pilastro  7  : incoerenza del massimo ordine"));
    const BuildingColumn settled = column();
    EXPECT_DOUBLE_EQ(*settled.angle, 3 * std::numbers::pi / 4);
    EXPECT_EQ(settled.storeys[1].section, (StoreySection{SectionType::rectangular, 60, 30}));
    EXPECT_EQ(settled.storeys[2].section, (StoreySection{SectionType::circular, 0, 45}));
    EXPECT_EQ(settled.storeys[3].section, (StoreySection{SectionType::rectangular, 30, 30}));
    // Each frame is named with the section that it gives, as it lies in the plan.
    EXPECT_THAT(test.transcript(),
                HasSubstr("pilastro n. 7  ordine n. 1 \n\n"
                          "sezione rettangolare ; valori desunti : x' = 60  y' = 30  [cm]\n"
                          "  controvento TIRN0001 : rettangolare x' = 50  y' = 30  [cm]\n"
                          "  controvento TIRN0002 : rettangolare x' = 60  y' = 30  [cm]\n"
                          "  controvento TIRN0003 : rettangolare x' = 60  y' = 30  [cm]\n"));
    EXPECT_THAT(test.transcript(),
                HasSubstr("pilastro n. 7  ordine n. 2 \n\n"
                          "  controvento TIRN0001 : circolare D = 40  [cm]\n"
                          "  controvento TIRN0002 : rettangolare x' = 40  y' = 40  [cm]\n"));
}

TEST_F(BuildingColumns, OnlyWhatWasCorrectedIsDesignedAgain) {
    add_frame(0, {rectangle(30, 40), rectangle(30, 40)});
    assemble();
    // The first "0" is no valid stress: it costs a beep and is asked again. Of the two answers
    // after the parameters, 1 to the first limits the design to storeys without steel, and 1 to
    // the second leaves out the VER report.
    manage(
        "6"
        "0\n" +
        parameters + "0\n1\n");
    EXPECT_EQ(test.user.beeps, 1);
    EXPECT_FALSE(test.folder.has("relazioni/CASA.VER"));

    manage(
        "2"
        "8\n7\n2\n"
        "2"
        "50\n30\n"
        "0");
    // A new section voids the steel of its own storey only. The depth x' goes from 40 to 50 cm, so
    // the new design needs less steel than order 1.
    EXPECT_TRUE(column().storeys[1].steel);
    EXPECT_FALSE(column().storeys[2].steel);
    manage("6" + parameters + "1\n0\n");
    EXPECT_THAT(report("VER"), HasSubstr("ordine 2"));
    EXPECT_THAT(report("VER"), Not(HasSubstr("ordine 1")));
    EXPECT_LT(column().storeys[2].steel->y_faces, column().storeys[1].steel->y_faces);

    manage(
        "2"
        "7\n1\n"
        "4"
        "100\n"
        "0");
    // This correction concerns the whole column, so both storeys lose their steel.
    EXPECT_FALSE(column().storeys[1].steel || column().storeys[2].steel);
}

TEST_F(BuildingColumns, ASectionThatCannotBeDesignedLosesItsOlderSteel) {
    add_frame(0, {rectangle(30, 40)});
    assemble();
    // The first design succeeds. The parameters are then changed to a cover of 15 cm, half the
    // side y' of 30 cm, which puts both layers of bars at mid-depth with no lever arm between
    // them. The second design does not ask for the parameters again.
    manage("6" + parameters +
           "0\n1\n"
           "3"
           "85\n2200\n15\n15\n"
           "6"
           "0\n1\n");
    EXPECT_THAT(report("ARM"), HasSubstr("y'=  30 [cm] ATTENZIONE : sezione non progettabile"));
    EXPECT_THAT(test.folder.read("dati/ERROR.TXT"), HasSubstr("pilastro 7 ordine 1"));
}

TEST_F(BuildingColumns, NothingIsAssembledFromFramesThatAreNotReady) {
    const auto expect_refusal = [&](const std::string& message) {
        EXPECT_EQ(assemble(), Program::rix_auto);
        EXPECT_THAT(report("ASS"), HasSubstr(message));
        // The state is kept between runs, so the count is set back to 0 and each refusal must
        // raise it anew.
        EXPECT_GT(std::exchange(state.error_count, 0), 0);
        EXPECT_FALSE(test.folder.has("dati/CASA.EP"));
    };
    expect_refusal("non esistono i controventi");

    add_frame(0, {rectangle(30, 40)});
    // Each file is taken away alone and put back, so that the message can only be due to that one.
    for (const std::string name : {"TIRN0001", "TIRN0001.FOR", "TIRN0001.MAT"}) {
        const std::string content = test.folder.read("dati/" + name);
        test.machine.files.remove("dati", name);
        expect_refusal("manca il file " + name + " !!!");
        test.folder.write("dati/" + name, content);
    }
    // An archive opens with the sine and cosine of the frame's direction, and 0 for both is no
    // direction. The next one has a valid direction but stops short of the rest.
    test.folder.write("dati/TIRN0001.PIL", "0,0,1,0,0");
    expect_refusal("la giacitura del controvento TIRN0001 non e' definita");
    test.folder.write("dati/TIRN0001.PIL", "0,1,1");
    expect_refusal("TIRN0001.PIL");
    test.machine.files.remove("dati", "*.PIL");
    expect_refusal("non esiste il file relativo ai pilastri");

    // One state gives two complaints, so both calls that follow find their message in a full
    // report: the assembly does not stop at the first error. The same holds for the last pair.
    testing::regular_frame(1, 2).floor_force(1, 3, 100).store(test.folder, 2);
    expect_refusal("il file TIRN0002 deve ancora essere calcolato");
    expect_refusal("TUTTI per lo stesso numero");

    building.floors[1].alternating_forces.fx = 1000;
    building.distribution_done = false;
    store_building();
    expect_refusal("condizioni di carico della RIPARTIZIONE");
    expect_refusal("ripartizione non ancora eseguita");
}

TEST_F(BuildingColumns, AFrameIsAssembledOnlyWithTheFloorForcesOfTheDistribution) {
    add_frame(0, {rectangle(60, 30)});
    add_frame(90, {rectangle(30, 60)});
    const auto change_frame_2 = [&](const std::function<void(Frame&)>& change) {
        Frame stored = testing::stored_frame(test.folder, 2);
        change(stored);
        // Must be read before the frame is written, and written back after it, or the refusal
        // would be for a missing archive instead.
        const std::string archive = test.folder.read("dati/TIRN0002.PIL");
        write_frame_file(test.machine.files, testing::work_folders(), frame_file_name(2), stored);
        test.folder.write("dati/TIRN0002.PIL", archive);  // which the save has deleted
    };
    const auto expect_refusal = [&] {
        EXPECT_EQ(assemble(), Program::rix_auto);
        EXPECT_THAT(report("ASS"), HasSubstr("ATTENZIONE : le forze di piano del controvento "
                                             "TIRN0002 non sono quelle della ripartizione !!!"));
        EXPECT_THAT(report("ASS"), Not(HasSubstr("TIRN0001 non sono")));
        EXPECT_EQ(std::exchange(state.error_count, 0), 1);
        EXPECT_THAT(test.folder.read("dati/ERROR.TXT"),
                    HasSubstr("TIRN0002 non sono quelle della ripartizione !!!\n"
                              "ripetere la ripartizione e il calcolo dei controventi\n"));
        EXPECT_FALSE(test.folder.has("dati/CASA.EP"));
    };

    // Older forces, which a distribution that has left the frame out would not have replaced.
    change_frame_2([](Frame& stored) { stored.floors[2].force[1] = 800; });
    expect_refusal();
    change_frame_2([](Frame& stored) {
        stored.floors[2].force[1] = 0;
        // With the forces right again but no floor matrix the frame is still refused. Only with
        // both in place does the assembly go on.
        stored.floor_matrix.reset();
    });
    expect_refusal();
    change_frame_2([](Frame& stored) { stored.floor_matrix = sway_stiffness(); });
    EXPECT_EQ(assemble(), Program::rix_pila);
}

TEST_F(BuildingColumns, AColumnOnABeamIsLeftOutOfTheFoundations) {
    // The last argument starts the column at order 2, so it has nothing at ground level.
    add_frame(0, {rectangle(30, 40), rectangle(30, 40)}, 2);
    assemble();
    manage("5");
    EXPECT_THAT(report("FON"),
                HasSubstr("pilastro n. 7 : senza tronco di ordine 1, poggia su una trave e non "
                          "scarica in fondazione\n"));
    EXPECT_THAT(report("FON"), Not(HasSubstr("15000")));
}

TEST_F(BuildingColumns, ANewDistributionTakesAwayTheReportsOfTheOlderAssembly) {
    add_frame(0, {rectangle(30, 40)});
    assemble();
    manage(
        "5"
        "40\n"
        "6" +
        parameters + "0\n0\n");
    // ASS comes from the assembly, FON and SOL from keys 5 and 4, and ARM and VER from the design.
    // A new distribution removes all five.
    const std::vector<std::string> reports{"CASA.ARM", "CASA.ASS", "CASA.FON", "CASA.SOL",
                                           "CASA.VER"};
    EXPECT_EQ(test.machine.files.list("relazioni", "CASA.*"), reports);

    EXPECT_EQ(rix_ripa(test.machine, state, frame), Program::rix_auto);
    EXPECT_THAT(test.machine.files.list("relazioni", "CASA.*"), ::testing::ElementsAre("CASA.RIP"));
}

// A frame saved again may have other columns or other forces: what was assembled from it goes.
TEST_F(BuildingColumns, AChangedFrameLeavesNothingToDesignTillTheBuildingIsAssembledAgain) {
    add_frame(0, {rectangle(30, 40)});
    assemble();
    manage("6" + parameters + "0\n0\n");
    EXPECT_TRUE(test.folder.has("relazioni/CASA.ARM"));

    // Nothing is altered between reading and writing: the save alone is enough to void the
    // assembly and the frame's own column archive.
    const Frame changed = testing::stored_frame(test.folder, 1);
    write_frame_file(test.machine.files, state, "TIRN0001", changed);
    EXPECT_FALSE(test.folder.has("relazioni/CASA.ARM"));
    EXPECT_FALSE(test.folder.has("dati/CASA.EP"));
    EXPECT_FALSE(test.folder.has("dati/CASA.7"));
    EXPECT_FALSE(test.folder.has("dati/TIRN0001.PIL"));
    manage("6");  // not offered
    EXPECT_THAT(test.transcript(),
                HasSubstr("ATTENZIONE : controventi o sagomario modificati dopo l'assemblaggio"));
    EXPECT_FALSE(test.folder.has("relazioni/CASA.ARM"));

    // The frame must be calculated again first.
    EXPECT_EQ(assemble(), Program::rix_auto);
    EXPECT_THAT(report("ASS"), HasSubstr("non esiste il file relativo ai pilastri"));
}

TEST_F(BuildingColumns, ANewAssemblySentToThePrinterLeavesNoReportOfTheOlder) {
    add_frame(0, {rectangle(30, 40)});
    assemble();
    // On disk the new report takes the older one's place.
    EXPECT_EQ(assemble(), Program::rix_pila);
    EXPECT_THAT(report("ASS"), HasSubstr("Assemblaggio"));

    // With nothing new written to disk, the older report would stay behind as if it were current
    // unless it is deleted.
    state.print_routing = PrintRouting::printer;
    EXPECT_EQ(assemble(), Program::rix_pila);
    EXPECT_THAT(test.machine.files.list("relazioni", "CASA.*"), ::testing::IsEmpty());
}

TEST_F(BuildingColumns, ADamagedColumnFileIsNamedAndANewAssemblyReplacesIt) {
    add_frame(0, {rectangle(30, 40)});
    assemble();
    // The damage is reported by file name, the space dismisses the message, and no foundation
    // report is left half done.
    test.folder.write("dati/CASA.7", "1,1.57,0\n400030.2,-1\n");
    manage("5 ");
    EXPECT_THAT(test.transcript(), HasSubstr("CASA.7"));
    EXPECT_FALSE(test.folder.has("relazioni/CASA.FON"));

    // With CASA.EP spoilt as well, the assembly must still succeed, so it cannot depend on reading
    // the older results that it replaces.
    test.folder.write("dati/CASA.EP", "x");
    EXPECT_EQ(assemble(), Program::rix_pila);
    manage("5");
    EXPECT_TRUE(test.folder.has("relazioni/CASA.FON"));
}

}  // namespace
}  // namespace tirn::bracing
