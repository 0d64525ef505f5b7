#pragma once

#include <string>

#include "beam/model/beam.hpp"

namespace tirn::beam {

inline std::string side_name(Side side) {
    return side == Side::left ? "sinistra" : "destra";
}

/// What stands for a cantilever in the first column of a table.
inline std::string cantilever_label(Side side) {
    return side == Side::left ? "sb.sin." : "sb.des.";
}

}  // namespace tirn::beam
