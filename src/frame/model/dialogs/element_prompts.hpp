#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "frame/model/frame.hpp"
#include "shared/dialog/dialog.hpp"

// What every editor of a frame asks about members and panels, each under its own texts. Only what
// the job's files can hold is accepted, and it is given back as they will hold it.

namespace tirn {

void ask_rigid_ends(Dialog& dialog, Member& member, const Prompt& at_i, const Prompt& at_j);
/// The prompts are those of li t, li n, lj t and lj n.
void ask_eccentric_ends(Dialog& dialog, Member& member,
                        const std::array<Prompt, 4>& prompts = {
                            plain("   li t [m] "), plain("   li n [m] "), plain("   lj t [m] "),
                            plain("   lj n [m] ")});

double ask_subgrade_constant(Dialog& dialog, const Prompt& prompt,
                             bool (*accept)(double) = is_positive);
double ask_footprint_width(Dialog& dialog, const Prompt& prompt,
                           bool (*accept)(double) = is_positive);

struct CommonSubgrades {
    Subgrade normal{};
    Subgrade tangential{};
    bool uses_tangential = true;
};

/// What was said once for all the elements of a frame. A 0 is asked element by element.
struct ElementConstants {
    int profile = 0;
    ElementCode code{};
    CommonSubgrades subgrades{};
};

/// Whether a value is the same everywhere, and the prompt that follows a yes.
struct ConstantQuestion {
    std::string_view question;
    Prompt value;
};

struct ElementConstantTexts {
    ConstantQuestion profile;
    ConstantQuestion code;
    std::string_view any_winkler;
    ConstantQuestion normal_constant;
    ConstantQuestion normal_width;
    std::string_view uses_tangential;
    ConstantQuestion tangential_constant;
    ConstantQuestion tangential_width;
    bool (*accept_subgrade)(double) = is_positive;
    int empty_lines = 0;  // between the questions
};

/// Without members, only the profile is asked.
ElementConstants ask_element_constants(Dialog& dialog, const ElementConstantTexts& texts,
                                       bool has_members);

/// Whether a node may be given for more than one corner.
enum class Corners { distinct, any };

/// Four nodes. After a refused one, `show_heading` and all the prompts come again.
PanelCorners ask_panel_corners(Dialog& dialog, int node_count,
                               const std::function<void()>& show_heading,
                               Corners corners = Corners::distinct);
/// Four different nodes, each asked until it is accepted. The prompts are those of is, id, js and
/// jd.
PanelCorners ask_each_panel_corner(Dialog& dialog, int node_count,
                                   const std::array<Prompt, 4>& prompts);
// In m.
double ask_panel_width(Dialog& dialog, const Prompt& prompt);
double ask_panel_height(Dialog& dialog, const Prompt& prompt);

}  // namespace tirn
