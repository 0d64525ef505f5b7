#pragma once

#include "frame/model/frame.hpp"

namespace tirn {

/// The axis of a member: the line of its nodes, unless eccentric ends turn it.
struct MemberGeometry {
    double length = 0;      // m; 0, with no direction, when the member has no axis
    double net_length = 0;  // m, without rigid or eccentric ends
    double sine = 0;
    double cosine = 0;
};

/// A member has no axis when its nodes are missing, coincide, or are too close for its offsets.
MemberGeometry member_geometry(const Frame& frame, const Member& member);

/// That of the line between the two nodes, whatever the ends of the member.
MemberGeometry chord_geometry(const Frame& frame, const Member& member);

}  // namespace tirn
