#pragma once

#include "bracing/drawings/building_pictures.hpp"
#include "platform/machine.hpp"
#include "shared/text/text_output.hpp"

namespace tirn::bracing {

/// Shows the pictures of a run page by page, without keys. Those that go to the printer are
/// announced on the report channel.
class DrawingRun {
public:
    DrawingRun(Machine& machine, const CommonState& state, TextOutput& report,
               const DrawingData& data, SheetColours colours)
        : machine_(machine), state_(state), report_(report), data_(data), colours_(colours) {}

    void draw_frame_schemes();
    void draw_floor_plans();
    void draw_axonometric_views();

private:
    using Picture = void (*)(const Sheet&, const DrawingData&, int);

    void announce(std::initializer_list<std::string_view> lines);
    void show_page(Picture draw, int number, const ViewOptions& options);

    Machine& machine_;
    const CommonState& state_;
    TextOutput& report_;
    const DrawingData& data_;
    SheetColours colours_;
};

}  // namespace tirn::bracing
