#include "frame/model/dialogs/frame_prompts.hpp"

#include <algorithm>
#include <optional>

#include "frame/model/files/packed_codes.hpp"
#include "platform/text.hpp"

namespace tirn {
namespace {

// A value as each place of a pair code keeps it.
double truncated(double value) {
    return unpack_pair_code(pack_pair_code({.a = value})).a;
}
double rounded(double value) {
    return unpack_pair_code(pack_pair_code({.b = value})).b;
}

EndOffset ask_end_offset(Dialog& dialog, const Prompt& along, const Prompt& across) {
    return {truncated(ask_offset_length(dialog, along)),
            rounded(dialog.ask_real(across, fits_pair_code))};
}

bool ask_apart(Dialog& dialog, std::string_view question) {
    dialog.line();
    return dialog.ask_yes_no(question);
}

Subgrade ask_common_subgrade(Dialog& dialog, const CommonSubgradeTexts::Direction& texts) {
    Subgrade subgrade;
    if (ask_apart(dialog, texts.same_constant)) {
        subgrade.constant = ask_subgrade_constant(dialog, texts.constant);
    }
    if (ask_apart(dialog, texts.same_width)) {
        subgrade.width = ask_footprint_width(dialog, texts.width);
    }
    return subgrade;
}

/// The corners of a panel, as they are given one after the other.
class CornerList {
public:
    CornerList(int node_count, Corners corners) : nodes_{1, node_count}, corners_(corners) {}

    bool accepts(int node) const {
        return nodes_.contains(node) &&
               (corners_ == Corners::any || std::ranges::count(given_, node) == 0);
    }
    void add(int node) { given_.push_back(node); }
    PanelCorners corners() const { return {given_[1], given_[2], given_[3], given_[4]}; }

private:
    Range nodes_;
    Corners corners_;
    Numbered<int> given_;
};

std::optional<PanelCorners> try_panel_corners(Dialog& dialog, CornerList list) {
    for (const char* prompt : {"   is  ", "   id  ", "   js  ", "   jd  "}) {
        const int node = dialog.ask_integer(prompt);
        if (!list.accepts(node)) {
            return std::nullopt;
        }
        list.add(node);
    }
    return list.corners();
}

}  // namespace

std::string ask_title(Dialog& dialog, std::string_view request) {
    dialog.line(request);
    return text_columns(dialog.ask_text(plain("")), 1, max_title_length);
}

PlanLine ask_plan_line(Dialog& dialog, std::string_view gap) {
    const auto ask = [&](const char* prompt) {
        return dialog.ask_real(plain(prompt + std::string(gap)));
    };
    return {ask("imposta : x INIZIALE"), ask("imposta : y INIZIALE"), ask("imposta : x FINALE  "),
            ask("imposta : y FINALE  ")};
}

FrameSize ask_frame_size(Dialog& dialog, const Prompt& panel_prompt) {
    const int nodes = dialog.ask_integer("numero di nodi ", Range{min_nodes, max_nodes});
    for (;;) {
        const int members = dialog.ask_integer("numero di aste ");
        const int panels = dialog.ask_integer(panel_prompt);
        if (Range{1, max_elements}.contains(members + panels) &&
            (panels == 0 || nodes >= min_panel_nodes)) {
            return {nodes, members, panels};
        }
        dialog.beep();
    }
}

RestraintCode ask_restraint(Dialog& dialog, const Prompt& prompt) {
    return {
        dialog.ask_real(prompt, [](double code) { return -1.11001 <= code && code <= 1.111001; })};
}

int ask_master(Dialog& dialog, const Prompt& prompt, const Frame& frame) {
    const Range masters{-frame.node_count(), frame.floor_count()};
    return dialog.ask_signed_integer(prompt, [&](int master) { return masters.contains(master); });
}

double ask_offset_length(Dialog& dialog, const Prompt& prompt) {
    return dialog.ask_real(prompt,
                           [](double length) { return length >= 0 && fits_pair_code(length); });
}

void ask_eccentric_ends(Dialog& dialog, Member& member, const std::array<Prompt, 4>& prompts) {
    const auto& [along_i, across_i, along_j, across_j] = prompts;
    member.offset_i = ask_end_offset(dialog, along_i, across_i);
    member.offset_j = ask_end_offset(dialog, along_j, across_j);
}

double ask_subgrade_constant(Dialog& dialog, const Prompt& prompt, bool (*accept)(double)) {
    return truncated(dialog.ask_real(prompt, [&](double constant) {
        return constant >= 0 && fits_subgrade_constant(constant) && accept(truncated(constant));
    }));
}

double ask_footprint_width(Dialog& dialog, const Prompt& prompt, bool (*accept)(double)) {
    return rounded(dialog.ask_real(
        prompt, [&](double width) { return fits_pair_code(width) && accept(rounded(width)); }));
}

CommonSubgrades ask_common_subgrades(Dialog& dialog, const CommonSubgradeTexts& texts) {
    CommonSubgrades common;
    common.normal = ask_common_subgrade(dialog, texts.normal);
    common.uses_tangential = ask_apart(dialog, texts.uses_tangential);
    if (common.uses_tangential) {
        common.tangential = ask_common_subgrade(dialog, texts.tangential);
    }
    return common;
}

PanelCorners ask_panel_corners(Dialog& dialog, int node_count,
                               const std::function<void()>& show_heading, Corners corners) {
    for (;;) {
        show_heading();
        if (const auto given = try_panel_corners(dialog, {node_count, corners})) {
            return *given;
        }
        dialog.beep();
    }
}

PanelCorners ask_each_panel_corner(Dialog& dialog, int node_count,
                                   const std::array<Prompt, 4>& prompts) {
    CornerList list(node_count, Corners::distinct);
    for (const Prompt& prompt : prompts) {
        list.add(dialog.ask_integer(prompt, [&](int node) { return list.accepts(node); }));
    }
    return list.corners();
}

double ask_panel_width(Dialog& dialog, const Prompt& prompt) {
    return truncated(dialog.ask_magnitude(prompt, fits_pair_code));
}

double ask_panel_height(Dialog& dialog, const Prompt& prompt) {
    return rounded(dialog.ask_magnitude(prompt, fits_pair_code));
}

}  // namespace tirn
