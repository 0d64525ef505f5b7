#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <utility>

#include "support/plane_section.hpp"
#include "support/report_tables.hpp"
#include "support/work_folder.hpp"

// The engineer's guide, followed key by key as its tables spell them out: the figures that it
// promises are read from its own text and looked for in the reports that its keys make.

namespace tirn::testing {
namespace {

/// The text of a chapter, from its heading to the next heading of its level or a higher one.
std::string chapter(const std::string& guide, const std::string& heading) {
    const auto start = guide.find("\n" + heading + "\n");
    if (start == std::string::npos) {
        ADD_FAILURE() << "the guide has no chapter " << heading;
        return "";
    }
    const auto level = heading.find(' ');
    for (auto end = guide.find("\n#", start + 1); end != std::string::npos;
         end = guide.find("\n#", end + 1)) {
        if (guide.find_first_not_of('#', end + 1) - (end + 1) <= level) {
            return guide.substr(start, end - start);
        }
    }
    return guide.substr(start);
}

/// What a file of keys holds for one cell of a table: function keys by their digit, Enter as a
/// new line, "sette volte `N`" as seven N. The launcher's command types nothing.
std::string keys_of_cell(const std::string& cell) {
    static const std::map<std::string, int> times{{"due", 2},    {"tre", 3}, {"quattro", 4},
                                                  {"cinque", 5}, {"sei", 6}, {"sette", 7}};
    static const std::regex key(R"((?:(\w+) volte )?`([^`]*)`(⏎)?)");
    std::string keys;
    for (std::sregex_iterator match(cell.begin(), cell.end(), key), end; match != end; ++match) {
        const std::string name = (*match)[2];
        std::string typed = name;
        if (name.starts_with("./run")) {
            typed = "";
        } else if (std::regex_match(name, std::regex("F([1-9]|10)"))) {
            typed = std::to_string(std::stoi(name.substr(1)) % 10);
        } else if (name == "Esc") {
            typed = "\x1b";
        }
        if ((*match)[3].matched) {
            typed += "\n";
        }
        const int count = (*match)[1].matched ? times.at((*match)[1]) : 1;
        for (int n = 0; n < count; ++n) {
            keys += typed;
        }
    }
    return keys;
}

/// The keys of the first `count` tables of a text, one after the other: of each row, the first
/// cell that names a key.
std::string keys_of_tables(const std::string& text, int count = 1) {
    std::istringstream lines(text);
    std::string keys;
    bool in_table = false;
    for (std::string line; std::getline(lines, line) && (count > 0 || in_table);) {
        in_table = line.starts_with("|");
        count -= in_table && line.starts_with("|---");
        std::istringstream cells(in_table ? line.substr(1) : "");
        for (std::string cell; std::getline(cells, cell, '|');) {
            if (cell.find('`') != std::string::npos) {
                keys += keys_of_cell(cell);
                break;
            }
        }
    }
    return keys;
}

/// The numbers that a sentence of the guide gives, by a pattern with one group for each.
std::vector<std::string> figures(const std::string& text, const std::string& pattern) {
    std::smatch match;
    if (!std::regex_search(text, match, std::regex(pattern))) {
        ADD_FAILURE() << "the guide no longer says: " << pattern;
        return {};
    }
    return {std::next(match.begin()), match.end()};
}

/// The number that the first group of a pattern catches in a report.
double printed(const std::string& report, const std::string& pattern) {
    std::smatch match;
    if (!std::regex_search(report, match, std::regex(pattern))) {
        ADD_FAILURE() << "the report has no " << pattern;
        return 0;
    }
    return std::stod(match[1]);
}

/// The forces (N [kg], M [kgm]) of the combination rows under the first line with `heading` and
/// the titles of its columns in a column design: items `axial` and `moment` of each row, whose
/// number is item 0. The rows end at the first line that is not one.
std::vector<std::pair<double, double>> column_rows(const std::string& report,
                                                   const std::string& heading, int axial,
                                                   int moment) {
    std::vector<std::pair<double, double>> rows;
    const auto start = report.find(heading);
    if (start == std::string::npos) {
        ADD_FAILURE() << "the report has no " << heading;
        return rows;
    }
    std::istringstream lines(report.substr(start));
    std::string line;
    std::getline(lines, line);  // the heading
    std::getline(lines, line);  // the titles of the columns
    while (std::getline(lines, line) && std::regex_search(line, std::regex(R"(^ +\d+ +[-+])"))) {
        std::istringstream items(line);
        std::vector<std::string> item{std::istream_iterator<std::string>(items), {}};
        rows.emplace_back(std::stod(item.at(axial)), std::stod(item.at(moment)));
    }
    return rows;
}

/// Whether an area of steel on each face keeps every row within the allowable stresses, to the
/// precision of the printed forces, while a hundredth of a cmq less does not.
void expect_least_steel(PlaneSection section, const std::vector<std::pair<double, double>>& rows,
                        double allowable_concrete, double allowable_steel) {
    ASSERT_FALSE(rows.empty());
    const auto usage = [&](double steel) {
        section.steel = steel;
        double most = 0;
        for (const auto& [axial, moment] : rows) {
            most =
                std::max(most, section.usage(axial, moment, allowable_concrete, allowable_steel));
        }
        return most;
    };
    const double area = section.steel;
    EXPECT_LE(usage(area), 1 + 1e-4) << area << " cmq";
    EXPECT_GT(usage(area - 0.01), 1) << area << " cmq";
}

class Guide : public ::testing::Test {
protected:
    /// Runs a session of the guide, which must end by K10 with nothing to complain about.
    void follow(std::string_view launcher, const std::string& keys) const {
        const SuiteRun run = folder.run(launcher, keys);
        EXPECT_EQ(run.status, 0) << run.errors << run.transcript;
        EXPECT_THAT(run.transcript, ::testing::Not(::testing::ContainsRegex("ATTENZIONE|ERRORE")));
        EXPECT_FALSE(folder.has("dati/ERROR.TXT")) << folder.read("dati/ERROR.TXT");
    }

    const std::string guide = source_file("docs/guida.md");
    WorkFolder folder;
};

TEST_F(Guide, ThePortalGivesWhatItPromises) {
    const std::string text = chapter(guide, "## Un telaio");
    follow("TIRNGOGO", keys_of_tables(text));
    const auto promised =
        figures(text, R"(reazioni verticali di (\d+) e (\d+) kg, in campata (\d+) )"
                      R"(kgm con ([\d.]+) cmq di armatura e,\s+in testa al )"
                      R"(pilastro di destra \(nodo (\d+)\), ([\d.]+) cmq per lato)");
    ASSERT_EQ(promised.size(), 6U);
    const auto report = folder.read("relazioni/TIRN0101.CAL");

    const auto reactions = table_rows(report, 1, "Ry  [kg]");
    ASSERT_EQ(reactions.size(), 2U);
    EXPECT_EQ(reactions[0][0], std::stod(promised[0]));
    EXPECT_EQ(reactions[1][0], std::stod(promised[1]));
    EXPECT_EQ(reactions[0][0] + reactions[1][0], 3000 * 6);  // the beam's whole load

    // The beam's forces: condition, Mi, Mj, Ti, Tj, Ni, Nj, xMmax, Mmax. Under 3000 kg/m its
    // greatest moment is where the shear vanishes, Ti / q from i, and is Ti^2 / 2q - Mi (to the
    // rounding of the printed Ti and Mi).
    const auto beam = table_rows(report, 9);
    ASSERT_EQ(beam.size(), 1U);
    EXPECT_NEAR(beam[0][7], beam[0][3] / 3000, 0.005);
    EXPECT_NEAR(beam[0][8], beam[0][3] * beam[0][3] / (2 * 3000) - beam[0][1], 2);

    const auto span = table_rows(report, 7, "Campata");  // M(-) M(+) Afs Afi xc sc sf
    ASSERT_EQ(span.size(), 1U);
    EXPECT_EQ(span[0][1], beam[0][8]);
    EXPECT_EQ(span[0][1], std::stod(promised[2]));
    EXPECT_EQ(span[0][3], std::stod(promised[3]));
    // The beam, 30 x 60 with 3 cm of cover, by the cracked section with its tension bars alone:
    // the printed tenth of a cmq is the first that keeps the steel within 2600 kg/cmq.
    const auto steel_stress = [moment = 100 * span[0][1]](double steel) {
        constexpr double width = 30, depth = 57, n = 15;
        const double x = n * steel / width * (std::sqrt(1 + 2 * width * depth / (n * steel)) - 1);
        return moment / (steel * (depth - x / 3));
    };
    EXPECT_LE(steel_stress(span[0][3]), 2600);
    EXPECT_GT(steel_stress(span[0][3] - 0.1), 2600);

    const std::string node = "sezione relativa al nodo n. +" + promised[4] + " : Af=Af'= +";
    const double column = printed(report, node + "([\\d.]+)");
    EXPECT_EQ(column, std::stod(promised[5]));
    // The column is 30 x 40 (profile 2), with 3 cm of cover; rows: condition, M, N.
    expect_least_steel({.width = 30, .depth = 40, .cover = 3, .steel = column, .n = 15},
                       column_rows(report, "sezione relativa al nodo n.   " + promised[4], 2, 1),
                       85, 2600);
}

TEST_F(Guide, TheFoundationBeamSaysWhereItsSoilPulls) {
    const std::string text = chapter(guide, "### Una trave di fondazione");
    follow("TIRNGOGO", keys_of_tables(text));
    const auto promised =
        figures(text, R"(`pni` = `pnj` = (\+[\d.]+) kg/cmq[\s\S]*?)"
                      R"(la riga `(ATTENZIONE : asta n.  1 : pn minima = [^`]+)`)");
    ASSERT_EQ(promised.size(), 2U);
    const std::string report = folder.read("relazioni/TIRN0104.CAL");
    EXPECT_THAT(report,
                ::testing::HasSubstr("1    " + promised[0] + "    +0.000   " + promised[0]));
    EXPECT_THAT(report, ::testing::HasSubstr("\n" + promised[1] + " , cond.n. 1\n"));
}

TEST_F(Guide, ABuildingIsEnteredAsItsTableSays) {
    const std::string text = chapter(guide, "### L'introduzione di un edificio");
    follow("TIRNGOGO", keys_of_tables(text));
    const auto frames = figures(text, R"(`(\d+)`⏎ `(\d+)`⏎ \| il primo e l'ultimo telaio)");
    const auto top = figures(text, R"(`(\d+)`⏎ `([\d.]+)`⏎ `([\d.]+)`⏎ \| \*\*il piano più alto)");
    const auto first = figures(text, R"(`(\d+)`⏎ `([\d.]+)`⏎ `([\d.]+)`⏎ \| l'impalcato 1)");
    const auto eccentricity = figures(text, R"(`([\d.]+)`⏎ \| l'eccentricità)");
    ASSERT_EQ(frames.size() + top.size() + first.size() + eccentricity.size(), 9U);
    // The floors from the first up, each with its force along x and y and its point.
    const auto line = [](const std::vector<std::string>& floor) {
        return floor[0] + "," + floor[0] + "," + floor[1] + "," + floor[2] + "\n";
    };
    EXPECT_EQ(folder.read("dati/PROVA.RIX"),
              "0,0," + frames[0] + "," + frames[1] + ",0,0,2,\"Prova a due piani\"\n" +
                  line(first) + line(top) + "0,0,0,0\n0,0,0,0\n" + eccentricity[0] + ",0,0,0,0\n");
}

TEST_F(Guide, TheBeamGivesWhatItPromises) {
    const std::string text = chapter(guide, "## Una trave continua");
    folder.add_examples();
    follow("VEX-RADU", keys_of_tables(text, 2));
    const auto promised = figures(text, R"(devi trovare (-?\d+) kgm sull'appoggio centrale)");
    ASSERT_EQ(promised.size(), 1U);
    const double moment = printed(folder.read("dati/VEX-0002.REL"),
                                  R"(vincolo +Momento[\s\S]*?\n +2 +([-+]\d+) kgm)");
    EXPECT_EQ(moment, std::stod(promised[0]));
    // Both spans loaded, by the three-moment equation: -w (L1^3 + L2^3) / (8 (L1 + L2)).
    EXPECT_NEAR(moment, -(2000 + 800) * (125 + 64) / (8.0 * 9), 0.5);
}

TEST_F(Guide, ReversibleForcesGoBeyondTheFirstDistribution) {
    const std::string text = chapter(guide, "### Forze orizzontali che si invertono");
    follow("TIRNGOGO", keys_of_tables(text));
    const auto promised =
        figures(text, R"(condizione 1 dà (\d+) kg a ciascun piede; nella\s+`cond. 2` ritrovi le )"
                      R"(reazioni verticali di (\d+) e (\d+) kg)");
    ASSERT_EQ(promised.size(), 3U);
    const auto reactions = table_rows(folder.read("relazioni/TIRN0102.CAL"), 3, "Ry  [kg]");
    ASSERT_EQ(reactions.size(), 2U);  // the two feet, each in conditions 1, 1+2 and 1-2
    const double first = std::stod(promised[0]);
    EXPECT_EQ(reactions[0], (Row{first, std::stod(promised[1]), std::stod(promised[2])}));
    EXPECT_EQ(reactions[1], (Row{first, std::stod(promised[2]), std::stod(promised[1])}));
    EXPECT_EQ(2 * first, 3000 * 6);
}

TEST_F(Guide, TheTSectionIsAskedAndPrintedAsItSays) {
    const std::string text = chapter(guide, "### Una sezione a T");
    follow("VEX-RADU", keys_of_tables(text));
    const auto promised = figures(text, R"(l'inerzia della sezione a T,\s+(\d+) cm)");
    ASSERT_EQ(promised.size(), 1U);
    const auto sizes = figures(text, R"(ogni campata riporta `([\d. ]+)`)");
    ASSERT_EQ(sizes.size(), 1U);
    const std::string report = folder.read("dati/VEX-0003.REL");
    // span, length, b, B, s, H, inertia, g, q
    const auto spans = table_rows(report, 9);
    ASSERT_EQ(spans.size(), 2U);
    for (const Row& span : spans) {
        EXPECT_EQ(Row(span.begin() + 2, span.begin() + 6), (Row{10, 50, 4, 24}));
        EXPECT_EQ(span[6], std::stod(promised[0]));
    }
    EXPECT_THAT(report, ::testing::HasSubstr(sizes[0] + "    " + promised[0]));
    // A flange of 50 x 4 over a web of 10 x 20: centroid 8 cm below the top.
    const double inertia =
        50 * 4 * 4 * 4 / 12.0 + 200 * 6 * 6 + 10 * 20 * 20 * 20 / 12.0 + 200 * 6 * 6;
    EXPECT_NEAR(std::stod(promised[0]), inertia, 0.5);
}

TEST_F(Guide, TheBuildingGivesWhatItPromises) {
    const std::string text = chapter(guide, "### L'ordine delle operazioni");
    folder.add_examples();
    follow("TIRNGOGO", keys_of_tables(text));

    const auto weight = figures(text, R"(sommano a ([\d.]+) t, il peso)");
    ASSERT_EQ(weight.size(), 1U);
    double total = 0;
    for (const Row& row : table_rows(folder.read("relazioni/CASA.FON"), 4)) {
        total += row[0] == 1 ? row[1] : 0;  // condition, N, Mx, My
    }
    const auto point = weight[0].find('.');
    const int decimals = point == std::string::npos ? 0 : int(weight[0].size() - point - 1);
    EXPECT_NEAR(total / 1000, std::stod(weight[0]), 0.5 * std::pow(10.0, -decimals));

    const auto wall = figures(text, R"(il setto richiede al piede ([\d.]+) cmq)");
    ASSERT_EQ(wall.size(), 1U);
    const double steel = printed(folder.read("relazioni/CASA.ARM"),
                                 R"(pilastro +13 [\s\S]*?ordine 1 :.*Afy'= *([\d.]+))");
    EXPECT_EQ(steel, std::stod(wall[0]));
    // The wall is 200 x 20; Afy' takes My', with the 200 cm in its plane. Rows: condition, N, Mx',
    // state, xc, sc, sf, My'.
    const std::string checks = folder.read("relazioni/CASA.VER");
    const auto foot = checks.find("sezione di piede", checks.find("Pilastro 13 ordine 1 "));
    ASSERT_NE(foot, std::string::npos);
    expect_least_steel({.width = 20, .depth = 200, .cover = 3, .steel = steel, .n = 15},
                       column_rows(checks.substr(foot), "sezione di piede", 1, 7), 85, 2600);

    // The masses typed at the seismic forces are those of the two lists of masses.
    const auto floors = table_rows(folder.read("relazioni/CASA.RFS"), 5);
    ASSERT_EQ(floors.size(), 3U);
    for (const Row& floor : floors) {  // number, height, mass [t], coefficient, force [t]
        const std::string list = floor[0] == 3 ? "PESI0002" : "PESI0001";
        const Row masses =
            table_rows(folder.read("relazioni/" + list + ".REL"), 3, "Risultante").at(0);
        EXPECT_NEAR(1000 * floor[2], masses[2], 0.5) << "floor " << floor[0];
    }
}

TEST_F(Guide, AFileOfKeysCalculatesTheTwoFrames) {
    const std::string text = chapter(guide, "## File di tasti");
    const auto command = figures(text, R"(printf '([^']*)' \| ./run)");
    ASSERT_EQ(command.size(), 1U);
    const std::string keys = std::regex_replace(command[0], std::regex(R"(\\n)"), "\n");
    folder.add_examples();
    follow("TIRNGOGO", keys);
    for (const char* report : {"relazioni/TIRN0001.CAL", "relazioni/TIRN0002.CAL"}) {
        EXPECT_THAT(folder.read(report), ::testing::HasSubstr("Reazioni vincolari")) << report;
    }
    EXPECT_FALSE(folder.has("relazioni/TIRN0003.CAL"));
    // Keys that end before K10 give 2.
    EXPECT_EQ(folder.run("TIRNGOGO", keys.substr(0, keys.size() - 1)).status, 2);
}

}  // namespace
}  // namespace tirn::testing
