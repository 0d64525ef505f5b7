/*
 * Walks the suite to a chosen dialog with scripted keys, then gives up to 200 random answers, and
 * fails if the session ends in an error or a file cannot be read back. Every opening is one
 * parameterised test, and each of its scripts is a trial in each round. A trial first varies the
 * output settings, then makes the visit, and last runs the jobs whose files have changed.
 */
#include <gtest/gtest.h>

#include "robustness/office.hpp"
#include "shared/chain/configuration_file.hpp"

// A user who walks to some dialog, and from there on answers at random.

namespace tirn::testing {
namespace {

struct Opening {
    std::string name;
    Program launcher;
    std::vector<std::string> scripts;
};

// clang-format off
const std::string grid = "11\n" "81" "7\n" "1telaio\n1\n\n\n\n\n9\n10\n1\n2\nN";
const std::string obliques = "32\n" "0\n0\n9\n6\n0\n" "0\n3\n9\n3\n0\n";
// Each string from here on begins with the one before it, so a script repeats the earlier steps of
// the mesh to reach a later one. These constants are initialised from top to bottom, so each must
// stand above those that use it.
const std::string mesh_nodes = grid + "13\n0\n5\n9\n" "23\n0\n0\n3\n1\n6\n2\n" + obliques + "7";
const std::string mesh_restraints = mesh_nodes + "21\n3\n" "62\n3\n" "0";
const std::string mesh_members = mesh_restraints + "21\n3\n1.111\n" "0";
const std::string mesh_details =
    mesh_members + "NNSNNSNN" "11\n7\n1\n2\n" "62\n3\n" "23\n10\n2\n2\n" "53\n" "0";

// The name becomes part of the test's name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores.
const Opening openings[] = {
    {"Launcher", Program::tirngogo, {"8", "81", "82", "83", "84"}},
    {"FrameInput", Program::tirngogo,
     {"17\n1", "17\n1telaio\n1\n4\n3\n1\n1\n3\nSSSS",
      "17\n1telaio\n1\n4\n3\n0\n1\n3\nNNNN", "15\n3", "15\n7"}},
    {"FrameCorrection", Program::tirngogo, {"15\n2", "15\n21", "15\n22", "15\n23", "15\n24", "16\n2"}},
    {"Mesh", Program::tirngogo,
     {"11\n81", grid, mesh_nodes, mesh_restraints, mesh_members, mesh_details}},
    {"FrameUtilities", Program::tirngogo,
     {"15\n83", "15\n831", "15\n834", "15\n8335\n", "15\n8335\n1", "15\n8335\n12",
      "15\n8335\n13", "15\n8335\n2", "15\n8335\n22", "15\n8335\n25"}},
    {"FrameManager", Program::tirngogo, {"15\n885\n", "15\n885\n13", "15\n885\n2", "15\n885\n21"}},
    {"Building", Program::tirngogo, {"2CASA\n", "2NUOVA\n1", "2CASA\n2"}},
    {"Masses", Program::tirngogo, {"2CASA\n7", "2CASA\n7611\n0", "2CASA\n78"}},
    {"Columns", Program::tirngogo, {"2CASA\n9", "2CASA\n91", "2CASA\n92", "2CASA\n96"}},
    {"BracingManager", Program::tirngogo, {"2CASA\n8CASA\n1", "2CASA\n8CASA\n2"}},
    {"BeamLauncher", Program::vex_radu, {"S"}},
    {"BeamInput", Program::vex_radu, {"N1\n", "N4\n1", "N1\n2", "N2\n2", "N1\n9"}},
    {"BeamUtilities", Program::vex_radu, {"N1\n8", "N1\n881\n", "N1\n881\n11", "N1\n881\n2"}},
};
// clang-format on

constexpr int answers_in_a_visit = 200;

/// Now and then the printer or the screen alone, and another graphics mode.
void vary_output(const Files& files, Dice dice) {
    for (const Package package : {Package::frames, Package::beams}) {
        Configuration settings = read_configuration(files, package);
        settings.print_routing = dice.one_in(3) ? PrintRouting::printer : PrintRouting::files;
        settings.graphics_routing = static_cast<GraphicsRouting>(1 + dice.below(3));
        // The rows of the table count from 1, so 0 to 2 from the dice become 1 to 3.
        settings.video_table.active = 1 + static_cast<int>(dice.below(3));
        write_configuration(files, package, settings);
    }
}

/// No file is damaged here, so one that is called so was written wrong.
Outcome visit_safely(const Office& office, const Visit& visit) {
    const Outcome outcome = office.visit(visit);
    // Running out of answers leaves a session out of step, which is the usual end of a random
    // visit; only a failed one is a fault.
    require(outcome.ending != Outcome::Ending::failed, "an answer ended the suite", outcome);
    for (const ErrorNumber number : {ErrorNumber::damaged_file, ErrorNumber::short_file}) {
        const auto found = outcome.transcript.find(Error(number, "").what());
        // The outcome is built even when nothing was found: npos + 80 then wraps round to 79,
        // which substr accepts.
        require(found == std::string::npos, "a file cannot be read back",
                {.transcript = outcome.transcript.substr(0, found + 80)});
    }
    return outcome;
}

/// Whatever was stored must go through a run as well.
void run_changed_jobs(const Office& office) {
    // The list is complete before the first run, so files that these runs write do not lengthen
    // it.
    for (const std::string& path : office.changed_files()) {
        // The digits that end the path are the job: "dati/TIRN0005" gives "0005". The whole path
        // is then compared, so a file of another kind with the same number starts no run.
        const std::string job = path.substr(path.find_last_not_of("0123456789") + 1);
        if (path == "dati/TIRN" + job) {
            visit_safely(office, {Program::tirngogo, "1" + job + "\n42\n2\n42\n1\n"});
        } else if (path == "dati/VEX-" + job) {
            visit_safely(office, {Program::vex_radu, "N" + job + "\n42\n"});
        } else if (path == "dati/CASA.RIX") {
            visit_safely(office, {Program::tirngogo, "2CASA\n33\n"});
        }
    }
}

class RandomKeys : public ::testing::TestWithParam<Opening> {};

TEST_P(RandomKeys, NeverEndTheSuite) {
    const Office& office = Office::get();
    const Opening& opening = GetParam();
    // The seed is not reset between rounds: with five scripts the first round takes 1 to 5 and the
    // second 6 to 10.
    std::uint32_t seed = 0;
    for (int round = round_count(); round > 0; --round) {
        for (const std::string& script : opening.scripts) {
            ++seed;
            // PrintToString shows a line end as \n, which keeps the description on one line.
            office.trial("after " + ::testing::PrintToString(script), [&] {
                vary_output(office.files(), Dice(seed));
                visit_safely(office, {opening.launcher, script, answers_in_a_visit, seed});
                run_changed_jobs(office);
            });
        }
    }
}

// GoogleTest finds this by the type of its argument, and PrintToStringParamName takes the test's
// name from it.
void PrintTo(const Opening& opening, std::ostream* stream) {
    *stream << opening.name;
}

INSTANTIATE_TEST_SUITE_P(, RandomKeys, ::testing::ValuesIn(openings),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace tirn::testing
