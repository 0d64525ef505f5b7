/*
 * Shows the main menu of the frame and bracing packages and returns the program to run next.
 * Choosing a module first tests the folders; if a test fails, the configuration editor opens on
 * them and the menu comes back afterwards. Leaving the menu returns `Program::none`.
 */
#include "launcher/configuration_editor.hpp"
#include "launcher/folders.hpp"
#include "launcher/programs.hpp"
#include "platform/text.hpp"

namespace tirn::launcher {
namespace {

void draw_box(Dialog& dialog) {
    constexpr int top = 3;
    constexpr int bottom = 24;
    // The two corners complete the row: on a screen of 80 columns the edge is 78 characters long.
    const auto edge = repeated("─", Screen::columns - 2);
    dialog.line_at(top, 1, "┌" + edge + "┐");
    for (const int row : Range{top + 1, bottom - 1}) {
        // The sides are placed one character at a time, so the text between them is left alone.
        for (const int column : {1, Screen::columns}) {
            dialog.locate(row, column);
            dialog.print("│");
        }
    }
    dialog.locate(bottom, 1);
    dialog.print("└" + edge + "┘");
}

int read_main_key(Dialog& dialog) {
    dialog.clear();
    dialog.blank_lines(3);
    dialog.lines({R"(       Package "TIRN" / "R.I.X." (Rixamon) rev. 3.0)", "",
                  R"(         K1  - Accesso al modulo "TIRN")",
                  R"(         K2  - Accesso al modulo "R.I.X.")", "",
                  "         K8  - Modifica della configurazione di lavoro",
                  "         K9  - Accesso al DOS (SHELL)", "",
                  "         K10 - Fine della procedura"});
    // The box comes after the text: the menu lines start with blanks in column 1 and would wipe
    // out its left side.
    draw_box(dialog);
    return dialog.read_menu_key(
        "1 Tirn 2 Rix                                    8 Configurazione 9 Shell 10 exit",
        {1, 2, 8, 9, exit_key});
}

}  // namespace

Program tirngogo(Machine& machine, ChainState& state) {
    Launcher launcher(machine, state, Package::frames);
    Dialog& dialog = launcher.dialog;
    while (true) {
        switch (const int choice = read_main_key(dialog)) {
            case 1:
            case 2:
                if (enter_program_folder(launcher)) {
                    return choice == 1 ? Program::tirnauto : Program::rix_auto;
                }
                // The user has to choose the module again after this, and the folders are then
                // tested afresh.
                edit_configuration(launcher, EditorStart::folders);
                break;
            // The result is not needed, as the changes are already in the state that `launcher`
            // shares with this function.
            case 8: edit_configuration(launcher, EditorStart::menu); break;
            case 9:
                dialog.open_shell();
                launcher.draw_screen_frame();
                break;
            default:
                dialog.clear();
                draw_box(dialog);
                dialog.line_at(10, 31, "FINE DELLA PROCEDURA");
                return Program::none;
        }
    }
}

}  // namespace tirn::launcher
