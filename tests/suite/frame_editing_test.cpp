/*
 * Checks that two ways of arriving at the same frame lead to the same printed results. Each test
 * gets one frame into job 1 and its counterpart into job 2, by typed keys, by a transformation or
 * by storing a built frame, and then calculates both in a single run of the suite. The pieces of
 * the two reports are compared as text, so they must agree to the last printed digit. All runs of
 * a test share the fixture's work folder, which makes the order of storing, transforming and
 * calculating matter.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "support/frame_builder.hpp"

namespace tirn::testing {
namespace {

using ::testing::HasSubstr;

// What results() cuts from this heading runs on to the last "Mz [kgm]" line, so a comparison from
// here takes in the reactions too.
const std::string element_forces = "Sollecitazioni sugli elementi";

// The keys are grouped by command.
// clang-format off

// Keys at the main menu, which each of them leads back to.
const std::string calculate = "42\n2\nN";

// choose(2) gives "52\n": the menu key, then the job number closed by Enter.
std::string choose(int job) {
    return "5" + std::to_string(job) + "\n";
}

/// Types `edits` at the transformation menu of job 1, and saves the frame as job 2.
std::string transform(const std::string& edits) {
    // `edits` has to end back at the transformation menu, as the tests do with a closing "0",
    // because the keys after it are the ones that save.
    return "83" "31\n" + edits + "72\nNN" "0";
}

class FrameEditing : public ::testing::Test {
protected:
    /// Starts the suite on job 1, and calculates jobs 1 and 2 after `keys`. The error log holds
    /// nothing but the `warnings`.
    void calculate_both_after(const std::string& keys,
                              const std::vector<std::string>& warnings = {}) {
        // A log left by an earlier run in the same folder would be counted against this one.
        folder.files().remove("dati", "ERROR.TXT");
        const SuiteRun run = folder.run(
            "TIRNGOGO", "11\n" + keys + choose(1) + calculate + choose(2) + calculate + "0");
        // A fatal assertion only returns from this function; callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE so as not to go on to missing or old reports.
        ASSERT_EQ(run.status, 0) << run.transcript << run.errors;
        if (warnings.empty()) {
            ASSERT_FALSE(folder.has("dati/ERROR.TXT")) << folder.read("dati/ERROR.TXT");
            return;
        }
        const std::string log = folder.read("dati/ERROR.TXT");
        for (const std::string& warning : warnings) {
            EXPECT_THAT(log, HasSubstr(warning));
        }
        // Counting the entries of both jobs catches a complaint that nobody expected: with three
        // warnings listed, a fourth entry gives 4 against 3.
        std::size_t entries = 0;
        for (auto at = log.find("errore riscontrato"); at != std::string::npos;
             at = log.find("errore riscontrato", at + 1)) {
            ++entries;
        }
        EXPECT_EQ(entries, warnings.size()) << log;
    }

    /// From `heading` to the end of the reactions.
    std::string results(int job, const std::string& heading) const {
        const std::string report = folder.read("relazioni/" + frame_file_name(job) + ".CAL");
        // If the report lacks the heading, substr throws and the test fails, instead of two empty
        // texts passing as equal.
        const std::size_t start = report.find(heading);
        return report.substr(start, report.find('\n', report.rfind("Mz [kgm]")) - start);
    }

    /// Over the supports, under the first load condition.
    double total_reaction(int job, const std::string& label) const {
        std::istringstream lines(results(job, "Reazioni vincolari"));
        double total = 0;
        for (std::string line; std::getline(lines, line);) {
            if (const auto found = line.find(label); found != std::string::npos) {
                // stod stops after the first number, which leaves out the columns of any further
                // load conditions.
                total += std::stod(line.substr(found + label.size()));
            }
        }
        return total;
    }

    WorkFolder folder;
};

TEST_F(FrameEditing, ATypedFrameAndAGeneratedOneHaveTheSameForces) {
    // Both jobs take their loads from these same strings, so they can differ only in how nodes,
    // restraints and members were entered.
    const std::string beam_loads = "2\n3\n7\n10\n" "-2000\n-2000\n-2000\n-2000\n" "0\n";
    const std::string floor_forces = "1\n3000\n1500\n";
    const std::string standard_options = "0" "2\n1\n";
    const std::string typed =
        "1telaio\n1\n9\n10\n0\n2\n7\n4\nNNNN"
        "1" "0\n0\n0\n" "5\n0\n0\n" "9\n0\n0\n" "0\n3\n1\n" "5\n3\n1\n" "9\n3\n1\n"
        "0\n6\n2\n" "5\n6\n2\n" "9\n6\n2\n"
        "2" "1\n1.111\n" "2\n1.111\n" "3\n1.111\n" "0\n"
        "5" "1\n4\n1\n1\n" "4\n7\n1\n1\n" "2\n5\n1\n1\n" "5\n8\n1\n1\n"
        "3\n6\n1\n1\n" "6\n9\n1\n1\n"
        "4\n5\n2\n3\n" "5\n6\n2\n3\n" "7\n8\n2\n3\n" "8\n9\n2\n3\n"
        "6" + beam_loads + "7" + floor_forces + standard_options;
    const std::string generated =
        "81" "2\n" "1telaio\n1\n\n\n\n\n9\n10\n0\n2\nN"
        "13\n0\n5\n9\n" "23\n0\n0\n3\n1\n6\n2\n" "7"  // the grid
        "21\n3\n " "62\n3\n " "0"                     // nodes
        "21\n3\n1.111\n " "0"                         // restraints
        "NNN" "11\n1\n1\n2\n " "62\n3\n "             // columns
        "23\n2\n2\n2\n " "53\n " "0"                  // beams
        "7\n4\n " "0";
    const std::string loaded = "3SN" "2" + beam_loads + "3" + floor_forces + standard_options;
    ASSERT_NO_FATAL_FAILURE(calculate_both_after(typed + generated + loaded));

    EXPECT_EQ(results(1, element_forces), results(2, element_forces));
    // Two equal results could still both be wrong, so the sums are held against statics: 2000 kg/m
    // over 9 m on two floors is 36000 kg, and the floor forces 3000 + 1500 call for -4500. The
    // margin of 2 kg leaves room for printed rounding.
    EXPECT_NEAR(total_reaction(2, "Ry  [kg]"), 2000 * 9 * 2, 2);
    EXPECT_NEAR(total_reaction(2, "Rx  [kg]"), -4500, 2);
}

TEST_F(FrameEditing, SplittingAUniformlyLoadedBeamChangesNoReaction) {
    regular_frame(2, 2).floor_force(2, 2, 3000).store(folder, 1);
    ASSERT_NO_FATAL_FAILURE(
        calculate_both_after(transform("13" "1\n5\n4\n" "1.7\n3\n0\n0\n1\n1\n0\n0\n0\n" "0")));

    // One member has become two. Without this check, keys that split nothing would pass, since the
    // reactions would be equal anyway.
    EXPECT_EQ(stored_frame(folder, 2).member_count(), 11);
    EXPECT_EQ(results(1, "Reazioni vincolari"), results(2, "Reazioni vincolari"));
}

TEST_F(FrameEditing, SplittingABeamKeepsItsHingeAndItsLoadWhereTheyWere) {
    // Each code's hinge is at the beam's end on node 4, and its load grows towards node 4; the new
    // node, free at 2 m, is typed with the ends in either order.
    const std::pair<int, std::string> hinged[] = {
        {12, "3\n4\n"}, {14, "3\n4\n"}, {12, "4\n3\n"}, {2, "3\n4\n"}};
    for (const auto& [code, ends] : hinged) {
        SCOPED_TRACE(code);
        // Job 2 still holds the split frame of the previous case.
        delete_job_files(folder.files(), work_folders(), "TIRN0002");
        FrameBuilder portal;
        portal.node(0, 0, fixed).node(5, 0, fixed).node(0, 3).on_floor(1).node(5, 3);
        portal.column(1, 3).column(2, 4);
        // Both branches describe one load, 1000 kg/m at node 3 and 3000 at node 4, downwards.
        // Running the beam from 4 to 3 swaps the two values and turns their sign.
        if (code == 14) {
            portal.member(4, 3, code, profile_30x50).load(3000, 1000);
        } else {
            portal.member(3, 4, code, profile_30x50).load(-1000, -3000);
        }
        portal.floor_force(1, 2, 3000).store(folder, 1);
        // A beam from right to left takes a positive load downwards, and is named.
        std::vector<std::string> warnings;
        if (code == 14) {
            // One warning is for the whole beam in job 1 and two are for its halves in job 2. At
            // the new node, 2 m from node 3, the load is 1000 + 2000 * 2 / 5 = 1800 kg/m.
            warnings = {"File : dati\\TIRN0001\nATTENZIONE : trave n. 3 introdotta da destra a "
                        "sinistra (nodi 4 - 3 ) : carico normale\n"
                        "             qni = 3000 kg/m verso il basso , qnj = 1000 kg/m verso il "
                        "basso\n",
                        "File : dati\\TIRN0002\nATTENZIONE : trave n. 3 introdotta da destra a "
                        "sinistra (nodi 4 - 5 ) : carico normale\n"
                        "             qni = 3000 kg/m verso il basso , qnj = 1800 kg/m verso il "
                        "basso\n",
                        "ATTENZIONE : trave n. 4 introdotta da destra a sinistra (nodi 5 - 3 ) : "
                        "carico normale\n"};
        }
        ASSERT_NO_FATAL_FAILURE(calculate_both_after(
            transform("13" "1\n" + ends + "2\n3\n0\n0\n0\n0\n0\n0\n0\n" "0"), warnings));

        std::vector<int> codes;
        for (const Member& member : stored_frame(folder, 2).members) {
            codes.push_back(member.code.number);
        }
        // The piece that touches node 4 keeps the beam's code and the other becomes 2. With code
        // 14 the beam starts at node 4, so that piece comes first.
        const std::map<int, std::vector<int>> split_codes{
            {2, {1, 1, 2, 2}}, {12, {1, 1, 2, 12}}, {14, {1, 1, 14, 2}}};
        EXPECT_EQ(codes, split_codes.at(code));
        EXPECT_EQ(results(1, "Reazioni vincolari"), results(2, "Reazioni vincolari"));
        // The mean of 1000 and 3000 kg/m over the 5 m span.
        EXPECT_NEAR(std::abs(total_reaction(2, "Ry  [kg]")), 2000 * 5, 2);
    }
}

TEST_F(FrameEditing, DeletingAnUnusedNodeChangesNoForce) {
    // The same frame twice, the second time behind a node that shifts every number.
    const auto portal = [](FrameBuilder builder) {
        // Nodes already in the builder, 0 or 1, offset every number below; the reference to the
        // master node is -3 in the plain frame and -4 behind the extra node.
        const int n = builder.frame.node_count();
        builder.node(0, 0, fixed).node(5, 0, fixed).node(0, 3).on_floor(1).node(5, 3);
        builder.frame.nodes[n + 4].master = -(n + 3);
        builder.column(n + 1, n + 3).column(n + 2, n + 4).beam(n + 3, n + 4).load(2000);
        return builder.floor_force(1, 2, 3000);
    };
    portal(FrameBuilder().node(9, 9)).store(folder, 1);
    // This run must come before job 1 is overwritten with the plain portal: it makes job 2 from
    // the frame that still has the extra node.
    ASSERT_EQ(folder.run("TIRNGOGO", "11\n" + transform("1" "21\n" "0") + "0").status, 0);
    portal({}).store(folder, 1);
    ASSERT_NO_FATAL_FAILURE(calculate_both_after(""));

    EXPECT_EQ(results(1, element_forces), results(2, element_forces));
}

TEST_F(FrameEditing, TheNodesOfATopFloorThatLosesItsMasterAreFree) {
    FrameBuilder builder = regular_frame(2, 2).nodal_load(3000, 0);
    builder.store(folder, 1);
    // Job 1 is already stored with both floors; from here the builder is changed into the frame
    // that the edited job 1 should match.
    builder.frame.floors.resize(1);
    for (const int node : {7, 8, 9}) {
        builder.frame.nodes[node].master = 0;
    }
    builder.store(folder, 2);
    // Job 1 says that its nodes are left free, as job 2 has them.
    std::vector<std::string> warnings;
    for (const int node : {7, 8, 9}) {
        warnings.push_back("ATTENZIONE : nodo n. " + std::to_string(node) +
                           " collegato all'impalcato 2 che non ha nodo master : resta libero !!!");
    }
    ASSERT_NO_FATAL_FAILURE(calculate_both_after("2" "6N" "62\n0\n" "0" "0", warnings));

    // Shows that the typed keys did remove the top floor from the stored job.
    EXPECT_EQ(stored_frame(folder, 1).floor_count(), 1);
    EXPECT_EQ(results(1, element_forces), results(2, element_forces));
}

// clang-format on

}  // namespace
}  // namespace tirn::testing
