#pragma once

#include "frame/run/archive/column_archive.hpp"
#include "frame/run/error_log.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/text/text_output.hpp"

namespace tirn {

/// The remarks and, if the print options ask for them, the segments, on pages of their own.
void print_column_archive(TextOutput& report, const ChainState& state,
                          const ColumnArchive& archive);

/// Each warning in one entry, so that the notice at the end of the series counts it.
void log_archive_warnings(ErrorLog& log, const ColumnArchive& archive);

}  // namespace tirn
