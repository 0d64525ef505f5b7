#pragma once

#include <vector>

#include "bracing/building/plan_axis.hpp"
#include "frame/model/frame.hpp"
#include "frame/model/scheme/scheme_geometry.hpp"

// What a floor plan shows of a frame's columns and panels. A `Point` here is in metres along the
// frame's line (x) and across it (y).

namespace tirn::bracing {

/// A column or a panel, cut at its head.
struct PlanSection {
    int floor = 0;
    int profile = 0;
    double centre = 0;  // m, the frame's x at the centroid
    double node = 0;    // m, and at the node, from which an eccentric end stands aside
    double sine = 1;    // of the member's slope: a leaning column is cut longer
};

/// The columns and then the panels, each in the frame's order.
std::vector<PlanSection> plan_sections(const Frame& frame);

enum class SectionMark { cross, circle, rectangle, tee };

/// A generic profile has no shape, and is marked with a cross.
SectionMark section_mark(const Profile& profile);

/// The closed outline of a rectangle or a tee, about its centroid; the flange is towards -x.
Polyline section_outline(SectionShape shape, double sine);

/// The room that a section takes on each side of its centre, along the building's x and y.
Point section_half_sizes(const Profile& profile, const PlanAxis& axis, double cross_arm);

/// The corner of a section beside which its label goes.
Point section_label_corner(const Profile& profile, double cross_arm);

/// Of a circular section [m].
double section_radius(const Profile& profile);

}  // namespace tirn::bracing
