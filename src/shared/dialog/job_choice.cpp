/*
 * Settles which job the user works on. `ask_job_number` and `choose_stored_job` share one
 * question, in which 0 asks for the list of data files; the first also takes the number of a new
 * job, while the second lets the caller's `load` decide whether the job exists. The data folder
 * comes from the chain state, and a folder that cannot be listed leaves all these loops as a
 * `Stop`.
 */
#include "shared/dialog/job_choice.hpp"

#include <string>
#include <vector>

#include "shared/chain/program.hpp"
#include "shared/dialog/saving.hpp"

namespace tirn {
namespace {

// Also what `ask_integer` gives for Enter alone, so either answer brings the list.
constexpr int list_request = 0;

/// A job number or `list_request`, after which the dialog area is clear.
int ask_job_or_list(Dialog& dialog, const JobQuestion& question) {
    while (true) {
        dialog.clear();
        if (question.beeps) {
            dialog.beep();
        }
        const int answer = dialog.ask_integer(question.words);
        // Only the upper end needs a test, because `ask_integer` drops the sign; 0 passes as the
        // request for the list.
        if (answer <= job_numbers.last) {
            dialog.clear();
            return answer;
        }
        dialog.beep();
    }
}

}  // namespace

void require_job_number(Dialog& dialog, int job) {
    if (!job_numbers.contains(job)) {
        const std::string reason = "Errore 111";
        dialog.beep();
        dialog.line(reason);
        // The reason is already on the screen, which is what `Stop` requires.
        throw Stop{reason};
    }
}

// Changes the state only: a heading on the screen names the new job once the frame is drawn again.
void name_current_job(CommonState& state, std::string_view prefix, int job) {
    state.current_job = job;
    state.job_name = numbered_name(prefix, job);
    state.name_job_in_heading();
}

bool list_data_files(Dialog& dialog, std::string_view prefix, std::string_view failure_label) {
    const std::string& folder = dialog.state().data_folder;
    std::vector<std::string> names;
    try {
        // In DOS wildcards the closing dot selects names without an extension.
        names = dialog.machine().files.list(folder, std::string(prefix) + "*.");
    } catch (const Error& error) {
        // Does not return, so an empty `names` below means a folder that was read and holds no
        // data file.
        dialog.fail(error, failure_label);
    }
    if (names.empty()) {
        dialog.line();
        dialog.line("Nessun file dati presente sulla directory " + folder);
        return false;
    }
    dialog.show_file_names(names);
    return true;
}

bool list_stored_jobs(Dialog& dialog, std::string_view prefix) {
    if (list_data_files(dialog, prefix, "accesso alla memoria di massa ! ! !")) {
        return true;
    }
    dialog.line("Nessuna operazione eseguibile ! ! ! !");
    return false;
}

int ask_job_number(Dialog& dialog, const JobQuestion& question) {
    while (true) {
        if (const int job = ask_job_or_list(dialog, question); job != list_request) {
            return job;
        }
        // The result is not needed: without any data file the user can still give the number of a
        // new job.
        list_data_files(dialog, question.prefix, question.failure_label);
        dialog.wait_any_key();
    }
}

bool refuse_folder_as_job(Dialog& dialog, const std::string& path) {
    // False says only that the path is no folder, not that a file is there.
    if (!dialog.machine().files.is_folder(path)) {
        return false;
    }
    show_file_failure(dialog, "ATTENZIONE : impossibile leggere i dati !!!",
                      Error(ErrorNumber::file_access, path + " e' una cartella"));
    dialog.wait_any_key();
    return true;
}

bool choose_stored_job(Dialog& dialog, std::string_view prefix,
                       const std::function<bool(int job)>& load) {
    while (true) {
        const int job = ask_job_or_list(dialog, {.prefix = prefix, .beeps = true});
        if (job != list_request) {
            // After a false the question returns at once on a cleared area, so `load` itself must
            // hold up any message that the user is to read.
            if (load(job)) {
                return true;
            }
        } else if (list_stored_jobs(dialog, prefix)) {
            dialog.beep();
            dialog.wait_any_key();
        } else {
            // The only way out without a job; the lines of `list_stored_jobs` are still on the
            // screen.
            return false;
        }
    }
}

}  // namespace tirn
