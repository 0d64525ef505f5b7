#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "shared/chain/configuration.hpp"
#include "shared/numbered.hpp"
#include "shared/picture/drawing.hpp"

// What the programs of a package hand to one another, besides the package's model.

namespace tirn {

inline constexpr Range job_numbers{1, 9999};

/// `prefix` and the job number in four digits: "TIRN0007".
std::string numbered_name(std::string_view prefix, int job);

enum class RunMode { no_job = 0, print_only = 1, print_and_calculate = 2 };

/// The part of the chain state that both packages have.
struct CommonState : Configuration {
    std::string heading_text;
    std::string heading_line2 = std::string(80, ' ');
    std::string job_name = std::string(8, ' ');  // a building's while the bracing package is in use
    int current_job = 0;                         // in a series, the job being run
    int last_job = 0;
    RunMode run_mode = RunMode::no_job;
    int run_start_time = 0;  // s since midnight

    /// Writes "File : " and `job_name` into `heading_line2` from column 66.
    void name_job_in_heading();

    auto fields() {
        return std::tie(static_cast<Configuration&>(*this), heading_text, heading_line2, job_name,
                        current_job, last_job, run_mode, run_start_time);
    }
};

enum class StatusWord { printer_not_prepared = 1, run_started = 2, bracing = 7 };

/// The type of elaboration asked when a run is launched.
enum class AnalysisChoice { deformability = 1, calculation = 2, as_in_each_job = 3 };

/// What the reports of a frame run hold, in the order of the print options file.
struct PrintOptions {
    bool beam_forces = false;
    bool column_forces = false;  // and those of panels
    bool displacements = false;
    bool all_diagrams = false;  // of every load condition, not only the significant ones
    bool input_data = false;
    bool archived_forces = false;

    friend bool operator==(PrintOptions, PrintOptions) = default;
};

/// The world window of the frame scheme last drawn, which the diagrams of the run use again.
struct SchemeWindow {
    BoundingBox box;       // m
    double margin_x = 0;   // m around the box
    double margin_y = 0;   // m
    double symbol_dx = 0;  // m, size of node and restraint symbols
    double symbol_dy = 0;  // m
};

/// The chain state of the frame and bracing packages.
struct ChainState : CommonState {
    StatusWord status_word = StatusWord::printer_not_prepared;
    AnalysisChoice run_analysis_choice = AnalysisChoice::calculation;
    int error_count = 0;  // logged since the user was last told
    PrintOptions print_options;
    SchemeWindow window;
    bool distribution_report_begun = false;  // by RIX-DRAW, for RIX-RIPA to go on with

    auto fields() {
        return std::tie(static_cast<CommonState&>(*this), status_word, run_analysis_choice,
                        error_count, print_options, window, distribution_report_begun);
    }
};

/// The chain state of the continuous-beam package.
struct BeamChainState : CommonState {
    bool printer_prepared = false;

    auto fields() { return std::tie(static_cast<CommonState&>(*this), printer_prepared); }
};

}  // namespace tirn
