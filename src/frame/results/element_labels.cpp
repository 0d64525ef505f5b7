#include "frame/results/element_labels.hpp"

#include <utility>

#include "frame/run/element_places.hpp"
#include "shared/text/numbers.hpp"

namespace tirn {
namespace {

constexpr std::size_t member_field = 15;  // characters, in the titles of the design reports
constexpr std::size_t column_location_field = 22;

/// The label, or where it is too wide for its field, the label without the blank before each of
/// its numbers. The blanks are taken out where the label stands.
std::string within(std::size_t field_width, std::string label) {
    if (label.size() <= field_width) {
        return label;
    }
    std::size_t kept = 0;  // characters of the tightened label, at its start
    for (std::size_t place = 0; place < label.size(); ++place) {
        const char character = label[place];
        if (character >= '0' && character <= '9' && kept > 0 && label[kept - 1] == ' ') {
            --kept;
        }
        label[kept++] = character;
    }
    label.resize(kept);
    return label;
}

/// Appends a floor's or a column line's number, "##" for none.
void append_number_or_hashes(std::string& label, int number) {
    label += number == 0 ? "##" : number_text(number);
}

}  // namespace

std::string member_label(const Frame& frame, int member) {
    std::string label = number_text(member);
    label += " [";
    label += number_text(frame.members[member].node_i);
    label += " - ";
    label += number_text(frame.members[member].node_j);
    label += ']';
    return within(member_field, std::move(label));
}

std::string beam_location(const Frame& frame, const Member& member) {
    const Node& i = frame.nodes[member.node_i];
    const Node& j = frame.nodes[member.node_j];
    std::string label;
    if (const int floor = common_floor(frame, {member.node_i, member.node_j}); floor != 0) {
        label = " [imp.";
        label += number_text(floor);
    }
    if (i.column_line != 0 || j.column_line != 0) {
        label += label.empty() ? " [pil." : " pil.";
        append_number_or_hashes(label, i.column_line);
        label += '-';
        append_number_or_hashes(label, j.column_line);
    }
    if (!label.empty()) {
        label += ']';
    }
    return label;
}

std::string column_location(const Frame& frame, const Member& member) {
    const Node& i = frame.nodes[member.node_i];
    const Node& j = frame.nodes[member.node_j];
    if (common_column_line(frame, {member.node_i, member.node_j}) == 0) {
        return "";
    }
    std::string label = " [pil.";
    label += number_text(i.column_line);
    if (i.floor != 0 || j.floor != 0) {
        label += " imp.";
        append_number_or_hashes(label, i.floor);
        label += " - ";
        append_number_or_hashes(label, j.floor);
    }
    label += ']';
    return within(column_location_field, std::move(label));
}

std::string panel_location(const Frame& frame, const Panel& panel) {
    const auto [is, id, js, jd] = panel.corners;
    const int line = common_column_line(frame, {is, id, js, jd});
    return line != 0 ? " [pil." + number_text(line) + "]" : "";
}

std::string level_location(const Frame& frame, int left_node, int right_node) {
    const int floor = common_floor(frame, {left_node, right_node});
    return floor != 0 ? "[imp." + number_text(floor) + "]" : "";
}

}  // namespace tirn
