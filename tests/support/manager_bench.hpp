#pragma once

#include <string>

#include "support/test_machine.hpp"

// For the tests of the report managers.

namespace tirn::testing {

inline std::string numbered_line(int number) {
    return "riga " + std::to_string(number) + ".";
}

/// A report whose every line tells its number.
inline std::string numbered_lines(int count) {
    std::string text;
    for (const int number : Range{1, count}) {
        text += numbered_line(number) + "\n";
    }
    return text;
}

inline int occurrences(const std::string& text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

/// Makes a file the printer, and gives it codes that can be read there.
class PaperFile {
public:
    static constexpr std::string_view page_end = "<fine pagina>";
    static constexpr std::string_view hard_copy = "<copia del video>";

    PaperFile(const WorkFolder& folder, Configuration& configuration) : folder_(folder) {
        configuration.printer_device = path;
        configuration.printer_codes[static_cast<int>(PrinterCode::page_end)] = page_end;
        configuration.printer_codes[static_cast<int>(PrinterCode::before_hard_copy)] = hard_copy;
        folder_.write(path, "");
    }

    /// The bytes printed since the last call.
    std::string take() const {
        std::string bytes = folder_.files().read(path);
        folder_.write(path, "");
        return bytes;
    }

private:
    static constexpr std::string_view path = "temp/carta";

    const WorkFolder& folder_;
};

}  // namespace tirn::testing
