/*
 * Puts support codes on existing nodes, either along an alignment of the grid or one node at a
 * time. An alignment command is gathered in ask_command and carried out in generate, with the code
 * passing between them in a member of the phase. Afterwards show_outcome compares the nodes found
 * with the number asked for. There is no target to reach, so the phase lasts until take_command
 * returns false.
 */
#include "frame/model/dialogs/frame_prompts.hpp"
#include "frame/model/mesh/grid_input.hpp"
#include "frame/model/mesh/mesh_phase.hpp"

namespace tirn {
namespace {

constexpr MeshPhase::Texts restraint_texts{
    .title = "  Q.T.R. autogeneratore di VINCOLI relativi a nodi giacenti su :",
    .key_line = "                          4 Isol.                                 9 Show 10 FINE",
    .single_item = "  -  K4  nodi isolati",
    .repeat_key = "5 Replay",
    .exit_item = "  -  K10 fine generazione vincoli",
    .family_question = "i vincoli da generare sono dati dall'intersezione dell'allineamento o",
};

class RestraintPhase final : public MeshPhase {
public:
    RestraintPhase(Dialog& dialog, Mesh& mesh) : MeshPhase(dialog, mesh, restraint_texts) {}

private:
    std::optional<GridCommand> ask_command(Sweep sweep) override {
        GridCommand command = ask_alignment(sweep, "Vincoli da generare sull'allineamento n. ");
        command.count = dialog_.ask_integer(plain("Quanti vincoli vuoi generare "),
                                            mesh_.frame.nodes.numbers());
        const RestraintCode restraint = ask_code();
        if (!choose_family(command)) {
            return std::nullopt;
        }
        command.first = ask_first_crossing(command);
        if (!check_first_crossing(command, "non esiste tale allineamento !!!")) {
            return std::nullopt;
        }
        // Stored only once the command has passed its checks, so an abandoned command leaves the
        // code of the last accepted one in place.
        restraint_in_hand_ = restraint;
        return command;
    }

    Generated generate(GridCommand command) override {
        return generate_restraints_along(mesh_.frame, mesh_.grid, command, restraint_in_hand_);
    }

    void show_outcome(const Generated& generated, int asked) override {
        MeshPhase::show_outcome(generated, asked);
        // Asking for 6 and finding 4 is no failure: the 4 keep their restraints and the user is
        // told. std::ssize is signed, as is the count it is compared with.
        if (const auto found = std::ssize(generated.restrained_nodes); found < asked) {
            warn_and_pause(dialog_,
                           "vi sono solo " + free_form(found) + "nodi su questo allineamento !!!!");
        }
    }

    Generated ask_single_item() override {
        const int node = dialog_.ask_integer(plain("Nodo numero "), mesh_.frame.nodes.numbers());
        dialog_.lines({"", "nodo n." + free_form(node) + " :"});
        return {.restrained_nodes = {restrain(mesh_.frame, node, ask_code())}};
    }

    // An empty value means no limit, unlike the node phase, which counts down to a target.
    std::optional<int> room() const override { return std::nullopt; }

    RestraintCode ask_code() { return ask_restraint(dialog_, plain("Codice di vincolo ")); }

    int ask_first_crossing(GridCommand command) {
        const Range valid = crossings(command);
        // If the count takes in every crossing, the start can only be 1. With no crossings there
        // is nothing to choose, and the 1 goes on to check_first_crossing in the caller.
        if (command.count == valid.last || valid.last == 0) {
            return 1;
        }
        const Prompt prompt = first_crossing_prompt(command.sweep);
        // An oblique alignment is asked without a range, so its answer is judged only by the check
        // in ask_command.
        return is_oblique(command.sweep) ? dialog_.ask_integer(prompt)
                                         : dialog_.ask_integer(prompt, valid);
    }

    RestraintCode restraint_in_hand_;
};

}  // namespace

void generate_restraints(Dialog& dialog, Mesh& mesh) {
    RestraintPhase phase(dialog, mesh);
    while (phase.take_command()) {
    }
}

}  // namespace tirn
