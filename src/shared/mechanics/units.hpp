#pragma once

namespace tirn {

/// Also from kgm to kgcm, and from kg/cm to kg/m.
inline constexpr double cm_per_m = 100;

}  // namespace tirn
