/*
 * Reads packed codes, and reads and writes the calculation options and design parameters. A record
 * holds a bare value with nothing that names it, so reader and writer must walk the values in one
 * order; lists of pointers shared by both directions keep them in step.
 */
#include "frame/model/files/record_items.hpp"

#include <array>
#include <cmath>

namespace tirn {
namespace {

// The order is that of the lines in the file: tau_b0 comes last, apart from tau_b1. Moving an
// entry changes what stored files mean.
auto in_file_order(DesignParams& params) {
    auto& [beams, columns, axial_amplification] = params;
    return std::array{&beams.bending.sigma_c, &beams.bending.sigma_f, &beams.bending.modular_ratio,
                      &beams.bending.cover,   &beams.span_divisor,    &beams.support_divisor,
                      &columns.sigma_c,       &columns.sigma_f,       &columns.modular_ratio,
                      &columns.cover,         &beams.tau_b1,          &axial_amplification,
                      &beams.tau_b0};
}

}  // namespace

double read_code(RecordReader& reader, double limit) {
    const double code = reader.real();
    // The rounded value is compared, sign aside: with a limit of 1000, 999.6 and -1000 are refused
    // while 999.4 passes and is returned unrounded.
    if (std::round(std::abs(code)) >= limit) {
        reader.reject("codice fuori dai limiti");
    }
    return code;
}

CalcOptions read_calc_options(RecordReader& reader) {
    CalcOptions options;
    for (bool* option : numbered_switches(options)) {
        *option = reader.flag();
        reader.end_record();
    }
    options.analysis = static_cast<JobAnalysis>(reader.integer(Range{0, 3}));
    reader.end_record();
    options.renumber_nodes = reader.flag();
    reader.end_record();
    return options;
}

void write_calc_options(RecordWriter& writer, CalcOptions options) {
    for (const bool* option : numbered_switches(options)) {
        writer.record(*option);
    }
    writer.record(options.analysis);
    writer.record(options.renumber_nodes);
}

DesignParams read_design_params(RecordReader& reader) {
    DesignParams params;
    for (double* value : in_file_order(params)) {
        *value = reader.real();
        reader.end_record();
    }
    return params;
}

void write_design_params(RecordWriter& writer, DesignParams params) {
    for (const double* value : in_file_order(params)) {
        writer.record(*value);
    }
}

}  // namespace tirn
