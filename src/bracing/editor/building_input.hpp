#pragma once

#include "bracing/building/building.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn::bracing {

/// Asks for a whole building: title, frames, floors and forces.
Building input_building(Dialog& dialog);

// The pieces that the correction asks again.

ElementRange ask_frame_range(Dialog& dialog);
/// Replaces every floor force and the eccentricity.
void input_forces(Dialog& dialog, Building& building);

/// The prompts for the four values of a force.
struct ForcePrompts {
    std::string_view fx;
    std::string_view fy;  // empty when Fy is to be the same as Fx
    std::string_view x;
    std::string_view y;
};

PlanForce ask_plan_force(Dialog& dialog, const ForcePrompts& prompts);

}  // namespace tirn::bracing
