#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/hand_over/inherited_memory.hpp"
#include "platform/printer/bitmap.hpp"
#include "platform/printer/port.hpp"
#include "platform/screen/screen.hpp"

namespace tirn {

/// What a page holds beside a heading of a few lines: its width less 5 mm a side, and 60 of its
/// 66 lines.
inline constexpr PaperSize largest_hard_copy{200, 254};

/// The printers. `PRN` and `LPT1` to `LPT3` gather a job and make a PDF of it in `stampe/`; any
/// other device is a path that takes the bytes at once. One that cannot print throws `device_fault`
/// or `out_of_paper` when something is sent to it.
class Printer {
public:
    Printer(const Files& files, const Clock& clock) : files_(files), clock_(clock) {}

    void send(std::string_view device, std::string_view bytes);
    /// Prints the screen as it stands, black on white, `size` large and centred on the page. It
    /// must not exceed `largest_hard_copy`.
    void hard_copy(std::string_view device, const Screen& screen, PaperSize size);

    /// Ends the job. What was sent since the last call becomes a PDF, unless its pages are blank.
    void finish_job();
    /// The PDF files made since the launcher started.
    const std::vector<std::string>& documents() const { return documents_; }

    /// Puts the open job where the next program finds it.
    void spool();

    auto fields() { return std::tie(spool_, documents_, port_); }

private:
    void require_room_for_documents() const;
    std::string next_document_path() const;

    const Files& files_;
    const Clock& clock_;
    InheritedMemory spool_;  // the open job, as far as earlier programs sent it
    std::string pending_;    // and the rest of it
    std::vector<std::string> documents_;
    Port port_;
};

}  // namespace tirn
