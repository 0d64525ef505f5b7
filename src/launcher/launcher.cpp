/*
 * Sets up what the launcher's dialogs share: the chain state filled from the package's
 * configuration, the screen frame and an active graphics mode that can be drawn.
 */
#include "launcher/launcher.hpp"

namespace tirn::launcher {
namespace {

void tell_about_replaced_mode(Launcher& launcher, ModeReplacement replacement) {
    Dialog& dialog = launcher.dialog;
    dialog.beep();
    dialog.lines({"",
                  "ATTENZIONE : lo schermo grafico N." + free_form(replacement.named) + "di " +
                      configuration_file_name(launcher.package) + " non e' disponibile",
                  "si usa lo schermo grafico N." + free_form(replacement.shown) +
                      "(si cambia con la voce 3 della configurazione)"});
    dialog.wait_any_key();
}

}  // namespace

Launcher::Launcher(Machine& machine, CommonState& chain_state, Package own_package)
    : dialog(machine, chain_state), state(chain_state), package(own_package) {
    // The cast limits the assignment to the configuration part of the chain state; its other
    // fields keep the values they came with.
    static_cast<Configuration&>(state) = read_configuration(machine.files, package);
    draw_screen_frame();
    // The frame is already drawn, so the warning appears on it. The replacement is made in the
    // state, and this constructor does not write it to the file.
    if (const auto replacement = make_active_mode_drawable(state.video_table)) {
        tell_about_replaced_mode(*this, *replacement);
    }
}

void Launcher::draw_screen_frame() {
    dialog.draw_screen_frame(package == Package::frames ? 3 : 4);
}

}  // namespace tirn::launcher
