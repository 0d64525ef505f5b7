/*
 * Turns the user's answers into new nodes on the grid until the mesh has as many as its target.
 * The base class calls back into the overrides here: ask_command settles the alignment, the count
 * and the first crossing, and generate makes nodes from that command. Isolated nodes skip the grid
 * and are appended from typed coordinates. The nodes gather in the mesh that the caller passes in,
 * so they outlast the phase object.
 */
#include "frame/model/dialogs/frame_prompts.hpp"
#include "frame/model/mesh/grid_input.hpp"
#include "frame/model/mesh/mesh_phase.hpp"

namespace tirn {
namespace {

constexpr MeshPhase::Texts node_texts{
    .title = "  Q.T.R. : auto generatore NODI su :",
    .key_line = "                          4 X , Y                                 9 Show 10 FINE",
    .oblique_item = "  -  K3  allineamenti obliqui rispetto agli assi x ed y",
    .single_item = "  -  K4  nodi isolati",
    .exit_item = "  -  K10 ridefinizione allineamenti",
    .family_question = "i nodi da generare sono dati dall'intersezione dell'allineamento  O",
};

class NodePhase final : public MeshPhase {
public:
    NodePhase(Dialog& dialog, Mesh& mesh) : MeshPhase(dialog, mesh, node_texts) {}

private:
    std::optional<GridCommand> ask_command(Sweep sweep) override {
        print_heading(sweep);
        GridCommand command = ask_alignment(sweep, "allineamento n. ");
        // A refused crossing comes back here: the alignment stays, but the count and the family
        // are asked again. The family must be chosen before crossings() is called, which is given
        // the command as choose_family leaves it.
        while (true) {
            command.count = ask_count();
            if (!choose_family(command)) {
                return std::nullopt;
            }
            const int available = crossings(command).last;
            // With as many nodes as crossings, or more, only crossing 1 could serve, so no
            // question is put. Too large a count then fails the test below.
            command.first = command.count < available
                                ? dialog_.ask_integer(first_crossing_prompt(command.sweep))
                                : 1;
            // The last node must still fall on a crossing. With 5 crossings and 3 nodes, a start
            // at 3 ends at 5 and passes; a start at 4 would end at 6 and is refused.
            if (command.first >= 1 && command.first + command.count - 1 <= available) {
                return command;
            }
            dialog_.beep();
        }
    }

    Generated generate(GridCommand command) override {
        return generate_nodes_along(mesh_.frame, mesh_.grid, command);
    }

    Generated ask_single_item() override {
        // The number that the new node gets when it is appended below.
        const std::string number = free_form(mesh_.frame.node_count() + 1);
        dialog_.lines({"nodo n." + number, "  imposta x(" + number + ") [m] "});
        const double x = ask_coordinate(dialog_, plain(""));
        dialog_.line("  imposta y(" + number + ") [m] ");
        const double y = ask_coordinate(dialog_, plain(""));
        // Asked in its own statement so that the floor comes before the column; as two arguments
        // of one call, their order would be unspecified.
        const int floor = ask_matching_floor(dialog_, mesh_);
        mesh_.frame.nodes.push_back(floor_node({x, y}, floor, ask_matching_column(dialog_, mesh_)));
        return {.nodes = 1};
    }

    std::optional<int> room() const override {
        return mesh_.target.nodes - mesh_.frame.node_count();
    }

    void print_progress() override {
        dialog_.line("  -  generati " + free_form(mesh_.frame.node_count()) + " nodi su " +
                     free_form(mesh_.target.nodes));
    }

    void print_heading(Sweep sweep) {
        if (sweep == Sweep::vertical) {
            dialog_.lines(
                {"Autogenerazione di nodi consecutivi su un allineamento parallelo all'asse y",
                 ""});
        } else if (sweep == Sweep::horizontal) {
            dialog_.lines(
                {"Autogenerazione di nodi consecutivi su un allineamento parallelo all'asse x",
                 ""});
        } else {
            dialog_.lines({"Autogenerazione di nodi consecutivi su un allineamento",
                           "obliquo rispetto agli assi X e Y"});
        }
    }

    int ask_count() {
        while (true) {
            const int count = dialog_.ask_integer(plain("Quanti nodi vuoi generare "));
            // With a target of 20 and 17 nodes made, 3 is accepted and 4 is refused.
            if (count <= room()) {
                return count;
            }
            dialog_.beep();
            dialog_.line("attenzione : cosi' superiamo il numero prefissato!");
        }
    }
};

bool confirm_return_to_grid(Dialog& dialog) {
    dialog.clear();
    dialog.lines({"", "ATTENZIONE : con questa opzione ridefinisci gli allineamenti conservando",
                  "i nodi già introdotti"});
    return dialog.ask_yes_no("Procedo ugualmente");
}

}  // namespace

bool generate_nodes(Dialog& dialog, Mesh& mesh) {
    NodePhase phase(dialog, mesh);
    do {
        while (!phase.is_complete()) {
            // Declining the warning resumes the phase. Accepting it returns false, which sends the
            // caller back to the grid with the nodes still in the mesh.
            if (!phase.take_command() && confirm_return_to_grid(dialog)) {
                return false;
            }
        }
    } while (!phase.confirm_complete("Sono stati generati tutti i nodi", "  -  K10 fine nodi"));
    return true;
}

}  // namespace tirn
