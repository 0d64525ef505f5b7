#pragma once

#include <optional>

#include "beam/diagrams/picture_files.hpp"
#include "beam/model/beam_model.hpp"
#include "platform/screen/screen.hpp"
#include "shared/chain/configuration.hpp"
#include "shared/picture/drawing.hpp"

namespace tirn::beam {

/// The scale at which a whole beam fits on a hard copy.
struct LengthScale {
    double factor = 1;  // m of beam to a cm of print, a whole number
    double width = 0;   // m across the picture
};

/// Nothing for a beam too long for its metre ticks to be drawn, or a mode without a printed width.
std::optional<LengthScale> choose_length_scale(const Beam& beam, const GraphicsRow& mode);

/// A diagram as it can be stored.
struct RecordedDiagram {
    EnvelopePicture picture;
    BeamScheme scheme;
};

/// Draws the curves of every load pattern on a clear graphics screen, hogging moments upward.
RecordedDiagram draw_envelope_diagram(Screen& screen, const Configuration& configuration,
                                      const DrawingColours& colours, const BeamModel& model,
                                      DiagramKind kind, LengthScale length_scale);

}  // namespace tirn::beam
