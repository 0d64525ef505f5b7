/*
 * Drives VEX-RADU with scripted keys, each test in a work folder of its own, and checks the
 * reports, the pictures and the printed text against known figures. The routing decides where a
 * calculation's results appear: after route(2, 2) they are stored under dati, after route(1, 1)
 * they go to the printer.
 */
#include <gmock/gmock.h>

#include "support/work_folder.hpp"

namespace tirn {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(ContinuousBeam, ATypedBeamAndTheExampleRunInSeries) {
    const testing::WorkFolder folder;
    folder.add_examples();
    folder.route(2, 2);
    const std::string two_equal_spans =
        "1due campate\n2\n1\n1\n0\n0\n4\n4\n1\n1\n30\n50\ns1000\n600\ns";
    const auto run = folder.run("VEX-RADU", "n3\n" + two_equal_spans + "61\n3\n2\nnn0");
    ASSERT_EQ(run.status, 0) << run.errors << run.transcript;
    EXPECT_THAT(run.transcript, Not(HasSubstr("ATTENZIONE")));

    // -p l^2 / 8 on the middle support, which takes 5/4 p l.
    EXPECT_THAT(folder.read("dati/VEX-0003.REL"),
                AllOf(HasSubstr("2      -3200 kgm    +8000 kg    +5000 kg    +3000 kg    +8000 kg"),
                      HasSubstr("destra   -3200"), HasSubstr("elaborazione completata")));
    EXPECT_THAT(folder.read("dati/VEX-0001.REL"),
                AllOf(HasSubstr("sb.des.  -1050"), HasSubstr("elaborazione completata"),
                      Not(HasSubstr("ATTENZIONE")), Not(HasSubstr("(*)"))));
    for (const char* picture : {"VEX-0001.SCH", "VEX-0001.DMA", "VEX-0001.DTA", "VEX-0003.DTA"}) {
        EXPECT_TRUE(folder.has(std::string("dati/") + picture)) << picture;
    }
}

TEST(ContinuousBeam, ThePrinterIsPreparedOnceAndTakesThePlaceOfTheFiles) {
    const testing::WorkFolder folder;
    folder.add_examples();
    folder.route(1, 1);
    // The keys hold a single blank for the printer; a second request to prepare it would swallow a
    // key meant for a later question.
    const auto run = folder.run("VEX-RADU", "n1\n42\n n41\n0");
    ASSERT_EQ(run.status, 0) << run.errors << run.transcript;
    EXPECT_THAT(folder.printed_text(), AllOf(HasSubstr("Riepilogo"), HasSubstr("Progetto")));
    EXPECT_FALSE(folder.has("dati/VEX-0001.REL"));
    EXPECT_FALSE(folder.has("dati/VEX-0001.DMA"));
}

TEST(ContinuousBeam, TheUtilitiesCopyABeamAndPrintWhatItsRunStored) {
    const testing::WorkFolder folder;
    folder.add_examples();
    folder.route(2, 2);
    const std::string copy_to_job_9 = "11\n9\n ";
    const std::string print_job_1 = "81\n61\n1\n3\n 0";
    const auto run =
        folder.run("VEX-RADU", "n1\n42\nn8" + copy_to_job_9 + print_job_1 + "59\n42\nn0");
    ASSERT_EQ(run.status, 0) << run.errors << run.transcript;
    EXPECT_THAT(run.transcript, HasSubstr("grafici presenti : n. 2"));
    EXPECT_THAT(folder.printed_text(), HasSubstr("Progetto delle minime armature"));
    // The same -1050 as in the report of beam 1, now from its copy, calculated as job 9.
    EXPECT_THAT(folder.read("dati/VEX-0009.REL"), HasSubstr("sb.des.  -1050"));
}

}  // namespace
}  // namespace tirn
