/*
 * Copies, lists, prints and deletes the stored jobs from the utility menu. The operations on a job
 * work through the session's current job: name_job points the shared state at a job, and reading,
 * saving and removing then use the name held there. An operation that moves the current job
 * therefore notes the old number first and calls select_job with it at the end, which also reads
 * that beam into the model again. The exception is the deletion of the job in hand, which leaves
 * the state without a job. Answering 0 to a job question gives up.
 */
#include "beam/utilities/file_operations.hpp"

#include <array>
#include <utility>

#include "beam/model/beam_file.hpp"
#include "beam/utilities/kob_import.hpp"
#include "beam/wait_message.hpp"
#include "shared/dialog/job_choice.hpp"
#include "shared/dialog/saving.hpp"
#include "shared/manager/manager_menu.hpp"
#include "shared/print/report.hpp"

namespace tirn::beam {

namespace {

// Lies below the job numbers, so the prompts can offer it as the way back to the menu.
constexpr int no_job = 0;

int ask_job(Dialog& dialog, const Prompt& prompt) {
    return dialog.ask_integer(prompt, Range{no_job, job_numbers.last});
}

/// A beep and a remark about the file of the current job.
void warn_of_file(Dialog& dialog, std::string_view remark) {
    dialog.beep();
    dialog.line();
    dialog.line("     Il file \"" + dialog.state().job_name + "\"" + std::string(remark));
}

/// Makes `job` the current one; tells the user when it has no file.
bool name_stored_job(UtilitySession& session, int job) {
    // The job stays current even when its file is missing, so the remark can name it; the caller
    // has to go back to the former job.
    if (session.name_job(job)) {
        return true;
    }
    warn_of_file(session.dialog, " non esiste !!!!!");
    wait_utility_key(session.dialog);
    return false;
}

// Reads the current job and, for a KOB file, turns its option list into flags. An unreadable file
// gives nothing without a further message, since read_beam has already shown one.
std::optional<Beam> read_source(UtilitySession& session, SourceFormat format) {
    std::optional<Beam> beam = session.read_beam();
    if (!beam || format == SourceFormat::vexari) {
        return beam;
    }
    if (const auto options = options_from_kob_list(beam->options)) {
        beam->options = *options;
        return beam;
    }
    warn_of_file(session.dialog, " non ha le opzioni nel formato del KOB !!!!!");
    wait_utility_key(session.dialog);
    return std::nullopt;
}

/// Asks for the job that takes the copy and makes it the current one. False if the user gives up.
/// A file of the older format is never written over: the copy would be all that is left of it.
bool choose_target(UtilitySession& session, SourceFormat format) {
    Dialog& dialog = session.dialog;
    // Noted before the loop, because name_job below changes current_job to the target.
    const int source = session.state.current_job;
    dialog.lines({"File origine (Get File) : ", session.state.job_name});
    int target = no_job;
    while (true) {
        target =
            ask_job(dialog, "File sul quale registrare n. [ 0 = ritorno al menu principale ] ");
        // With a KOB source 7, a target of 7 gets a beep and the question again, while 0 still
        // leaves the loop. A vexari source may be its own target and then meets the overwrite
        // question below.
        if (target != source || format == SourceFormat::vexari) {
            break;
        }
        dialog.beep();
        dialog.line();
    }
    if (target == no_job) {
        return false;
    }
    // A target without a file needs no confirmation. Either way it is now the current job, which
    // is where save_beam will write.
    if (!session.name_job(target)) {
        return true;
    }
    warn_of_file(dialog, " esiste su disco !!!!!");
    return dialog.ask_yes_no("Vuoi sovrascriverlo ");
}

void copy_current_job(UtilitySession& session, SourceFormat format) {
    Dialog& dialog = session.dialog;
    // A copy of the name, not a reference: choose_target changes job_name, and the final message
    // needs both names.
    const std::string source_name = session.state.job_name;
    // The beam must be read before the target is chosen, as reading goes by the current job.
    const std::optional<Beam> beam = read_source(session, format);
    if (!beam || !choose_target(session, format)) {
        return;
    }
    // The report and the pictures of the beam that the copy replaces go with it.
    if (!save_or_give_up(dialog, [&] {
            show_beam_wait_message(dialog);
            save_beam(session.machine.files, session.state, *beam);
        })) {
        return;
    }
    dialog.line();
    dialog.line("operazione terminata : il file " + source_name + " è stato copiato nel file " +
                session.state.job_name);
    wait_utility_key(dialog);
}

void print_job_title(Machine& machine, const CommonState& state, const Beam& beam) {
    Report paper = Report::on_printer(machine, state);
    paper.line("File : " + state.job_name + "  N. campate : " + free_form(beam.span_count()));
    paper.line("Testo : " + beam.job_title);
    if (beam.options.has(BeamOption::standard_set)) {
        paper.line("attivate opzioni STANDARD");
    }
    paper.line();
}

/// False when the user is not sure.
bool delete_current_job(UtilitySession& session) {
    Dialog& dialog = session.dialog;
    const CommonState& state = session.state;
    dialog.line();
    if (!dialog.ask_yes_no("Sei sicuro di volere cancellare il file " + job_path(state))) {
        return false;
    }
    show_beam_wait_message(dialog);
    // The pattern takes every file of the job whatever its extension, so the data file goes
    // together with its results.
    session.machine.files.remove(state.data_folder, state.job_name + ".*");
    dialog.line();
    dialog.tab(14);
    dialog.line("operazione terminata : il file " + state.job_name + " e' stato eliminato");
    wait_utility_key(dialog);
    return true;
}

}  // namespace

void copy_beam_file(UtilitySession& session, SourceFormat format) {
    const int saved_job = session.state.current_job;
    session.dialog.clear();
    const int source =
        ask_job(session.dialog, "File da copiare n. [ 0 = ritorno al menu principale ] ");
    // No job has been named yet, so there is nothing to restore.
    if (source == no_job) {
        return;
    }
    if (name_stored_job(session, source)) {
        copy_current_job(session, format);
    }
    // Reached after a failure or a refusal too. If the copy went over the job in hand, this also
    // brings the model in line with the new file.
    session.select_job(saved_job);
}

void print_job_titles(UtilitySession& session, ManagerPrinter& printer) {
    Dialog& dialog = session.dialog;
    const int saved_job = session.state.current_job;
    dialog.clear();
    dialog.line("Stampa del contenuto dei files :");
    const std::optional<Range> jobs = ask_job_range(dialog, /*drops_sign=*/true);
    if (!jobs) {
        return;
    }
    bool printed = false;
    for (const int job : *jobs) {
        // A number without a file is passed over in silence, a damaged file after a notice. For
        // jobs 3 to 5 with only 4 stored, one title is printed.
        if (const auto beam = session.name_job(job) ? session.read_beam() : std::nullopt) {
            // Done only once there is a beam to print, so a range without any does not ask for the
            // printer.
            printer.activate_unless_active();
            handle_printer_error(dialog,
                                 [&] { print_job_title(session.machine, session.state, *beam); });
            printed = true;
        }
    }
    // Without a printed title there is no page to end, and the printer may not have been
    // activated.
    if (printed) {
        handle_printer_error(dialog, [&] { send_page_end(session.machine, session.state); });
    }
    session.select_job(saved_job);
}

void delete_job(UtilitySession& session) {
    const int saved_job = session.state.current_job;
    session.dialog.clear();
    const int job =
        ask_job(session.dialog, "File da eliminare n. [ 0 = ritorno al menu principale ] ");
    if (job == no_job) {
        return;
    }
    // The order matters: the file must exist, then the user must confirm, and only then does it
    // count whether this was the job in hand.
    if (name_stored_job(session, job) && delete_current_job(session) && job == saved_job) {
        // The saved job no longer has a file to select. This mode makes the main program ask for a
        // job when it resumes.
        session.state.run_mode = RunMode::no_job;
        session.state.job_name.clear();
    } else {
        session.select_job(saved_job);
    }
}

bool list_job_files(Dialog& dialog) {
    static constexpr std::array result_lists{
        std::pair{"Elenco files relazioni :", "VEX-*.REL"},
        std::pair{"Elenco files diagrammi momento :", "VEX-*.DMA"},
        std::pair{"Elenco files diagrammi taglio :", "VEX-*.DTA"},
    };
    Machine& machine = dialog.machine();
    dialog.clear();
    dialog.line("Elenco files dati :");
    if (!list_stored_jobs(dialog, beam_file_prefix)) {
        return false;
    }
    for (const auto& [title, pattern] : result_lists) {
        dialog.lines({"", "premi un tasto quando vuoi proseguire (Esc=ritorno al menu')"});
        // Esc leaves the remaining lists out but still gives true, as data files were found; false
        // would close the utility menu.
        if (machine.wait_key() == key::escape) {
            return true;
        }
        dialog.line(title);
        if (const auto names = machine.files.list(dialog.state().data_folder, pattern);
            names.empty()) {
            dialog.line("nessun file");
        } else {
            dialog.show_file_names(names);
        }
    }
    dialog.beep();
    dialog.wait_any_key();
    return true;
}

}  // namespace tirn::beam
