#include "frame/run/archive/column_archive.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "frame/model/files/packed_codes.hpp"
#include "frame/run/element_places.hpp"
#include "frame/run/elements/frame_elements.hpp"
#include "frame/run/span/member_span.hpp"

namespace tirn {
namespace {

void add_condition(ColumnElement& element, const EndForces& forces) {
    element.bottom.forces.push_back({forces.moment_i, forces.axial_i});
    element.top.forces.push_back({forces.moment_j, -forces.axial_j});
}

/// Ends given in either order come back with the lower one at the bottom.
void stand_upright(ColumnElement& element) {
    if (element.top.height < element.bottom.height) {
        std::swap(element.bottom, element.top);
    }
}

std::optional<ColumnElement> column_member(const FrameModel& frame, int number,
                                           const MemberResultRecord& result) {
    const Member& member = frame.members[number];
    const int column = common_column_line(frame, {member.node_i, member.node_j});
    if (!member.is_column() || column == 0) {
        return std::nullopt;
    }
    const Node& node_i = frame.nodes[member.node_i];
    const Node& node_j = frame.nodes[member.node_j];
    ColumnElement element{
        .number = number,
        .column = column,
        .section = unpack_section_code(result.header.section.section_code),
        .has_end_zones = member.has_end_zones(),
        .bottom = {.node = member.node_i, .floor = node_i.floor, .height = node_i.y},
        .top = {.node = member.node_j, .floor = node_j.floor, .height = node_j.y}};
    const MemberProperties properties = member_properties(frame, member);
    for (const int condition : result.conditions.numbers()) {
        const SpanLoad load =
            condition == permanent_condition ? SpanLoad::carried : SpanLoad::absent;
        add_condition(element, shift_to_zone_ends(properties, result.conditions[condition], load));
    }
    stand_upright(element);
    return element;
}

std::optional<ColumnElement> column_panel(const Frame& frame, int number,
                                          const PanelResultRecord& result) {
    const auto is_column_level = [&](int left, int right) {
        return common_column_line(frame, {left, right}) != 0 &&
               frame.nodes[left].floor == frame.nodes[right].floor;
    };
    const auto [is, id, js, jd] = frame.panels[number].corners;
    if (!is_column_level(is, id) || !is_column_level(js, jd)) {
        return std::nullopt;
    }
    ColumnElement element{.is_panel = true,
                          .number = number,
                          .column = frame.nodes[is].column_line,
                          .section = unpack_section_code(result.header.section.section_code),
                          .bottom = {is, id, frame.nodes[is].floor, frame.nodes[is].y},
                          .top = {js, jd, frame.nodes[js].floor, frame.nodes[js].y}};
    for (const EndForces& forces : result.conditions) {
        add_condition(element, forces);
    }
    stand_upright(element);
    return element;
}

/// The members and then the panels that are column elements, each in the order of their numbers.
std::vector<ColumnElement> column_elements(const FrameModel& frame, const ElementResults& results) {
    std::vector<ColumnElement> elements;
    for (const int member : frame.members.numbers()) {
        if (auto element = column_member(frame, member, results.members[member])) {
            elements.push_back(std::move(*element));
        }
    }
    for (const int panel : frame.panels.numbers()) {
        if (auto element = column_panel(frame, panel, results.panels[panel])) {
            elements.push_back(std::move(*element));
        }
    }
    return elements;
}

/// The column lines in the order in which the elements first name them.
std::vector<int> column_lines_met(const std::vector<ColumnElement>& elements) {
    std::vector<int> lines;
    for (const ColumnElement& element : elements) {
        if (std::ranges::find(lines, element.column) == lines.end()) {
            lines.push_back(element.column);
        }
    }
    return lines;
}

/// The elements of one column line from the ground up, by the heights of their bottoms and then of
/// their tops; elements at the same place keep the order of their numbers.
std::vector<ColumnElement> rising_elements(const std::vector<ColumnElement>& elements, int column) {
    std::vector<ColumnElement> rising;
    std::ranges::copy_if(elements, std::back_inserter(rising),
                         [&](const ColumnElement& element) { return element.column == column; });
    std::ranges::stable_sort(rising, {}, [](const ColumnElement& element) {
        return std::pair{element.bottom.height, element.top.height};
    });
    return rising;
}

/// The part of a segment that has not reached a floor yet.
struct OpenSegment {
    SectionShape section;  // the base section
    Numbered<ColumnEndForces> bottom;
    int floor_below = 0;  // where it starts: the floor of its bottom, or the storey below it
};

/// The segments of one column line, from the ground up. A segment opens at a floor, or with the
/// line's first element, and is stored when an element reaches a floor above the last one stored,
/// once for each storey that it spans; one that reaches no higher floor is left out. The forces at
/// a node between floors are discarded.
void archive_column_line(ColumnArchive& archive, int column,
                         const std::vector<ColumnElement>& rising) {
    using enum ArchiveRemark::Kind;
    const auto remark = [&](ArchiveRemark::Kind kind, const ColumnElement& element,
                            int lowest_order = 0) {
        archive.remarks.push_back({kind, element, lowest_order});
    };
    int highest_order = 0;  // the floor of the last stored segment
    std::optional<OpenSegment> open;
    for (const ColumnElement& element : rising) {
        if (element.bottom.floor != 0 || !open) {
            const int floor_below =
                element.bottom.floor != 0 ? element.bottom.floor : highest_order;
            open = OpenSegment{element.section, element.bottom.forces, floor_below};
        } else {
            remark(bottom_discarded, element);  // a node between two floors
        }
        if (element.top.floor == 0) {
            remark(top_discarded, element);
            continue;
        }
        const int order = element.top.floor;
        const int lowest_order = std::max(open->floor_below, highest_order) + 1;
        if (order < lowest_order) {
            remark(floors_not_rising, element);
        } else {
            if (lowest_order < order) {
                remark(spans_floors, element, lowest_order);
            }
            for (int storey = lowest_order; storey <= order; ++storey) {
                archive.forces.segments.push_back(
                    {column, storey, open->section, open->bottom, element.top.forces});
            }
            highest_order = order;
            if (element.section != open->section) {
                remark(section_changes, element);
            }
        }
        open.reset();
    }
    if (highest_order > 0) {
        archive.forces.columns.push_back({column, highest_order});
    }
}

}  // namespace

ColumnArchive archive_column_forces(const FrameModel& frame, const ElementResults& results) {
    ColumnArchive archive{{.load_condition_count = frame.load_condition_count}};
    if (frame.plan.has_length()) {
        const double dx = frame.plan.x_end - frame.plan.x_start;
        const double dy = frame.plan.y_end - frame.plan.y_start;
        archive.forces.frame_sin = dy / std::hypot(dx, dy);
        archive.forces.frame_cos = dx / std::hypot(dx, dy);
    }
    const std::vector<ColumnElement> elements = column_elements(frame, results);
    for (const int column : column_lines_met(elements)) {
        archive_column_line(archive, column, rising_elements(elements, column));
    }
    return archive;
}

}  // namespace tirn
