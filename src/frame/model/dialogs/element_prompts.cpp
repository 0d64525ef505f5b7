/*
 * Asks for the data of members and panels and returns values in the form that the packed pair
 * codes can hold. Answers are tested for fit, then passed through packing and unpacking, so what
 * the program computes with equals what it will later read back. The common constants are asked in
 * a chain where an earlier answer decides which questions follow. Panel corners are collected in a
 * CornerList, which either restarts after a refusal or has the single question repeated.
 */
#include "frame/model/dialogs/element_prompts.hpp"

#include <algorithm>
#include <optional>

#include "frame/model/files/packed_codes.hpp"

namespace tirn {
namespace {

// A value as each place of a pair code keeps it.
double truncated(double value) {
    // Packing and unpacking at once gives the very value that field a will return from a file. The
    // other field stays at its default.
    return unpack_pair_code(pack_pair_code({.a = value})).a;
}
// The same round trip through field b, which does not keep a value the way field a does; a value
// must therefore go through the function of the field it will be stored in.
double rounded(double value) {
    return unpack_pair_code(pack_pair_code({.b = value})).b;
}

double ask_offset_length(Dialog& dialog, const Prompt& prompt) {
    return dialog.ask_real(prompt,
                           [](double length) { return length >= 0 && fits_pair_code(length); });
}

// The length along the member goes through field a and may not be negative; the one across goes
// through field b and may have either sign.
EndOffset ask_end_offset(Dialog& dialog, const Prompt& along, const Prompt& across) {
    return {truncated(ask_offset_length(dialog, along)),
            rounded(dialog.ask_real(across, fits_pair_code))};
}

// A question answered with no leaves its value at 0, which means that it will be asked element by
// element.
CommonSubgrades ask_common_subgrades(Dialog& dialog, const ElementConstantTexts& texts) {
    const auto agrees = [&](std::string_view question) {
        dialog.blank_lines(texts.empty_lines);
        return dialog.ask_yes_no(question);
    };
    // Constant and width are independent: one may be common to the elements while the other stays
    // 0.
    const auto ask_subgrade = [&](const ConstantQuestion& constant, const ConstantQuestion& width) {
        Subgrade subgrade;
        if (agrees(constant.question)) {
            subgrade.constant =
                ask_subgrade_constant(dialog, constant.value, texts.accept_subgrade);
        }
        if (agrees(width.question)) {
            subgrade.width = ask_footprint_width(dialog, width.value, texts.accept_subgrade);
        }
        return subgrade;
    };

    CommonSubgrades common;
    common.normal = ask_subgrade(texts.normal_constant, texts.normal_width);
    common.uses_tangential = agrees(texts.uses_tangential);
    // Without tangential subgrades their questions are skipped and both values stay 0;
    // uses_tangential tells this apart from values still to be asked.
    if (common.uses_tangential) {
        common.tangential = ask_subgrade(texts.tangential_constant, texts.tangential_width);
    }
    return common;
}

/// The corners of a panel, as they are given one after the other.
class CornerList {
public:
    CornerList(int node_count, Corners corners) : nodes_{1, node_count}, corners_(corners) {}

    // The node must exist and, unless repeats are allowed, must not have been given before: after
    // 3 and 7, another 3 is refused.
    bool accepts(int node) const {
        return nodes_.contains(node) &&
               (corners_ == Corners::any || std::ranges::count(given_, node) == 0);
    }
    void add(int node) { given_.push_back(node); }
    // Numbered counts from 1, and the order of adding is is, id, js, jd. Four nodes must have been
    // added before this is called.
    PanelCorners corners() const { return {given_[1], given_[2], given_[3], given_[4]}; }

private:
    Range nodes_;
    Corners corners_;
    Numbered<int> given_;
};

// The list is taken by value, so each attempt starts empty and nothing of a refused one remains.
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

void ask_rigid_ends(Dialog& dialog, Member& member, const Prompt& at_i, const Prompt& at_j) {
    // Only the length along the member is given; the one across it becomes 0, also where an
    // earlier value stood.
    member.offset_i = {ask_offset_length(dialog, at_i)};
    member.offset_j = {ask_offset_length(dialog, at_j)};
}

void ask_eccentric_ends(Dialog& dialog, Member& member, const std::array<Prompt, 4>& prompts) {
    const auto& [along_i, across_i, along_j, across_j] = prompts;
    member.offset_i = ask_end_offset(dialog, along_i, across_i);
    member.offset_j = ask_end_offset(dialog, along_j, across_j);
}

double ask_subgrade_constant(Dialog& dialog, const Prompt& prompt, bool (*accept)(double)) {
    return truncated(dialog.ask_real(prompt, [&](double constant) {
        // The caller's test sees the truncated value: a small positive constant that truncation
        // turns into 0 fails is_positive. The fit is tested first, so that only a constant that
        // can be packed is packed.
        return constant >= 0 && fits_subgrade_constant(constant) && accept(truncated(constant));
    }));
}

double ask_footprint_width(Dialog& dialog, const Prompt& prompt, bool (*accept)(double)) {
    return rounded(dialog.ask_real(
        prompt, [&](double width) { return fits_pair_code(width) && accept(rounded(width)); }));
}

// Values that are not asked, or are declined, keep their 0. The order matters, since the element
// code decides whether the Winkler questions are needed.
ElementConstants ask_element_constants(Dialog& dialog, const ElementConstantTexts& texts,
                                       bool has_members) {
    ElementConstants constants;
    if (dialog.ask_yes_no(texts.profile.question)) {
        dialog.blank_lines(texts.empty_lines);
        constants.profile = dialog.ask_integer(texts.profile.value, profile_numbers);
    }
    if (!has_members) {
        return constants;
    }
    dialog.blank_lines(texts.empty_lines);
    if (dialog.ask_yes_no(texts.code.question)) {
        constants.code = {dialog.ask_integer(texts.code.value, element_codes)};
    }
    // A common code settles the matter without a question: 9 and 10 both give kind 5, winkler, and
    // other valid codes give another kind. Only when no common code was given is the user asked
    // whether there are Winkler members.
    const bool has_winkler_members = constants.code.is_valid()
                                         ? constants.code.kind() == ElementKind::winkler
                                         : dialog.ask_yes_no(texts.any_winkler);
    if (has_winkler_members) {
        constants.subgrades = ask_common_subgrades(dialog, texts);
    }
    return constants;
}

// One refused node discards the whole attempt: after the beep the heading and the four prompts
// start again from the first corner.
PanelCorners ask_panel_corners(Dialog& dialog, int node_count,
                               const std::function<void()>& show_heading, Corners corners) {
    while (true) {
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
        // The test refers to the growing list, so each node accepted here is already excluded for
        // the next corner. Four distinct answers need a node_count of at least 4.
        list.add(dialog.ask_integer(prompt, [&](int node) { return list.accepts(node); }));
    }
    return list.corners();
}

// Width is kept as field a holds it and height as field b does, hence the two different round
// trips.
double ask_panel_width(Dialog& dialog, const Prompt& prompt) {
    return truncated(dialog.ask_magnitude(prompt, fits_pair_code));
}

double ask_panel_height(Dialog& dialog, const Prompt& prompt) {
    return rounded(dialog.ask_magnitude(prompt, fits_pair_code));
}

}  // namespace tirn
