/*
 * Tests the data of a frame in stages and adds an error for each fault, leaving it to the caller
 * to decide what can still be done. Most checks go through a Subject, whose require both reports a
 * failed condition and returns it, so that a later test can depend on an earlier one. The layout
 * comes first: the checks of restraints and ties look up nodes by number and rely on those numbers
 * being in range. The matrices come last, since they can be tested only once they have been
 * computed.
 */
#include "frame/run/data/input_checks.hpp"

#include <algorithm>
#include <string>

#include "frame/run/data/library_use.hpp"
#include "frame/run/elements/frame_elements.hpp"
#include "frame/run/equations/equation_numbering.hpp"

namespace tirn {
namespace {

/// One numbered node, floor, element or material, about which things are required.
class Subject {
public:
    // Keeps a reference to the errors and the bare pointer to the name, so both must outlive the
    // subject. The names used here are string literals.
    Subject(InputErrors& errors, const char* name, int number)
        : errors_(errors), name_(name), number_(number) {}

    /// Reports `fault` unless the condition holds, and gives the condition.
    bool require(bool condition, const char* fault) const {
        if (!condition) {
            errors_.add({std::string("ATTENZIONE : ") + name_ + " n.", number_,
                         std::string(" ") + fault + " !!!!!"});
        }
        return condition;
    }

private:
    InputErrors& errors_;
    const char* name_;
    int number_;
};

// Shared by check_member and check_end_zones, which divide the cases between them so that a member
// does not get this message twice.
void add_end_zone_error(InputErrors& errors, int member) {
    errors.add({"ATTENZIONE : errore conci rigidi (asta ", member, " ) !!!!!!!!!!!"});
}

// Judges by element_length instead of the raw value, as check_end_zones does for the net length,
// so that both tests use the same measure.
bool has_length(const MemberGeometry& geometry) {
    return element_length(geometry.length) > 0;
}

/// A node may stay on a floor above the highest that has a master; it is then tied to nothing.
void check_node(const Subject& subject, const Frame& frame, const Node& node) {
    subject.require(Range{-frame.node_count(), max_floors}.contains(node.master),
                    "con codice master fuori campo");
    subject.require(Range{0, max_floors}.contains(node.floor), "con impalcato fuori campo");
    subject.require(is_within_reach(node.x) && is_within_reach(node.y),
                    "con coordinate fuori campo");
}

// Serves members and panels alike, as both have a profile and a material. Only the range of the
// numbers is tested here; whether a profile in use is defined is left to check_profiles.
template <class Element>
void check_library_numbers(const Subject& subject, const Element& element) {
    subject.require(profile_numbers.contains(element.profile), "con codice profilo fuori campo");
    subject.require(material_numbers.contains(element.material),
                    "con codice materiale fuori campo");
}

void check_member(InputErrors& errors, const Frame& frame, int number) {
    const Subject subject(errors, "asta", number);
    const Member& member = frame.members[number];
    // Both nodes at 0 mean that the member was not entered. Stopping here gives one message
    // instead of a string of consequences.
    if (!subject.require(member.node_i != 0 || member.node_j != 0, "non definita")) {
        return;
    }
    subject.require(member.code.is_valid(), "con codice elemento fuori campo");
    check_library_numbers(subject, member);
    // The geometry below reads the coordinates of both nodes, so it may be computed only after
    // this test.
    if (!subject.require(frame.nodes.has(member.node_i) && frame.nodes.has(member.node_j),
                         "con nodo fuori campo")) {
        return;
    }
    // The line between the nodes is tested first. Only if it has a length can a missing length in
    // member_geometry be put down to the rigid or eccentric ends, so a member gets one of the two
    // messages, not both.
    if (subject.require(has_length(chord_geometry(frame, member)), "di lunghezza nulla") &&
        !has_length(member_geometry(frame, member))) {
        add_end_zone_error(errors, number);
    }
}

/// The panel model takes is and id at its foot, from left to right, and js and jd above them in the
/// same order: corners in another order would turn its moments round.
void check_corner_order(const Subject& subject, const Frame& frame, PanelCorners corners) {
    const auto& [is, id, js, jd] = corners;
    const auto left_of = [&](int one, int other) {
        return frame.nodes[one].x < frame.nodes[other].x;
    };
    const auto below = [&](int one, int other) {
        return frame.nodes[one].y < frame.nodes[other].y;
    };
    // The comparisons are strict, so corners level with each other where they should differ are
    // refused too. With is (0,0), id (3,0), js (0,3) and jd (3,3) all four hold; with js and jd
    // exchanged, left_of(js, jd) asks whether 3 < 0 and fails. The sides need not be exactly
    // upright or level.
    subject.require(left_of(is, id) && left_of(js, jd) && below(is, js) && below(id, jd),
                    "con nodi d'angolo fuori ordine");
}

void check_panel(const Subject& subject, const Frame& frame, const Panel& panel) {
    if (!subject.require(panel.corners != PanelCorners{}, "non definito")) {
        return;
    }
    check_library_numbers(subject, panel);
    // Sorting a copy serves two tests: if the lowest and highest numbers exist, so do those
    // between, and repeated nodes end up side by side, as 3, 7, 3, 8 becomes 3, 3, 7, 8.
    // panel.corners keeps the typed order, which check_corner_order needs.
    auto corners = panel.corners.all();
    std::ranges::sort(corners);
    if (subject.require(frame.nodes.has(corners.front()) && frame.nodes.has(corners.back()),
                        "con nodo fuori campo")) {
        if (subject.require(std::ranges::adjacent_find(corners) == corners.end(),
                            "con nodi ripetuti")) {
            check_corner_order(subject, frame, panel.corners);
        }
    }
}

// Each digit may be 0 or 1, except that the rotation digit must be 0 where the code lacks
// rotation. Each irregular digit is an error of its own: 2 for rotation and 3 for x at one node
// count as two.
void check_restraint_code(InputErrors& errors, RestraintCode code, int node) {
    const int greatest_rotation_digit = code.lacks_rotation() ? 0 : 1;
    for (const bool irregular : {code.rotation_digit() > greatest_rotation_digit,
                                 code.y_digit() > 1, code.x_digit() > 1}) {
        if (irregular) {
            errors.add({"ATTENZIONE : irregolarita' codice vincolo al nodo", node, " !!!!!!"});
        }
    }
}

// A slave may leave its x digit at 0, whatever its master has, but any other digit must equal the
// master's: 0 under a master with 1 passes, 1 under a master with 0 does not. Ties go one level
// deep, so a master that is itself a slave is refused. The first fault ends the check of that
// node.
bool check_tie(InputErrors& errors, const Frame& frame, int node) {
    if (!is_slave(frame, node)) {
        return true;
    }
    const int master = frame.master_node_of(node);
    const int digit = frame.nodes[node].restraint.x_digit();
    if (digit != 0 && digit != frame.nodes[master].restraint.x_digit()) {
        errors.add({"ATTENZIONE il codice di vincolo del nodo SLAVE ", node},
                   {"e' diverso da quello del nodo MASTER ", master});
        return false;
    }
    if (is_slave(frame, master)) {
        errors.add({"ATTENZIONE il nodo MASTER ", master, " non puo' essere a sua volta SLAVE"});
        return false;
    }
    return true;
}

}  // namespace

bool check_layout(InputErrors& errors, const Frame& frame) {
    // The result depends on the errors added from here on, not on whether there are any, because
    // the job may already have one about its analysis type.
    const int errors_before = errors.count();
    for (const int number : frame.nodes.numbers()) {
        check_node({errors, "nodo", number}, frame, frame.nodes[number]);
    }
    for (const int number : frame.floors.numbers()) {
        // A master node of 0 is accepted here: the floor simply has none, and warn_of_lost_floors
        // later looks for nodes tied to such a floor.
        Subject(errors, "impalcato", number)
            .require(Range{0, frame.node_count()}.contains(frame.floors[number].master_node),
                     "con nodo master fuori campo");
    }
    for (const int number : frame.members.numbers()) {
        check_member(errors, frame, number);
    }
    for (const int number : frame.panels.numbers()) {
        check_panel({errors, "pannello", number}, frame, frame.panels[number]);
    }
    return errors.count() == errors_before;
}

void check_properties(InputErrors& errors, const FrameModel& frame) {
    for (const int number : materials_in_use(frame)) {
        const Material& material = frame.library.materials[number];
        const Subject subject(errors, "materiale", number);
        // E must be above zero, while G may be zero and is refused only when negative. Materials
        // that no element uses are not looked at.
        subject.require(material.elastic_modulus > 0, "con modulo elastico E non definito");
        subject.require(material.shear_modulus >= 0, "con modulo elastico G negativo");
    }
    for (const int number : frame.members.numbers()) {
        const Member& member = frame.members[number];
        Subject(errors, "asta", number)
            .require(member.kind() != ElementKind::winkler || member.normal_subgrade.is_active(),
                     "senza costante di sottofondo o impronta normale");
    }
    for (const int number : frame.panels.numbers()) {
        const Panel& panel = frame.panels[number];
        // A panel without corners has already been reported by check_layout, so its missing sizes
        // are not counted as a second error.
        const bool is_entered = panel.corners != PanelCorners{};
        Subject(errors, "pannello", number)
            .require(!is_entered || (panel.width > 0 && panel.height > 0),
                     "senza larghezza o altezza");
    }
}

bool check_restraints(InputErrors& errors, const Frame& frame, const Numbered<int>& order) {
    bool ties_are_sound = true;
    for (const int node : order) {
        check_restraint_code(errors, frame.nodes[node].restraint, node);
        // The &= still calls check_tie after an earlier failure, so every node gets its messages.
        // Irregular restraint codes add errors but do not change the result, which speaks only of
        // the ties.
        ties_are_sound &= check_tie(errors, frame, node);
    }
    return ties_are_sound;
}

void check_profiles(InputErrors& errors, const FrameModel& frame) {
    for (const int number : profiles_in_use(frame)) {
        if (!frame.library.profile(number).is_defined()) {
            errors.add({"ATTENZIONE : profilo n.", number, " non definito !!!!!"});
        }
    }
}

void check_end_zones(InputErrors& errors, const Frame& frame, int number) {
    const Member& member = frame.members[number];
    const MemberGeometry geometry = member_geometry(frame, member);
    if (!has_length(geometry)) {
        return;  // a fault of the layout
    }
    // A negative offset is an error even when the net length is positive, so the net length alone
    // would not be enough. However many of these conditions are met, the member gets one message.
    if (element_length(geometry.net_length) <= 0 || member.offset_i.along < 0 ||
        member.offset_j.along < 0) {
        add_end_zone_error(errors, number);
    }
}

void check_matrices(InputErrors& errors, const FrameMatrices& elements) {
    const auto check_each = [&](const char* name, const auto& records) {
        // Members and panels are kept in separate records, and the generic lambda applies the same
        // test to both. An infinite value or a NaN anywhere in the matrices of an element gives
        // one error for that element.
        for (const int number : records.numbers()) {
            Subject(errors, name, number)
                .require(is_finite(records[number].matrices),
                         "con rigidezza o carichi non calcolabili");
        }
    };
    check_each("asta", elements.members);
    check_each("pannello", elements.panels);
}

}  // namespace tirn
