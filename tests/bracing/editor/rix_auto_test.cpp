/*
 * Tests the names a building may take and the menu program that creates, corrects and removes
 * buildings. Each RixAuto test types a string of keys, runs the program to its exit or to the end
 * of the keys, and compares the building file, the result files beside it and the transcript. A
 * building already in hand comes from a fixed file text together with the job name in the state;
 * without these the keys begin with a name.
 */
#include <gmock/gmock.h>

#include "bracing/building/building_file.hpp"
#include "bracing/building/building_name.hpp"
#include "bracing/programs.hpp"
#include "support/test_machine.hpp"

namespace tirn::bracing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(BuildingName, EndsAtItsPointAndNeverReachesOtherFiles) {
    EXPECT_EQ(building_name_from("PALAZZO.OLD"), "PALAZZO");
    EXPECT_EQ(building_name_from("ABCDEFGH.RIXXX"), "ABCDEFGH");
    // TIRN1 is free because the files of the frames have four digits, as in TIRN0001.
    for (const auto name : {"torre12", "SOL", "PESI", "TIRN1", "VEX"}) {
        EXPECT_EQ(building_name_from(name), name);
    }
    // Refused are an empty name, path and wildcard characters, more than eight letters, accented
    // letters, and names that would meet the package's own files, such as TIRN.PRO or ERROR.TXT,
    // in any letter case.
    for (const auto answer :
         {".RIX",      "..\\dati",        "a/b",          "C:X",       "*",        "CAS?",
          "tirn",      "TIRN.PRO",        "TIRN0001",     "TIRN00012", "Pesi0003", "GENE0001",
          "TELO0001",  "error",           "TIRN-PRO",     "T0001DMG",  "vex-0001", "RIX-AUTO",
          "ABCDEFGHI", "NOMELUNGHISSIMO", "ÀBCDEFGHÈ.RIX"}) {
        EXPECT_EQ(building_name_from(answer), std::nullopt) << answer;
    }
}

class RixAuto : public ::testing::Test, protected testing::TestMachine {
protected:
    static constexpr auto two_floors =
        "5,6,1,3,8,9,2,\"casa\"\n10,20,1,2\n30,40,3,4\n1,2,5,6\n3,4,7,8\n0.5,1,1,9\n1\n";

    /// As after the return from another program of the package.
    void take_in_hand() {
        folder.write("dati/CASA.RIX", two_floors);
        for (const auto result : {"dati/CASA.SSS", "dati/CASA.12", "dati/CASA.SSG",
                                  "relazioni/CASA.RIP", "relazioni/CASA.RFS"}) {
            folder.write(result, "vecchio");
        }
        state.job_name = "CASA.RIX";
        state.run_mode = RunMode::print_only;
    }
    Program run(std::string_view keys) {
        type(keys);
        return rix_auto(machine, state, frame);
    }
    Building stored() const { return read_building_file(folder.files(), "dati/CASA.RIX"); }

    ChainState state = frame_state();
    FrameModel frame;
};

TEST_F(RixAuto, StoresANewBuildingAsItWasTyped) {
    // TIRN is refused as a name, and 4 is refused while there is no building. The answers 9999 and
    // 21 do not reach the file, which holds frames 4 to 7 and two floors.
    EXPECT_EQ(run("TIRN\nCASA.OLD\n"
                  "4 "
                  "1casa\n9999\n4\n4\n7\n21\n2\n"
                  "s1\n-2\n3\n4\n5\n6\n7\n8\n"
                  "ss900\n5.5\n4\n400\n5\n-4\n-0.75\n"
                  "4"),
              Program::rix_ripa);
    // The forces are typed from the top floor down and the permanent ones first, but the file
    // lists floor 1 first and the alternating ones before the permanent. So 900, typed before 400,
    // comes after it.
    EXPECT_EQ(folder.read("dati/CASA.RIX"),
              "0,0,4,7,0,0,2,\"casa\"\n400,400,5,-4\n900,900,5.5,4\n5,6,7,8\n1,-2,3,4\n"
              "-0.75,0,0,0,0\n");
    EXPECT_THAT(transcript(), HasSubstr("NUOVO FILE !!!"));
    EXPECT_THAT(transcript(), HasSubstr("Non puoi eseguire questa operazione"));
    EXPECT_EQ(state.status_word, StatusWord::bracing);
    EXPECT_EQ(state.heading_line2.substr(61), "File : CASA.RIX    ");
}

TEST_F(RixAuto, ACorrectionIsSavedOnLeavingAndDropsTheOlderResults) {
    take_in_hand();
    Building expected = stored();
    // Its name begins with CASA too, so removing results by a loose pattern would take it along.
    folder.write("dati/CASA2.SSS", "di un altro edificio");

    EXPECT_EQ(run("2200"
                  "0"),
              Program::tirnauto);
    EXPECT_TRUE(folder.has("relazioni/CASA.RIP")) << "nothing was changed";

    // Leaving the program resets the mode, so it is set again for the second run.
    state.run_mode = RunMode::print_only;
    EXPECT_EQ(run("22"
                  "30\n"
                  "32\n-1\n-2\n-3\n-4\n"
                  "71.5\n0"
                  "71\n2\n6\n0\n"
                  "5"),
              Program::tirnauto);
    // The TELO and GENE elements, which no dialog asks for, stay.
    expected.floors[2].alternating_forces = {-1, -2, {-3, -4}};
    expected.eccentricity = 1.5;
    expected.bracing = {2, 6};
    expected.assembly_blocks = {};
    expected.distribution_done = false;
    EXPECT_EQ(stored(), expected);
    // The mass section and the seismic forces come from the mass lists, and stay.
    EXPECT_THAT(folder.files().list("dati/", "CASA*.*"),
                ::testing::ElementsAre("CASA.RIX", "CASA.SSG", "CASA2.SSS"));
    EXPECT_THAT(folder.files().list("relazioni/", "CASA*.*"), ::testing::ElementsAre("CASA.RFS"));
    EXPECT_EQ(state.run_mode, RunMode::no_job);
}

TEST_F(RixAuto, ANewFloorCountAsksTheForcesAgainAndSavesAtOnce) {
    take_in_hand();
    // The keys end while the program still asks for forces, hence the exception. The three empty
    // floors must already be on the disk by then, and the eccentricity of 0.5 is gone with the old
    // forces.
    EXPECT_THROW(run("272\n3\nnn"), EndOfInput);
    EXPECT_EQ(stored().floors, Numbered<BuildingFloor>(3));
    EXPECT_EQ(stored().eccentricity, 0);
}

TEST_F(RixAuto, AsksTheDiskWhetherTheBuildingExists) {
    take_in_hand();
    // The n declines to replace the existing building. Then 6 removes it, with its name typed in
    // small letters, and the operations that follow find nothing to work on.
    EXPECT_EQ(run("1n"
                  "6casa\ns"
                  "2 3 4 9 "
                  "7"),
              Program::rix_pesi);
    EXPECT_THAT(transcript(), HasSubstr("procedo ugualmente"));
    EXPECT_THAT(transcript(), Not(HasSubstr("correzione testo generale")));
    EXPECT_THAT(folder.files().list("dati/", "CASA.*"), ::testing::IsEmpty());
    EXPECT_FALSE(folder.has("relazioni/CASA.RIP"));
}

TEST_F(RixAuto, ABuildingIsTheSameInAnyLetterCase) {
    EXPECT_THROW(run("Villa\n1vecchio\n1\n2\n1\nnn"
                     "5VILLA\n21snuovo\n0"),
                 EndOfInput);
    // VILLA must open the building stored as Villa, so the new title lands in the first file and
    // not in a second one.
    EXPECT_EQ(read_building_file(folder.files(), "dati/Villa.RIX").building_title, "nuovo");
}

TEST_F(RixAuto, NamesADamagedFileAndGoesOn) {
    take_in_hand();
    // The floor count of 21 is more than a building may have, so the file cannot be read. The
    // program names it and still obeys the next key.
    folder.write("dati/CASA.RIX", "0,0,1,3,0,0,21,\"casa\"\n");
    EXPECT_EQ(run("2 0"), Program::tirnauto);
    EXPECT_THAT(transcript(), ::testing::ContainsRegex("ATTENZIONE : [^\n]*CASA.RIX"));
}

}  // namespace
}  // namespace tirn::bracing
