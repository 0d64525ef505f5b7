#pragma once

#include "frame/model/frame_model.hpp"
#include "frame/run/data/input_errors.hpp"
#include "frame/run/elements/matrix_file.hpp"

// Each check adds what it finds to the errors of the job.

namespace tirn {

/// Whether every element is entered, all that the frame names exists, and every member has an
/// axis. Any other frame can be listed, but neither drawn nor numbered.
bool check_layout(InputErrors& errors, const Frame& frame);

/// Moduli, subgrades and the sizes of panels.
void check_properties(InputErrors& errors, const FrameModel& frame);

/// The restraint codes and the ties of the nodes, in this order. Says whether the ties are sound,
/// so that the equations can be numbered.
bool check_restraints(InputErrors& errors, const Frame& frame, const Numbered<int>& order);

void check_profiles(InputErrors& errors, const FrameModel& frame);

/// The rigid or eccentric ends of a member leave it a deformable part.
void check_end_zones(InputErrors& errors, const Frame& frame, int number);

/// Data that are each acceptable can still give a stiffness or a load that is not a number.
void check_matrices(InputErrors& errors, const FrameMatrices& elements);

}  // namespace tirn
