#pragma once

#include <vector>

#include "frame/model/frame_model.hpp"
#include "frame/model/member_geometry.hpp"
#include "frame/run/elements/element_stiffness.hpp"
#include "frame/run/elements/matrix_file.hpp"

// From the elements as the engineer gives them, in metres, to their matrices in centimetres.

namespace tirn {

/// A length [m] in cm, to the 0.001 cm with which members are computed.
double element_length(double metres);

/// A load that varied along a member of a kind that takes a uniform load only.
struct EvenedLoad {
    int member = 0;
    double given_qnj = 0;  // kg/m, which qni has replaced

    friend bool operator==(EvenedLoad, EvenedLoad) = default;
};

/// Leaves in the frame what its members are computed with: a uniform load on the kinds that take
/// no other, and no tangential subgrade where it is incomplete. Gives the loads that it evened.
std::vector<EvenedLoad> prepare_elements(Frame& frame);

MemberProperties member_properties(const FrameModel& frame, const Member& member);
PanelProperties panel_properties(const FrameModel& frame, const Panel& panel);

/// Of a frame that has passed the input checks.
FrameMatrices frame_matrices(const FrameModel& frame);

}  // namespace tirn
