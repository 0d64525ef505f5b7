/*
 * Turns solved displacements into the end forces, span peaks, soil pressures and maxima of members
 * and panels. compute_element_forces first gathers the movements of each node, then lets
 * add_member and add_panel append their results to one shared FrameForces. In both, forces are
 * found by base load condition in the axes of the frame, turned into the element's own axes, and
 * only then combined into rows. The lists are later read by element number, so elements must be
 * added in the order of their numbers.
 */
#include "frame/run/forces/element_forces.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "frame/run/elements/frame_elements.hpp"
#include "frame/run/forces/combination_rows.hpp"
#include "frame/run/forces/node_displacements.hpp"
#include "frame/run/solution/frame_system.hpp"

namespace tirn {
namespace {

constexpr double negligible_end_force = 0.001;  // kg or kgcm
constexpr double negligible_maximum = 0.005;    // kg or kgm

/// Raises `maximum` to the greatest size among `values`.
template <class... Values>
void raise_to_largest(double& maximum, Values... values) {
    ((maximum = std::max(maximum, std::abs(values))), ...);
}

/// The displacements of a node, which most nodes share among several elements.
struct NodeMovements {
    Numbered<NodeDisplacement> base;  // by base load condition
    Numbered<NodeDisplacement> rows;  // by combination row
};

/// By node.
using FrameMovements = Numbered<NodeMovements>;

// A value exactly at the limit is kept: with a limit of 0.001, 0.0004 becomes 0 and -0.001 stays.
double cleared_below(double least, double value) {
    return std::abs(value) < least ? 0 : value;
}

/// S = Tᵀ P at each end: the moment as it is, the force of the frame's axes turned into the
/// member's.
EndForces member_end_forces(const ElementVector& global, const MemberHeader& axis) {
    const double sine = axis.sin_angle, cosine = axis.cos_angle;
    // Clearing follows the rotation but precedes the division to metres, so moments are compared
    // in kgcm: 0.0009 kgcm becomes 0, while 0.5 kgcm survives as 0.005 kgm.
    const auto local = [](double force) { return cleared_below(negligible_end_force, force); };
    const auto [kgcm_i, y_i, x_i, kgcm_j, y_j, x_j] = global.items;
    // With sine 0 and cosine 1 the shear is y and the axial force x; with sine 1 and cosine 0 the
    // shear is -x and the axial force y. The order must stay that of EndForces: moment, shear and
    // axial at i, then the same at j.
    return {local(kgcm_i) / cm_per_m,         local(cosine * y_i - sine * x_i),
            local(sine * y_i + cosine * x_i), local(kgcm_j) / cm_per_m,
            local(cosine * y_j - sine * x_j), local(sine * y_j + cosine * x_j)};
}

// Corners carry no moments, so the moment of each edge is the couple of its two vertical forces
// about mid-width. With a width of 400 cm, y_is = 100 and y_id = 300, the half width is 2 m, the
// moment (300 - 100) * 2 = 400 kgm and the axial force 400 kg. Small values are not cleared here,
// unlike those of members.
EndForces panel_end_forces(const ElementVector& global, const PanelHeader& panel) {
    const auto [y_is, y_id, x_is, y_js, y_jd, x_js] = global.items;
    const double half_width = panel.width / cm_per_m / 2;
    return {(y_id - y_is) * half_width, x_is, y_is + y_id,
            (y_jd - y_js) * half_width, x_js, y_js + y_jd};
}

/// By base load condition.
Numbered<ElementVector> base_global_forces(const RunProducts& run, const ElementMatrices& element,
                                           const ElementEquations& equations) {
    Numbered<ElementVector> base;
    base.reserve(run.solution.size());
    for (const int condition : run.solution.numbers()) {
        // Pushed in the order of the condition numbers, so that each vector is found again under
        // its own condition.
        base.push_back(global_end_forces(element, equations, run.solution, condition));
    }
    return base;
}

Numbered<MemberEndForces> member_base_forces(const NodeMovements& end_i, const NodeMovements& end_j,
                                             const MemberHeader& axis,
                                             const Numbered<ElementVector>& global) {
    Numbered<MemberEndForces> base;
    base.reserve(global.size());
    for (const int condition : global.numbers()) {
        base.push_back({member_end_forces(global[condition], axis)});
        // The forces are pushed first because this call is given the stored entry, which must
        // already exist at that index.
        set_end_movements(base[condition], axis, end_i.base[condition], end_j.base[condition]);
    }
    return base;
}

// Samples the span's moment and shear at the two limits of its deformable part rather than at the
// member's ends.
ZoneEndForces zone_end_forces(const MemberSpan& span) {
    const double start = span.deformable_start();
    const double end = span.deformable_end();
    return {span.moment_at(start), span.moment_at(end), span.shear_at(start), span.shear_at(end)};
}

SoilPressures soil_pressures(const Member& member, const MemberHeader& axis, NodeDisplacement end_i,
                             NodeDisplacement end_j) {
    const double kn = member.normal_subgrade.constant;
    const Subgrade tangential = member.tangential_subgrade;
    // An inactive tangential subgrade counts as no stiffness, whatever constant it holds, so both
    // tangential pressures vanish.
    const double kt = tangential.is_active() ? tangential.constant : 0;
    const double sine = axis.sin_angle, cosine = axis.cos_angle;
    // The soil pushes against the movement, hence the minus signs: with kn = 5 and 0.2 cm across
    // the axis the normal pressure is -1 kg/cmq.
    return {-kn * end_i.across(sine, cosine), -kt * end_i.along(sine, cosine),
            -kn * end_j.across(sine, cosine), -kt * end_j.along(sine, cosine)};
}

/// Eccentric ends change the moment between a node and the axis, on which the diagram is drawn.
void raise_force_maxima(ResultMaxima& maxima, const Member& member, const MemberSpan& span,
                        const ElementRow& row) {
    if (member.kind() == ElementKind::eccentric_ends) {
        raise_to_largest(maxima.moment, span.moment_at(0), span.moment_at(span.length()));
    } else {
        raise_to_largest(maxima.moment, row.forces.moment_i, row.forces.moment_j);
    }
    // Sizes are compared without sign and the span may exceed its ends: end moments of 200 and 300
    // with a least of -450 raise the maximum to 450.
    raise_to_largest(maxima.moment, row.peak.least, row.peak.greatest);
    raise_to_largest(maxima.shear, row.forces.shear_i, row.forces.shear_j);
    if (member.kind() == ElementKind::winkler) {
        // On soil the shear may be greatest away from the ends: a couple at a free end has none.
        raise_to_largest(maxima.shear, span.greatest_shear(0, span.length()));
    }
}

/// The largest at the quarter points [cm], beyond the translations of the nodes.
double span_displacement(const Member& member, const MemberSpan& span, const MemberEndForces& row) {
    double largest = 0;
    for (const double share : {0.25, 0.5, 0.75}) {
        // On a span of 4 m the samples fall at 1, 2 and 3 m.
        const double x = share * span.length();
        raise_to_largest(largest, span.fn_axial_displacement(x) + span.deflection_at(x));
    }
    // An offset across the axis swings with the rotation of its node: 0.002 rad on 0.3 m adds 0.06
    // cm. Both ends count at full size whatever their signs, which keeps the estimate high.
    return largest + cm_per_m * (std::abs(row.rotation_i * member.offset_i.across) +
                                 std::abs(row.rotation_j * member.offset_j.across));
}

void add_member(FrameForces& forces, const FrameModel& frame, const FrameMovements& movements,
                const Member& member, const MemberMatrixRecord& element) {
    const MemberProperties properties = member_properties(frame, member);
    const MemberHeader& axis = element.header;
    const ElementEquations equations = element_equations(frame.run.equations, member);
    auto global = base_global_forces(frame.run, element.matrices, equations);
    const NodeMovements& end_i = movements[member.node_i];
    const NodeMovements& end_j = movements[member.node_j];
    MemberResultRecord record{axis, member_base_forces(end_i, end_j, axis, global)};
    // Changes the header stored with the results; axis still refers to the element's own header,
    // which the rest of this function uses.
    if (properties.prism.shear_modulus == 0) {
        record.header.section.shear_factor = 0;
    }
    const auto combined = combine_base_conditions(record.conditions);

    Numbered<ElementRow> rows;
    rows.reserve(combined.size());
    // The two maxima run over the rows separately, so their sum may join different rows: 1.2 cm at
    // a node in row 1 and 0.5 cm in the span in row 3 give 1.7 cm.
    double translation = 0;
    double in_span = 0;
    for (const int number : combined.numbers()) {
        const NodeDisplacement i = end_i.rows[number], j = end_j.rows[number];
        const MemberSpan span(properties, combined[number]);
        ElementRow row{combined[number], span.peak()};
        if (member.has_end_zones()) {
            row.zone_ends = zone_end_forces(span);
        }
        if (member.kind() == ElementKind::winkler) {
            row.pressures = soil_pressures(member, axis, i, j);
            // A member that runs right to left has its transverse axis turned over, so the soil
            // lies on the other side of it.
            const SoilSide soil =
                axis.runs_right_to_left() ? SoilSide::along_normal : SoilSide::opposite_normal;
            row.pressures.least_normal = least_normal_pressure(
                properties, member.normal_subgrade.constant, soil, combined[number]);
            // The distance comes measured from end i, here the right one: on a 5 m span, 1 m from
            // i is 4 m from the left. This must follow the assignment of least_normal, which would
            // overwrite it.
            if (axis.runs_right_to_left()) {
                row.pressures.least_normal.x = span.length() - row.pressures.least_normal.x;
            }
        }
        // Rigid links set neither the force maxima nor the peaks kept in the record, but their
        // movements still count below.
        if (!is_rigid_link(axis.section)) {
            raise_force_maxima(forces.maxima, member, span, row);
            record.span_peak_min = std::min(record.span_peak_min, row.peak.least);
            record.span_peak_max = std::max(record.span_peak_max, row.peak.greatest);
        }
        raise_to_largest(translation, i.x, i.y, j.x, j.y);
        raise_to_largest(in_span, span_displacement(member, span, combined[number]));
        rows.push_back(row);
    }
    raise_to_largest(forces.maxima.displacement, translation + in_span);
    forces.results.members.push_back(std::move(record));
    forces.member_rows.push_back(std::move(rows));
    // These stay in the axes of the frame and uncleared, the form in which the nodes are checked
    // for equilibrium. The move comes last because the record was computed from them.
    forces.global.members.push_back(std::move(global));
}

/// Seen as a member that points upward, a panel has its transverse axis along -x.
SpanPeak panel_peak(const Panel& panel, const PanelHeader& header, const EndForces& row) {
    // Turning the axis reverses the load and both shears but not the moment: qx = 200 enters as
    // q_i = -200.
    return span_peak({.length = header.height / cm_per_m,
                      .q_i = -panel.load.qx,
                      .moment_i = row.moment_i,
                      .shear_i = -row.shear_i},
                     -row.shear_j);
}

void add_panel(FrameForces& forces, const FrameModel& frame, const FrameMovements& movements,
               const Panel& panel, const PanelMatrixRecord& element) {
    const ElementEquations equations = element_equations(frame.run.equations, panel);
    auto global = base_global_forces(frame.run, element.matrices, equations);
    PanelResultRecord record{element.header};
    for (const ElementVector& condition : global) {
        record.conditions.push_back(panel_end_forces(condition, element.header));
    }
    Numbered<ElementRow> rows;
    for (const EndForces& row : combine_base_conditions(record.conditions)) {
        // Zone ends and pressures keep their zeros, since they concern members alone.
        rows.push_back({row, panel_peak(panel, element.header, row)});
    }
    // Panels raise the displacement maximum through their corners alone, and do not enter the
    // maxima of moment and shear.
    for (const int corner : panel.corners.all()) {
        for (const NodeDisplacement moved : movements[corner].rows) {
            raise_to_largest(forces.maxima.displacement, moved.x, moved.y);
        }
    }
    forces.results.panels.push_back(std::move(record));
    forces.panel_rows.push_back(std::move(rows));
    forces.global.panels.push_back(std::move(global));
}

}  // namespace

FrameForces compute_element_forces(const FrameModel& frame, const FrameMatrices& elements) {
    FrameMovements movements;
    // Must be complete before the first element is added, because both add functions look up their
    // nodes here by number.
    for (const int node : frame.run.equations.numbers()) {
        auto base = node_base_displacements(frame.run, node);
        auto rows = combine_base_conditions(base);
        movements.push_back({std::move(base), std::move(rows)});
    }
    FrameForces forces;
    for (const int member : frame.members.numbers()) {
        add_member(forces, frame, movements, frame.members[member], elements.members[member]);
    }
    for (const int panel : frame.panels.numbers()) {
        add_panel(forces, frame, movements, frame.panels[panel], elements.panels[panel]);
    }
    // Done once all members have raised the maxima: 0.004 becomes 0 and 0.005 stays. The
    // displacement is not cleared.
    forces.maxima.moment = cleared_below(negligible_maximum, forces.maxima.moment);
    forces.maxima.shear = cleared_below(negligible_maximum, forces.maxima.shear);
    return forces;
}

}  // namespace tirn
