#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "frame/model/dialogs/element_prompts.hpp"
#include "frame/model/frame.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn {

ElementConstants input_element_constants(Dialog& dialog, const Frame& frame);

/// Every member, every panel, or both. Their loads stay.
void input_elements(Dialog& dialog, Frame& frame, const ElementConstants& constants);

/// Runs the one input that applies to the frame; when both do, `menu` offers them until 0.
void input_members_or_panels(Dialog& dialog, const Frame& frame,
                             std::initializer_list<std::string_view> menu,
                             const std::function<void()>& for_members,
                             const std::function<void()>& for_panels);

// The steps that a correction takes too.

/// Two different nodes, asked under `heading` as `lead` followed by "i " and "j ".
void input_member_ends(Dialog& dialog, Member& member, int node_count, const std::string& heading,
                       const std::string& lead);
/// The offsets or subgrades that the member's code calls for.
void input_member_details(Dialog& dialog, Member& member, const CommonSubgrades& common);

void input_panel_corners(Dialog& dialog, Frame& frame, int number);
void input_panel_size(Dialog& dialog, Panel& panel);
void input_panel_profile(Dialog& dialog, Panel& panel);

}  // namespace tirn
