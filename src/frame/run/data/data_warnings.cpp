/*
 * Looks for data that fit together formally but probably say something else than was meant, and
 * reports each case through errors.warn rather than errors.add. The five searches share nothing
 * but the frame, which they only read, and the tolerance of is_distance. They need a frame whose
 * layout has passed its check, because the search for repeated members indexes a table by the
 * members' nodes without testing them first.
 */
#include "frame/run/data/data_warnings.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "shared/text/numbers.hpp"

namespace tirn {
namespace {

/// Coordinates and sizes are typed to the millimetre.
constexpr double typed_precision = 0.001 - 1e-9;  // m

// The tolerance is a hair under a millimetre, so a full millimetre of difference counts even with
// floating-point noise. 3.000 against 3.001 is a mismatch, while 3.000 against 3.0004 is not. The
// distance keeps its sign, so a width of 3 never matches corners that lie 3 m apart in the
// opposite direction.
bool is_distance(double typed, double distance) {
    return std::abs(typed - distance) < typed_precision;
}

// Rounds to whole millimetres, so that the noise of subtracting two coordinates is not printed:
// 2.9999999996 becomes 3.
std::string metres(double value) {
    return number_text(std::round(value * 1000) / 1000);
}

/// The panel model takes its corners `width` apart at both levels.
void warn_of_panel_widths(InputErrors& errors, const Frame& frame) {
    for (const int number : frame.panels.numbers()) {
        const Panel& panel = frame.panels[number];
        const auto [is, id, js, jd] = panel.corners;
        if (!frame.nodes.has(is) || !frame.nodes.has(id) || !frame.nodes.has(js) ||
            !frame.nodes.has(jd)) {
            continue;
        }
        const double below = frame.nodes[id].x - frame.nodes[is].x;
        const double above = frame.nodes[jd].x - frame.nodes[js].x;
        if (is_distance(panel.width, below) && is_distance(panel.width, above)) {
            continue;
        }
        errors.warn({"ATTENZIONE : pannello n.", number,
                     " di larghezza L =" + metres(panel.width) + " m diversa da quella dei nodi"},
                    "             is-id =" + metres(below) + " m   js-jd =" + metres(above) + " m");
    }
}

/// A member that repeats another meets its node i, so it is sought only among those.
void warn_of_repeated_members(InputErrors& errors, const Frame& frame) {
    Numbered<std::vector<int>> meeting(frame.node_count());  // by node, the members in order
    for (const int number : frame.members.numbers()) {
        const Member& member = frame.members[number];
        // Indexing by node_i and node_j is sound only when both nodes exist. A member is entered
        // under both of its ends, so that one typed the other way round is still found from either
        // node.
        meeting[member.node_i].push_back(number);
        if (member.node_j != member.node_i) {
            meeting[member.node_j].push_back(number);
        }
    }
    for (const int first : frame.members.numbers()) {
        const Member& one = frame.members[first];
        for (const int second : meeting[one.node_i]) {
            // A pair is reported once, from its lower number. If member 2 joins nodes 4-7 and
            // member 5 joins 7-4, the list of node 4 holds 2 and 5 and gives the warning. From
            // member 5, the list of node 7 holds only 2 and 5 itself, and both are skipped.
            if (second <= first) {
                continue;
            }
            const Member& other = frame.members[second];
            const bool same = (one.node_i == other.node_i && one.node_j == other.node_j) ||
                              (one.node_i == other.node_j && one.node_j == other.node_i);
            if (same) {
                errors.warn({"ATTENZIONE : aste n.", first,
                             " e n." + free_form(second) + "fra gli stessi nodi" +
                                 free_form(one.node_i) + "e" + free_form(one.node_j) + "!!!"});
            }
        }
    }
}

// Compares each node with those numbered after it, so a pair is reported once and three nodes on
// one point give three warnings. The tolerance applies to x and y separately, not to the straight
// distance between the points.
void warn_of_repeated_nodes(InputErrors& errors, const Frame& frame) {
    for (const int first : frame.nodes.numbers()) {
        const Node& one = frame.nodes[first];
        for (int second = first + 1; second <= frame.node_count(); ++second) {
            const Node& other = frame.nodes[second];
            if (is_distance(one.x, other.x) && is_distance(one.y, other.y)) {
                errors.warn({"ATTENZIONE : nodi n.", first,
                             " e n." + free_form(second) + "nello stesso punto !!!"});
            }
        }
    }
}

/// A normal load pushes along the member's own y axis, which points down when it runs from right
/// to left.
void warn_of_reversed_beams(InputErrors& errors, const Frame& frame) {
    for (const int number : frame.members.numbers()) {
        const Member& member = frame.members[number];
        if (!member.is_beam() || !frame.nodes.has(member.node_i) ||
            !frame.nodes.has(member.node_j)) {
            continue;
        }
        const double run = frame.nodes[member.node_j].x - frame.nodes[member.node_i].x;
        const MemberLoad load = member.load;
        // Verticals, with a run of 0, and beams entered left to right are passed over, and so is a
        // reversed beam with no normal load at either end.
        if (!(run < 0) || (load.qni == 0 && load.qnj == 0)) {
            continue;
        }
        // These words hold only for a reversed beam, where a positive load points down. A load
        // that grows from qni = 0 to qnj = 300 reads "nullo" at i and "verso il basso" at j.
        const auto sense = [](double qn) {
            return qn > 0 ? "verso il basso" : qn < 0 ? "verso l'alto" : "nullo";
        };
        std::string detail = "             qni =" + free_form(load.qni) + "kg/m " + sense(load.qni);
        if (load.qnj != load.qni) {
            detail += " , qnj =" + free_form(load.qnj) + "kg/m " + sense(load.qnj);
        }
        errors.warn({"ATTENZIONE : trave n.", number,
                     " introdotta da destra a sinistra (nodi" + free_form(member.node_i) + "-" +
                         free_form(member.node_j) + ") : carico normale"},
                    detail);
    }
}

void warn_of_lost_floors(InputErrors& errors, const Frame& frame) {
    for (const int number : frame.nodes.numbers()) {
        const int floor = frame.nodes[number].master;
        // Only codes above zero are taken as floors here. The number is compared with the floor
        // count before it is used as an index, since a node may carry a floor number higher than
        // the frame has.
        if (floor > 0 && (floor > frame.floor_count() || !frame.floors[floor].is_connected())) {
            errors.warn({"ATTENZIONE : nodo n.", number,
                         " collegato all'impalcato" + free_form(floor) +
                             "che non ha nodo master : resta libero !!!"});
        }
    }
}

}  // namespace

void warn_of_doubtful_data(InputErrors& errors, const Frame& frame) {
    warn_of_panel_widths(errors, frame);
    warn_of_repeated_members(errors, frame);
    warn_of_repeated_nodes(errors, frame);
    warn_of_reversed_beams(errors, frame);
    warn_of_lost_floors(errors, frame);
}

}  // namespace tirn
