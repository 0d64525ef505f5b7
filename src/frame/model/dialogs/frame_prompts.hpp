#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "frame/model/frame.hpp"
#include "shared/dialog.hpp"

// The answers that every editor of a frame asks for, each under its own texts. Only what the
// job's files can hold is accepted, and it is given back as they will hold it.

namespace tirn {

/// Typed on the line under `request`.
std::string ask_title(Dialog& dialog, std::string_view request);
/// `gap` goes between each prompt and its answer.
PlanLine ask_plan_line(Dialog& dialog, std::string_view gap = " ");

struct FrameSize {
    int nodes = 0;
    int members = 0;
    int panels = 0;
};

FrameSize ask_frame_size(Dialog& dialog, const Prompt& panel_prompt);

/// From -1.110 to 1.111.
RestraintCode ask_restraint(Dialog& dialog, const Prompt& prompt);
/// 0, a floor of the frame, or minus one of its nodes.
int ask_master(Dialog& dialog, const Prompt& prompt, const Frame& frame);

/// The tangential length of an end offset [m].
double ask_offset_length(Dialog& dialog, const Prompt& prompt);
/// The prompts are those of li t, li n, lj t and lj n.
void ask_eccentric_ends(Dialog& dialog, Member& member, const std::array<Prompt, 4>& prompts);

double ask_subgrade_constant(Dialog& dialog, const Prompt& prompt,
                             bool (*accept)(double) = is_positive);
double ask_footprint_width(Dialog& dialog, const Prompt& prompt,
                           bool (*accept)(double) = is_positive);

/// What was said once for all the Winkler members. A value of 0 is asked member by member.
struct CommonSubgrades {
    Subgrade normal{};
    Subgrade tangential{};
    bool uses_tangential = true;
};

struct CommonSubgradeTexts {
    struct Direction {
        std::string_view same_constant;  // yes or no
        Prompt constant;
        std::string_view same_width;  // yes or no
        Prompt width;
    };

    Direction normal;
    std::string_view uses_tangential;  // yes or no
    Direction tangential;
};

/// Each question follows an empty line.
CommonSubgrades ask_common_subgrades(Dialog& dialog, const CommonSubgradeTexts& texts);

/// With fewer nodes no answer to the corner prompts could be accepted.
inline constexpr int min_panel_nodes = 4;

/// Whether a node may be given for more than one corner, as when a panel is only looked for.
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
