#pragma once

#include <optional>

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

/// How far the nodes of a panel rise [m]: from is to js, and from id to jd.
struct PanelRises {
    double left = 0;
    double right = 0;

    /// Whether both are `height`, to the millimetre to which heights and coordinates are typed.
    bool match(double height) const;
};

/// Nothing when a corner node is missing.
std::optional<PanelRises> panel_rises(const Frame& frame, const Panel& panel);

}  // namespace tirn
