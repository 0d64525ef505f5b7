#include "launcher/launcher.hpp"

namespace tirn::launcher {

Launcher::Launcher(Machine& machine, CommonState& chain_state, Package own_package)
    : dialog(machine, chain_state), state(chain_state), package(own_package) {
    static_cast<Configuration&>(state) = read_configuration(machine.files, package);
    draw_screen_frame();
}

void Launcher::draw_screen_frame() {
    dialog.draw_screen_frame(package == Package::frames ? 3 : 4);
}

}  // namespace tirn::launcher
