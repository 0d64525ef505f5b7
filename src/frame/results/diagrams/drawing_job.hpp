#pragma once

#include "frame/results/diagrams/solved_member.hpp"
#include "frame/results/picture_file.hpp"
#include "platform/machine.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/picture/drawing.hpp"

namespace tirn {

/// What every picture of a job is drawn from, and the way in which each one ends.
struct DrawingJob {
    Machine& machine;
    const ChainState& state;
    const FrameModel& frame;
    DrawingColours colours;
    Numbered<SolvedMember> members;
    /// Whether anybody will look at the pictures, on the screen or on paper. A picture that is
    /// only stored needs no pixels.
    bool shown = true;

    /// Switches to a clear graphics screen and gives the pen of a new picture, which draws its
    /// steps on the screen when the picture is shown and only notes them when it is not.
    RecordingPen start_picture() const;

    /// The pictures on the screen go to their files, or to the printer, as the routing says.
    void end_picture(PictureKind kind, int number, const FramePicture& picture) const;
    void end_picture(PictureKind kind, int number, const BeamLinePicture& picture) const;
};

}  // namespace tirn
