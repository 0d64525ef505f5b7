#pragma once

#include "frame/model/calc_options.hpp"
#include "shared/text/records.hpp"

// Items that several of the package's files hold.

namespace tirn {

/// A packed code, which is refused from `limit` on.
double read_code(RecordReader& reader, double limit);

// One value to a line.
CalcOptions read_calc_options(RecordReader& reader);
void write_calc_options(RecordWriter& writer, CalcOptions options);
DesignParams read_design_params(RecordReader& reader);
void write_design_params(RecordWriter& writer, DesignParams params);

}  // namespace tirn
