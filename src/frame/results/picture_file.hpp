#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.hpp"
#include "platform/screen/screen.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/picture/picture_records.hpp"

// The stored pictures of a frame job. The colour part of their steps is an index into the colour
// file: 1 to 7 the combination rows, 8 axes and scale marks, 9 diagrams.

namespace tirn {

/// In the order of the counts that end the scheme file.
enum class PictureKind {
    frame_moment = 1,  ///< DMG
    frame_shear,       ///< DTG
    deformed_shape,    ///< DEF
    beam_line_moment,  ///< DMA
    beam_line_shear,   ///< DTA
};

/// The path of a picture of the job in hand: "T0012DMG.2" in the report folder.
std::string picture_path(const CommonState& state, PictureKind kind, int number);

/// A diagram or a deformed shape over the whole frame, without the frame's outline.
struct FramePicture {
    RecordedScreen screen;
    std::string title;
    std::vector<PenStep> steps;
};

void write_frame_picture(const Files& files, std::string_view path, const FramePicture& picture);
FramePicture read_frame_picture(const Files& files, std::string_view path);

/// A member or node number, and the cell at which it was printed.
struct PictureLabel {
    TextCell cell;
    int number = 0;

    friend bool operator==(PictureLabel, PictureLabel) = default;
};

/// column * 1000000 + row * 1000 + number.
int pack_label_code(PictureLabel label);
PictureLabel unpack_label_code(int code);

/// The diagram of a line of beams, with its axis and scale marks.
struct BeamLinePicture {
    RecordedScreen screen;
    std::string title;
    std::string caption;  // the scales
    std::vector<PenStep> steps;
    std::vector<PictureLabel> labels;  // each member and its first node, then the last node
};

void write_beam_line_picture(const Files& files, std::string_view path,
                             const BeamLinePicture& picture);
BeamLinePicture read_beam_line_picture(const Files& files, std::string_view path);

}  // namespace tirn
