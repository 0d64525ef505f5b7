#pragma once

#include "beam/utilities/utility_session.hpp"

// Each operation ends on the job that was in hand, unless it has deleted that job.

namespace tirn::beam {

enum class SourceFormat { vexari, kob };

/// Copies a beam to another job, whose report and pictures stay as they are.
void copy_beam_file(UtilitySession& session, SourceFormat format);

/// Prints the name, the span count and the title of a range of jobs.
void print_job_titles(UtilitySession& session, ManagerPrinter& printer);

/// Deletes a job with its report and pictures.
void delete_job(UtilitySession& session);

/// Lists the data files, the reports and the diagrams. False when there is no data file.
bool list_job_files(Dialog& dialog);

}  // namespace tirn::beam
