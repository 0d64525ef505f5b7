#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shared/dialog/dialog.hpp"
#include "shared/picture/picture_records.hpp"

// The pieces of the report managers' menus.

namespace tirn {

/// The keys of a menu whose items come and go with the files of the job.
class OfferedKeys {
public:
    /// The key line and the keys that are always there.
    OfferedKeys(std::string_view key_line, std::vector<int> keys)
        : key_line_(key_line), keys_(std::move(keys)) {}

    /// One more key, its label written into the key line.
    void offer(int key, int column, std::string_view label);
    bool offers(int key) const;

    const std::string& key_line() const { return key_line_; }
    /// Shows the key line, on a text or a graphics screen, and waits for an offered key.
    int read(Dialog& dialog) const;

private:
    std::string key_line_;
    std::vector<int> keys_;
};

/// The screen of a manager's main menu: the graphics screen of the job's scheme, so that the
/// scheme can be drawn under the menu, or else the text screen. True for the graphics screen.
bool set_menu_screen(Dialog& dialog, std::optional<RecordedScreen> scheme);

/// A line beside the small scheme, about what the job has.
void print_job_note(Dialog& dialog, std::string_view text);
/// The note that the job has no report.
void print_no_report_note(Dialog& dialog);
/// The note that counts the pictures; with any, K2 is offered.
void offer_pictures(Dialog& dialog, OfferedKeys& keys, int pictures_present);

void show_missing_file_notice(Dialog& dialog);
/// Ends the suite for a data file that cannot be read.
[[noreturn]] void fail_on_data_file(Dialog& dialog, const Error& error);

/// The head of the main menu of a frame or a beam, down to its K5.
void start_manager_menu(Dialog& dialog);
/// The key that chooses another job in the menus of a job, and the lines of that key and of K10.
inline constexpr int job_choice_key = 5;
inline constexpr std::string_view job_choice_item = "  K5  - Scelta file su cui operare";
inline constexpr std::string_view exit_item = "  K10 - Ritorno al modulo principale (exit)";

/// How the user left the menu of a job's reports or pictures.
enum class MenuExit { back, another_job };

/// The head of the graphics menu of a frame or a beam, and the keys that it always has.
OfferedKeys start_graphics_menu(Dialog& dialog);
/// After its line for K3, that for K4; both keys are offered.
void offer_diagram_keys(Dialog& dialog, OfferedKeys& keys);
/// Its closing items.
void end_graphics_menu(Dialog& dialog);

/// Asks "File iniziale " and "File   finale "; nothing when either answer is 0. A negative first
/// job is refused, unless `drops_sign`.
std::optional<Range> ask_job_range(Dialog& dialog, bool drops_sign);
/// The same on a new text screen, for a series print of reports and pictures.
std::optional<Range> ask_series_range(Dialog& dialog);

}  // namespace tirn
