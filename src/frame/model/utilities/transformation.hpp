#pragma once

#include "frame/model/utilities/workbench.hpp"

namespace tirn {

/// Reads a job, lets the user add and delete nodes and elements, and stores it under any number.
void data_transformation(Workbench& bench);

}  // namespace tirn
