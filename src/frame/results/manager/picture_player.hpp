#pragma once

#include <string_view>

#include "frame/results/picture_file.hpp"
#include "frame/run/scheme/scheme_file.hpp"
#include "shared/manager/replay.hpp"
#include "shared/manager/view_options.hpp"
#include "shared/picture/drawing.hpp"

namespace tirn {

/// Draws the stored scheme and pictures of a frame on a screen that is in their mode.
struct PicturePlayer {
    Screen& screen;
    const CommonState& state;
    const DrawingColours& colours;
    const ViewOptions& options;

    /// At full size, with the frame's title and the node numbers.
    void draw_scheme(const SchemeFile& scheme, std::string_view frame_title) const;
    /// The one under the main menu.
    void draw_small_scheme(const SchemeFile& scheme) const;

    /// The title of a drawing on the scheme, and the file label.
    void write_footer(std::string_view title) const;
    /// The picture's number picks its colour, so that an overlay tells the pictures apart.
    void replay_frame_picture(const FramePicture& picture, int number) const;

    /// Where the bands show the same beams, only the first names the members and the last the
    /// nodes.
    void replay_beam_line_picture(const BeamLinePicture& picture, Band band,
                                  bool shares_labels) const;

private:
    void draw_structure(const SchemeFile& scheme, const Placement& place, int divisor) const;
    void write_file_label(int title_end) const;
};

}  // namespace tirn
