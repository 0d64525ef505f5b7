/*
 * Works out the bounding boxes and view projections that the pictures of one kind share, and
 * stores them as records in a file or reads them back. The frames are gone through once, each
 * widening the plan box, the scheme box and the box of every view. Reader and writer must agree on
 * the order of the values and on where each record ends, so a change to one needs the same change
 * in the other. The side of a projection is not stored: the reader derives it from the view
 * number.
 */
#include "bracing/drawings/drawing_setup.hpp"

#include <cmath>

#include "bracing/drawings/plan_sections.hpp"
#include "frame/model/scheme/scheme_geometry.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/text/records.hpp"

namespace tirn::bracing {
namespace {

/// The room left for the cross of a generic profile, whose true size depends on the window [m].
constexpr double cross_allowance = 0.5;

void extend_by_box(BoundingBox& box, const BoundingBox& other) {
    extend_bounding_box(box, {other.x_min, other.y_min});
    extend_bounding_box(box, {other.x_max, other.y_max});
}

// The ends of the frame's line go in before the sections, so a frame without columns or panels
// still widens the box.
void extend_plan_box(BoundingBox& box, const PlacedFrame& placed, const SectionLibrary& library) {
    const BoundingBox frame_box = frame_bounding_box(placed.frame);
    extend_bounding_box(box, placed.axis.at(frame_box.x_min));
    extend_bounding_box(box, placed.axis.at(frame_box.x_max));
    for (const PlanSection& section : plan_sections(placed.frame)) {
        const Point centre = placed.axis.at(section.centre);
        const Point half =
            section_half_sizes(library.profile(section.profile), placed.axis, cross_allowance);
        // Taken with both signs, the half sizes give opposite corners of the section's box.
        // Dividing by the sine widens it for a leaning column: with a sine of 0.8, a half size of
        // 0.2 m becomes 0.25 m.
        for (const double stretch : {-1 / section.sine, 1 / section.sine}) {
            extend_bounding_box(box, {centre.x + stretch * half.x, centre.y + stretch * half.y});
        }
    }
}

void extend_view_box(AxonometricView& view, const PlacedFrame& placed) {
    const auto extend = [&](Point point) {
        extend_bounding_box(view.box, view.projection.project_point(placed.in_space(point)));
    };
    for (const Node& node : placed.frame.nodes) {
        extend(position_of(node));
    }
    // The drawn polylines are taken as well as the nodes, so a point of them beyond the nodes
    // still falls inside the box.
    for (const Member& member : placed.frame.members) {
        for (const Point point : member_polyline(placed.frame, member)) {
            extend(point);
        }
    }
}

BoundingBox read_box(RecordReader& file) {
    // Items in braces are evaluated from left to right, so x_min is read before y_min, in the
    // order that write_box gives them.
    BoundingBox box = BoundingBox::around({file.real(), file.real()});
    box.x_max = file.real();
    box.y_max = file.real();
    // Only a reversed box is refused; one of zero width or height passes.
    if (box.width() < 0 || box.height() < 0) {
        file.reject("limiti del disegno non validi");
    }
    return box;
}

void write_box(RecordWriter& file, const BoundingBox& box) {
    for (const double bound : {box.x_min, box.y_min, box.x_max, box.y_max}) {
        file.item(bound);
    }
}

}  // namespace

DrawingSetup set_up_drawings(const Numbered<PlacedFrame>& frames, const SectionLibrary& library) {
    // The first frame seeds the scheme box, so the list must not be empty; the loop then adds that
    // frame again without effect.
    DrawingSetup setup{.plan_box = BoundingBox::around({-1, -1}),
                       .scheme_box = frame_bounding_box(frames[1].frame)};
    for (const int view_index : setup.views.numbers()) {
        setup.views[view_index].projection = standard_projection(view_index);
    }
    for (const PlacedFrame& placed : frames) {
        setup.frame_list.push_back(placed.job);
        extend_by_box(setup.scheme_box, frame_bounding_box(placed.frame));
        extend_plan_box(setup.plan_box, placed, library);
        for (auto& view : setup.views) {
            extend_view_box(view, placed);
        }
    }
    return setup;
}

DrawingSetup read_drawing_setup(const Files& files, std::string_view path) {
    RecordReader file(files, path, Layout::line_by_line);
    DrawingSetup setup{.plan_box = read_box(file), .scheme_box = read_box(file)};
    file.end_record();
    for (const int view_index : setup.views.numbers()) {
        auto& [projection, box] = setup.views[view_index];
        projection.side = standard_projection(view_index).side;
        auto& [c1, c2, c3, c4, c5, c6, c7, c8, c9] = projection.coefficients;
        for (double* coefficient : {&c1, &c2, &c3, &c4, &c5, &c6}) {
            *coefficient = file.real();
        }
        file.end_record();
        // These three share their record with the view's box, so the record ends only after
        // read_box.
        for (double* coefficient : {&c7, &c8, &c9}) {
            *coefficient = file.real();
        }
        box = read_box(file);
        file.end_record();
    }
    setup.frame_list.resize(file.integer(job_numbers));
    file.end_record();
    for (int& job : setup.frame_list) {
        job = file.integer();
        file.end_record();
    }
    file.end_file();
    return setup;
}

void write_drawing_setup(const Files& files, std::string_view path, const DrawingSetup& setup) {
    RecordWriter file;
    write_box(file, setup.plan_box);
    write_box(file, setup.scheme_box);
    file.end_record();
    for (const auto& [projection, box] : setup.views) {
        const auto [c1, c2, c3, c4, c5, c6, c7, c8, c9] = projection.coefficients;
        file.record(c1, c2, c3, c4, c5, c6);
        for (const double coefficient : {c7, c8, c9}) {
            file.item(coefficient);
        }
        write_box(file, box);
        file.end_record();
    }
    file.record(setup.frame_list.size());
    for (const int job : setup.frame_list) {
        file.record(job);
    }
    files.write(path, file.bytes(), Survives::kill);
}

}  // namespace tirn::bracing
