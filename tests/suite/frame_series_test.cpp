#include <gmock/gmock.h>

#include "support/frame_builder.hpp"

namespace tirn::testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(FrameSeries, TheSoundJobsFinishWhateverBefallsTheOthers) {
    const WorkFolder folder;
    folder.route(2, 2);
    for (const int job : {1, 4, 6}) {
        regular_frame(2, 2, -2000).store(folder, job);
    }
    // Job 2 does not exist, 3 has a wrong profile, 4 is cut short and 5 is a mechanism.
    regular_frame(1, 1).member(1, 4, 5, 300).store(folder, 3);
    const auto damaged = folder.read("dati/TIRN0004").substr(0, 60);
    folder.write("dati/TIRN0004", damaged);
    FrameBuilder().node(0, 0, pinned).node(1, 3).column(1, 2).store(folder, 5);

    // Job 1 in hand; the series 1 to 6, printed and calculated; no changes to the three that pass.
    const auto run = folder.run("TIRNGOGO", "11\n61\n6\n2\n2\nNNN0");

    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_THAT(run.transcript, HasSubstr("ATTENZIONE RILEVATI N. 3 "));
    for (const std::string job : {"TIRN0001", "TIRN0006"}) {
        EXPECT_THAT(folder.read("relazioni/" + job + ".CAL"), HasSubstr("elaborazione completata"));
        EXPECT_THAT(folder.read("dati/ERROR.TXT"), Not(HasSubstr(job)));
    }
    EXPECT_THAT(folder.read("dati/ERROR.TXT"),
                AllOf(Not(HasSubstr("TIRN0002")), HasSubstr("profilo n. 300 non definito"),
                      HasSubstr("TIRN0004"), HasSubstr("irregolarita' nella matrice")));
    EXPECT_FALSE(folder.has("relazioni/TIRN0003.CAL"));
    EXPECT_EQ(folder.read("dati/TIRN0004"), damaged);
}

}  // namespace
}  // namespace tirn::testing
