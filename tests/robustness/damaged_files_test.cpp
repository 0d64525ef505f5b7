/*
 * Damages files and drives whole programs through them by scripts of keys. The first part spoils
 * one item at random, by a repeatable seed: a program may fail only if its complaint names the
 * file, and a series must still reach its last report. The second part breaks the layout of a line
 * in fixed ways: the file must be refused with its name and line, its result not made and its
 * bytes left alone. Each case runs as a trial of the shared Office, and the first part starts with
 * a run without damage.
 */
#include <gtest/gtest.h>

#include "platform/text.hpp"
#include "robustness/office.hpp"
#include "shared/numbered.hpp"
#include "shared/text/numbers.hpp"

// One item of one file is damaged, and the programs that read the file are driven through it.

namespace tirn::testing {
namespace {

struct Tour {
    std::string name;
    Program launcher;
    std::string keys;  // from the launcher to K10
    std::vector<std::string> files_read;
    /// The report of a sound job, which an unattended series must reach whatever befalls the
    /// others.
    std::string last_report;
    /// For a file that passes between the programs of a run: the one that finds it damaged.
    Program reader = Program::none;
};

// clang-format off
const std::string frame_series = "16\n" "65\n6\n2\n2\n" "0";
// Scripts are put together from these pieces, and literals side by side join into one string, so a
// break between them only marks a step. The pieces must stay above the tables that copy them:
// objects of one source file are initialised from top to bottom.
const std::string building = "2CASA\n";
const std::string from_building = "0" "6\n" "0";
const std::string column_reports = "40\n" "5" "685\n2600\n15\n3\n0\n0\n" "0";
const std::string portal_report = "relazioni/TIRN0006.CAL";

// For a file that a run writes itself and a later program reads: damage done before the start
// would be lost when the file is written, so it waits until reader is about to begin.
Tour within_a_run(std::string name, Program reader, std::vector<std::string> files) {
    return {name, Program::tirngogo, frame_series, files, portal_report, reader};
}

// A file that is listed several times is damaged so much more often.
const Tour tours[] = {
    {"FrameSeries", Program::tirngogo, frame_series,
     {"dati/TIRN0005", "dati/TIRN0005", "dati/TIRN0005", "dati/TIRN0005.FOR", "dati/TIRN0005.MAT"},
     portal_report},
    {"Deformability", Program::tirngogo, "16\n" "64\n6\n2\n1\n" "0",
     {"dati/TIRN0004", "dati/TIRN0004.FOR", "dati/TIRN0004.MAT"}, "relazioni/TIRN0006.DEF"},
    {"FrameSettings", Program::tirngogo, "15\n" "42\n2\n" "70" "83" "2" "5" "0" "0",
     {"TIRN.SIS", "TIRN.REV", "TIRN.COD", "dati/TIRN.PAR", "dati/TIRN.OPZ", "dati/TIRN.PRO",
      "dati/TIRN.COL"}},
    within_a_run("Diagrams", Program::tirndraw, {"relazioni/TIRN0005.SCH"}),
    {"FrameUtilities", Program::tirngogo,
     "15\n" "83" "1" "15\n7\nNN" "25\n5\n1\n" "0" "35\n77\nSNN" "0" "0",
     {"dati/TIRN0005", "dati/TIRN0005.FOR", "dati/TIRN0005.MAT"}},
    {"FrameManager", Program::tirngogo, "15\n" "885\n" "2" "9 " "132" "0" "4" "0" "0" "0",
     {"relazioni/TIRN0005.SCH", "relazioni/T0005DMG.1", "relazioni/T0005DTG.1",
      "relazioni/T0005DEF.1", "relazioni/T0005DMA.1", "relazioni/T0005DTA.1", "dati/TIRN.COL"}},
    {"Distribution", Program::tirngogo, building + "33\n" + from_building,
     {"dati/CASA.RIX", "dati/TIRN0001", "dati/TIRN0001.FOR", "dati/TIRN0001.MAT",
      "dati/TELO0001.MAT", "dati/GENE0001.MAT", "dati/TIRN.PRO"}},
    {"Assembly", Program::tirngogo, building + "9" "11" + column_reports + from_building,
     {"dati/TIRN0001.PIL", "dati/TIRN0003.PIL", "dati/CASA.RIX"}},
    {"Columns", Program::tirngogo, building + "9" + column_reports + from_building,
     {"dati/CASA.EP", "dati/CASA.DP", "dati/CASA.1"}},
    {"Masses", Program::tirngogo, building + "7" "611\n0" "42\n" "0" + from_building,
     {"dati/PESI0001"}},
    {"BracingManager", Program::tirngogo,
     building + "8CASA\n" "2" "2    " "3  " "4    " "6 " "0" "0" + from_building,
     {"dati/CASA.SSS", "dati/CASA.SSG", "dati/CASA.RIX", "dati/TIRN0001", "dati/TIRN0001.MAT"}},
    {"BeamSeries", Program::vex_radu, "N2\n" "61\n2\n2\n" "0",
     {"dati/VEX-0001", "dati/VEX-0001", "dati/VEX-0001"}, "dati/VEX-0002.REL"},
    {"BeamSettings", Program::vex_radu, "N1\n" "42\n" "80" "0",
     {"VEXARI.SIS", "VEXARI.REV", "VEXARI.COD", "dati/VEXARI.PAR", "dati/VEXARI.COL"}},
    {"BeamUtilities", Program::vex_radu,
     "N2\n" "8" "11\n4\n" "73\n5\n" "81\n" "2" "9 " "3 " "0" "0" "0",
     {"dati/VEX-0001", "dati/VEX-0003", "dati/VEX-0001.SCH", "dati/VEX-0001.DMA",
      "dati/VEX-0001.DTA"}},
};
// clang-format on

struct Item {
    std::size_t start;
    // Leaves out the comma or line feed that ends the item, so replacing the item keeps the
    // separators.
    std::size_t size;
};

// Empty items count, but a separator at the very end opens no further one: "1,,2\n" gives three
// items, of sizes 1, 0 and 1. Quotes are not heeded, so a comma inside a quoted text divides it
// too.
std::vector<Item> items_of(const std::string& bytes) {
    std::vector<Item> items;
    for (std::size_t start = 0; start < bytes.size();) {
        const auto end = std::min(bytes.find_first_of(",\n", start), bytes.size());
        items.push_back({start, end - start});
        start = end + 1;
    }
    return items;
}

std::string wrong_item(Dice& dice, const std::string& right) {
    // Zero is listed twice to come up more often. The others include a text, a lone quote, nothing
    // at all, the limits of 16-bit and 32-bit integers, and values whose squares or products leave
    // the range of a float or a double.
    static const std::string wrong[] = {
        "0",     "0",      "-1",     "1",     "2",     ".5",    "21",         "999",
        "32767", "1E9",    "-1E9",   "3E38",  "1E154", "1E308", "-1E308",     "1E-9",
        "1E-38", "1E-160", "5E-324", "testo", "\"",    "",      "2147483647", "-2147483647"};
    const auto number = parse_number(right);
    // What is not a number has no near miss and takes from the list without a throw of the dice; a
    // number does so unless the throw comes up.
    if (!number || !dice.one_in(4)) {
        return dice.pick(wrong);
    }
    // For 12 these are -12, 13, 11, 12000 and 0.012. A 0 may stay 0, and then the run simply has
    // to go well.
    const double near_misses[] = {-*number, *number + 1, *number - 1, *number * 1000,
                                  *number / 1000};
    std::string text;
    append_exact(text, dice.pick(near_misses));
    return text;
}

/// Now and then the whole file is lost. Counts and sizes stand at the head of a file, so that gets
/// more than its share.
void damage(const Files& files, const std::string& path, Dice dice) {
    if (dice.one_in(32)) {
        std::fputs("the file is lost\n", stderr);
        std::remove(files.native_path(path).c_str());
        return;
    }
    constexpr std::size_t head = 16;
    std::string bytes = files.read(path);
    const auto items = items_of(bytes);
    // One time in three the choice is kept to the first 16 items, or to all of them if the file
    // has fewer. The file must hold at least one item.
    const auto number = dice.below(dice.one_in(3) ? std::min(items.size(), head) : items.size());
    const auto [start, size] = items[number];
    const std::string right = bytes.substr(start, size);
    const bool cut = dice.one_in(16);
    // A cut keeps from none to all of the item's characters and drops everything after it, its
    // separator included: "7,250,3\n" cut in its second item after two characters becomes "7,25".
    const std::string wrong = cut ? right.substr(0, dice.below(size + 1)) : wrong_item(dice, right);
    // Tells what was done, with items counted from 1, so that a failed trial can be understood
    // from its output.
    std::fprintf(stderr, "item %zu, %s, becomes %s%s\n", number + 1, right.c_str(), wrong.c_str(),
                 cut ? " and the end" : "");
    files.write(path, bytes.replace(start, cut ? bytes.npos : size, wrong));
}

void drive_damaged(const Office& office, const Tour& tour, const std::string& path, Dice dice) {
    bool damaged = false;
    // Called before each program of the run but strikes once: before the first program when the
    // tour names no reader, otherwise when that reader is next. Later programs then find the
    // damage as it was left, or as an earlier program rewrote the file.
    const auto strike = [&](Program next) {
        if (!damaged && (tour.reader == Program::none || tour.reader == next)) {
            damage(office.files(), path, dice);
            damaged = true;
        }
    };
    const Outcome outcome = office.visit(
        {.launcher = tour.launcher, .script = tour.keys, .before_each_program = strike});

    // Complaints are searched for the name without its folder. For a path without a slash npos + 1
    // wraps to 0, so TIRN.SIS stays whole.
    const std::string name = path.substr(path.find('/') + 1);
    // Any ending but a failure passes here; a failure passes only when it names the damaged file.
    require(outcome.ending != Outcome::Ending::failed ||
                outcome.complaint.find(name) != std::string::npos,
            "the suite ended without naming the file", outcome);
    // Holds whatever the ending was. Tours with no last_report skip it.
    require(tour.last_report.empty() ||
                std::ranges::count(office.changed_files(), tour.last_report) > 0,
            "the series did not go on", outcome);
}

class DamagedFiles : public ::testing::TestWithParam<Tour> {};

TEST_P(DamagedFiles, AreNamedOrHarmless) {
    const Office& office = Office::get();
    const Tour& tour = GetParam();
    // If the keys did not fit the programs, the damaged runs would stop somewhere else and prove
    // nothing, so the sound run comes first.
    office.trial("without damage", [&] {
        const Outcome outcome = office.visit({tour.launcher, tour.keys});
        require(outcome.ending == Outcome::Ending::finished, "the keys are out of step", outcome);
    });

    std::uint32_t seed = 0;
    for (int round = round_count(); round > 0; --round) {
        for (const std::string& path : tour.files_read) {
            // The seed counts on through files and rounds, and the length of the keys sets tours
            // apart: FrameSeries has 13 keys and starts at 13000001. Equal seeds give equal
            // damage, so changing the keys or the order of files_read changes what is struck. The
            // trial works on copies of the dice.
            const Dice dice(++seed + 1'000'000 * static_cast<std::uint32_t>(tour.keys.size()));
            office.trial(path, [&] { drive_damaged(office, tour, path, dice); });
        }
    }
}

// A file whose items no longer fit its layout is refused where it is read, naming the line; no
// result is made from it, and nothing writes over it.

std::vector<std::string> lines_of(const std::string& bytes) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        const auto end = std::min(bytes.find('\n', start), bytes.size());
        // The line feed stays with its line, so joined() gives back the same bytes. A last line
        // without one is simply taken to the end, as substr stops there.
        lines.push_back(bytes.substr(start, end - start + 1));
        start = end + 1;
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
    }
    return bytes;
}

struct Misfit {
    const char* name;
    // The line counts from 1. The lines come by value, so each misfit may change its own copy; the
    // result is the whole file.
    std::string (*apply)(std::vector<std::string> lines, std::size_t line);
};

const Misfit misfits[] = {
    {"an item added",
     [](std::vector<std::string> lines, std::size_t line) {
         return joined(lines).replace(joined({lines.begin(), lines.begin() + line}).size() - 1, 0,
                                      ",7");
     }},
    {"a line twice",
     [](std::vector<std::string> lines, std::size_t line) {
         // Position line, counted from 0, is just behind the chosen line, so the copy follows it
         // directly.
         lines.insert(lines.begin() + line, lines[line - 1]);
         return joined(lines);
     }},
    {"the header lost",
     [](std::vector<std::string> lines, std::size_t) {
         // The chosen line plays no part here: the first line goes and all others move up by one.
         lines.erase(lines.begin());
         return joined(lines);
     }},
};

struct DamagedLayout {
    std::string path;
    int line;  // that gains an item, or comes twice; from the end when negative
    Program launcher;
    std::string keys;
    std::string result;  // that is not made, nor written again
};

// clang-format off
const std::string beam_series = "N2\n" "61\n2\n2\n" "0";
// Each entry is tried with every misfit. The result must be a file that the keys would make from a
// sound input, or its absence would show nothing.
const DamagedLayout damaged_layouts[] = {
    {"dati/TIRN.PRO", 21, Program::tirngogo, frame_series, "relazioni/TIRN0005.CAL"},
    {"dati/TIRN.PAR", 70, Program::tirngogo, frame_series, "relazioni/TIRN0005.CAL"},
    {"dati/TIRN.OPZ", 3, Program::tirngogo, frame_series, "relazioni/TIRN0005.CAL"},
    {"dati/TIRN.COL", 4, Program::tirngogo, frame_series, "relazioni/TIRN0005.CAL"},
    {"dati/TIRN0005", -5, Program::tirngogo, frame_series, "relazioni/TIRN0005.CAL"},
    {"dati/TIRN0005.FOR", 2, Program::tirngogo, frame_series, "relazioni/TIRN0005.CAL"},
    {"TIRN.SIS", 2, Program::tirngogo, frame_series, "relazioni/TIRN0005.CAL"},
    {"dati/TIRN0001.FOR", 2, Program::tirngogo, building + "33\n" + from_building,
     "dati/TIRN0002.FOR"},
    {"dati/TIRN0001.PIL", 2, Program::tirngogo,
     building + "9" "11" + column_reports + from_building, "dati/CASA.EP"},
    {"dati/VEX-0001", 13, Program::vex_radu, beam_series, "dati/VEX-0001.REL"},
    {"dati/VEXARI.PAR", 10, Program::vex_radu, beam_series, "dati/VEX-0001.REL"},
    {"dati/VEXARI.COL", 4, Program::vex_radu, beam_series, "dati/VEX-0001.DMA"},
    {"VEXARI.SIS", 2, Program::vex_radu, beam_series, "dati/VEX-0001.REL"},
};
// clang-format on

void drive_misfit(const Office& office, const DamagedLayout& file, const Misfit& misfit) {
    const auto lines = lines_of(office.files().read(file.path));
    const auto line =
        static_cast<std::size_t>(file.line > 0 ? file.line : std::ssize(lines) + 1 + file.line);
    const std::string damaged = misfit.apply(lines, line);
    office.files().write(file.path, damaged);
    const Outcome outcome = office.visit({file.launcher, file.keys});

    // A refusal may show on the screen, in the complaint or in the error file of a series, so all
    // three are searched together.
    std::string told = outcome.transcript + outcome.complaint;
    if (office.files().exists("dati/ERROR.TXT")) {
        told += office.files().read("dati/ERROR.TXT");
    }
    const std::string name = file.path.substr(file.path.find('/') + 1);
    // The comma ties the line to this very file: "TIRN.PAR, riga " and not merely a mention of the
    // name.
    require(told.find(name + ", riga ") != told.npos ||
                told.find(name + ", dopo la riga ") != told.npos,
            "the refusal does not name the file and its line", outcome);
    // This message would mean that an item had slipped into another's place and been used as a
    // value.
    require(told.find("inerzia non positiva") == told.npos, "a shifted value was taken", outcome);
    require(std::ranges::count(office.changed_files(), file.result) == 0,
            file.result + " was made from the damaged file", outcome);
    // Compared byte for byte with what was written, so even a file saved again in good order
    // counts as a failure.
    require(office.files().read(file.path) == damaged, "the damaged file was written over",
            outcome);
}

TEST(DamagedLayouts, AreRefusedWithTheLineAndLeftAsTheyAre) {
    const Office& office = Office::get();
    for (const DamagedLayout& file : damaged_layouts) {
        for (const Misfit& misfit : misfits) {
            // Every pair of file and misfit is a trial of its own, under a name that tells both.
            office.trial(file.path + " with " + misfit.name,
                         [&] { drive_misfit(office, file, misfit); });
        }
    }
}

// GoogleTest finds this through the namespace of Tour, and PrintToStringParamName makes the test
// names from it. Names of tours must therefore be unique and hold only letters, digits and
// underscores.
void PrintTo(const Tour& tour, std::ostream* stream) {
    *stream << tour.name;
}

// The empty prefix gives names such as DamagedFiles.AreNamedOrHarmless/FrameSeries, by which one
// tour can be run alone.
INSTANTIATE_TEST_SUITE_P(, DamagedFiles, ::testing::ValuesIn(tours),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace tirn::testing
