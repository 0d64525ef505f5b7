/*
 * Checks the file layer against a real folder on disk: names found whatever their case or
 * separator, DOS patterns, error numbers, and writes that replace files whole or not at all.
 * Writes go through drafts named after a process, and a journal in the data folder lists the
 * drafts still to be put in place and the files to delete. Tests that depend on the exact spelling
 * on disk use the standard library directly, because the listing gives names in capitals. Older
 * files are often seeded the same way, so that the code under test does not choose their spelling.
 */
#include "platform/files.hpp"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

#include "platform/error.hpp"
#include "platform/text.hpp"
#include "support/work_folder.hpp"

namespace tirn {
namespace {

using ::testing::ElementsAre;
using namespace std::string_literals;

// Turns the outcome of an action into a number that can be compared: the number of the Error
// thrown, or 0 when nothing is thrown. An exception of another type passes through and fails the
// test.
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
    // Must stay above the reference below, which is bound to an object inside it: members are
    // initialised in the order of their declaration.
    testing::WorkFolder folder;
    const Files& files = folder.files();
};

TEST_F(FilesTest, NamesMatchWhateverTheirCaseAndSeparator) {
    files.make_folder("Città È");
    // Both writes must reach one file, so the second replaces the first and the read under the
    // first spelling gives "new".
    files.write("Città È/tirn0001", "old");
    files.write("CITTà È\\TIRN0001", "new");
    EXPECT_EQ(files.read(folder.path() + "/Città È/tirn0001"), "new");
    // As the name comes back from a configuration file, written by the suite or by an editor.
    EXPECT_TRUE(files.exists(from_cp437(to_cp437("Città È")) + "\\Tirn0001"));
    // Here the UTF-8 bytes of the literal are read as if they were code page 437, so each accented
    // letter turns into two characters, and the folder must still be found. The doubled separator
    // counts as one.
    EXPECT_TRUE(files.exists(from_cp437("Città È") + "/\\TIRN0001"));

    // The number tells what is missing: 53 for a file in a folder that exists, 76 for the folder
    // itself. Reading a folder as a file gives 75.
    EXPECT_EQ(error_of([&] { files.read("dati\\NONE"); }), 53);
    EXPECT_EQ(error_of([&] { files.read("none\\NONE"); }), 76);
    for (const char* folder : {"dati", "DATI\\", "./Città È/"}) {
        EXPECT_EQ(error_of([&] { files.check_folder(folder); }), 0) << folder;
    }
    // An empty name and the name of a file are refused like a missing folder, even when a
    // backslash after the file's name makes it look like one.
    for (const char* folder : {"", "TIRN.SIS", "TIRN.SIS\\", "nessuna", "dati/nessuna"}) {
        EXPECT_EQ(error_of([&] { files.check_folder(folder); }), 76) << folder;
    }
    EXPECT_EQ(error_of([&] { files.read("dati"); }), 75);
}

TEST_F(FilesTest, PatternsWorkAsOnDos) {
    // The star belongs to the folder's name and must be taken literally, as only the second
    // argument is a pattern. TIRNDIR would match "TIRN*." but is a folder, so it must not be
    // listed.
    files.make_folder("a*");
    files.make_folder("a*/TIRNDIR");
    for (const std::string name :
         {"TIRN0001", "tirn0001.for", "TIRN0002", "TIRN.PAR", "T0001DEF.1"}) {
        files.write("a*/" + name, "");
    }
    // A pattern that ends in a dot takes only names without an extension, which leaves out
    // TIRN.PAR and tirn0001.for.
    EXPECT_THAT(files.list("a*\\", "TIRN*."), ElementsAre("TIRN0001", "TIRN0002"));
    // ".*" also takes a name without any extension, and names come back in capitals whatever their
    // spelling on disk.
    EXPECT_THAT(files.list("a*\\", "TIRN0001.*"), ElementsAre("TIRN0001", "TIRN0001.FOR"));
    EXPECT_THAT(files.list("a*\\", "T000?*.*"), ElementsAre("T0001DEF.1"));
    // Taken as a pattern, "d*" would find the folder "dati"; taken literally, it is missing.
    EXPECT_EQ(error_of([&] { files.list("d*\\", "*.*"); }), 76);

    // Three files match, and the one named as an exception stays although it is in small letters
    // on disk, so 2 are removed. TIRN.PAR has no 0 after TIRN and does not match.
    EXPECT_EQ(files.remove("a*\\", "TIRN0*.*", {"TIRN0001.FOR"}), 2);
    EXPECT_THAT(files.list("a*\\", "TIRN*.*"), ElementsAre("TIRN.PAR", "TIRN0001.FOR"));
}

TEST_F(FilesTest, AFullDiskLeavesTheOldFilesWhole) {
    files.write_together("temp/", {{"A", "old a"}, {"B", "old b"}});

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, to 100 bytes a file. The hard limit stays, because a process
    // without privileges could not raise it again afterwards.
    const rlimit tight{100, usual.rlim_max};
    // Without this, the signal sent on passing the limit would end the test process; ignored, it
    // lets the write fail with an error instead.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const int error = error_of([&] {
        // The 5 bytes of A fit under the limit and the 200 of B do not, so A must not be replaced
        // before B has been written too.
        files.write_together("temp/", {{"A", "new a"}, {"B", std::string(200, 'b')}});
    });
    // Lifted before any check, as the limit holds for every file that the process writes, the
    // test's own output included.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(error, 61);
    EXPECT_EQ(files.read("temp/A") + files.read("temp/B"), "old aold b");
    EXPECT_THAT(files.list("temp", "*.*"), ElementsAre("A", "B"));
}

/// A job's data in "d", its results in "r".
class JobFilesTest : public FilesTest {
protected:
    JobFilesTest() {
        files.make_folder("d");
        files.make_folder("r");
    }

    // The names in "d" come first and those in "r" follow with their folder in front, so one list
    // shows what is left of a job.
    std::vector<std::string> found() const {
        std::vector<std::string> names = files.list("d", "*.*");
        for (const auto& name : files.list("r", "*.*")) {
            names.push_back("r/" + name);
        }
        return names;
    }
};

TEST_F(JobFilesTest, OlderFilesGoWithTheDataThatTheyCameFrom) {
    for (const char* name : {"d/A", "d/A.X", "d/a.y", "d/B", "r/A.R"}) {
        files.write(name, "old");
    }
    // The data folder is also named as a folder of results, in other words.
    files.write_together("d/", {{"A", "new"}, {"A.Y", "new"}},
                         {{"./D", "A.*"}, {"r\\", "A*.*"}, {"nessuna/", "*.*", {}, true}});
    // A.X and r/A.R go because they match and are not written anew; B matches no pattern. "./D" is
    // the target folder itself, so the new A and A.Y match "A.*" too and must survive the
    // clearing. The missing folder is let pass by the flag at the end of its entry.
    EXPECT_THAT(found(), ElementsAre("A", "A.Y", "B"));
    EXPECT_EQ(files.read("d/A") + files.read("d/A.Y"), "newnew");

    // A folder of results that must be cleared and cannot be read leaves everything as it was.
    EXPECT_EQ(error_of([&] {
                  files.write_together("d/", {{"A", "newer"}}, {{"nessuna/", "*.*"}});
              }),
              76);
    EXPECT_THAT(found(), ElementsAre("A", "A.Y", "B"));
    EXPECT_EQ(files.read("d/A"), "new");
}

// A run that stores a file unchanged leaves it as it is; any change replaces it, and so does every
// store of what must survive a power cut, which may not be on the disk yet.
TEST_F(JobFilesTest, AFileThatHoldsItsBytesAlreadyIsLeftAsItIs) {
    const std::string stored = folder.path() + "/d/TIRN0001.FOR";
    // A replacement is a new file with an inode of its own, while a file left alone keeps its
    // number. That tells the two apart even when the bytes are equal.
    const auto file_number = [&] {
        struct stat status {};
        ::stat(stored.c_str(), &status);
        return status.st_ino;
    };
    // Beside the equal pairs there is one with a byte more, one with a byte less, one of the same
    // length with another first byte, and one emptied. Comparing only the lengths, or only the
    // common start, would miss a change.
    const struct {
        std::string older;
        std::string newer;
        Survives survives;
    } cases[] = {
        {"2,19,4\n", "2,19,4\n", Survives::kill},      {"", "", Survives::kill},
        {"2,19,4\n", "2,19,4\n1", Survives::kill},     {"2,19,4\n", "2,19,4", Survives::kill},
        {"2,19,4\n", "1,19,4\n", Survives::kill},      {"2,19,4\n", "", Survives::kill},
        {"2,19,4\n", "2,19,4\n", Survives::power_cut},
    };
    for (const auto& [before, after, survives] : cases) {
        // Truncates and fills the file in place, and closes it at the end of the statement, so the
        // number taken next belongs to a file that holds the older bytes.
        std::ofstream(stored, std::ios::trunc) << before;
        const auto number = file_number();
        files.write("D/tirn0001.for", after, survives);
        EXPECT_EQ(files.read("d/TIRN0001.FOR"), after) << before;
        EXPECT_EQ(file_number() == number, before == after && survives == Survives::kill) << before;
        EXPECT_THAT(files.list("d", "*.*"), ElementsAre("TIRN0001.FOR"));
    }
}

// An older installation may have spelled a job's files in mixed case, or a copy in both.
TEST_F(JobFilesTest, AFileIsReplacedUnderItsSpellingOnDiskAndNoOtherStays) {
    const std::string data = folder.path() + "/d/";
    // Written directly, since through the file layer the second spelling of the MAT file would
    // replace the first instead of standing beside it.
    for (const char* name : {"Tirn0001", "Tirn0001.For", "Tirn0001.Mat", "TIRN0001.MAT"}) {
        std::ofstream(data + name) << "old";
    }
    files.write_together("d/",
                         {{"TIRN0001", "new"}, {"TIRN0001.FOR", "new"}, {"TIRN0001.MAT", "new"}},
                         {{"d/", "TIRN0001.*"}});

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        names.push_back(entry.path().filename());
        EXPECT_EQ(files.read(entry.path().native()), "new") << names.back();
    }
    std::ranges::sort(names);
    // The spelling asked for wins where it exists, and its double in mixed case is cleared away.
    // The other two keep their spelling on disk. Capitals sort before small letters.
    EXPECT_THAT(names, ElementsAre("TIRN0001.MAT", "Tirn0001", "Tirn0001.For"));
}

// A run writes its results into a folder named in other letters than on disk, over older ones that
// may stand in small letters. Where both spellings stand, the one that the run names is replaced.
TEST_F(JobFilesTest, AResultTakesThePlaceOfItsOlderFileUnderItsSpelling) {
    const std::string results = folder.path() + "/r/";
    const struct {
        std::vector<std::string> older;
        std::string left;
    } cases[] = {{{}, "T0001DMG.1"},
                 {{"T0001DMG.1"}, "T0001DMG.1"},
                 {{"t0001dmg.1"}, "t0001dmg.1"},
                 {{"T0001DMG.1", "t0001dmg.1"}, "T0001DMG.1"}};
    const std::function<void()> writes[] = {
        [&] { files.write_result("R\\T0001DMG.1", "new"); },
        [&] {
            // The source gives "new" once and then an empty part, which ends the file. The capture
            // is made afresh on each call, so every case gets its text again.
            files.write_in_parts("R/T0001DMG.1",
                                 [part = "new"s]() mutable { return std::exchange(part, ""); });
        },
    };
    for (const auto& write : writes) {
        for (const auto& [older, left] : cases) {
            // Starts each case from an empty folder, as files left by the case before would count
            // as older ones.
            std::filesystem::remove_all(results);
            files.make_folder("r");
            for (const std::string& name : older) {
                std::ofstream(results + name) << "old";
            }
            write();
            std::vector<std::string> names;
            for (const auto& entry : std::filesystem::directory_iterator(results)) {
                names.push_back(entry.path().filename());
                const auto bytes = files.read(entry.path().native());
                // Where both spellings stand, the one in small letters must keep its old bytes:
                // writing a result replaces one file and clears away no other.
                EXPECT_EQ(bytes, names.back() == left ? "new" : "old") << names.back();
            }
            auto expected = older.empty() ? std::vector{left} : older;
            std::ranges::sort(expected);
            std::ranges::sort(names);
            EXPECT_EQ(names, expected);
        }
    }
}

TEST_F(JobFilesTest, AnAdditionGoesToTheFileUnderItsSpellingOrMakesIt) {
    std::ofstream(folder.path() + "/r/Tirn0001.Cal") << "old";
    // The first addition finds the older file in mixed case. The next finds none and makes it, and
    // the third adds to what the second made.
    files.append("R/TIRN0001.CAL", " more");
    files.append("R\\TIRN0002.CAL", "new");
    files.append("r/TIRN0002.CAL", " more");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() + "/r")) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    EXPECT_THAT(names, ElementsAre("TIRN0002.CAL", "Tirn0001.Cal"));
    EXPECT_EQ(files.read("r/Tirn0001.Cal") + files.read("r/TIRN0002.CAL"), "old morenew more");
    EXPECT_EQ(error_of([&] { files.append("nessuna/TIRN0001.CAL", "new"); }), 76);
}

// Whichever way a file is written, a folder that stands under its name, or a folder that is
// missing, is told and leaves nothing behind.
TEST_F(JobFilesTest, AFolderInTheWayOrMissingIsToldAndLeavesNothing) {
    files.make_folder("r/T0001DMG.1");
    const std::function<void(const std::string&)> writes[] = {
        [&](const std::string& path) { files.write(path, "new"); },
        [&](const std::string& path) { files.write(path, "new", Survives::kill); },
        [&](const std::string& path) { files.write_result(path, "new"); },
        [&](const std::string& path) {
            files.write_in_parts(path,
                                 [part = "new"s]() mutable { return std::exchange(part, ""); });
        },
        [&](const std::string& path) {
            // This call takes the folder and the name apart, so the path is cut just after its
            // last slash.
            const auto slash = path.rfind('/') + 1;
            files.write_together(path.substr(0, slash), {{path.substr(slash), "new"}});
        },
    };
    for (const auto& write : writes) {
        EXPECT_EQ(error_of([&] { write("r/T0001DMG.1"); }), 75);
        EXPECT_EQ(error_of([&] { write("r/t0001dmg.1"); }), 75);
        EXPECT_EQ(error_of([&] { write("nessuna/T0001DMG.1"); }), 76);
        EXPECT_TRUE(files.is_folder("r/T0001DMG.1"));
        // Counts the entries on disk, since the listing leaves out folders. The one allowed is the
        // folder in the way; a draft left behind would make two.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() + "/r"),
                                std::filesystem::directory_iterator()),
                  1);
    }
}

TEST_F(JobFilesTest, TheNextReaderFinishesAReplacementThatWasCut) {
    struct Journal {
        std::string entries;
        std::vector<std::string> left;
    };
    // Each draft's name ends in a slash; the files to delete follow, set apart by null bytes. The
    // string must be a literal with the s suffix, or it would end at the first null.
    const Journal journals[] = {
        {"A.~9/B.~9/\0!A.OLD\0?../r/A.CAL"s, {"A", "B", "r/A.PIC"}},
        {"A.~9/B.~9/", {"A", "A.OLD", "B", "r/A.CAL", "r/A.PIC"}},  // nothing to delete
    };
    for (const auto& [entries, left] : journals) {
        for (const char* name : {"d/A", "d/A.OLD", "r/A.CAL", "r/A.PIC"}) {
            files.write(name, "old");
        }
        // A draft that the journal names but that is gone counts as already placed, so finishing
        // must go on past B.~9 without an error.
        files.write("d/A.~9", "new");  // while B.~9 is in place already
        files.write("d/B", "new");
        files.write("d/.registrazione", entries);

        files.finish_interrupted_write("d\\");
        EXPECT_EQ(found(), left);
        EXPECT_EQ(files.read("d/A") + files.read("d/B"), "newnew");
        // The journal has to go once its work is done, or a later reader would carry out the same
        // replacement again.
        EXPECT_FALSE(files.exists("d/.registrazione"));
    }
}

// Writes killed on the way leave drafts that nothing will ever put in place.
TEST_F(JobFilesTest, TheLauncherClearsAwayTheDraftsOfWritesThatWereKilled) {
    const pid_t ended = ::fork();
    if (ended == 0) {
        std::_Exit(0);
    }
    ::waitpid(ended, nullptr, 0);
    const std::string dead = std::to_string(ended);
    const std::string living = std::to_string(::getpid());
    // The living number is that of the test itself, so its draft must stay. "12a" is no process
    // number, so NOTA is an ordinary file; its s suffix gives the list a single element type.
    for (const std::string& name :
         {"TIRN0003.FOR.~" + dead, "CASA.RIX.~" + dead, ".registrazione.~" + dead,
          "TIRN0001.~" + living, "NOTA.~12a"s, "A.~" + dead}) {
        files.write("d/" + name, "draft");
    }
    // The journal must be finished before drafts are cleared: A.~ also bears the dead process's
    // number and would be lost, though its save had got far enough to be completed as A.
    files.write("d/.registrazione", "A.~" + dead + "/");  // a save that a kill cut short

    files.remove_abandoned_drafts("d/");
    EXPECT_THAT(found(), ElementsAre("A", "NOTA.~12A", "TIRN0001.~" + living));
    EXPECT_EQ(files.read("d/A"), "draft");
    EXPECT_FALSE(files.exists("d/.registrazione"));
    EXPECT_FALSE(files.exists("d/.registrazione.~" + dead));
}

TEST_F(FilesTest, LinesComeWithoutTheirEnds) {
    // Byte 0x82 is é in code page 437. The line ends go, but the empty line and the form feed
    // stay, and the closing 0x1A, the DOS mark for the end of a text, gives no line of its own.
    files.write("TEXT", "perch\x82\r\n\n\fend\r\n\x1a");
    std::vector<std::string> lines;
    files.for_each_line("TEXT", [&](std::string_view line) {
        // Copied, because a view holds no bytes of its own and the lines are compared only after
        // the reading is over.
        lines.emplace_back(line);
        return true;
    });
    EXPECT_THAT(lines, ElementsAre("perché", "", "\fend"));
}

}  // namespace
}  // namespace tirn
