#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/inherited_memory.hpp"
#include "platform/screen.hpp"

namespace tirn {

/// The printers. `PRN` and `LPT1` to `LPT3` gather a job and make a PDF of it in `stampe/`; any
/// other device is a path that takes the bytes at once, or throws `device_fault` or `out_of_paper`.
class Printer {
public:
    Printer(const Files& files, const Clock& clock) : files_(files), clock_(clock) {}

    void send(std::string_view device, std::string_view bytes);
    /// Prints the screen as it stands, black on white.
    void hard_copy(std::string_view device, const Screen& screen);

    /// Makes the PDF of what was sent since the last call, unless its pages would be blank.
    void finish_job();
    /// The PDF files made since the launcher started.
    const std::vector<std::string>& documents() const { return documents_; }

    /// Puts the open job where the next program finds it.
    void spool();

    auto fields() { return std::tie(spool_, documents_); }

private:
    void send_to_path(std::string_view device, std::string_view bytes) const;
    std::string next_document_path() const;

    const Files& files_;
    const Clock& clock_;
    InheritedMemory spool_;  // the open job, as far as earlier programs sent it
    std::string pending_;    // and the rest of it
    std::vector<std::string> documents_;
};

}  // namespace tirn
