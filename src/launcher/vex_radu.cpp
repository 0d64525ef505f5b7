/*
 * Starts the continuous-beam package: it offers the configuration editor and returns the first
 * program once the folders pass their test or the editor has changed something. Otherwise it asks
 * again.
 */
#include "launcher/configuration_editor.hpp"
#include "launcher/folders.hpp"
#include "launcher/programs.hpp"

namespace tirn::launcher {

Program vex_radu(Machine& machine, BeamChainState& state) {
    Launcher launcher(machine, state, Package::beams);
    Dialog& dialog = launcher.dialog;
    while (true) {
        dialog.clear();
        dialog.line();
        const bool wants_editor = dialog.ask_yes_no("Vuoi modificare la configurazione di lavoro");
        if (!wants_editor && enter_program_folder(launcher)) {
            return Program::vex_auto;
        }
        if (edit_configuration(launcher, wants_editor ? EditorStart::menu : EditorStart::folders)) {
            // enter_program_folder does this on the other way out; here it was not the last step,
            // so the paths are completed before the hand-over.
            append_backslash(state);
            machine.screen.set_text_mode();
            return Program::vex_auto;
        }
    }
}

}  // namespace tirn::launcher
