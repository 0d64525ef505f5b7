#pragma once

#include <string>
#include <string_view>

#include "frame/model/frame.hpp"
#include "shared/dialog/dialog.hpp"

// What every editor of a frame asks about the whole and about a node, each under its own texts.

namespace tirn {

/// Typed on the line under `request`.
std::string ask_title(Dialog& dialog, std::string_view request);
/// `gap` goes between each prompt and its answer.
PlanLine ask_plan_line(Dialog& dialog, std::string_view gap = " ");

/// With fewer nodes no four corners could be given.
inline constexpr int min_panel_nodes = 4;

struct FrameSize {
    int nodes = 0;
    int members = 0;
    int panels = 0;
};

FrameSize ask_frame_size(Dialog& dialog, const Prompt& panel_prompt);

/// A coordinate of a node, in m, within `max_coordinate` of the origin.
double ask_coordinate(Dialog& dialog, const Prompt& prompt);

/// From -1.110 to 1.111.
RestraintCode ask_restraint(Dialog& dialog, const Prompt& prompt);
/// 0, a floor of the frame, or minus one of its nodes.
int ask_master(Dialog& dialog, const Prompt& prompt, const Frame& frame);

}  // namespace tirn
