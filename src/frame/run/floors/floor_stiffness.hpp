#pragma once

#include <optional>
#include <vector>

#include "frame/model/frame_model.hpp"
#include "shared/mechanics/skyline.hpp"

// The deformability analysis condenses a frame to the x of its connected floors.

namespace tirn {

/// Displacements by equation.
struct DeformabilityCases {
    Numbered<double> permanent;
    Numbered<Numbered<double>> unit_load;  // by floor, under 1 kg along x at its master node
};

/// A square matrix and a vector over the connected floors, in their order.
struct ConnectedFloorTable {
    Numbered<Numbered<double>> matrix;
    Numbered<double> permanent;
};

/// The numbers of the floors that have a master node.
Numbered<int> connected_floors(const Frame& frame);

DeformabilityCases solve_deformability_cases(const FrameModel& frame,
                                             const CholeskyFactor& stiffness,
                                             const Numbered<double>& permanent_loads);

/// What `RunProducts` keeps of the cases.
std::vector<double> floor_displacement_store(const FrameModel& frame,
                                             const DeformabilityCases& cases);

/// The flexibility [cm/kg] and the displacements under the permanent loads [cm], from that store.
ConnectedFloorTable floor_flexibility(const FrameModel& frame);

/// The stiffness [kg/cm], and the floor forces that displace as the permanent loads do [kg].
/// Nothing when a floor cannot move, or cannot move on its own.
std::optional<ConnectedFloorTable> floor_stiffness(const ConnectedFloorTable& flexibility);

/// To and from the form in which a job stores it, over all the floors of the frame.
FloorMatrix to_floor_matrix(const Frame& frame, const ConnectedFloorTable& stiffness);
ConnectedFloorTable from_floor_matrix(const Frame& frame, const FloorMatrix& stored);

}  // namespace tirn
