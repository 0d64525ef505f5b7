/*
 * Turns the members and panels of the model into stiffness matrices and end loads in the axes of
 * the frame, by way of the property structs that the element formulas read. Lengths and loads pass
 * from metres to centimetres on the way, and section values come from the library. The properties
 * are read from the frame as it stands, so `prepare_elements` has to run before `frame_matrices`
 * for its changes to count.
 */
#include "frame/run/elements/frame_elements.hpp"

#include <cmath>

#include "frame/model/files/packed_codes.hpp"
#include "frame/run/element_places.hpp"

namespace tirn {
namespace {

template <class Element>
Prism prism_of(const SectionLibrary& library, const Element& element, double length) {
    const Material& material = library.materials[element.material];
    const SectionValues section = library.profile(element.profile).values();
    return {.length = length,
            .elastic_modulus = material.elastic_modulus,
            .shear_modulus = material.shear_modulus,
            .inertia = section.inertia,
            .area = section.area,
            .shear_factor = section.shear_factor};
}

/// A beam between two nodes of one floor is part of that floor, and hardly stretches.
void amplify_beam_axial_stiffness(Prism& prism, const Frame& frame, const Member& member) {
    // Nodes on different floors, or both with floor 0, give 0 here, and the beam keeps the factor
    // 1 of a new `Prism`.
    if (member.is_beam() && common_floor(frame, {member.node_i, member.node_j}) != 0) {
        prism.axial_amplification = frame.design_params.axial_amplification;
    }
}

RigidArm arm_of(EndOffset offset) {
    return {offset.along * cm_per_m, offset.across * cm_per_m};
}

double stiffness_of(Subgrade subgrade) {
    // A constant of 5 and a width of 0.8 m give 5 * 0.8 * 100 = 400 kg/cm on each cm. The 0 of an
    // inactive tangential subgrade makes a Winkler member fall back on the plain axial terms.
    return subgrade.is_active() ? subgrade.constant * subgrade.width * cm_per_m : 0;
}

ElementSection section_of(const Profile& profile) {
    const SectionValues values = profile.values();
    const bool is_coded = profile.kind() != ProfileKind::generic;
    // A generic profile gets code 0 and is described by its I, A and Ft alone.
    return {is_coded ? pack_section_code(profile.shape) : 0, values.inertia, values.area,
            values.shear_factor};
}

MemberMatrixRecord member_matrix_record(const FrameModel& frame, const Member& member) {
    const MemberGeometry axis = member_geometry(frame, member);
    const MemberProperties properties = member_properties(frame, member);
    return {{section_of(frame.library.profile(member.profile)), properties.prism.length, axis.sine,
             axis.cosine},
            transformed(member_element_stiffness(properties),
                        member_to_frame_axes(axis.sine, axis.cosine))};
}

// `panel_stiffness` already works in the axes of the frame, so nothing is turned here, unlike for
// a member.
PanelMatrixRecord panel_matrix_record(const FrameModel& frame, const Panel& panel) {
    const PanelProperties properties = panel_properties(frame, panel);
    return {{section_of(frame.library.profile(panel.profile)), properties.width,
             properties.prism.length},
            panel_stiffness(properties)};
}

}  // namespace

double element_length(double metres) {
    // Rounds to the nearest thousandth, halves upwards: 3.4567894 m becomes floor(345679.44) /
    // 1000 = 345.679 cm.
    return std::floor(metres * 100'000 + 0.5) / 1000;
}

std::vector<EvenedLoad> prepare_elements(Frame& frame) {
    std::vector<EvenedLoad> evened;
    for (const int number : frame.members.numbers()) {
        Member& member = frame.members[number];
        if (member.takes_uniform_load_only() && member.load.qnj != member.load.qni) {
            // The given value is noted before it is overwritten: qni 1000 and qnj 1500 leave 1000
            // at both ends and 1500 in the list. A second call finds equal loads and reports
            // nothing.
            evened.push_back({number, member.load.qnj});
            member.load.qnj = member.load.qni;
        }
        if (!member.tangential_subgrade.is_active()) {
            // `stiffness_of` counts an inactive subgrade as 0 anyway; the reset also clears a
            // constant or width left on its own in the frame.
            member.tangential_subgrade = {};
        }
    }
    return evened;
}

MemberProperties member_properties(const FrameModel& frame, const Member& member) {
    // Rounded before the prism is built, so that the stiffness, the loads and the length in the
    // record header all rest on the same value.
    const double length = element_length(member_geometry(frame, member).net_length);
    Prism prism = prism_of(frame.library, member, length);
    amplify_beam_axial_stiffness(prism, frame, member);
    return {.kind = member.kind(),
            .prism = prism,
            .load_i = member.load.qni / cm_per_m,
            .load_j = member.load.qnj / cm_per_m,
            .axial_load = member.load.qt / cm_per_m,
            .arm_i = arm_of(member.offset_i),
            .arm_j = arm_of(member.offset_j),
            .normal_subgrade = stiffness_of(member.normal_subgrade),
            .tangential_subgrade = stiffness_of(member.tangential_subgrade)};
}

PanelProperties panel_properties(const FrameModel& frame, const Panel& panel) {
    return {.prism = prism_of(frame.library, panel, element_length(panel.height)),
            .width = element_length(panel.width),
            .load_x = panel.load.qx / cm_per_m,
            .load_y = panel.load.qy / cm_per_m};
}

// Records follow the order of the frame and are given no element number, so their position is what
// ties them to their elements.
FrameMatrices frame_matrices(const FrameModel& frame) {
    FrameMatrices elements;
    elements.members.reserve(frame.member_count());
    elements.panels.reserve(frame.panel_count());
    for (const Member& member : frame.members) {
        elements.members.push_back(member_matrix_record(frame, member));
    }
    for (const Panel& panel : frame.panels) {
        elements.panels.push_back(panel_matrix_record(frame, panel));
    }
    return elements;
}

}  // namespace tirn
