#pragma once

#include "frame/model/frame.hpp"
#include "frame/run/forces/result_file.hpp"
#include "shared/chain/chain_state.hpp"

namespace tirn {

/// `TIRNnnnn.SOL` in the data folder: the loads, section and end forces of every element, in kg
/// and m, for the user's own programs. Nothing in the suite reads it.
void export_element_forces(const Files& files, const ChainState& state, const Frame& frame,
                           const ElementResults& results);

}  // namespace tirn
