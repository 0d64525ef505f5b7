#pragma once

#include <functional>
#include <string_view>

#include "shared/chain/chain_state.hpp"
#include "shared/dialog/dialog.hpp"

// Choosing the job in hand. `prefix` is what the names of a package's data files start with.

namespace tirn {

/// Ends the suite with "Errore 111" for a number that no job can have.
void require_job_number(Dialog& dialog, int job);

/// Makes `job` the current job, and names it in `job_name` and in the heading text.
void name_current_job(CommonState& state, std::string_view prefix, int job);

/// Shows the names of the data files, or says that there is none and gives false. A folder that
/// cannot be listed ends the suite with `failure_label`.
bool list_data_files(Dialog& dialog, std::string_view prefix, std::string_view failure_label);

/// The same for a program that needs an existing job: it adds that nothing can be done.
bool list_stored_jobs(Dialog& dialog, std::string_view prefix);

/// How a main program asks for a job.
struct JobQuestion {
    std::string_view prefix;
    std::string_view failure_label{};
    bool beeps = false;
    std::string_view words =
        "Su quale file vuoi operare  ( 0  o <RETURN> =  elenco file utilizzati ) ";
};

/// Asks for the number of a job, which may be a new one; 0 lists the data files and asks again.
int ask_job_number(Dialog& dialog, const JobQuestion& question);

/// A folder that bears the name of a job's data file is a file that cannot be read, not a new job:
/// true when the user has been told so.
bool refuse_folder_as_job(Dialog& dialog, const std::string& path);

/// Asks until `load` finds the data of the job that it is given. False when the user has asked for
/// the list and there is no data file at all.
bool choose_stored_job(Dialog& dialog, std::string_view prefix,
                       const std::function<bool(int job)>& load);

}  // namespace tirn
