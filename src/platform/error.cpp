/*
 * Turns an error number, or the `errno` code of a failed system call, into an `Error` whose text
 * is one Italian line for the user.
 */
#include "platform/error.hpp"

#include <cerrno>

namespace tirn {
namespace {

const char* description(ErrorNumber number) {
    switch (number) {
        case ErrorNumber::illegal_call: return "operazione non ammessa";
        case ErrorNumber::overflow: return "valore numerico fuori dai limiti";
        case ErrorNumber::out_of_range: return "indice fuori dai limiti";
        case ErrorNumber::damaged_file: return "file danneggiato";
        case ErrorNumber::device_fault: return "difetto di periferica";
        case ErrorNumber::out_of_paper: return "manca la carta";
        // Leaves the switch for the return below it, which also serves a value outside the
        // enumeration.
        case ErrorNumber::internal: break;
        case ErrorNumber::file_not_found: return "file non trovato";
        case ErrorNumber::input_output: return "errore di lettura o scrittura";
        case ErrorNumber::disk_full: return "disco pieno";
        case ErrorNumber::short_file: return "file incompleto";
        case ErrorNumber::permission_denied: return "permesso negato";
        case ErrorNumber::file_access: return "file non accessibile";
        case ErrorNumber::path_not_found: return "percorso non trovato";
    }
    return "errore interno";
}

ErrorNumber number_of(int code) {
    switch (code) {
        case ENOENT: return ErrorNumber::file_not_found;
        // The path itself cannot be followed; a missing folder on the way gives ENOENT instead,
        // and so counts as a missing file.
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP: return ErrorNumber::path_not_found;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return ErrorNumber::disk_full;
        case EACCES:
        case EPERM:
        case EROFS: return ErrorNumber::permission_denied;
        case EIO: return ErrorNumber::input_output;
        // Any code not listed, 0 included, still gives an error.
        default: return ErrorNumber::file_access;
    }
}

}  // namespace

// `file_not_found` with "A.DAT" reads "file non trovato : A.DAT"; an empty subject drops the
// separator too.
Error::Error(ErrorNumber number, const std::string& subject)
    : std::runtime_error(description(number) + (subject.empty() ? "" : " : " + subject)),
      number_(number) {}

Error error_from_errno(int code, const std::string& path) {
    // The braces need the two-argument constructor to stay non-explicit.
    return {number_of(code), path};
}

}  // namespace tirn
