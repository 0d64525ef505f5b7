/*
 * Plays the examples through whole sessions and checks the results against each other and against
 * loads added up by hand. The fixture owns one work folder with the examples in it; session() runs
 * keys there and rejects warnings. In the building test the first session calculates everything
 * and the later checks read what it left on disk, so they cannot run without it. The printer check
 * has to come last because its session voids reports that the others read.
 */
#include <gmock/gmock.h>

#include "bracing/building/building_file.hpp"
#include "support/report_tables.hpp"
#include "support/work_folder.hpp"

// The examples as the README and the guide take a newcomer through them.

namespace tirn::testing {
namespace {

using ::testing::AllOf;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

class Examples : public ::testing::Test {
protected:
    Examples() { folder.add_examples(); }

    /// Returns the transcript of a session that must end by K10, with nothing to complain about.
    std::string session(std::string_view launcher, const std::string& keys) const {
        const SuiteRun run = folder.run(launcher, keys);
        EXPECT_EQ(run.status, 0) << run.errors << run.transcript;
        EXPECT_THAT(run.transcript, Not(ContainsRegex("ATTENZIONE|ERRORE")));
        // The message after << is evaluated only when the expectation fails, so the absent file is
        // not read in the normal case.
        EXPECT_FALSE(folder.has("dati/ERROR.TXT")) << folder.read("dati/ERROR.TXT");
        return run.transcript;
    }

    void expect_no_warning_in_the_reports() const {
        const SuiteRun search =
            folder.shell("grep -aiE 'attenzione|!!|%|n nullo|scartat|incoeren' relazioni/*");
        // grep exits with a non-zero status when it finds nothing, so its output is tested
        // instead. The error output is added so that a folder without reports does not pass.
        EXPECT_EQ(search.transcript + search.errors, "");
    }

    void expect_the_stored_forces_to_come_from_the_masses() const {
        const auto building = bracing::read_building_file(folder.files(), "dati/CASA.RIX");
        const auto floors = table_rows(folder.read("relazioni/CASA.RFS"), 5);
        ASSERT_EQ(floors.size(), 3U);
        for (const Row& floor : floors) {  // number, height, mass [t], coefficient, force [t]
            const auto number = static_cast<int>(floor[0]);
            const std::string list = number == 3 ? "PESI0002" : "PESI0001";
            const Row masses =
                table_rows(folder.read("relazioni/" + list + ".REL"), 3, "Risultante").at(0);
            const auto& [fx, fy, centre] = building.floors[number].alternating_forces;
            // The floor report is in tonnes, the building file and the mass lists in kg, hence the
            // factors of 1000. The same force is expected along x and along y. Floors 1 and 2
            // share one mass list, floor 3 has its own.
            EXPECT_THAT((Row{centre.x, centre.y, 1000 * floor[2], fx, fy}),
                        ::testing::Pointwise(::testing::DoubleNear(1e-6),
                                             Row{masses[0], masses[1], masses[2], 1000 * floor[4],
                                                 1000 * floor[4]}));
        }
    }

    void expect_every_load_to_reach_the_foundations_once() const {
        // In kg the four parts are 348954 + 88380 + 47040 + 86040 = 570414. A load left out, or a
        // column shared by two frames and counted twice, would shift the sum.
        const double slabs = 3 * 9.5 * (760 * 14.4 + 800 * 1.5 + 100);
        const double beams = 3 * (4 * 9.5 * 450 + (3 * 14.4 - 2) * 300);
        const double columns_and_wall = 9.6 * (8 * 300 + 4 * 375 + 1000);
        const double infills_and_parapet = 2 * (14.4 + 9.5) * (750 + 750 + 300);
        double total = 0;
        for (const Row& row : table_rows(folder.read("relazioni/CASA.FON"), 4)) {
            // Only row 1 of each column is added, since the other combinations contain the same
            // weight again.
            total += row[0] == 1 ? row[1] : 0;
        }
        EXPECT_NEAR(total, slabs + beams + columns_and_wall + infills_and_parapet, 50);
    }

    void expect_the_managers_to_show_the_results() const {
        // The literals end right after \x1b because the escape would otherwise take in the digit
        // that follows as one more hex digit.
        const std::string frame =
            "12\n"
            "882\n"
            "13\x1b"
            "0"
            "22\x1b"
            "0"
            "0"
            "0";
        EXPECT_THAT(session("TIRNGOGO", frame),
                    AllOf(HasSubstr("n. di equazioni"), HasSubstr("Diagramma del momento")));
        const std::string building =
            "2CASA\n"
            "8CASA\n"
            "16\x1b"
            "0"
            "23\x1b"
            "0"
            "0"
            "01\n"
            "0";
        EXPECT_THAT(session("TIRNGOGO", building),
                    AllOf(HasSubstr("Riepilogo delle armature"), HasSubstr("pianta schematica")));
    }

    void expect_the_printer_to_get_the_same_results() const {
        // Read before the session below, which sends the new assembly to the printer and leaves no
        // CASA.FON behind.
        const auto foundations = table_rows(folder.read("relazioni/CASA.FON"), 4);
        folder.route(1, 1);
        // A blank answers each request to prepare the printer.
        const std::string columns =
            "9 "
            "1"
            "5"
            "685\n2600\n15\n3\n0\n0\n"
            "0";
        const std::string distribution = "4 ";
        const std::string frame =
            "02\n"
            "42\n2\n N";
        session("TIRNGOGO", "2CASA\n" + columns + distribution + frame + "0");
        const std::string printed = folder.printed_text();
        EXPECT_THAT(table_rows(printed, 4), ::testing::IsSupersetOf(foundations));
        for (const char* heading :
             {"Assemblaggio sollecitazioni", "Riepilogo delle armature", "Centri di Rigidezza",
              "Reazioni vincolari", "Armatura a Taglio"}) {
            EXPECT_THAT(printed, HasSubstr(heading));
        }
        // What went to the paper voids what the disk held of the older runs: after the new
        // assembly, distribution and calculation of frame 2 there are only the seismic forces and
        // the mass lists, which come from the mass lists alone, and the deformability analyses,
        // whose floor matrices the distribution took.
        auto left = folder.files().list("relazioni", "*.*");
        std::erase_if(left, [](const std::string& name) { return name.ends_with(".DEF"); });
        EXPECT_THAT(left, ::testing::ElementsAre("CASA.RFS", "PESI0001.REL", "PESI0002.REL"));
        EXPECT_TRUE(folder.has("relazioni/TIRN0007.DEF"));
    }

    WorkFolder folder;
};

TEST_F(Examples, TheBuildingGoesFromItsMassesToTheSteelOfItsColumns) {
    session("TIRNGOGO", folder.read("casa.txt"));
    // The expectations in session() do not end the test; without this stop the checks below would
    // go on to read reports that a failed session may not have written.
    ASSERT_FALSE(HasFailure());
    expect_no_warning_in_the_reports();
    expect_the_stored_forces_to_come_from_the_masses();
    expect_every_load_to_reach_the_foundations_once();
    expect_the_managers_to_show_the_results();
    expect_the_printer_to_get_the_same_results();
}

TEST_F(Examples, TheStripIsCalculatedAndShown) {
    // Calculation and viewing share one session, so the diagrams counted at the end are those just
    // stored in a fresh folder.
    const std::string calculate =
        "N1\n"
        "42\nN";
    const std::string report_and_diagrams =
        "881\n"
        "11\x1b"
        "0"
        "23\x1b"
        "0"
        "0";
    EXPECT_THAT(session("VEX-RADU", calculate + report_and_diagrams + "0"),
                AllOf(HasSubstr("Solaio in laterocemento"), HasSubstr("grafici presenti : n. 2")));
}

}  // namespace
}  // namespace tirn::testing
