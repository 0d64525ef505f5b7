#pragma once

#include "frame/model/calc_options.hpp"
#include "frame/model/section_library.hpp"
#include "platform/files.hpp"
#include "shared/chain/chain_state.hpp"

// What every frame of a data folder starts from. A file that is missing or damaged throws an
// `Error` that names it.

namespace tirn {

inline constexpr int parameter_set_count = 5;

/// A set of parameters is defined when any of its values is not 0.
struct DesignDefaults {
    NumberedArray<BeamParams, parameter_set_count> beam_sets;
    NumberedArray<BendingParams, parameter_set_count> column_sets;
    CalcOptions standard_options;
    DesignParams standard_params;

    friend bool operator==(const DesignDefaults&, const DesignDefaults&) = default;
};

/// TIRN.PAR
DesignDefaults read_design_defaults(const Files& files, const Configuration& folders);
void write_design_defaults(const Files& files, const Configuration& folders,
                           const DesignDefaults& defaults);

inline constexpr int print_option_count = 6;

/// The options by their numbers on the screen and in the file.
NumberedArray<bool*, print_option_count> numbered_print_options(PrintOptions& options);

/// TIRN.OPZ. The options that a shorter file does not hold stay as they are in the state.
void read_print_options(const Files& files, ChainState& state);
void write_print_options(const Files& files, const ChainState& state);

/// TIRN.PRO
inline constexpr std::string_view section_library_name = "TIRN.PRO";
std::string section_library_path(const Configuration& folders);
SectionLibrary read_section_library(const Files& files, const Configuration& folders);
std::string section_library_bytes(const SectionLibrary& library);
/// The file alone. A change that the user makes is stored by `store_section_library`.
void write_section_library(const Files& files, const Configuration& folders,
                           const SectionLibrary& library);

}  // namespace tirn
