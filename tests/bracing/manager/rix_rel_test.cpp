/*
 * Runs rix_rel with typed keys on a building whose plans rix_draw has already drawn, then looks at
 * the screen, the transcript and the print-out. A run either stops in EndOfInput, still waiting at
 * a screen, or returns rix_auto once the keys have led it out.
 */
#include "bracing/drawings/drawn_building.hpp"

namespace tirn::bracing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
namespace keys = testing::keys;

class RixRel : public DrawnBuilding {
protected:
    RixRel() { run(rix_draw, "0\n"); }

    /// The screen at which the keys, typed from the main menu, leave the manager waiting.
    std::string screen_after(const std::string& typed) {
        // EndOfInput means that the keys ran out while rix_rel was asking for another; a run that
        // returned would fail here. Each call is a new run, but files changed in the folder stay
        // changed.
        EXPECT_THROW(run(rix_rel, "casa.dat\n" + typed), EndOfInput);
        return screen_text();
    }
};

TEST_F(RixRel, KeysLeadThroughTheViews) {
    // The second height, 6.5 with a mass of 80, supplies the 80.000 that the 26t case looks for.
    folder.write("dati/CASA.SSG", "\"sisma\",12,30,2\n3,100\n6.5,80\n");
    const std::pair<std::string, std::string> cases[] = {
        {"22" + keys::up, "Controvento n. 1  (TIRN0001)"},
        {"22" + keys::end, "xin =  +10.00  yin =   +0.00    xfin =   +2.00  yfin =   +6.00"},
        {"22 r", "Controvento n. 2  (" + state.data_folder + "TIRN0002)"},
        {"22" + keys::end + " ", "Modulo di consultazione dei Grafici"},
        {"23", "dell'impalcato  2"},
        {"23" + keys::end + "v", "dell'impalcato  1"},
        {"24     ", "File:  (casa.RIX)"},
        {"24      ", "Modulo di consultazione dei Grafici"},
        {"26t", "W =   80.000 [t]"},
        {"26" + keys::up, "Modulo di consultazione dei Grafici"},
    };
    for (const auto& [typed, shown] : cases) {
        EXPECT_THAT(screen_after(typed), HasSubstr(shown)) << typed;
    }
    EXPECT_THAT(screen_after("21l 26"), Not(HasSubstr("W =")));
}

TEST_F(RixRel, OffersOnlyWhatTheBuildingHas) {
    EXPECT_THAT(screen_after("11"), HasSubstr("(.RFS) non disponibile"));
    // Reads the same screen as the check above, so no other run may come between them.
    EXPECT_THAT(screen_text(), HasSubstr("(.RIP)       2 righe"));
    EXPECT_THAT(screen_after("12"), HasSubstr("CASA.RIX"));
    EXPECT_THAT(screen_after("2694"), HasSubstr("masse . . . non disponibile"));

    // With the second plan damaged, one blank after the first leads to TIRN0004, and the failed
    // reading is left in the transcript.
    folder.write("dati/TIRN0002", "rotto");
    EXPECT_THAT(screen_after("22 "), HasSubstr("(TIRN0004)"));
    EXPECT_THAT(transcript(), HasSubstr("lettura del file : " + state.data_folder + "TIRN0002"));
    folder.write("dati/TIRN.PRO", "rotto");
    EXPECT_THAT(screen_after("2"), Not(HasSubstr("Grafici")));
}

TEST_F(RixRel, PrintsTheChosenSeries) {
    folder.write("relazioni/CASA.FON", "scarichi\n");
    folder.write("relazioni/CASA.ARM", "armature\n");
    // The adjacent literals are one string of keys; the last 0 lets the manager return instead of
    // running out of input.
    EXPECT_EQ(run(rix_rel,
                  "CASA\n"
                  "196410 0"
                  "291300"
                  "0"),
              Program::rix_auto);
    const std::string printed = folder.printed_text();
    EXPECT_THAT(printed, ::testing::ContainsRegex("CASA.FON.*scarichi.*CASA.ARM.*armature"));
    EXPECT_THAT(printed, Not(HasSubstr("CASA.RIP")));
    EXPECT_EQ(machine.printer.documents().size(), 2);
    EXPECT_EQ(user.seconds_waited, 2 * state.printer_delay) << "the two plans";
}

TEST_F(RixRel, GoesBackWhenThereIsNoBuilding) {
    folder.files().remove("dati/", "*.RIX");
    EXPECT_EQ(run(rix_rel, "CASA\n \n "), Program::rix_auto);
    EXPECT_THAT(transcript(), HasSubstr("il file CASA NON esiste"));
    EXPECT_THAT(transcript(), HasSubstr("Nessun file presente"));
}

}  // namespace
}  // namespace tirn::bracing
