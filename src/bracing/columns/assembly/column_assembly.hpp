#pragma once

#include <span>
#include <string>
#include <vector>

#include "bracing/columns/building_column.hpp"
#include "frame/run/archive/column_force_file.hpp"

// From the columns of single frames to those of the building.

namespace tirn::bracing {

/// How a frame lies in the plan.
struct FrameBearing {
    double sin;  // of the frame's own x axis, with which its moments turn
    double cos;
    double alpha;  // rad, of its line: from 0 up to 180 degrees

    explicit FrameBearing(const FrameColumnForces& frame);

    /// A steep frame runs along the y' axis of its columns, a flat one along x'.
    bool is_steep() const { return alpha >= upright_angle; }
    double column_angle() const { return is_steep() ? alpha : alpha + upright_angle; }
};

/// Adds a frame's columns to the building's list, which is sorted by number and keeps the higher
/// of two top orders. Gives the numbers of the columns that had another top order there.
std::vector<int> merge_column_list(std::vector<ArchivedColumn>& list,
                                   std::span<const ArchivedColumn> frame_columns);

/// A column without sections or forces, as the first frame through it turns it.
BuildingColumn empty_column(ArchivedColumn listed, const FrameColumnForces& first_frame);

/// Adds what one frame knows of a column: forces, sections and orientation.
void add_frame_to_column(BuildingColumn& column, const FrameColumnForces& frame);

/// The section that one frame gives to a storey of a column, as it lies in the plan.
struct FrameSection {
    std::string frame;  // the name of its file
    int order = 0;
    StoreySection section;
};

/// Those of every storey of a column through the frame.
std::vector<FrameSection> frame_sections(const std::string& name, const FrameColumnForces& frame,
                                         int column);

}  // namespace tirn::bracing
