/*
 * Draws the envelopes of moment or shear along lines of aligned members, one picture to a line.
 * Consecutive members are first grouped into lines, then one set of scales is derived from the
 * longest line and the greatest ordinate. A fresh sheet draws each line, moving a running abscissa
 * on by the length of each member, so members have to be drawn in order. The pen's steps and the
 * labels are gathered in a picture record, which is handed to the job under a number counted from
 * 1.
 */
#include "frame/results/diagrams/beam_line_pictures.hpp"

#include <algorithm>
#include <cmath>

#include "shared/text/numbers.hpp"

namespace tirn {
namespace {

// A run of consecutive member numbers, both ends included, with the sum of their lengths.
struct BeamLine {
    Range members;
    double length = 0;  // m
};

// True when the member starts at the node where the one numbered just before it ends, and points
// the same way. Cosine and sine are both compared, for either alone would also match a mirrored
// direction. Member `number - 1` must exist.
bool follows_previous(const DrawingJob& job, int number) {
    constexpr double tolerance = 0.01;
    const DrawnAxis& before = job.members[number - 1].axis;
    const DrawnAxis& axis = job.members[number].axis;
    return job.frame.members[number].node_i == job.frame.members[number - 1].node_j &&
           std::abs(axis.cosine - before.cosine) <= tolerance &&
           std::abs(axis.sine - before.sine) <= tolerance;
}

std::vector<BeamLine> beam_lines(const DrawingJob& job) {
    std::vector<BeamLine> lines;
    for (const int number : job.frame.members.numbers()) {
        const Member& member = job.frame.members[number];
        // Members that are not beams still count if they carry a load `qni` or `qnj`. One that is
        // passed over also breaks the line: with 3 left out of 1 to 4, the lines are 1-2 and 4.
        if (!member.is_beam() && member.load.qni == 0 && member.load.qnj == 0) {
            continue;
        }
        // The test on the last number comes before `follows_previous`, which can then rely on
        // `number - 1` being a member.
        if (lines.empty() || lines.back().members.last != number - 1 ||
            !follows_previous(job, number)) {
            lines.push_back({{number, number}});
        }
        lines.back().members.last = number;
        lines.back().length += job.members[number].length;
    }
    return lines;
}

/// The least whole number, at least 1, of `unit`s that cover `size`, rounding noise aside.
double units_to_cover(double size, double unit) {
    // With a unit of 5, a size of 12 gives 3; a size of 10 gives 2 even if rounding has left it a
    // hair above, and a size of 0 gives 1.
    return std::max(std::ceil(size / unit - 1e-9), 1.0);
}

/// Common to all the pictures of one kind.
struct LineScales {
    double metres_per_cm;  // of the hard copy
    double width;          // m across the screen
    double height;         // kgm or kg, above and below the axis
    double segment;        // of the scale bars

    LineScales(const DrawingJob& job, DiagramKind kind, double longest_line) {
        // At least 1 mm, so that the divisions by the paper width hold.
        const double paper_width = std::max(job.state.graphics().print_width_mm, 1) / 10.0;  // cm
        // A whole number of metres per cm: on 18 cm of paper a longest line of 30 m gives 2, hence
        // a width of 36 m and a scale of 1/200.
        metres_per_cm = units_to_cover(longest_line, paper_width);
        width = metres_per_cm * paper_width;
        height = 1.1 * greatest_ordinate(job.frame.run, kind);
        // A multiple of 100 that is at least a fifth of the height, so a bar has five segments at
        // most: a height of 13200 gives segments of 2700.
        segment = 100 * units_to_cover(height, 500);
    }
};

std::string caption_of(const LineScales& scales, DiagramKind kind) {
    const std::string segment = number_text(scales.segment);
    return "scala lunghezze : 1/" + number_text(100 * scales.metres_per_cm) +
           (kind == DiagramKind::moment ? " ;  scala momenti : un segmento =" + segment + " kgm"
                                        : " ;  scala tagli : un segmento =" + segment + " kg");
}

/// One picture, drawn from left to right.
class LineSheet {
public:
    LineSheet(const DrawingJob& job, DiagramKind kind, const LineScales& scales)
        : job_(job),
          screen_(job.machine.screen),
          kind_(kind),
          scales_(scales),
          pen_(job.start_picture()) {}

    // To be called once on a sheet, because the picture is moved out at the end.
    BeamLinePicture draw(Range members) {
        picture_.screen = RecordedScreen::of(job_.state.graphics());
        picture_.title = diagram_title(kind_) + " : inviluppo";
        picture_.caption = caption_of(scales_, kind_);
        screen_.set_colour(job_.colours.text());
        write_on_picture(screen_, {screen_.rows(), 5}, picture_.title);
        write_on_picture(screen_, {1, 5}, picture_.caption);
        // Metres across, and kgm or kg upwards with the axis at mid-height; the methods below draw
        // in these units.
        pen_.canvas().set_window({0, -scales_.height}, {scales_.width, scales_.height});

        use_outline_colour();
        draw_scale_bar();
        for (const int number : members) {
            draw_member(number);
        }
        use_outline_colour();
        // Each member labels only its first node, so the last node of the line is left for here,
        // where `position_` has reached the end.
        print_node_label(job_.frame.members[members.last].node_j);
        draw_scale_bar();
        picture_.steps = pen_.take_steps();
        return std::move(picture_);
    }

private:
    void use_outline_colour() {
        pen_.set_recorded_colour(DrawingColours::outline_index);
        screen_.set_colour(job_.colours.outline());
    }

    void draw_member(int number) {
        const SolvedMember& member = job_.members[number];
        use_outline_colour();
        print_label(0.8 * scales_.height, "[", number, "]");
        print_node_label(job_.frame.members[number].node_i);
        draw_axis(member.length);
        if (member.has_diagram) {
            screen_.set_colour(job_.colours.text());
            // Every row of the envelope is drawn over the same axis and recorded under its own
            // colour index, though the screen shows them all in the text colour.
            for (const int row : member.rows.numbers()) {
                pen_.set_recorded_colour(row);
                draw_hatched_outline(member.span(row), member.length);
            }
        }
        position_ += member.length;
        lowered_ = !lowered_;
    }

    void print_node_label(int node) { print_label(-0.8 * scales_.height, "(", node, ")"); }

    void print_label(double y, const std::string& opening, int number, const std::string& closing) {
        // The cell is located from the canvas position, so this move has to come first.
        pen_.canvas().move_to({position_ + 0.1, y});
        TextCell cell = locate_label_cell(screen_, job_.state.graphics());
        cell.row += lowered_ ? 1 : 0;
        write_on_picture(screen_, cell, opening + free_form(number) + closing);
        picture_.labels.push_back({cell, number});
    }

    /// With a tick at every metre, where the pixels can tell them apart, and one at the end.
    void draw_axis(double length) {
        // In metres, and never less than one pixel.
        const double pitch = std::max(1.0, scales_.width / pen_.canvas().width());
        const double tick = scales_.height / 30;
        pen_.move_to({position_, 0});
        // A member of 4.5 m with a pitch of 1 m takes five steps, the last cut short at 4.5.
        for (const int step : Range{1, static_cast<int>(units_to_cover(length, pitch))}) {
            pen_.line_to({position_ + std::min(step * pitch, length), 0});
            // Up, down twice as far and up again: the pen is back on the axis for the next
            // stretch.
            pen_.line_step(0, tick);
            pen_.line_step(0, -2 * tick);
            pen_.line_step(0, tick);
        }
    }

    /// A station every 2 mm of paper, and one at the end unless the last of those is next to it.
    void draw_hatched_outline(const MemberSpan& span, double length) {
        constexpr double negligible_rest = 0.05;  // m
        const double pitch = 0.2 * scales_.metres_per_cm;
        // At 2 m per cm the pitch is 0.4 m. A length of 5 m takes 13 intervals, the last cut short
        // at 5; one of 4.82 m takes 12 and stops at 4.8.
        const auto intervals = static_cast<int>(units_to_cover(length - negligible_rest, pitch));
        pen_.move_to({position_, 0});
        for (const int station : Range{0, intervals}) {
            const double x = std::min(station * pitch, length);
            const Point point{position_ + x, diagram_ordinate(span, kind_, x)};
            // This draws the outline from the station before. The hatch line is then drawn from
            // the axis up to the point, which leaves the pen there for the next stretch of
            // outline.
            pen_.line_to(point);
            pen_.move_to({point.x, 0});
            pen_.line_to(point);
        }
    }

    void draw_scale_bar() {
        const double tick = scales_.width / 160;
        const auto segments = static_cast<int>(units_to_cover(scales_.height, scales_.segment));
        // Upwards from the axis, then downwards, with a cross tick closing each segment.
        for (const double step : {scales_.segment, -scales_.segment}) {
            pen_.move_to({position_, 0});
            for (int drawn = 0; drawn < segments; ++drawn) {
                pen_.line_step(0, step);
                pen_.line_step(tick, 0);
                pen_.line_step(-2 * tick, 0);
                pen_.line_step(tick, 0);
            }
        }
    }

    const DrawingJob& job_;
    Screen& screen_;
    DiagramKind kind_;
    LineScales scales_;
    RecordingPen pen_;
    BeamLinePicture picture_;
    double position_ = 0;   // m, where the next member starts
    bool lowered_ = false;  // every second pair of labels goes a row lower, clear of its neighbours
};

}  // namespace

// Gives the number of pictures drawn. It is 0 without lines or when every ordinate is nought,
// which also spares the scales a search in an empty list and a window of no height.
int draw_beam_line_diagrams(const DrawingJob& job, DiagramKind kind) {
    const std::vector<BeamLine> lines = beam_lines(job);
    if (lines.empty() || greatest_ordinate(job.frame.run, kind) == 0) {
        return 0;
    }
    // The longest line sets the scale for all, so that their pictures can be compared.
    const LineScales scales(job, kind, std::ranges::max(lines, {}, &BeamLine::length).length);
    const PictureKind picture_kind =
        kind == DiagramKind::moment ? PictureKind::beam_line_moment : PictureKind::beam_line_shear;
    int count = 0;
    for (const BeamLine& line : lines) {
        // The sheet starts and draws its picture while the arguments are evaluated, so
        // `end_picture` runs once the drawing is complete.
        job.end_picture(picture_kind, ++count, LineSheet(job, kind, scales).draw(line.members));
    }
    return count;
}

}  // namespace tirn
