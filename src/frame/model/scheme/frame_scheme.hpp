#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "frame/model/frame.hpp"
#include "frame/model/scheme/scheme_geometry.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/dialog/dialog.hpp"
#include "shared/picture/point_code.hpp"

// The structural scheme of a frame, and the pieces from which every other drawing of a frame is
// made. The pieces draw in the colour in hand.

namespace tirn {

/// With more nodes the numbers crowd the drawing, and the structure is also shown without them.
inline constexpr int max_uncrowded_nodes = 40;

void set_scheme_window(Canvas& canvas, const SchemeWindow& window);

/// A move to the first point and a line to each of the others.
void draw_polyline(RecordingPen& pen, const Polyline& points);

/// Prints each node's number to its right, at the label cell of `mode`, and gives the cells.
std::vector<TextCell> draw_node_labels(Screen& screen, const GraphicsRow& mode, const Frame& frame,
                                       const SchemeWindow& window);
/// The same at the plain cell under the graphics cursor, `shift` away from the node.
void draw_node_numbers(Screen& screen, const Frame& frame, Point shift);
void draw_node_crosses(Canvas& canvas, const Frame& frame, const SchemeWindow& window);

/// Of the circle around a node that has no rotation equation [m].
inline double restraint_circle_radius(const SchemeWindow& window) {
    return window.symbol_dy / 2;
}
/// A triangle for each freedom that is fixed. The circles are drawn too, but leave no pen steps.
void draw_restraints(RecordingPen& pen, const Frame& frame, const SchemeWindow& window);

void draw_members(RecordingPen& pen, const Frame& frame);
void draw_panel_outlines(RecordingPen& pen, const Frame& frame);
void draw_panel_dots(Canvas& canvas, const Frame& frame, const SchemeWindow& window);
/// The members, and the panels with their dots.
void draw_elements(Canvas& canvas, const Frame& frame, const SchemeWindow& window);

/// What a scheme shows of the nodes.
struct SchemeStyle {
    bool node_crosses = false;
    bool show_node_numbers = true;
};

/// The whole scheme on a new graphics screen, each number `number_shift` away from its node.
void draw_scheme_in(const SchemeWindow& window, Screen& screen, const Configuration& configuration,
                    const Frame& frame, SchemeStyle style, Point number_shift);

/// The same in the window that fits the frame, which stays in the state; `label` goes on the last
/// row.
void draw_frame_scheme(Screen& screen, ChainState& state, const Frame& frame, SchemeStyle style,
                       std::string_view label = "");

/// Shows the scheme until a key is pressed; Esc turns the node numbers off and on.
void view_frame_scheme(Dialog& dialog, ChainState& state, const Frame& frame, SchemeStyle& style);

/// The same for any drawing that heeds `show_node_numbers`.
void view_with_number_toggle(Dialog& dialog, bool& show_node_numbers,
                             const std::function<void()>& draw);

}  // namespace tirn
