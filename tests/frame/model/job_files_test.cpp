/*
 * Stores frames, reads them back and compares them whole, and pins the exact text of the files
 * that other programs read. It also follows what a save does to neighbouring files: results of the
 * same job and assemblies of the buildings it braces go, the rest stays. Damage is made by writing
 * over a stored file, and the error has to name that file.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "frame/model/files/floor_files.hpp"
#include "platform/error.hpp"
#include "support/frame_builder.hpp"

namespace tirn::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(JobFiles, HoldEveryKindOfElementAndAnIncompleteFrame) {
    const WorkFolder folder;
    FrameBuilder builder = regular_frame(1, 2);
    // The two soil constants are packed into one number, 1000 times the first plus a thousandth of
    // the second. In doubles 1.001 x 1000 gives 1000.9999999999999, so cutting off instead of
    // rounding would bring back 1.
    builder.member(1, 2, 10, 16).subgrade({1.001, 1.2}, {0.29, 0.57});
    builder.member(3, 6, 8, 3).offsets({0.1234}, {0.2}).load(100, 200, -30);
    builder.member(4, 5, 15, 999).offsets({0.29, -0.15}, {0, 0.07});
    builder.panel({1, 2, 3, 4}, 4.35, 3.05, 450, {10, -20}).floor_force(2, 3, 1500.5);
    builder.node(0.1, -7, {1.23}).nodal_load(1, 2, 3);
    builder.frame.nodes[7].master = -6;
    // An empty member and an empty panel stand for a frame still being entered; they must come
    // back too, neither dropped nor refused.
    builder.frame.members.push_back({});
    builder.frame.panels.push_back({});
    builder.store(folder, 7);

    EXPECT_EQ(stored_frame(folder, 7), builder.frame);
}

TEST(JobFiles, HaveTheLayoutThatOtherProgramsRead) {
    const WorkFolder folder;
    FrameBuilder builder;
    builder.node(0, 0, fixed).node(0, 3).on_floor(2, 14).nodal_load(1, 2, 3);
    builder.member(1, 2, 9, 12).subgrade({5.25, 3}).load(4, 5, 6).floor_force(2, 2, 700);
    builder.plan({1, 2, 3, 4});
    // The values 1 to 13 are the positions in the file, which differ from the order in the struct:
    // 11 and 13 belong to its first part, 12 comes last in it.
    builder.frame.design_params = {{{1, 2, 3, 4}, 11, 13, 5, 6}, {7, 8, 9, 10}, 12};
    builder.frame.calc_options.design_columns = builder.frame.calc_options.renumber_nodes = true;
    FloorMatrix& matrix = builder.frame.floor_matrix.emplace(2);
    matrix.action(2) = 9;
    matrix.stiffness(1, 1) = 11;
    matrix.stiffness(2, 1) = 12;
    matrix.stiffness(2, 2) = 22;
    builder.store(folder, 123);

    // Some fields are packed: 2014002 holds column 14 in the middle, 1002012091 begins with the
    // nodes 1 and 002, and 5250.003 is 5.25 x 1000 + 3 / 1000.
    EXPECT_EQ(folder.read("dati/TIRN0123"),
              "\"telaio di prova\",2,1,0,1\n0,0,0,1.111,0,0,0\n0,3,2014002,0,1,2,3\n"
              "1002012091,5250.003,0,4,5,6\n"
              "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n"
              "0\n0\n0\n0\n1\n0\n0\n0\n0\n1\n0\n0\n0\n2\n1\n");
    EXPECT_EQ(folder.read("dati/TIRN0123.FOR"), "0,2,2\n0,0,0,0,0\n0,700,0,0,2\n");
    // After the header come the actions 0 and 9, then one triangle of the symmetric matrix: 11,
    // 12, 22.
    EXPECT_EQ(folder.read("dati/TIRN0123.MAT"), "1,1,2,3,4,2,1\n0\n9\n11\n12\n22\n");
    EXPECT_EQ(stored_frame(folder, 123), builder.frame);
}

TEST(JobFiles, TheFloorMatrixIsStoredRowByRow) {
    const WorkFolder folder;
    // Order 3 is the smallest that tells rows from columns: the triangle goes 11, 12, 13, 22, 23,
    // 33, while by columns its third number would be 22. With the three actions ahead of it, 3 + 6
    // numbers follow the header.
    folder.write("M", "1,0,0,1,0,3,1\n1\n2\n3\n11\n12\n13\n22\n23\n33\n");
    const FloorMatrix matrix = *read_floor_matrix_file(folder.files(), "M").matrix;
    EXPECT_EQ(matrix.stiffness(3, 1), 13);
    EXPECT_EQ(matrix.stiffness(2, 2), 22);
}

TEST(JobFiles, SavingDeletesTheOlderResultsOfThatJobOnly) {
    const WorkFolder folder;
    // T0007DMG.RFS would be the seismic forces of a building named T0007DMG.
    for (const char* name :
         {"dati/TIRN0007.PIL", "relazioni/TIRN0007.CAL", "relazioni/T0007DMG.1",
          "relazioni/T0007DTA.12", "relazioni/TIRN0008.CAL", "relazioni/T0008DMG.1",
          "relazioni/T0007AB.RFS", "relazioni/T0007DMG.RFS"}) {
        folder.write(name, "x");
    }
    regular_frame(1, 1).store(folder, 7);

    // The pattern also matches TIRN0007, which has no extension.
    EXPECT_THAT(folder.files().list("dati", "TIRN0*.*"),
                ElementsAre("TIRN0007", "TIRN0007.FOR", "TIRN0007.MAT"));
    EXPECT_THAT(folder.files().list("relazioni", "T*.*"),
                ElementsAre("T0007AB.RFS", "T0007DMG.RFS", "T0008DMG.1", "TIRN0008.CAL"));
}

// CASA is braced by frames 1 to 4, ALTRO by 5 and 6. A building's column assembly is made from the
// column forces of its frames; its data, drawings, masses and distribution are not.
TEST(JobFiles, AFrameThatChangesOrGoesVoidsTheAssemblyOfTheBuildingsThatItBraces) {
    const WorkFolder folder;
    const auto building = [&](const std::string& name, int first, int last) {
        // The third and fourth numbers are the first and last frame of the building, the link from
        // a frame to the buildings it braces.
        folder.write("dati/" + name + ".RIX", "0,0," + std::to_string(first) + "," +
                                                  std::to_string(last) +
                                                  ",0,0,1,\"edificio\"\n0,0,0,0\n0,0,0,0\n"
                                                  "0,1,1,1,1\n");
        for (const char* file : {".EP", ".DP", ".1", ".12", ".SSS", ".SSG"}) {
            folder.write("dati/" + name + file, "x");
        }
        for (const char* report : {".RFS", ".RIP", ".ASS", ".SOL", ".FON", ".VER", ".ARM"}) {
            folder.write("relazioni/" + name + report, "x");
        }
    };
    building("CASA", 1, 4);
    building("ALTRO", 5, 6);

    regular_frame(1, 1).store(folder, 2);
    EXPECT_THAT(folder.files().list("dati", "CASA.*"),
                ElementsAre("CASA.RIX", "CASA.SSG", "CASA.SSS"));
    EXPECT_THAT(folder.files().list("relazioni", "CASA.*"), ElementsAre("CASA.RFS", "CASA.RIP"));
    EXPECT_EQ(folder.files().list("dati", "ALTRO.*").size(), 7);
    EXPECT_EQ(folder.files().list("relazioni", "ALTRO.*").size(), 7);

    regular_frame(1, 1).store(folder, 5);
    // CASA lost its assembly above and is made whole, so that its seven files can show that frame
    // 5 does not concern it.
    building("CASA", 1, 4);
    delete_job_files(folder.files(), work_folders(), "TIRN0005");
    EXPECT_FALSE(folder.has("dati/TIRN0005"));
    EXPECT_THAT(folder.files().list("dati", "ALTRO.*"),
                ElementsAre("ALTRO.RIX", "ALTRO.SSG", "ALTRO.SSS"));
    EXPECT_EQ(folder.files().list("dati", "CASA.*").size(), 7);

    // Frame 2 is of material 1.
    building("ALTRO", 5, 6);
    SectionLibrary library = read_section_library(folder.files(), work_folders());
    library.materials[1].elastic_modulus *= 2;
    store_section_library(folder.files(), work_folders(), library);
    EXPECT_EQ(read_section_library(folder.files(), work_folders()), library);
    // CASA depends on material 1 through frame 2, still stored from above. No frame of ALTRO is in
    // the folder by now: 5 was deleted and 6 never stored.
    EXPECT_EQ(folder.files().list("dati", "CASA.*").size(), 3);
    EXPECT_EQ(folder.files().list("dati", "ALTRO.*").size(), 7);
}

TEST(JobFiles, TheReportFolderMayBeTheDataFolderOrGone) {
    const WorkFolder folder;
    const Frame frame = regular_frame(1, 1).frame;
    Configuration folders = work_folders();
    for (const char* report_folder : {"dati\\", "sparita\\"}) {
        folders.report_folder = report_folder;
        // With one folder for both, clearing old results must not take the files just written.
        // With a folder that does not exist there is nothing to clear, and the save must still
        // succeed.
        write_frame_file(folder.files(), folders, "TIRN0007", frame);
        EXPECT_EQ(stored_frame(folder, 7), frame);
    }
}

TEST(JobFiles, AFailedSaveLeavesTheOldJobWhole) {
    const WorkFolder folder;
    const FrameBuilder old_job = regular_frame(1, 1);
    old_job.store(folder, 7);
    folder.write("relazioni/TIRN0007.CAL", "x");

    // The infinite value belongs to the floor matrix file, not to the frame file, so the failure
    // must come before an old file is replaced or a result deleted.
    EXPECT_THROW(regular_frame(2, 1).plan({0, 0, HUGE_VAL, 0}).store(folder, 7), Error);
    EXPECT_EQ(stored_frame(folder, 7), old_job.frame);
    EXPECT_TRUE(folder.has("relazioni/TIRN0007.CAL"));
}

TEST(JobFiles, ADamagedOrMissingFileIsNamed) {
    const WorkFolder folder;
    const auto expect_refusal = [&](const std::string& name) {
        EXPECT_THAT([&] { stored_frame(folder, 1); }, ThrowsMessage<Error>(HasSubstr(name)));
    };
    const std::pair<const char*, const char*> damages[]{
        {"TIRN0001", "\"corto\",4,3,0,1\n0,0,0"},
        {"TIRN0001", "\"troppi nodi\",151,3,0,1\n"},
        {"TIRN0001", "\"codice enorme\",2,1,0,1\n0,0,1e30,0,0,0,0\n"},
        {"TIRN0001.FOR", "0,1,5\n0,0,0,0,3\n"},
        {"TIRN0001.FOR", "0,1,1\n0,zero,0,0,3\n"},
        {"TIRN0001.MAT", "1,0,0,5,0,1,1\n0\n"},
    };
    // Each damage is written over a newly stored job, so that one case leaves nothing behind for
    // the next.
    for (const auto& [name, text] : damages) {
        SCOPED_TRACE(text);
        regular_frame(1, 1).store(folder, 1);
        folder.write(std::string("dati/") + name, text);
        expect_refusal(name);
    }
    folder.files().remove("dati", "TIRN0001.MAT");
    expect_refusal("TIRN0001.MAT");
}

TEST(SettingsFiles, TheDesignDefaultsAreWrittenAsTheyWereRead) {
    const WorkFolder folder;
    const std::string shipped = folder.read("dati/TIRN.PAR");
    const DesignDefaults defaults = read_design_defaults(folder.files(), work_folders());
    EXPECT_EQ(defaults.standard_params.beams, defaults.beam_sets[1]);
    EXPECT_EQ(defaults.standard_params.columns, defaults.column_sets[1]);
    EXPECT_EQ(defaults.standard_params.axial_amplification, 1);
    EXPECT_EQ(defaults.standard_options.analysis, JobAnalysis::calculation);

    write_design_defaults(folder.files(), work_folders(), defaults);
    EXPECT_EQ(folder.read("dati/TIRN.PAR"), shipped);
}

TEST(SettingsFiles, AShortListOfPrintOptionsLeavesTheOthers) {
    const WorkFolder folder;
    ChainState state;
    state.data_folder = work_folders().data_folder;
    state.print_options = {.beam_forces = true, .input_data = true};
    // The 3 counts the values that follow. They replace the first three options; the other three
    // keep the state's values, so the list written back has six, with the fifth still 1.
    folder.write("dati/TIRN.OPZ", "3\n0\n1\n0\n");
    read_print_options(folder.files(), state);
    write_print_options(folder.files(), state);
    EXPECT_EQ(folder.read("dati/TIRN.OPZ"), "6\n0\n1\n0\n0\n1\n0\n");
}

}  // namespace
}  // namespace tirn::testing
