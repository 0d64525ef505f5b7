/*
 * Appends dated entries to the error file and keeps two counts: one for this object, one in the
 * chain state that outlives it. All entries pass through write_entry, which opens and closes the
 * file each time.
 */
#include "frame/run/error_log.hpp"

#include <string>

#include "shared/print/report.hpp"

namespace tirn {
namespace {

std::string day_and_hour(const Moment& now) {
    return now.date_text() + " alle ore " + now.time_text();
}

void create_error_log(TextOutput& log, const Moment& now) {
    log.line("File ERROR.TXT contenente l'indicazione degli errori di elaborazione del");
    log.line("package TIRN-RIX creato il giorno " + day_and_hour(now));
    log.line();
}

}  // namespace

void ErrorLog::append_error_log(std::string_view message, std::string_view detail) {
    write_entry(message, detail);
    ++errors_;
    ++state_.error_count;
}

// The report gets the lines first, then the log; the error is counted once.
void ErrorLog::report_error(TextOutput& report, std::string_view message, std::string_view detail) {
    report.line(message);
    if (!detail.empty()) {
        report.line(detail);
    }
    append_error_log(message, detail);
}

void ErrorLog::write_entry(std::string_view message, std::string_view detail) {
    const auto path = state_.data_folder + "ERROR.TXT";
    const auto now = machine_.clock.now();
    // Asked before the file is opened for appending, because afterwards it would exist and never
    // get its heading.
    const bool is_new = !machine_.files.exists(path);

    auto log = Report::on_file(machine_, path, Report::Opening::append);
    if (is_new) {
        create_error_log(log, now);
    }
    // The flag belongs to the object, so a new ErrorLog names the job again.
    if (!job_named_) {
        log.line("File : " + state_.data_folder + state_.job_name);
        job_named_ = true;
    }
    log.line(message);
    if (!detail.empty()) {
        log.line(detail);
    }
    log.line("errore riscontrato nell'elaborazione del giorno " + day_and_hour(now));
    log.line();
    log.close();
}

}  // namespace tirn
