/*
 * Keeps the standard design set in a parameter file, one value to a line, and copies it into a
 * beam on request. The file holds the standard parameters, then the standard options, then the
 * parameter series; reader and writer must keep to that order, as the lines are told apart by
 * position alone.
 */
#include "beam/model/design_defaults.hpp"

#include <string>

#include "shared/text/numbers.hpp"
#include "shared/text/records.hpp"

namespace tirn::beam {
namespace {

std::string defaults_path(std::string_view data_folder) {
    return std::string(data_folder) + "VEXARI.PAR";
}

StripParams read_params(RecordReader& file) {
    StripParams params;
    // The order of `StripParams::values` is the order of the lines, here and in `append_params`.
    for (double* value : StripParams::values(params)) {
        *value = file.real();
        file.end_record();
    }
    return params;
}

void append_line(std::string& text, double value) {
    // A blank takes the place of the minus sign, so 1 starts with a blank and -1 with its sign.
    text += value < 0 ? "" : " ";
    append_exact(text, value);
    text += '\n';
}

void append_params(std::string& text, const StripParams& params) {
    for (const double* value : StripParams::values(params)) {
        append_line(text, *value);
    }
}

}  // namespace

BeamDesignDefaults read_beam_design_defaults(const Files& files, std::string_view data_folder) {
    RecordReader file(files, defaults_path(data_folder), Layout::line_by_line);
    BeamDesignDefaults defaults;
    defaults.beam_standard_params = read_params(file);
    for (int& option : defaults.beam_standard_options.items) {
        option = file.integer({-1, 1});
        file.end_record();
    }
    for (StripParams& series : defaults.beam_param_series) {
        series = read_params(file);
    }
    file.end_file();
    return defaults;
}

void write_beam_design_defaults(const Files& files, std::string_view data_folder,
                                const BeamDesignDefaults& defaults) {
    std::string text;
    append_params(text, defaults.beam_standard_params);
    for (const int option : defaults.beam_standard_options.items) {
        append_line(text, option);
    }
    for (const StripParams& series : defaults.beam_param_series) {
        append_params(text, series);
    }
    files.write(defaults_path(data_folder), text);
}

void adopt_standard_set(Beam& beam, const BeamDesignDefaults& defaults) {
    beam.options = defaults.beam_standard_options;
    // Must follow the copy, which overwrites every option, this mark included.
    beam.options.set(BeamOption::standard_set, true);
    beam.design_params = defaults.beam_standard_params;
}

}  // namespace tirn::beam
