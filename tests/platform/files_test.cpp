#include "platform/files.hpp"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>

#include "platform/error.hpp"
#include "platform/text.hpp"
#include "support/work_folder.hpp"

namespace tirn {
namespace {

using ::testing::ElementsAre;

template <class Action>
int error_of(Action action) {
    try {
        action();
    } catch (const Error& error) {
        return static_cast<int>(error.number());
    }
    return 0;
}

class FilesTest : public ::testing::Test {
protected:
    testing::WorkFolder folder;
    const Files& files = folder.files();
};

TEST_F(FilesTest, NamesMatchWhateverTheirCaseAndSeparator) {
    files.make_folder("Città È");
    files.write("Città È/tirn0001", "old");
    files.write("CITTà È\\TIRN0001", "new");
    EXPECT_EQ(files.read(folder.path() + "/Città È/tirn0001"), "new");
    // As the name comes back from a configuration file, written by the suite or by an editor.
    EXPECT_TRUE(files.exists(from_cp437(to_cp437("Città È")) + "\\Tirn0001"));
    EXPECT_TRUE(files.exists(from_cp437("Città È") + "/\\TIRN0001"));

    EXPECT_EQ(error_of([&] { files.read("dati\\NONE"); }), 53);
    EXPECT_EQ(error_of([&] { files.read("none\\NONE"); }), 76);
    EXPECT_EQ(error_of([&] { files.check_folder("TIRN.SIS"); }), 76);
    EXPECT_EQ(error_of([&] { files.read("dati"); }), 75);
}

TEST_F(FilesTest, PatternsWorkAsOnDos) {
    files.make_folder("a*");
    files.make_folder("a*/TIRNDIR");
    for (const std::string name :
         {"TIRN0001", "tirn0001.for", "TIRN0002", "TIRN.PAR", "T0001DEF.1"}) {
        files.write("a*/" + name, "");
    }
    EXPECT_THAT(files.list("a*\\", "TIRN*."), ElementsAre("TIRN0001", "TIRN0002"));
    EXPECT_THAT(files.list("a*\\", "TIRN0001.*"), ElementsAre("TIRN0001", "TIRN0001.FOR"));
    EXPECT_THAT(files.list("a*\\", "T000?*.*"), ElementsAre("T0001DEF.1"));
    EXPECT_EQ(error_of([&] { files.list("d*\\", "*.*"); }), 76);

    EXPECT_EQ(files.remove("a*\\", "TIRN0*.*", {"TIRN0001.FOR"}), 2);
    EXPECT_THAT(files.list("a*\\", "TIRN*.*"), ElementsAre("TIRN.PAR", "TIRN0001.FOR"));
}

TEST_F(FilesTest, AFullDiskLeavesTheOldFilesWhole) {
    files.write_together("temp/", {{"A", "old a"}, {"B", "old b"}});

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const int error = error_of([&] {
        files.write_together("temp/", {{"A", "new a"}, {"B", std::string(200, 'b')}});
    });
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(error, 61);
    EXPECT_EQ(files.read("temp/A") + files.read("temp/B"), "old aold b");
    EXPECT_THAT(files.list("temp", "*.*"), ElementsAre("A", "B"));
}

TEST_F(FilesTest, LinesComeWithoutTheirEnds) {
    files.write("TEXT", "perch\x82\r\n\n\fend\r\n\x1a");
    std::vector<std::string> lines;
    files.for_each_line("TEXT", [&](std::string_view line) {
        lines.emplace_back(line);
        return true;
    });
    EXPECT_THAT(lines, ElementsAre("perché", "", "\fend"));
}

}  // namespace
}  // namespace tirn
