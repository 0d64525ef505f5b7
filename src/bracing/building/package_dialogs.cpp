/*
 * Holds the questions and notices shared by the interactive programs: a heading text, typed lines,
 * the choice of a building name and the reporting of errors. The name question repeats until
 * building_name_from accepts the answer, and attempt passes the text of an error on to refuse.
 */
#include "bracing/building/package_dialogs.hpp"

#include "bracing/building/building_name.hpp"
#include "frame/run/interruption.hpp"
#include "platform/text.hpp"

namespace tirn::bracing {

void show_in_heading(Dialog& dialog, CommonState& state, std::string_view text) {
    constexpr int first_column = 62;
    overwrite(state.heading_line2, first_column, fitted(text, Screen::columns + 1 - first_column));
    dialog.draw_screen_frame();
}

std::string ask_line_under(Dialog& dialog, std::string_view question, int length) {
    dialog.line(question);
    return text_columns(dialog.ask_text(plain("")), 1, length);
}

std::optional<std::string> ask_building_name(Dialog& dialog, std::string_view question) {
    dialog.clear();
    while (true) {
        dialog.line(question);
        const std::string answer = dialog.ask_text(plain(""));
        if (answer.empty()) {
            // An empty answer leaves the loop without a name, which callers have to tell apart
            // from a rejected one: that beeps and asks again.
            return std::nullopt;
        }
        if (auto name = building_name_from(answer)) {
            return name;
        }
        // The screen shows what the code page lacks as another character, or not at all.
        dialog.beep();
        dialog.lines({is_in_cp437(answer)
                          ? "     Nome non valido o riservato ad altri file del package !!!"
                          : "     Nome con caratteri che il package non puo' registrare !!!",
                      ""});
    }
}

void refuse(Dialog& dialog, std::string_view message) {
    dialog.beep();
    dialog.clear();
    dialog.lines({"", message});
    dialog.wait_any_key();
}

bool attempt(Dialog& dialog, const std::function<void()>& operation) {
    try {
        operation();
        return true;
    } catch (const Error& error) {
        // Only errors that is_fault_of_data recognises become a message; others go on to the
        // caller unchanged, so false always means that the user has been told.
        if (!is_fault_of_data(error)) {
            throw;
        }
        refuse(dialog, std::string("     ATTENZIONE : ") + error.what());
        return false;
    }
}

}  // namespace tirn::bracing
