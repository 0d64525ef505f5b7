/*
 * Corrects a stored job: loads the frame, the section library and the design defaults, loops over
 * a menu of corrections, then stores what changed. If a load fails, the procedure ends before the
 * menu. Frame and library are judged apart, the frame by a flag gathered from the corrections, the
 * library by comparison with the copy read at the start.
 */
#include "frame/model/correction/correction.hpp"

#include "frame/model/correction/item_corrections.hpp"
#include "frame/model/input/frame_input.hpp"
#include "frame/model/input/options_dialog.hpp"
#include "frame/model/input/storage.hpp"
#include "platform/text.hpp"

namespace tirn {
namespace {

int read_correction_menu(Dialog& dialog, const Frame& frame) {
    // The gap after key 2 is the place of keys 3 and 4. Their words are written over the blanks at
    // positions 16 and 24 only if the frame has members or panels, so the other keys stay where
    // they are.
    std::string key_line =
        "1 Testo 2 Nodi                 5 E , G  6 Imp. 7 xyIN/FIN 8 Opz.         10 FINE";
    dialog.clear();
    dialog.lines(
        {"   Menu di correzione :", "", "", " - K1  correzione testo", " - K2      ''     nodi"});
    if (!frame.members.empty()) {
        dialog.line(" - K3      ''     aste");
        overwrite(key_line, 16, "3 Aste");
    }
    if (!frame.panels.empty()) {
        dialog.line(" - K4      ''     pannelli");
        overwrite(key_line, 24, "4 Pann.");
    }
    dialog.lines({
        " - K5      ''     moduli di elasticita'",
        " - K6      ''     dati relativi agli impalcati (nodi master e Fx)",
        " - K7      ''     giacitura del controvento (x IN/FIN - y IN/FIN)",
        "",
        " - K8  nuovo input delle opzioni",
        "",
        "",
        " - K10 fine procedura di correzione",
    });
    return dialog.read_menu_key(key_line);
}

bool correct_material(Dialog& dialog, Frame& frame) {
    dialog.clear();
    dialog.line("tipo di materiale prevalente (vedi tabella moduli elastici) : " +
                free_form(frame.material_type));
    if (!dialog.ask_yes_no(
            "Vuoi cambiarlo (modificando così TUTTI gli elementi asta e pannello)")) {
        return false;
    }
    // A yes counts as a change even if the old number is typed again.
    frame.set_material(
        dialog.ask_integer("tipo di materiale (codice moduli elastici) ", material_numbers));
    return true;
}

bool correct_plan_line(Dialog& dialog, Frame& frame) {
    const PlanLine& plan = frame.plan;
    dialog.clear();
    dialog.lines({"", "Giacitura del controvento [tutti i dati in METRI] :", ""});
    dialog.line("     x IN =+###.###  y IN =+###.###       x FIN =+###.###  y FIN =+###.###",
                plan.x_start, plan.y_start, plan.x_end, plan.y_end);
    dialog.blank_lines(2);
    if (!dialog.ask_yes_no("vuoi cambiarli")) {
        return false;
    }
    input_plan_line(dialog, frame);
    return true;
}

/// Says whether the frame changed.
bool correct_item(int key, Dialog& dialog, FrameModel& frame, const DesignDefaults& defaults) {
    switch (key) {
        case 1: return offer_new_title(dialog, frame);
        case 2: return correct_nodes(dialog, frame);
        case 3: return correct_members(dialog, frame);
        case 4: return correct_panels(dialog, frame);
        case 5: return correct_material(dialog, frame);
        case 6: return correct_floors(dialog, frame);
        case 7: return correct_plan_line(dialog, frame);
        // The options dialog reports nothing back, so a visit to it counts as a change.
        case 8: ask_frame_options(dialog, frame, defaults); return true;
        default: return false;
    }
}

}  // namespace

void correct_frame(Dialog& dialog, FrameModel& frame) {
    dialog.show_wait_message();
    if (!load_job(dialog, frame)) {
        return;
    }
    const auto stored_library = load_section_library(dialog);
    const auto defaults = load_design_defaults(dialog);
    if (!stored_library || !defaults) {
        return;
    }
    // The corrections work on this copy; stored_library stays as it was read, for the comparison
    // at the end.
    frame.library = *stored_library;

    bool changed = false;
    for (int key; (key = read_correction_menu(dialog, frame)) != exit_key;) {
        // With |= the correction runs on each key and an earlier change is not lost when a later
        // step reports none.
        changed |= correct_item(key, dialog, frame, *defaults);
    }
    if (changed) {
        // Comes before the save, so that save_job is given the frame already marked.
        frame.mark_structure_changed();
        save_job(dialog, frame);
    }
    // Comparing instead of flagging means that a profile changed and then typed back as it was
    // causes no write.
    if (frame.library != *stored_library) {
        save_section_library(dialog, frame.library, frame);
    }
}

}  // namespace tirn
