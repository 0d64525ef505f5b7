/*
 * Gives the editing menus their common questions and limit checks. A check adds the signed change
 * to the present count, before anything is altered, and on refusal shows the allowed range and
 * waits for a key, so a caller that gets false has nothing more to tell the user.
 */
#include "frame/model/utilities/edit_menus.hpp"

namespace tirn {
namespace {

bool allows_count(Dialog& dialog, int count, Range valid, const char* items) {
    if (valid.contains(count)) {
        return true;
    }
    dialog.lines({"", "ATTENZIONE : la struttura deve avere da" + free_form(valid.first) + "a" +
                          free_form(valid.last) + items + " !!!!!"});
    await_reading(dialog);
    return false;
}

}  // namespace

std::optional<NodePair> ask_node_pair(Dialog& dialog, const Prompt& h_prompt,
                                      const Prompt& k_prompt, const Frame* frame) {
    NodePair pair;
    // While H is asked pair.h is still 0; when K is asked it holds H, so the same node cannot be
    // given twice. Zero always passes, as the way out.
    const auto accept = [&](int node) {
        return !frame || node == 0 || (frame->nodes.has(node) && node != pair.h);
    };
    pair.h = dialog.ask_integer(h_prompt, accept);
    // K is not asked once H is 0, and a 0 for either ends in no pair.
    pair.k = pair.h == 0 ? 0 : dialog.ask_integer(k_prompt, accept);
    return pair.k == 0 ? std::nullopt : std::optional(pair);
}

std::string size_text(const Frame& frame) {
    return free_form(frame.node_count()) + "  aste =" + free_form(frame.member_count()) +
           "  pannelli =" + free_form(frame.panel_count());
}

void await_reading(Dialog& dialog) {
    dialog.beep();
    dialog.wait_any_key();
}

bool allows_nodes(Dialog& dialog, const Frame& frame, int change) {
    return allows_count(dialog, frame.node_count() + change, {min_nodes, max_nodes}, "nodi");
}

bool allows_elements(Dialog& dialog, const Frame& frame, int change) {
    return allows_count(dialog, frame.element_count() + change, {1, max_elements},
                        "fra aste e pannelli");
}

}  // namespace tirn
