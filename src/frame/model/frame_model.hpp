#pragma once

#include <tuple>

#include "frame/model/frame.hpp"
#include "frame/model/run_products.hpp"
#include "frame/model/section_library.hpp"

namespace tirn {

/// The frame in hand, as it crosses the hand-overs of the frame and bracing packages.
struct FrameModel : Frame {
    SectionLibrary library;  // as the program that last needed it read it
    RunProducts run;

    /// Takes another frame in hand. The library stays.
    void load(Frame frame) {
        static_cast<Frame&>(*this) = std::move(frame);
        run = {};
    }

    auto fields() { return std::tie(static_cast<Frame&>(*this), library, run); }
};

}  // namespace tirn
