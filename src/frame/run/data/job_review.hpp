#pragma once

#include <functional>
#include <optional>

#include "frame/model/files/settings_files.hpp"
#include "frame/model/frame_model.hpp"
#include "frame/run/data/input_errors.hpp"
#include "frame/run/elements/matrix_file.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/text/text_output.hpp"

namespace tirn {

/// Prints and checks the data of a job just loaded, and makes the frame ready for its run: type of
/// analysis, standard settings and, unless the run only prints, equations. `draw_scheme` is called
/// if the frame can be drawn. Gives the element matrices when there is a calculation to go on with.
std::optional<FrameMatrices> review_job(TextOutput& report, InputErrors& errors,
                                        const ChainState& state, const DesignDefaults& defaults,
                                        FrameModel& frame,
                                        const std::function<void()>& draw_scheme);

}  // namespace tirn
