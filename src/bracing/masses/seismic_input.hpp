#pragma once

#include <string>

#include "bracing/masses/seismic_forces.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn::bracing {

struct SeismicData {
    std::string title;
    SeismicCoefficients coefficients;
    Numbered<FloorMass> floors;  // from the ground up
};

/// Asks the coefficients and then the floors, each followed by its review.
SeismicData input_seismic_data(Dialog& dialog);

}  // namespace tirn::bracing
