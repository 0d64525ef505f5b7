/*
 * Types whole sessions of rix_pesi, on lists of masses and on the seismic forces of the floors,
 * and checks the files, messages and beeps they leave. Each run has a new state and frame model,
 * so a list gets from one run to the next through the work folder.
 */
#include <gmock/gmock.h>

#include "bracing/masses/mass_list.hpp"
#include "bracing/masses/mass_section.hpp"
#include "bracing/programs.hpp"
#include "platform/text.hpp"
#include "support/test_machine.hpp"

namespace tirn::bracing {
namespace {

using ::testing::HasSubstr;

class RixPesi : public ::testing::Test, protected testing::TestMachine {
protected:
    void run(const std::string& keys) {
        ChainState state = frame_state();
        state.job_name = "CASA.RIX";
        FrameModel frame;
        type(keys + "0");
        EXPECT_EQ(rix_pesi(machine, state, frame), Program::rix_auto);
    }
    MassList stored(int number) const {
        return read_mass_list(folder.files(), "dati/" + mass_list_name(number));
    }
};

TEST_F(RixPesi, FindsTheCentreOfTheMasses) {
    run("234"  // not offered yet
        "1primo piano\nsolaio\n2\n1\n3000\nscala\n10\n-3\n1000\n\n"
        "47\n");
    // x = (2 x 3000 + 10 x 1000) / 4000 = 4 and y = (1 x 3000 - 3 x 1000) / 4000 = 0.
    const std::string report = folder.read("relazioni/PESI0007.REL");
    EXPECT_THAT(report, HasSubstr("  2) " + fitted("scala", 40) + "  +10.00   -3.00    +1000.00"));
    EXPECT_THAT(report, HasSubstr(fitted("Risultante", 40) + "   +4.00   +0.00    +4000.00"));

    // The masses of list 7 become 1000 and 3000, and n declines to overwrite it, so the result
    // goes to 8: x = (2 x 1000 + 10 x 3000) / 4000 = 8, y = (1000 - 9000) / 4000 = -2.
    run("61-7\n0"
        "3n1000\n3000\n"
        "47\nn8\n");
    EXPECT_THAT(folder.read("relazioni/PESI0008.REL"), HasSubstr("+8.00   -2.00    +4000.00"));
    EXPECT_EQ(stored(7).masses[1].mass_weight, 3000);

    run("657\ns 0");
    EXPECT_FALSE(folder.has("dati/PESI0007"));
    EXPECT_TRUE(folder.has("dati/PESI0008"));
}

TEST_F(RixPesi, CorrectsPageByPage) {
    run("1lista\n" + repeated("voce\n1\n1\n1\n", 20) + "\n" +
        "23"
        "16\n15\n3\n-5\n55\n0\n"  // 16 is not on the first page, and -5 is no weight
        "21\nnuova\n2\n3\n4\n21\n2\n6\n7\n0\n"
        "0"
        "631\n0");
    EXPECT_EQ(user.beeps, 2);
    ASSERT_EQ(stored(1).masses.size(), 21);
    EXPECT_EQ(stored(1).masses[15].mass_weight, 55);
    EXPECT_EQ(stored(1).masses[21], (Mass{"nuova", {6, 7}, 4}));
}

TEST_F(RixPesi, RefusesAMassBeyondTheCapacity) {
    run("1lista\n" + repeated("voce\n1\n1\n1\n", max_masses) + "troppa\n\n" +
        "23151\n1\n5\n0"
        "631\n0");
    EXPECT_EQ(user.beeps, 2);
    EXPECT_EQ(stored(1).masses.size(), max_masses);
}

TEST_F(RixPesi, SharesTheSeismicForceByHeightTimesMass) {
    // K = 0.1 x 1 x 1 x 1.25 x 1.2 = 0.15 of 200 t; the floors take 2/3 and 1/3 of it.
    run("8sisma\n.1\n1\n1\n1.25\n9\n0\n21\n2\n5\n1.2\n0\n"
        "6\n100\n-3\n3\n50\n1\n3\n100\n0\n");
    // A floor's coefficient is its height x 200 / (6 x 100 + 3 x 100). For the upper one 6 x 200 /
    // 900 = 1.33333, and 0.15 x 1.33333 x 100 = 20.
    EXPECT_THAT(folder.read("relazioni/CASA.RFS"),
                HasSubstr("  2     6.00      100.000            1.33333         20.000\n"
                          "  1     3.00      100.000            0.66667         10.000\n"));
    EXPECT_EQ(read_mass_section(folder.files(), "dati/CASA.SSG").floors,
              (Numbered<FloorMass>{{3, 100}, {6, 100}}));
    // For 0 and 21 as numbers of floors and -3 as a height.
    EXPECT_EQ(user.beeps, 3);
}

TEST_F(RixPesi, SumsOfZeroGiveAMessageAndNoReport) {
    // In doubles .1 + .2 - .3 leaves about 5.6e-17, so the sum of the masses has to count as zero
    // within a tolerance. The only floor stands at height 0, which makes the sum of height times
    // mass zero.
    run("1lista\na\n1\n1\n.1\nb\n2\n2\n.2\nc\n3\n3\n-.3\n\n41\n "
        "8sisma\n1\n1\n1\n1\n1\n1\n0\n0\n50\n0\n ");
    EXPECT_THAT(transcript(), HasSubstr("baricentro non definito"));
    EXPECT_THAT(transcript(), HasSubstr("forze sismiche non definite"));
    EXPECT_FALSE(folder.has("relazioni/PESI0001.REL"));
    EXPECT_FALSE(folder.has("relazioni/CASA.RFS"));
}

}  // namespace
}  // namespace tirn::bracing
