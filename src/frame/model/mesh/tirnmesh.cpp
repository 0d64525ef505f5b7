/*
 * Runs the mesh generator as one program of the chain: it picks a job, then serves a menu until
 * the user leaves for another program. A structure is built in a fixed order, grid, nodes,
 * restraints, members, panels and floor masters, since the later steps work on nodes that must
 * already exist. A finished frame moves into the shared model, is saved and then drawn.
 */
#include <utility>

#include "frame/model/files/job_files.hpp"
#include "frame/model/input/storage.hpp"
#include "frame/model/mesh/element_details.hpp"
#include "frame/model/mesh/grid_input.hpp"
#include "frame/model/mesh/mesh_phase.hpp"
#include "frame/model/mesh/mesh_scheme.hpp"
#include "frame/model/programs.hpp"
#include "shared/dialog/job_choice.hpp"

namespace tirn {
namespace {

void choose_mesh_job(Dialog& dialog, ChainState& state) {
    const JobQuestion question{
        .prefix = frame_job_prefix,
        .words = "Su quale file vuoi operare   [ 0 o <RETURN> =  elenco file utilizzati ] "};
    name_current_job(state, frame_job_prefix, ask_job_number(dialog, question));
    // Copied after the naming above, so that both fields hold the job just chosen.
    state.last_job = state.current_job;
    dialog.set_text_screen();
}

/// False when the user abandons the structure.
bool generate_frame(Dialog& dialog, Mesh& mesh) {
    define_new_structure(dialog, mesh);
    // The targets are set once, before the loop. Going back from the nodes to the grid therefore
    // repeats the grid menu without defining the structure anew.
    do {
        if (!grid_menu(dialog, mesh)) {
            return false;
        }
    } while (!generate_nodes(dialog, mesh));
    generate_restraints(dialog, mesh);
    if (mesh.target.members > 0) {
        generate_members(dialog, mesh);
    }
    ask_mesh_panels(dialog, mesh);
    ask_floor_masters(dialog, mesh.frame);
    return true;
}

int mesh_main_menu(Dialog& dialog) {
    dialog.clear();
    dialog.lines({"", "  -  K1  Auto Mesh Generator", "", "  -  K5  definizione del file", "",
                  "  -  K7  modulo utility di sistema", "",
                  "  -  K10 FINE ESECUZIONE Q.T.R. - Ritorno al modulo principale"});
    return dialog.read_menu_key(
        "1 Auto Mesh                      5 File            7 Util                10 FINE",
        {1, 5, 7, exit_key});
}

}  // namespace

Program tirnmesh(Machine& machine, ChainState& state, FrameModel& frame) {
    Dialog dialog(machine, state);
    dialog.set_text_screen();
    choose_mesh_job(dialog, state);
    Mesh mesh;  // an abandoned structure leaves its grid to the next
    while (true) {
        switch (mesh_main_menu(dialog)) {
            case 1:
                if (generate_frame(dialog, mesh)) {
                    // The exchange hands over the frame and leaves an empty mesh, so the next
                    // structure starts afresh. It must come before save_job, which is given the
                    // loaded model.
                    frame.load(std::exchange(mesh, {}).frame);
                    save_job(dialog, frame);
                    draw_final_mesh_scheme(dialog, state, frame);
                }
                break;
            case 5: choose_mesh_job(dialog, state); break;
            // The value returned names the program to go to next.
            case 7: dialog.show_wait_message(); return Program::tirnutil;
            default: dialog.show_wait_message(); return Program::tirnauto;
        }
    }
}

}  // namespace tirn
