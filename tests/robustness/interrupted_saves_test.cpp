#include <gtest/gtest.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "bracing/building/building_file.hpp"
#include "platform/error.hpp"
#include "robustness/office.hpp"
#include "support/work_folder.hpp"

// A save is killed at each of its system calls, or finds the disk full, or a disk that cannot
// refuse a name in a rename.

namespace {

int changes_until_kill = 0;
/// While on, what reaches the disk and what takes a new name: "fsync PATH" and "rename FROM TO",
/// with absolute paths.
bool logs_disk = false;
std::vector<std::string> disk_log;

std::string absolute(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? resolved : path;
}
/// A file whose next replacement finds the disk full, as if its draft had not fitted.
std::string refused_file;
/// While on, a rename that must not replace is refused as on a network disk, which does not know
/// the request; counted.
bool renames_only_plainly = false;
int plain_refusals = 0;

void count_change() {
    if (changes_until_kill > 0 && --changes_until_kill == 0) {
        ::raise(SIGKILL);
    }
}

/// Whether a rename that gives `to` its new file goes on to the disk: it is logged, and a refused
/// file finds the disk full.
bool goes_on_to_rename(const char* from, const char* to) {
    count_change();
    if (logs_disk) {
        const std::string target(to);
        const auto slash = target.rfind('/');
        const std::string folder = slash == target.npos ? "." : target.substr(0, slash);
        disk_log.push_back("rename " + absolute(from) + " " + absolute(folder) +
                           target.substr(slash == target.npos ? 0 : slash));
    }
    if (!refused_file.empty() && std::string_view(to).ends_with("/" + refused_file)) {
        refused_file.clear();
        errno = ENOSPC;
        return false;
    }
    return true;
}

}  // namespace

// The linker leads the calls that change the disk through these.
extern "C" {
ssize_t __real_write(int, const void*, size_t);
int __real_rename(const char*, const char*);
int __real_renameat2(int, const char*, int, const char*, unsigned);
int __real_unlink(const char*);

ssize_t __wrap_write(int descriptor, const void* bytes, size_t count) {
    count_change();
    return __real_write(descriptor, bytes, count);
}
int __real_fsync(int);

int __wrap_fsync(int descriptor) {
    if (logs_disk) {
        disk_log.push_back("fsync " + absolute("/proc/self/fd/" + std::to_string(descriptor)));
    }
    return __real_fsync(descriptor);
}
int __wrap_rename(const char* from, const char* to) {
    return goes_on_to_rename(from, to) ? __real_rename(from, to) : -1;
}
int __wrap_renameat2(int from_folder, const char* from, int to_folder, const char* to,
                     unsigned flags) {
    if (renames_only_plainly && flags != 0) {
        ++plain_refusals;
        errno = EINVAL;
        return -1;
    }
    return goes_on_to_rename(from, to) ? __real_renameat2(from_folder, from, to_folder, to, flags)
                                       : -1;
}
int __wrap_unlink(const char* path) {
    count_change();
    return __real_unlink(path);
}
}

namespace tirn::testing {
namespace {

struct Save {
    std::string name;
    Program launcher;
    std::string keys;                      // from the launcher to the save
    std::vector<std::string> files;        // that the save writes
    std::vector<std::string> voided = {};  // results of the older data, which must go with them
};

// clang-format off
/// Of what the user typed, which a full disk must not lose.
const Save typed_saves[] = {
    {"Frame", Program::tirngogo, "11\n" "21S" "telaio corretto\n" "0",
     {"dati/TIRN0001", "dati/TIRN0001.FOR", "dati/TIRN0001.MAT"},
     {"dati/TIRN0001.PIL", "relazioni/TIRN0001.CAL", "dati/CASA.EP", "dati/CASA.1",
      "relazioni/CASA.ARM"}},
    {"Mesh", Program::tirngogo, "16\n" "81" "6\n" "1"
     "parete\n2\n1\n2\n3\n2\n" "151\n4\n200\n51\n0\n1\n" "1\nS"
     "12\n0\n1000\n8\n0\n2\n9\n" "22\n0\n0\n3\n2\n1\n"
     "31\n2\n3\n2\n9\n2\n3\n2\n3\n0\n0\n1\n1\n0\n0\n"
     "7" "21\n2\n " "0S7" "40\n3\n1\n8\n " "42\n3\n1\n9\n " "0"
     "21\n2\n1.111\n 0" "1\n1\n2\n3\n4\n2\n3\n6\n" "5\n3\n ",
     {"dati/TIRN0006", "dati/TIRN0006.FOR", "dati/TIRN0006.MAT"}},
    {"FrameCopy", Program::tirngogo, "16\n" "83" "1" "15\n6\nS" "NN",
     {"dati/TIRN0006", "dati/TIRN0006.FOR", "dati/TIRN0006.MAT"}},
    // Frame 1 braces CASA, whose column assembly goes with it.
    {"FrameDeletion", Program::tirngogo, "11\n" "83" "13" "1\nS",
     {"dati/TIRN0001", "dati/TIRN0001.FOR", "dati/TIRN0001.MAT"},
     {"dati/CASA.EP", "dati/CASA.1", "relazioni/CASA.ARM"}},
    // The frames of material 1 lose their floor matrices.
    {"SectionLibrary", Program::tirngogo, "11\n" "74" "1\n200000\n90000\n" "0\n" "0",
     {"dati/TIRN.PRO", "dati/TIRN0001.MAT", "dati/TIRN0004.MAT"},
     {"relazioni/TIRN0001.CAL", "dati/CASA.EP", "relazioni/CASA.ARM"}},
    {"PrintOptions", Program::tirngogo, "16\n" "83" "6" "1\n0\n",
     {"dati/TIRN.OPZ"}},
    {"Building", Program::tirngogo, "2CASA\n" "1S" "casa\n1\n4\n1\n" "S1\n2\n3\n4\n" "N",
     {"dati/CASA.RIX"}},
    {"BuildingCorrection", Program::tirngogo, "2CASA\n" "2" "1Scasa nuova\n" "0",
     {"dati/CASA.RIX"}},
    {"MassList", Program::tirngogo, "2CASA\n" "7" "1nuova\ntetto\n1\n1\n500\n\n" "631\nS",
     {"dati/PESI0001"}},
    {"Configuration", Program::tirngogo, "8" "5" "S7\n" "0" "S", {"TIRN.SIS"}},
    {"Beam", Program::vex_radu, "N2\n" "1S" "due campate\n2\n1\n1\n0\n0\n4\n4\n1\n1\n30\n50\nS1000\n600\nS",
     {"dati/VEX-0002"}},
    {"BeamCopy", Program::vex_radu, "N2\n" "8" "11\n2\nS",
     {"dati/VEX-0002"}, {"dati/VEX-0002.REL"}},
    {"BeamDefaults", Program::vex_radu, "N2\n" "9" "0\n" "1\n" "3\n0\n",
     {"dati/VEXARI.PAR"}},
};

/// Of what the user typed, stored in more than one step or as results that a run makes again, which
/// a kill may leave in part: on a full disk alone.
const Save retried_saves[] = {
    {"SeismicForces", Program::tirngogo,
     "2CASA\n" "7" "8sisma nuovo\n.2\n1\n1\n1\n1\n2\n0\n6\n100\n3\n150\n0\n",
     {"relazioni/CASA.RFS", "dati/CASA.SSG"}},
    {"Drawings", Program::tirngogo, "2CASA\n" "3" "0\n", {"dati/CASA.SSS"}},
    {"ColumnSections", Program::tirngogo, "2CASA\n" "9" "2" "1\n1\n" "4" "120\n" "0",
     {"dati/CASA.1", "dati/CASA.EP"}},
};

/// Of what the user typed in the midst of a run: the section of column 2, first storey, that the
/// assembly asks for.
const Save reviewed_saves[] = {
    {"ColumnReview", Program::tirngogo, "2CASA\n" "9" "1" "2" "45\n55\n",
     {"dati/CASA.2", "dati/CASA.EP"}},
};

/// Of what a run computed.
const Save computed_saves[] = {
    {"Distribution", Program::tirngogo, "2CASA\n" "4",
     {"dati/CASA.RIX", "dati/GENE0001.FOR", "dati/TELO0001.FOR", "dati/TIRN0001.FOR",
      "dati/TIRN0002.FOR", "dati/TIRN0003.FOR", "dati/TIRN0004.FOR"},
     {"dati/TIRN0001.PIL", "relazioni/TIRN0004.CAL", "relazioni/CASA.ARM"}},
};
// clang-format on

/// A file that is missing has none, which no file that is there has.
std::vector<std::optional<std::string>> contents(const Office& office, const Save& save) {
    std::vector<std::optional<std::string>> bytes;
    for (const std::string& path : save.files) {
        bytes.push_back(office.files().exists(path) ? std::optional(office.files().read(path))
                                                    : std::nullopt);
    }
    return bytes;
}

/// Kills `action` as it comes to its `step`th change of the disk. False when it ends before that.
bool kill_at(int step, const std::function<void()>& action) {
    const pid_t child = ::fork();
    if (child == 0) {
        changes_until_kill = step;
        action();
        std::_Exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/// The files of `all` that are in `found`.
std::vector<std::string> among(const std::vector<std::string>& all,
                               const std::vector<std::string>& found) {
    std::vector<std::string> common;
    std::ranges::set_intersection(all, found, std::back_inserter(common));
    return common;
}

class InterruptedSaves : public ::testing::TestWithParam<Save> {
protected:
    const Office& office = Office::get();
    const Save& save = GetParam();
    const Visit saving{save.launcher, save.keys};
    const std::vector<std::optional<std::string>> older = contents(office, save);
    const std::vector<std::string> older_files = office.all_files();
};

// The older results that a save deletes go with the older data, and so do they after a kill.
TEST_P(InterruptedSaves, AKillLeavesTheOldDataOrTheNew) {
    office.trial("", [&] {
        const Outcome whole = office.visit(saving);
        const auto newer = contents(office, save);
        require(newer != older, "nothing was saved", whole);
        std::vector<std::string> outdated;
        std::ranges::set_difference(older_files, office.all_files(), std::back_inserter(outdated));
        for (const std::string& path : save.voided) {
            require(std::ranges::binary_search(outdated, path), path + " outlives its data", whole);
        }
        const Visit restart{save.launcher, save.launcher == Program::tirngogo ? "1" : "N"};

        int step = 1;
        for (office.restore(); kill_at(step, [&] { run_session(office.files(), saving); });
             ++step) {
            office.visit(restart);
            const std::string at_step = " at step " + std::to_string(step);
            const auto found = contents(office, save);
            const auto left = among(outdated, office.all_files());
            require(found == older || found == newer, "a mixture" + at_step);
            require(found == older ? left == outdated : left.empty(),
                    "older results beside the new data" + at_step);
            require(!office.files().exists("dati/.registrazione"), "a journal is left" + at_step);
            office.restore();
        }
        require(step > 2, "the save was never reached");
    });
}

// Each file of typed work is on the disk, and so is its name in its folder, before the program
// goes on: a power cut afterwards cannot take it.
class PowerCut : public InterruptedSaves {};

TEST_P(PowerCut, MayComeOnceTheSaveIsDone) {
    office.trial("", [&] {
        disk_log.clear();
        logs_disk = true;
        office.visit(saving);
        logs_disk = false;
        const auto last_rename_onto = [&](const std::string& target) {
            const auto last =
                std::ranges::find_if(disk_log | std::views::reverse, [&](const std::string& entry) {
                    return entry.starts_with("rename ") && entry.ends_with(" " + target);
                });
            return last == disk_log.rend() ? disk_log.end() : std::prev(last.base());
        };
        for (const std::string& file : save.files) {
            const std::string native = office.files().native_path(file);
            const std::string folder = absolute(native.substr(0, native.rfind('/') + 1));
            const std::string target = folder + native.substr(native.rfind('/'));
            if (!office.files().exists(file)) {
                // Deleted in a journal step, which is done once the folder is on the disk.
                const auto committed = last_rename_onto(folder + "/.registrazione");
                require(committed != disk_log.end(), file + " went without a journal");
                require(std::find(committed, disk_log.end(), "fsync " + folder) != disk_log.end(),
                        "the folder of " + file + " did not reach the disk");
                continue;
            }
            // Its last replacement, which holds what was typed.
            const auto renamed = last_rename_onto(target);
            require(renamed != disk_log.end(), file + " was not replaced");
            const std::string draft = renamed->substr(7, renamed->size() - target.size() - 8);
            require(std::find(disk_log.begin(), renamed, "fsync " + draft) != renamed,
                    file + " took its name before it reached the disk");
            require(std::find(renamed, disk_log.end(), "fsync " + folder) != disk_log.end(),
                    "the folder of " + file + " did not reach the disk");
        }
    });
}

class FullDisk : public InterruptedSaves {};

TEST_P(FullDisk, IsToldAndTheSaveCanBeTriedAgain) {
    office.trial("", [&] {
        office.visit(saving);
        const auto newer = contents(office, save);
        const auto newer_files = office.all_files();
        office.restore();

        const rlimit few_bytes{10, RLIM_INFINITY};
        const rlimit plenty{RLIM_INFINITY, RLIM_INFINITY};
        bool offered = false;
        Visit retrying{save.launcher, save.keys + "S"};
        retrying.before_each_key = [&](const std::string& prompt) {
            if (!offered && prompt.find("Vuoi riprovare") != prompt.npos) {
                offered = true;
                require(office.changed_files().empty() && contents(office, save) == older,
                        "files have changed before the second try");
                ::setrlimit(RLIMIT_FSIZE, &plenty);
            }
        };
        ::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &few_bytes);
        const Outcome outcome = run_session(office.files(), retrying);
        ::setrlimit(RLIMIT_FSIZE, &plenty);

        const std::string told = outcome.transcript + outcome.complaint;
        require(told.find("disco pieno") != told.npos, "the failure was not told", outcome);
        require(offered, "no second try was offered", outcome);
        require(contents(office, save) == newer && office.all_files() == newer_files,
                "the second try did not store what was typed", outcome);
    });
}

// A new assembly first voids the older one in the building file. Whenever the building has no
// assembly, none of the older one's reports may be shown.
TEST(InterruptedAssembly, AKillLeavesNoReportOfAVoidedAssembly) {
    const Office& office = Office::get();
    office.trial("", [&] {
        // clang-format off
        const Visit assembling{Program::tirngogo, "2CASA\n" "9" "1" "1"};
        // clang-format on
        const auto reports_left = [&] {
            int count = 0;
            for (const char* extension : {"SOL", "FON", "VER", "ARM"}) {
                count += office.files().exists(std::string("relazioni/CASA.") + extension);
            }
            return count;
        };
        require(reports_left() == 4, "the office has no assembly reports");

        int step = 1;
        bool voided = false;
        for (; kill_at(step, [&] { run_session(office.files(), assembling); }); ++step) {
            office.visit({Program::tirngogo, "1"});
            const auto building = bracing::read_building_file(office.files(), "dati/CASA.RIX");
            if (building.assembly_blocks.sizes_file == 0) {
                voided = true;
                require(reports_left() == 0,
                        "reports of a voided assembly at step " + std::to_string(step));
            }
            office.restore();
        }
        require(voided, "the assembly was never voided");
    });
}

// The sections typed while the columns of an assembly are reviewed.
TEST(InterruptedReview, AFullDiskIsToldAndTheColumnCanBeStoredAgain) {
    const Office& office = Office::get();
    office.trial("", [&] {
        // The assembly asks for the section of column 2, first storey.
        // clang-format off
        const Visit reviewing{Program::tirngogo, "2CASA\n" "9" "1" "2" "45\n55\n"};
        // clang-format on
        office.visit(reviewing);
        const auto stored = [&] {
            std::string bytes;
            for (const std::string& path : office.files().list("dati", "CASA.*")) {
                bytes += path + '\n' + office.files().read("dati/" + path);
            }
            return bytes;
        };
        const auto newer = stored();
        require(newer.find("450055") != newer.npos, "the typed section was not stored");
        office.restore();

        const rlimit few_bytes{10, RLIM_INFINITY};
        const rlimit plenty{RLIM_INFINITY, RLIM_INFINITY};
        bool offered = false;
        Visit retrying{Program::tirngogo, reviewing.script + "S"};
        retrying.before_each_key = [&](const std::string& prompt) {
            if (prompt.find("introduci y'") != prompt.npos) {
                ::setrlimit(RLIMIT_FSIZE, &few_bytes);
            } else if (!offered && prompt.find("Vuoi riprovare") != prompt.npos) {
                offered = true;
                ::setrlimit(RLIMIT_FSIZE, &plenty);
            }
        };
        ::signal(SIGXFSZ, SIG_IGN);
        const Outcome outcome = run_session(office.files(), retrying);
        ::setrlimit(RLIMIT_FSIZE, &plenty);
        require(offered, "no second try was offered", outcome);
        require(stored() == newer, "the second try did not store what was typed", outcome);
    });
}

// The last writes of two programs: the column index once the review has ended, and the report of
// the centre of the masses.
TEST(FullDisk, TheLastWritesOfAProgramCanBeTriedAgain) {
    const Office& office = Office::get();
    // clang-format off
    const struct {
        const char* name;
        std::string keys;
        const char* prompt;  // after whose answer the disk is full
        const char* file;
    } last_writes[] = {
        {"CASA.EP", "2CASA\n" "9" "1" "2" "45\n55\n", "introduci y'", "dati/CASA.EP"},
        {"PESI0001.REL", "2CASA\n" "7" "1nuova\ntetto\n1\n1\n500\n\n" "41\nS", "procedo",
         "relazioni/PESI0001.REL"},
    };
    // clang-format on
    for (const auto& [name, keys, prompt, file] : last_writes) {
        office.trial(name, [&] {
            office.visit({Program::tirngogo, keys});
            const std::string newer = office.files().read(file);
            office.restore();

            bool offered = false;
            Visit retrying{Program::tirngogo, keys + "S"};
            retrying.before_each_key = [&](const std::string& row) {
                if (row.find(prompt) != row.npos) {
                    refused_file = name;
                } else if (row.find("Vuoi riprovare") != row.npos) {
                    offered = true;
                }
            };
            const Outcome outcome = run_session(office.files(), retrying);
            require(refused_file.empty(), "the file was not written", outcome);
            require(outcome.transcript.find("disco pieno") != std::string::npos,
                    "the failure was not told", outcome);
            require(offered, "no second try was offered", outcome);
            require(office.files().read(file) == newer, "the second try did not write it", outcome);
        });
    }
}

/// The names in a native folder, as they stand on disk, sorted.
std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

// On a disk that cannot refuse a name in a rename, a network disk among them, the name is looked
// for beforehand, and a result takes the place of its older file as anywhere else.
TEST(PlainRenames, AResultTakesThePlaceOfItsOlderFileUnderItsSpelling) {
    const WorkFolder folder;
    const std::string results = folder.path() + "/relazioni/";
    const struct {
        std::vector<std::string> older;
        std::string left;  // holding the new file; the others hold the old ones
    } cases[] = {{{}, "T0001DMG.1"},
                 {{"T0001DMG.1"}, "T0001DMG.1"},
                 {{"t0001dmg.1"}, "t0001dmg.1"},
                 {{"T0001DMG.1", "t0001dmg.1"}, "T0001DMG.1"}};
    renames_only_plainly = true;
    for (const auto& [older, left] : cases) {
        std::filesystem::remove_all(results);
        std::filesystem::create_directory(results);
        for (const std::string& name : older) {
            std::ofstream(results + name) << "old";
        }
        folder.files().write_result("relazioni/T0001DMG.1", "new");
        auto expected = older.empty() ? std::vector{left} : older;
        std::ranges::sort(expected);
        EXPECT_EQ(names_in(results), expected);
        for (const std::string& name : expected) {
            EXPECT_EQ(folder.files().read("relazioni/" + name), name == left ? "new" : "old");
        }
    }
    // A folder in the way under the other spelling is told, and the new file does not stay.
    std::filesystem::remove_all(results);
    std::filesystem::create_directories(results + "T0001DMG.1");
    bool refused = false;
    try {
        folder.files().write_result("relazioni/t0001dmg.1", "new");
    } catch (const Error& error) {
        refused = error.number() == ErrorNumber::file_access;
    }
    renames_only_plainly = false;
    EXPECT_TRUE(refused);
    EXPECT_EQ(names_in(results), std::vector<std::string>{"T0001DMG.1"});
    EXPECT_GT(plain_refusals, 0);
}

void PrintTo(const Save& save, std::ostream* stream) {
    *stream << save.name;
}

INSTANTIATE_TEST_SUITE_P(Typed, InterruptedSaves, ::testing::ValuesIn(typed_saves),
                         ::testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Computed, InterruptedSaves, ::testing::ValuesIn(computed_saves),
                         ::testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Typed, PowerCut, ::testing::ValuesIn(typed_saves),
                         ::testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Reviewed, PowerCut, ::testing::ValuesIn(reviewed_saves),
                         ::testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Typed, FullDisk, ::testing::ValuesIn(typed_saves),
                         ::testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Retried, FullDisk, ::testing::ValuesIn(retried_saves),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace tirn::testing
