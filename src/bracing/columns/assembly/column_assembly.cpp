/*
 * Turns what single frames know of a column into one column of the building. A frame's direction
 * gives a bearing, by which its sections are laid along the column's axes and its in-plane moments
 * split into two components. An empty column is made first, from the merged list, and frames are
 * then added one by one: forces add up, while sections and angle are compared with what is already
 * there.
 */
#include "bracing/columns/assembly/column_assembly.hpp"

#include <algorithm>
#include <cmath>

namespace tirn::bracing {
namespace {

constexpr double angle_tolerance = 0.052;  // rad, about 3 degrees

StoreySection section_in_plan(SectionShape shape, const FrameBearing& bearing) {
    // An all-zero shape has no sizes to lay out. A web alone is a diameter. Otherwise the bearing
    // decides which side lies along x': web 30 and height 50 give 30 x 50 in a steep frame and 50
    // x 30 in a flat one.
    if (shape == SectionShape{}) {
        return {SectionType::generic};
    }
    if (shape.height == 0 && shape.flange_thickness == 0) {
        return {SectionType::circular, 0, shape.web};
    }
    return bearing.is_steep() ? StoreySection{SectionType::rectangular, shape.web, shape.height}
                              : StoreySection{SectionType::rectangular, shape.height, shape.web};
}

StoreySection reconciled(StoreySection known, StoreySection given) {
    if (!known.exists()) {
        return given;
    }
    // Once mixed, a section stays mixed, since section_in_plan never gives that type.
    if (known.type != given.type) {
        return {SectionType::mixed};
    }
    // The larger size is kept on each axis and the mark of incoherence is never lost: 30 x 50 met
    // by 40 x 40 gives 40 x 50, incoherent, a section that neither frame has.
    return {known.type, std::max(known.x_size, given.x_size), std::max(known.y_size, given.y_size),
            known.incoherent || known.x_size != given.x_size || known.y_size != given.y_size};
}

void add_forces(Numbered<BiaxialForces>& sum, const Numbered<ColumnEndForces>& in_plane,
                const FrameBearing& bearing) {
    for (const int condition : sum.numbers()) {
        const auto [moment, axial] = in_plane[condition];
        // The in-plane moment is split by the frame's direction: 10 with sin 0.6 and cos 0.8 adds
        // 6 to mx and -8 to my. The axial force has no direction in the plan and is added whole.
        sum[condition] =
            sum[condition] + BiaxialForces{moment * bearing.sin, -moment * bearing.cos, axial};
    }
}

}  // namespace

FrameBearing::FrameBearing(const FrameColumnForces& frame)
    : sin(frame.frame_sin), cos(frame.frame_cos), alpha(upright_angle) {
    // With cos 0 the quotient has no use and alpha stays upright. A negative slope is moved up by
    // half a turn, so -30 degrees becomes 150; abs turns a negative zero into plain zero.
    if (cos != 0) {
        const double slope_angle = std::atan(sin / cos);
        alpha = slope_angle < 0 ? slope_angle + std::numbers::pi : std::abs(slope_angle);
    }
}

std::vector<int> merge_column_list(std::vector<ArchivedColumn>& list,
                                   std::span<const ArchivedColumn> frame_columns) {
    std::vector<int> incoherent;
    for (const ArchivedColumn& added : frame_columns) {
        // The place found is also where a new number must go for the list to stay sorted, on which
        // the next search depends.
        const auto place =
            std::ranges::lower_bound(list, added.column, {}, &ArchivedColumn::column);
        if (place == list.end() || place->column != added.column) {
            list.insert(place, added);
        } else if (place->highest_order != added.highest_order) {
            place->highest_order = std::max(place->highest_order, added.highest_order);
            incoherent.push_back(added.column);
        }
    }
    return incoherent;
}

BuildingColumn empty_column(ArchivedColumn listed, const FrameColumnForces& first_frame) {
    const Numbered<BiaxialForces> no_forces(first_frame.load_condition_count);
    // The storeys are sized by the top order of the merged list, not by that of the first frame,
    // so that a later, taller frame finds its storeys there.
    return {listed.column, FrameBearing(first_frame).column_angle(), ColumnProgress::assembled,
            Numbered<ColumnStorey>(listed.highest_order, {{}, {}, no_forces, no_forces})};
}

void add_frame_to_column(BuildingColumn& column, const FrameColumnForces& frame) {
    const FrameBearing bearing(frame);
    // Frames at right angles agree here, since column_angle turns a flat one by a right angle:
    // lines at 0 and 90 degrees both give 90. Once reset, the angle stays undefined whatever later
    // frames say.
    if (column.angle && std::abs(*column.angle - bearing.column_angle()) > angle_tolerance) {
        column.angle.reset();
    }
    for (const ColumnSegment& segment : frame.segments) {
        if (segment.column == column.number) {
            ColumnStorey& storey = column.storeys[segment.order];
            storey.section = reconciled(storey.section, section_in_plan(segment.section, bearing));
            add_forces(storey.head, segment.top, bearing);
            add_forces(storey.foot, segment.bottom, bearing);
        }
    }
}

std::vector<FrameSection> frame_sections(const std::string& name, const FrameColumnForces& frame,
                                         int column) {
    const FrameBearing bearing(frame);
    std::vector<FrameSection> sections;
    for (const ColumnSegment& segment : frame.segments) {
        if (segment.column == column) {
            // Taken before any reconciling, so the review can still show what this frame gave.
            sections.push_back({name, segment.order, section_in_plan(segment.section, bearing)});
        }
    }
    return sections;
}

}  // namespace tirn::bracing
