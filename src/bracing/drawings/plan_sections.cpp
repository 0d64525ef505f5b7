/*
 * Turns the columns and panels of a frame into sections on a plan, and gives the mark, outline,
 * extent and label corner of each. The mark chosen from the profile decides how the other
 * functions read the shape, so a new kind of mark needs a case in each of them. Profile shapes are
 * in centimetres and are converted to metres before use.
 */
#include "bracing/drawings/plan_sections.hpp"

#include <algorithm>
#include <cmath>

#include "shared/mechanics/units.hpp"

namespace tirn::bracing {
namespace {

/// A `SectionShape` in metres.
struct PlanShape {
    explicit PlanShape(SectionShape shape)
        : height(shape.height / cm_per_m),
          flange_width(shape.flange_width / cm_per_m),
          flange_thickness(shape.flange_thickness / cm_per_m),
          web(shape.web / cm_per_m) {}

    double height;
    double flange_width;
    double flange_thickness;
    double web;
};

}  // namespace

std::vector<PlanSection> plan_sections(const Frame& frame) {
    std::vector<PlanSection> sections;
    for (const Member& member : frame.members) {
        if (const auto axis = drawn_axis(frame, member); axis && member.is_column()) {
            const Node& head = frame.nodes[member.node_j];
            // Lengths are later divided by the sine, so a zero is replaced by 1, which leaves the
            // section unstretched.
            const double sine = axis->sine == 0 ? 1 : axis->sine;
            sections.push_back({head.floor, member.profile, axis->end_j.x, head.x, sine});
        }
    }
    // A panel is placed midway between its two upper corners and skipped if either is missing.
    // Floor 0 marks one whose corners disagree on the floor.
    for (const Panel& panel : frame.panels) {
        if (frame.nodes.has(panel.corners.js) && frame.nodes.has(panel.corners.jd)) {
            const Node& left = frame.nodes[panel.corners.js];
            const Node& right = frame.nodes[panel.corners.jd];
            const double middle = (left.x + right.x) / 2;
            sections.push_back(
                {left.floor == right.floor ? left.floor : 0, panel.profile, middle, middle});
        }
    }
    return sections;
}

SectionMark section_mark(const Profile& profile) {
    if (profile.kind() == ProfileKind::generic) {
        return SectionMark::cross;
    }
    // A circle is told by a zero height and flange thickness; its diameter is then in web, as
    // section_radius assumes.
    if (profile.shape.height == 0 && profile.shape.flange_thickness == 0) {
        return SectionMark::circle;
    }
    return profile.has_flange() ? SectionMark::tee : SectionMark::rectangle;
}

Polyline section_outline(SectionShape shape, double sine) {
    const auto [height, flange, thickness, web] = PlanShape(shape);
    const double area = thickness * flange + (height - thickness) * web;
    if (area <= 0) {
        return {};
    }
    // The centroid is measured from the flange face. With height 0.5, flange 1.0, thickness 0.2
    // and web 0.3, the area is 0.29 and the centroid 0.103 / 0.58, about 0.178; for a sine of 1,
    // face, neck and tip are then near -0.178, 0.022 and 0.322.
    const double centroid =
        ((flange - web) * thickness * thickness + web * height * height) / (2 * area);
    const double face = -centroid / sine;
    const double neck = (thickness - centroid) / sine;
    const double tip = (height - centroid) / sine;
    return {{face, -flange / 2}, {neck, -flange / 2}, {neck, -web / 2},
            {tip, -web / 2},     {tip, web / 2},      {neck, web / 2},
            {neck, flange / 2},  {face, flange / 2},  {face, -flange / 2}};
}

Point section_half_sizes(const Profile& profile, const PlanAxis& axis, double cross_arm) {
    const PlanShape shape(profile.shape);
    const double cos = std::abs(axis.cos);
    const double sin = std::abs(axis.sin);
    const double longer_side = std::max(shape.height, shape.flange_width);
    switch (section_mark(profile)) {
        case SectionMark::rectangle:
            // This is the box around a turned rectangle: 0.4 by 0.3 with a cosine of 0.6 and a
            // sine of 0.8 gives half sizes of 0.24 and 0.25. The absolute values keep them
            // positive in every quadrant.
            return {(shape.height * cos + shape.flange_width * sin) / 2,
                    (shape.height * sin + shape.flange_width * cos) / 2};
        // A tee's centroid is not at mid-height, so the whole longer side is allowed each way,
        // whatever the direction.
        case SectionMark::tee: return {longer_side, longer_side};
        default: return section_label_corner(profile, cross_arm);
    }
}

Point section_label_corner(const Profile& profile, double cross_arm) {
    const PlanShape shape(profile.shape);
    switch (section_mark(profile)) {
        case SectionMark::rectangle: return {shape.height / 2, shape.flange_width};
        case SectionMark::tee: return {shape.height / 2, shape.flange_width / 2};
        case SectionMark::circle: return {section_radius(profile), section_radius(profile)};
        default: return {cross_arm, cross_arm};
    }
}

double section_radius(const Profile& profile) {
    return PlanShape(profile.shape).web / 2;
}

}  // namespace tirn::bracing
