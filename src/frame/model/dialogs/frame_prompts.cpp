/*
 * Asks for the data that describe a frame as a whole and for single properties of a node. Limits
 * on one answer are passed to the dialog as a range or a test, while limits that tie several
 * answers together are checked here in a loop.
 */
#include "frame/model/dialogs/frame_prompts.hpp"

#include "platform/text.hpp"

namespace tirn {

std::string ask_title(Dialog& dialog, std::string_view request) {
    dialog.line(request);
    return text_columns(dialog.ask_text(plain("")), 1, max_title_length);
}

PlanLine ask_plan_line(Dialog& dialog, std::string_view gap) {
    const auto ask = [&](const char* prompt) {
        return dialog.ask_real(plain(prompt + std::string(gap)));
    };
    // Braces fix the order of the questions: both initial coordinates, then both final ones.
    return {ask("imposta : x INIZIALE"), ask("imposta : y INIZIALE"), ask("imposta : x FINALE  "),
            ask("imposta : y FINALE  ")};
}

FrameSize ask_frame_size(Dialog& dialog, const Prompt& panel_prompt) {
    const int nodes = dialog.ask_integer("numero di nodi ", Range{min_nodes, max_nodes});
    while (true) {
        const int members = dialog.ask_integer("numero di aste ");
        const int panels = dialog.ask_integer(panel_prompt);
        // Members and panels share one limit, so they can only be judged together, and both are
        // asked again after a refusal. The number of nodes is kept, so with too few nodes for a
        // panel only 0 panels will pass.
        if (Range{1, max_elements}.contains(members + panels) &&
            (panels == 0 || nodes >= min_panel_nodes)) {
            return {nodes, members, panels};
        }
        dialog.beep();
    }
}

double ask_coordinate(Dialog& dialog, const Prompt& prompt) {
    return dialog.ask_real(prompt, is_within_reach);
}

RestraintCode ask_restraint(Dialog& dialog, const Prompt& prompt) {
    return {
        dialog.ask_real(prompt, [](double code) { return -1.11001 <= code && code <= 1.111001; })};
}

int ask_master(Dialog& dialog, const Prompt& prompt, const Frame& frame) {
    // With 20 nodes and 3 floors the answers run from -20 to 3.
    const Range masters{-frame.node_count(), frame.floor_count()};
    return dialog.ask_signed_integer(prompt, [&](int master) { return masters.contains(master); });
}

}  // namespace tirn
