#pragma once

#include <string>
#include <string_view>

#include "platform/machine.hpp"
#include "shared/chain/configuration.hpp"
#include "shared/text/text_output.hpp"

namespace tirn {

/// Printed text on its way to the printer or to a file. The printer takes it at once; a file takes
/// it when the report is closed or destroyed.
class Report final : public TextOutput {
public:
    enum class Opening { create, append };

    static Report on_printer(Machine& machine, const Configuration& configuration);
    static Report on_file(Machine& machine, std::string path, Opening opening);

    Report(Report&& other) noexcept;
    ~Report() override;

    bool is_printer() const { return destination_ == Destination::printer; }

    /// Writes the file now, and throws if that fails: the text then waits for another try. What is
    /// printed afterwards is appended.
    void close();
    /// Forgets the text that has not reached the file, which stays as it was.
    void discard();

private:
    enum class Destination { printer, new_file, old_file };

    Report(Machine& machine, Destination destination, std::string name);

    void write(std::string_view text) override;
    void write_filled(const PrintTemplate& filled, std::span<const TemplateItem> items) override;
    void end_line() override;
    int column() const override { return column_; }

    Machine& machine_;
    Destination destination_;
    std::string name_;  // of the device, or the file's path
    std::string bytes_;
    int column_ = 1;
};

/// The report channel: the printer or the file at `path`, as `print_routing` says.
Report open_report(Machine& machine, const Configuration& configuration, std::string path,
                   Report::Opening opening);

}  // namespace tirn
