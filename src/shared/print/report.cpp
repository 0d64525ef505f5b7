#include "shared/print/report.hpp"

#include <utility>

#include "platform/text.hpp"

namespace tirn {
namespace {

/// What a report file takes at the start: the text of a step of the largest frames (some 200 KB)
/// then grows without being copied each time its room doubles, and room not written to is never
/// touched.
constexpr std::size_t file_text_room = std::size_t{1} << 19;

}  // namespace

Report::Report(Machine& machine, Destination destination, std::string name)
    : machine_(machine), destination_(destination), name_(std::move(name)) {
    if (!is_printer()) {
        bytes_.reserve(file_text_room);
    }
}

Report::Report(Report&& other) noexcept
    : machine_(other.machine_),
      destination_(std::exchange(other.destination_, Destination::old_file)),
      name_(std::move(other.name_)),
      bytes_(std::exchange(other.bytes_, {})),
      column_(other.column_) {}

Report::~Report() {
    try {
        close();
    } catch (const std::exception&) {
        machine_.defer_failure(std::current_exception());
    }
}

Report Report::on_printer(Machine& machine, const Configuration& configuration) {
    return {machine, Destination::printer, configuration.printer_device};
}

Report Report::on_file(Machine& machine, std::string path, Opening opening) {
    const bool creates = opening == Opening::create;
    return {machine, creates ? Destination::new_file : Destination::old_file, std::move(path)};
}

void Report::close() {
    if (destination_ == Destination::new_file) {
        machine_.files.write_result(name_, bytes_);
        destination_ = Destination::old_file;
    } else if (!bytes_.empty()) {
        machine_.files.append(name_, bytes_);
    }
    bytes_.clear();
}

void Report::discard() {
    if (!is_printer()) {
        destination_ = Destination::old_file;
    }
    bytes_.clear();
}

void Report::write(std::string_view text) {
    const auto before = bytes_.size();
    append_cp437(bytes_, text);
    column_ += static_cast<int>(bytes_.size() - before);
    if (is_printer()) {
        machine_.printer.send(name_, std::exchange(bytes_, {}));
    }
}

void Report::write_filled(const PrintTemplate& filled, std::span<const TemplateItem> items) {
    const auto before = bytes_.size();
    bool in_bytes = false;
    try {
        in_bytes = !is_printer() && filled.append_bytes(bytes_, items);
    } catch (const std::exception&) {
        bytes_.resize(before);  // a line that cannot be filled is not printed in part
        throw;
    }
    if (!in_bytes) {
        TextOutput::write_filled(filled, items);  // through `write`, into the code page
        return;
    }
    column_ += static_cast<int>(bytes_.size() - before);
}

void Report::end_line() {
    if (is_printer()) {
        write("\r\n");
    } else {
        bytes_ += '\n';
    }
    column_ = 1;
}

Report open_report(Machine& machine, const Configuration& configuration, std::string path,
                   Report::Opening opening) {
    return configuration.prints_reports() ? Report::on_printer(machine, configuration)
                                          : Report::on_file(machine, std::move(path), opening);
}

}  // namespace tirn
