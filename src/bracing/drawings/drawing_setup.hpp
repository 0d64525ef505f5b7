#pragma once

#include <string_view>
#include <vector>

#include "bracing/drawings/placed_frame.hpp"
#include "bracing/drawings/projection.hpp"
#include "frame/model/section_library.hpp"
#include "platform/files.hpp"
#include "shared/picture/drawing.hpp"

namespace tirn::bracing {

inline constexpr const char* drawing_setup_extension = "SSS";

struct AxonometricView {
    Projection projection;
    BoundingBox box;  // m, around the projected building and origin
};

/// What gives all the pictures of one kind the same scale, and which frames they show.
struct DrawingSetup {
    BoundingBox plan_box;    // m, around the building and the point (-1, -1)
    BoundingBox scheme_box;  // m, around every frame in its own plane
    NumberedArray<AxonometricView, view_count> views;
    std::vector<int> frame_list;  // job numbers
};

/// For at least one frame.
DrawingSetup set_up_drawings(const Numbered<PlacedFrame>& frames, const SectionLibrary& library);

DrawingSetup read_drawing_setup(const Files& files, std::string_view path);
void write_drawing_setup(const Files& files, std::string_view path, const DrawingSetup& setup);

}  // namespace tirn::bracing
