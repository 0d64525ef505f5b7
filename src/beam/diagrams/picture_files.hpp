#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/picture/drawing.hpp"
#include "shared/picture/picture_records.hpp"

// The stored drawings of a beam, beside its data file. The colour part of their steps is the
// colour itself.

namespace tirn::beam {

enum class DiagramKind { moment, shear };

/// The paths for the job in hand: "VEX-0012.DMA" or ".DTA", and "VEX-0012.SCH".
std::string picture_path(const CommonState& state, DiagramKind kind);
std::string scheme_path(const CommonState& state);

/// The colours of `VEXARI.COL`.
DrawingColours read_beam_colours(const Files& files, const CommonState& state);

/// A whole envelope diagram, with the beam and the axes.
struct EnvelopePicture {
    RecordedScreen screen;
    std::string title;
    std::string caption;  // the scales
    std::vector<PenStep> steps;
};

void write_picture_file(const Files& files, std::string_view path, const EnvelopePicture& picture);
EnvelopePicture read_picture_file(const Files& files, std::string_view path);

/// The supports and the axis of the beam.
struct BeamScheme {
    RecordedScreen screen;
    std::vector<PenStep> steps;
};

void write_scheme_file(const Files& files, std::string_view path, const BeamScheme& scheme);
BeamScheme read_scheme_file(const Files& files, std::string_view path);

}  // namespace tirn::beam
