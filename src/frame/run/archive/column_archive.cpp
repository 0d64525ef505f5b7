#include "frame/run/archive/column_archive.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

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

std::optional<ColumnElement> column_member(const FrameModel& frame, int number,
                                           const MemberResultRecord& result) {
    const Member& member = frame.members[number];
    const int column = common_column_line(frame, {member.node_i, member.node_j});
    if (!member.is_column() || column == 0) {
        return std::nullopt;
    }
    ColumnElement element{
        .number = number,
        .column = column,
        .section = unpack_section_code(result.header.section.section_code),
        .has_end_zones = member.has_end_zones(),
        .bottom = {.node = member.node_i, .floor = frame.nodes[member.node_i].floor},
        .top = {.node = member.node_j, .floor = frame.nodes[member.node_j].floor}};
    const MemberProperties properties = member_properties(frame, member);
    for (const int condition : result.conditions.numbers()) {
        const SpanLoad load = condition == 1 ? SpanLoad::carried : SpanLoad::absent;
        add_condition(element, shift_to_zone_ends(properties, result.conditions[condition], load));
    }
    if (frame.nodes[member.node_j].y < frame.nodes[member.node_i].y) {
        std::swap(element.bottom, element.top);  // entered downward
    }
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
                          .bottom = {is, id, frame.nodes[is].floor},
                          .top = {js, jd, frame.nodes[js].floor}};
    for (const EndForces& forces : result.conditions) {
        add_condition(element, forces);
    }
    return element;
}

/// Takes the elements in their order, which must run up each column line in one go.
class SegmentJoiner {
public:
    explicit SegmentJoiner(ColumnArchive& archive) : archive_(archive) {}

    void take(const ColumnElement& element) {
        if (is_finished(element.column) || comes_after_its_upper_part(element)) {
            remark(ArchiveRemark::Kind::not_consecutive, element);
            return;
        }
        bottom_nodes_.insert(element.bottom.node);
        if (open_.contains(element.column) && element.bottom.floor == 0) {
            remark(ArchiveRemark::Kind::bottom_discarded, element);
        } else {
            open_[element.column] = {.column = element.column,
                                     .section = element.section,
                                     .bottom = element.bottom.forces};
        }
        if (element.top.floor == 0) {
            remark(ArchiveRemark::Kind::top_discarded, element);
        } else {
            close_segment(std::move(open_.extract(element.column).mapped()), element);
        }
    }

private:
    bool is_last_listed(int column) const {
        const auto& columns = archive_.forces.columns;
        return !columns.empty() && columns.back().column == column;
    }

    bool is_finished(int column) const {
        return !is_last_listed(column) &&
               std::ranges::count(archive_.forces.columns, column, &ArchivedColumn::column) > 0;
    }

    bool comes_after_its_upper_part(const ColumnElement& element) const {
        return element.top.floor == 0 && bottom_nodes_.contains(element.top.node);
    }

    void close_segment(ColumnSegment segment, const ColumnElement& last) {
        if (!is_last_listed(last.column)) {
            archive_.forces.columns.push_back({last.column});
        }
        int& highest_order = archive_.forces.columns.back().highest_order;
        if (last.top.floor <= highest_order) {
            remark(ArchiveRemark::Kind::floors_not_rising, last);
            return;
        }
        segment.order = highest_order = last.top.floor;
        segment.top = last.top.forces;
        archive_.forces.segments.push_back(segment);
        if (last.section != segment.section) {
            remark(ArchiveRemark::Kind::section_changes, last);
        }
    }

    void remark(ArchiveRemark::Kind kind, const ColumnElement& element) {
        archive_.remarks.push_back({kind, element});
    }

    ColumnArchive& archive_;
    std::map<int, ColumnSegment> open_;  // by column: those that have not reached a floor yet
    std::set<int> bottom_nodes_;         // of the elements taken so far
};

}  // namespace

ColumnArchive archive_column_forces(const FrameModel& frame, const ElementResults& results) {
    ColumnArchive archive{{.load_condition_count = frame.load_condition_count}};
    if (frame.plan.has_length()) {
        const double dx = frame.plan.x_end - frame.plan.x_start;
        const double dy = frame.plan.y_end - frame.plan.y_start;
        archive.forces.frame_sin = dy / std::hypot(dx, dy);
        archive.forces.frame_cos = dx / std::hypot(dx, dy);
    }
    SegmentJoiner joiner(archive);
    for (const int member : frame.members.numbers()) {
        if (const auto element = column_member(frame, member, results.members[member])) {
            joiner.take(*element);
        }
    }
    for (const int panel : frame.panels.numbers()) {
        if (const auto element = column_panel(frame, panel, results.panels[panel])) {
            joiner.take(*element);
        }
    }
    return archive;
}

}  // namespace tirn
