/*
 * Draws the moment, the shear and the deformed shape over the outline of the whole frame, one
 * picture for each chosen combination row. Each picture is a FrameSheet: its constructor opens the
 * screen and draws the outline, the draw methods add lines through the recording pen, and finish
 * writes the title and hands over the recorded steps. The job then stores or prints the result.
 * Lengths are in m of the frame, and the greatest ordinate is scaled to the margin around it.
 */
#include "frame/results/diagrams/frame_pictures.hpp"

#include <algorithm>
#include <cmath>

#include "frame/model/scheme/frame_scheme.hpp"
#include "frame/results/diagrams/deformed_shape.hpp"
#include "frame/results/diagrams/diagram_rows.hpp"
#include "frame/run/forces/combination_rows.hpp"
#include "shared/print/printing.hpp"
#include "shared/text/numbers.hpp"

namespace tirn {
namespace {

/// A new picture: the outline of the frame, and a pen that records only what is drawn over it.
class FrameSheet {
public:
    // The pen must come before the outline, which is drawn through it. Taking the steps afterwards
    // and dropping them empties the record, so that finish gives only what was drawn later.
    explicit FrameSheet(const DrawingJob& job)
        : job_(job), pen_(job.start_picture()), station_spacing_(station_spacing(job.state)) {
        draw_outline();
        job.machine.screen.set_colour(job.colours.text());
        pen_.take_steps();
        pen_.set_recorded_colour(DrawingColours::text_index);
    }

    void draw_diagram(DiagramKind kind, int row) {
        // The greatest ordinate must not be zero here; draw_frame_diagrams turns that case away.
        // It covers the whole run, so every row has the same scale and rows can be laid over one
        // another. With a margin of 2 m and a greatest moment of 5000 kgm, 2500 kgm is drawn 1 m
        // long.
        const double scale = margin() / greatest_ordinate(job_.frame.run, kind);
        for (const SolvedMember& member : job_.members) {
            if (member.has_diagram) {
                draw_comb(member, kind, row, scale);
            }
        }
    }

    /// `moved`: where the nodes go in the row.
    void draw_deformed_shape(const Numbered<NodeDisplacement>& moved, int row) {
        const FrameModel& frame = job_.frame;
        // The greatest displacement takes two thirds of the margin: with 1.5 m and 2 cm the scale
        // is 0.5 m for each cm, and 2 cm becomes 1 m. The caller skips this method when that
        // displacement is zero.
        const double scale = margin() / (1.5 * frame.run.displacement_abs_max);
        for (const int number : frame.members.numbers()) {
            const SolvedMember& solved = job_.members[number];
            const int intervals = std::max(odd_interval_count(solved.length), 3);
            const DeformedMember shape =
                deformed_member(frame, moved, frame.members[number], solved, row, scale, intervals);
            // Draws every second interval, starting and ending with a blank: of 5 intervals, 1-2
            // and 3-4. The odd count keeps gap + 1 within the axis, and the minimum of 3 leaves
            // even a short member one dash.
            for (int gap = 1; gap < intervals; gap += 2) {
                pen_.move_to(shape.axis[gap]);
                pen_.line_to(shape.axis[gap + 1]);
            }
            if (frame.members[number].kind() == ElementKind::eccentric_ends) {
                draw_dashed(shape.node_i, shape.axis.front());
                draw_dashed(shape.node_j, shape.axis.back());
            }
        }
        for (const Panel& panel : frame.panels) {
            const Polyline outline = deformed_panel(frame, moved, panel, scale);
            for (std::size_t side = 1; side < outline.size(); ++side) {
                draw_dashed(outline[side - 1], outline[side]);
            }
        }
    }

    /// Prints the title, and gives what was drawn.
    FramePicture finish(const std::string& title) {
        Screen& screen = job_.machine.screen;
        screen.locate(screen.rows(), 1);
        screen.write(title);
        return {RecordedScreen::of(job_.state.graphics()), title, pen_.take_steps()};
    }

private:
    const SchemeWindow& window() const { return job_.state.window; }

    /// The room around the frame, which the greatest ordinate takes [m].
    double margin() const { return std::min(window().margin_x, window().margin_y); }

    /// The distance between the stations along a member [m], about equally wide on the screen
    /// for every frame.
    static double station_spacing(const ChainState& state) {
        // A frame with all its nodes at one level has no height, and 0.1 m stands in for it to
        // avoid a division by zero. The side that fills the screen sets the spacing: a box of 20
        // by 10 m gives 20 / 105.63 = 0.189 m if its ratio of 2 reaches the graphics scale, and 10
        // / 52.5 = 0.190 m if not.
        const SchemeWindow& window = state.window;
        const double width = window.box.width();
        const double height = window.box.height() == 0 ? 0.1 : window.box.height();
        return width / height >= state.graphics_scale() ? width / 105.63 : height / 52.5;
    }

    /// A length in station spacings.
    double in_spacings(double length) const {
        constexpr double most = 1000;  // more than a screen has pixels
        return std::min(most, length / station_spacing_);
    }

    // Cuts off the fraction, then moves an even count up to the next odd one: 6.4 and 7.9 both
    // give 7, and 0.5 gives 1. The result is therefore at least 1 and can be divided by.
    int odd_interval_count(double length) const {
        const auto count = static_cast<int>(in_spacings(length));
        return count % 2 == 0 ? count + 1 : count;
    }

    /// Not recorded: a picture that nobody sees needs only the node numbers, for its text.
    void draw_outline() {
        Screen& screen = job_.machine.screen;
        set_scheme_window(pen_.canvas(), window());
        screen.set_colour(job_.colours.outline());
        const bool uncrowded = job_.frame.node_count() <= max_uncrowded_nodes;
        if (uncrowded) {
            draw_node_labels(screen, job_.state.graphics(), job_.frame, window());
        }
        if (!job_.shown) {
            return;
        }
        if (uncrowded) {
            draw_restraints(pen_, job_.frame, window());
        }
        draw_members(pen_, job_.frame);
        draw_panel_outlines(pen_, job_.frame);
    }

    /// A line square to the member at each station.
    void draw_comb(const SolvedMember& member, DiagramKind kind, int row, double scale) {
        const MemberSpan span = member.span(row);
        const DrawnAxis& axis = member.axis;
        const double spacings = in_spacings(member.length);
        // Rounding up keeps the stations no more than one spacing apart, below the cap of
        // in_spacings. A length that is not a whole number of spacings ends its comb 0.01 m short:
        // 5 m at 0.19 m is 26.3 spacings, so 27 intervals over 4.99 m and 28 lines. The minimum of
        // 1 guards the division for a member without length.
        const int intervals = std::max(static_cast<int>(std::ceil(spacings)), 1);
        const double reach = spacings == intervals ? member.length : member.length - 0.01;
        for (const int station : Range{0, intervals}) {
            const double x = station * reach / intervals;
            const double ordinate = scale * diagram_ordinate(span, kind, x);
            // The step is the member's direction turned a quarter turn to the left, times the
            // ordinate. For a member along x it is (0, ordinate).
            pen_.move_to({axis.end_i.x + x * axis.cosine, axis.end_i.y + x * axis.sine});
            pen_.line_step(-ordinate * axis.sine, ordinate * axis.cosine);
        }
    }

    /// It begins and ends with a dash.
    void draw_dashed(Point from, Point to) {
        // Without this, two equal points would still get one interval, and so a dash of no length.
        if (from == to) {
            return;
        }
        const int intervals = odd_interval_count(std::hypot(to.x - from.x, to.y - from.y));
        const auto point = [&](double station) {
            return Point{std::lerp(from.x, to.x, station / intervals),
                         std::lerp(from.y, to.y, station / intervals)};
        };
        // The odd count makes the last interval a dash too: of 5 intervals, 0-1, 2-3 and 4-5 are
        // drawn.
        for (int dash = 0; dash < intervals; dash += 2) {
            pen_.move_to(point(dash));
            pen_.line_to(point(dash + 1));
        }
    }

    const DrawingJob& job_;
    RecordingPen pen_;
    double station_spacing_;  // m
};

std::string title_for_row(const Frame& frame, const std::string& subject, int row) {
    return frame.load_condition_count == 1
               ? subject
               : subject + " : condizione di carico n." + number_text(row);
}

/// Where the nodes go in one row, from where each goes in every row.
Numbered<NodeDisplacement> row_of(const Numbered<Numbered<NodeDisplacement>>& nodes, int row) {
    Numbered<NodeDisplacement> moved;
    for (const Numbered<NodeDisplacement>& rows : nodes) {
        moved.push_back(rows[row]);
    }
    return moved;
}

/// Never stored: where nobody sees it, only its title is written.
void show_envelope(const DrawingJob& job, DiagramKind kind) {
    FrameSheet sheet(job);
    if (job.shown) {
        for (const int row : Range{1, combination_row_count(job.frame.load_condition_count)}) {
            sheet.draw_diagram(kind, row);
        }
    }
    sheet.finish(diagram_title(kind) + " : inviluppo");
    end_graphics_page(job.machine, job.state);
}

}  // namespace

int draw_frame_diagrams(const DrawingJob& job, DiagramKind kind) {
    // With nothing to draw, one page with the outline and title is shown, and no picture is
    // numbered or stored. Leaving here also keeps the zero out of the scale's divisor.
    if (greatest_ordinate(job.frame.run, kind) == 0) {
        FrameSheet(job).finish(diagram_title(kind));
        end_graphics_page(job.machine, job.state);
        return 0;
    }
    const PictureKind picture_kind =
        kind == DiagramKind::moment ? PictureKind::frame_moment : PictureKind::frame_shear;
    int count = 0;
    // Pictures are numbered in the order drawn, not by row: rows 1, 4 and 5 become pictures 1, 2
    // and 3, while the title names the row.
    for (const int row : rows_to_draw(job.frame, job.state.print_options.all_diagrams)) {
        FrameSheet sheet(job);
        sheet.draw_diagram(kind, row);
        job.end_picture(picture_kind, ++count,
                        sheet.finish(title_for_row(job.frame, diagram_title(kind), row)));
    }
    if (job.frame.load_condition_count > 1) {
        show_envelope(job, kind);
    }
    return count;
}

int draw_deformed_shapes(const DrawingJob& job) {
    const RunProducts& run = job.frame.run;
    Numbered<Numbered<NodeDisplacement>> nodes;  // each by combination row
    for (const int node : run.equations.numbers()) {
        nodes.push_back(node_displacement_rows(run, node));
    }
    int count = 0;
    for (const int row : rows_to_draw(job.frame, job.state.print_options.all_diagrams)) {
        FrameSheet sheet(job);
        // A frame that does not move still gets its numbered pictures, with the outline and title
        // alone, since the scale would divide by zero.
        if (run.displacement_abs_max != 0) {
            sheet.draw_deformed_shape(row_of(nodes, row), row);
        }
        job.end_picture(PictureKind::deformed_shape, ++count,
                        sheet.finish(title_for_row(job.frame, "Deformata elastica", row)));
    }
    return count;
}

}  // namespace tirn
