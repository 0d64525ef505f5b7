#pragma once

#include <string_view>

#include "beam/model/beam.hpp"
#include "platform/files.hpp"
#include "shared/numbered.hpp"

namespace tirn::beam {

/// What `VEXARI.PAR` holds.
struct BeamDesignDefaults {
    StripParams beam_standard_params;
    BeamOptions beam_standard_options;
    NumberedArray<StripParams, 7> beam_param_series;

    friend bool operator==(const BeamDesignDefaults&, const BeamDesignDefaults&) = default;
};

BeamDesignDefaults read_beam_design_defaults(const Files& files, std::string_view data_folder);
void write_beam_design_defaults(const Files& files, std::string_view data_folder,
                                const BeamDesignDefaults& defaults);

/// Gives the beam the standard options and parameters, and marks it as one that follows them.
void adopt_standard_set(Beam& beam, const BeamDesignDefaults& defaults);

}  // namespace tirn::beam
