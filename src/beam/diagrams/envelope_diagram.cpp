/*
 * Draws the moment or shear envelope of a whole beam on the graphics screen and hands back its
 * strokes, so that the picture and the bare scheme of the beam can be stored. A caller first gets
 * a length scale from `choose_length_scale` and passes it to `draw_envelope_diagram`, which
 * derives the value scale from the maximum in the model. A painter then works from left to right,
 * and `start_` moves on with every stretch, so cantilevers and spans must be drawn in beam order.
 * One recording pen makes the strokes, and those of the supports and the length axis are also
 * copied to the scheme.
 */
#include "beam/diagrams/envelope_diagram.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "beam/envelopes/load_pattern.hpp"
#include "beam/envelopes/placements.hpp"
#include "shared/picture/point_code.hpp"
#include "shared/text/numbers.hpp"

namespace tirn::beam {
namespace {

constexpr double longest_drawn_beam = 1000;  // m
constexpr double left_margin = 0.5;          // m
constexpr double segments_each_way = 5;      // of the value axes, at most
constexpr int text_column = 5;

/// So that a quotient of typed decimals that is whole on paper is whole here too.
constexpr double decimal_slack = 1e-9;

// Rounds up, except that a rounding error above a whole number adds no step: 2.2 gives 3, and
// 3.0000000000001 gives 3 as well, not 4.
double steps_to_reach(double distance, double step) {
    return std::ceil(distance / step - decimal_slack);
}

// Rounds down, with the slack turning 2.9999999999 into 3. The cast cuts towards zero, so a
// distance that rounding has left a hair below 0 still gives 0 steps.
int steps_within(double distance, double step) {
    return static_cast<int>(distance / step + decimal_slack);
}

/// The vertical scale, in kgm or kg.
struct ValueScale {
    double reach = 0;    // a tenth beyond the greatest value
    double segment = 0;  // between two ticks, a multiple of 100

    // A greatest value of 4200 gives a reach of 4620; 4620 / 500 rounds up to 10, so a segment is
    // 1000 and five of them cover the reach. The lower limit of 1 keeps the segment at 100 when
    // the values are all zero, since the axis divides by it and the window takes its height from
    // it.
    static ValueScale up_to(double greatest) {
        const double reach = 1.1 * greatest;
        return {reach, 100 * std::max(steps_to_reach(reach, 100 * segments_each_way), 1.0)};
    }
};

/// A value that a span's diagram must reach: the printed extremes of its moments or shears.
struct Target {
    // Kept so that `cases.under` can rebuild the whole curve that has this value.
    LoadedPlaces placement = 0;
    double position = 0;  // m from the left support
    double value = 0;
};

// Gives up to six targets for moments, the two extremes in the field and two at each support, and
// exactly two for shears, one at each end.
std::vector<Target> targets(const SpanLoadCases& cases, DiagramKind kind) {
    const double length = cases.dead.length;
    std::vector<Target> found;
    if (kind == DiagramKind::moment) {
        // What the summary and the design print: hogging from 0 down, sagging from 0 up.
        const auto add = [&](const Extreme& extreme, double position, bool sags) {
            // An extreme of the other sign is no target: a least field moment of +200 means that
            // the span does not hog there. Zero is left out too, as the axis already shows it.
            if (sags ? extreme.value > 0 : extreme.value < 0) {
                found.push_back({extreme.placement, position, extreme.value});
            }
        };
        const auto [greatest, at_greatest] = greatest_moment(cases);
        const auto [least, at_least] = least_field_moment(cases);
        add(greatest, at_greatest, true);
        add(least, at_least, false);
        for (const Side side : both_sides) {
            const double position = side == Side::left ? 0 : length;
            const Extremes support =
                cases.extremes([&](const SpanForces& forces) { return forces.end_moment(side); });
            add(support.least, position, false);
            add(support.greatest, position, true);
        }
        return found;
    }
    for (const Side side : both_sides) {
        // Of the two extremes at an end only the one of larger magnitude counts, with its sign.
        const Extreme shear =
            cases.extremes([&](const SpanForces& forces) { return forces.end_shear(side); })
                .of_larger_magnitude();
        found.push_back({shear.placement, side == Side::left ? 0 : length, shear.value});
    }
    return found;
}

/// The placements to draw beside `drawn`, so that a curve reaches each target to the printed digit.
std::vector<LoadedPlaces> missed_placements(const SpanLoadCases& cases, DiagramKind kind,
                                            std::vector<SpanForces> drawn) {
    constexpr double printed_digit = 0.5;  // kgm or kg
    const auto value_at = [&](const SpanForces& forces, double x) {
        return kind == DiagramKind::moment ? forces.moment_at(x) : forces.shear_at(x);
    };
    std::vector<LoadedPlaces> missed;
    for (const auto& [placement, position, value] : targets(cases, kind)) {
        const bool reached = std::any_of(drawn.begin(), drawn.end(), [&](const SpanForces& forces) {
            return std::abs(value_at(forces, position) - value) < printed_digit;
        });
        if (!reached) {
            // The new curve joins `drawn` at once, so that a later target which it also reaches
            // does not ask for another placement. `drawn` is a copy, and the caller's list stays
            // as it was.
            missed.push_back(placement);
            drawn.push_back(cases.under(placement));
        }
    }
    return missed;
}

/// Draws from the left end of the beam to the right, and keeps the scheme's steps apart.
class DiagramPainter {
public:
    DiagramPainter(Screen& screen, const DrawingColours& colours, DiagramKind kind,
                   LengthScale lengths, ValueScale values)
        : screen_(screen),
          pen_(screen.canvas()),
          colours_(colours),
          kind_(kind),
          lengths_(lengths),
          values_(values) {}

    void draw(const BeamModel& model) {
        const double half_height = segments_each_way * values_.segment;
        // The window is always five segments high each way, even when the axis needs fewer: a
        // greatest value of 100 gives a reach of 110, a segment of 100 and an axis of two
        // segments. On the left the margin lies outside the beam, so x = 0 is the beam's left end.
        pen_.canvas().set_window({-left_margin, -half_height},
                                 {lengths_.width - left_margin, half_height});
        draw_value_axis();
        // The supports set no colour of their own and take the outline colour that the value axis
        // has just set. They also work out their own x, and leave `start_` alone.
        draw_supports(model.beam);
        draw_cantilever_diagram(model, Side::left);
        for (const int span : model.beam.spans.numbers()) {
            draw_span_diagram(model, span);
        }
        draw_cantilever_diagram(model, Side::right);
        // By now `start_` has reached the right end of the beam, so the same call draws the second
        // axis there.
        draw_value_axis();
    }

    const std::vector<PenStep>& steps() const { return pen_.steps(); }
    const std::vector<PenStep>& scheme_steps() const { return scheme_steps_; }

private:
    // Screen and pen must change colour together, or the recorded steps would differ in colour
    // from what is on the screen.
    void use_colour(Colour colour) {
        screen_.set_colour(colour);
        pen_.set_recorded_colour(colour);
    }
    void use_scheme_colour() { use_colour(colours_.outline()); }
    // Conditions count from 1 and the colours repeat: with 8 items, condition 8 takes colour 8 and
    // condition 9 takes colour 1 again.
    void use_condition_colour(int condition) {
        use_colour(colours_[(condition - 1) % colours_.items.size() + 1]);
    }

    // Takes an index and not an iterator, because the list of steps grows between the moment it is
    // noted and this call.
    void copy_to_scheme_list(std::size_t first_step) {
        scheme_steps_.insert(scheme_steps_.end(), steps().begin() + first_step, steps().end());
    }

    /// A mark across an axis, from which the pen comes back to it.
    void draw_tick(double dx, double dy) {
        pen_.line_step(dx, dy);
        pen_.line_step(-2 * dx, -2 * dy);
        pen_.line_step(dx, dy);
    }

    void draw_value_axis() {
        use_scheme_colour();
        const int segments = static_cast<int>(steps_to_reach(values_.reach, values_.segment));
        for (const double direction : {1.0, -1.0}) {
            // Each half starts again from the beam axis, so the pen goes up and then down without
            // crossing what it has drawn.
            pen_.move_to({start_, 0});
            for (int drawn = 0; drawn < segments; ++drawn) {
                pen_.line_step(0, direction * values_.segment);
                draw_tick(lengths_.width / 160, 0);
            }
        }
    }

    // The pen draws the ground line, comes back along it to x - 0.3, goes up to the beam axis and
    // down to x + 0.3, and then closes with the vertical in the middle. The triangle hangs below
    // the axis by a fifteenth of the reach.
    void draw_support(double x) {
        const double base = -values_.reach / 15;
        pen_.move_to({x - 0.5, base});
        for (const Point corner : {Point{x + 0.5, base}, Point{x - 0.3, base}, Point{x, 0},
                                   Point{x + 0.3, base}, Point{x, base}, Point{x, 0}}) {
            pen_.line_to(corner);
        }
    }

    void draw_supports(const Beam& beam) {
        const std::size_t first_step = steps().size();
        // The length is added without asking whether the end is a cantilever, whereas the curves
        // skip an end that is not. Supports and curves line up only if that length is then 0.
        double x = beam.ends.left.cantilever.span_length;
        draw_support(x);
        for (const Span& span : beam.spans) {
            x += span.span_length;
            draw_support(x);
        }
        copy_to_scheme_list(first_step);
    }

    /// With a tick at every metre and one at the end.
    void draw_length_axis(double length) {
        const std::size_t first_step = steps().size();
        use_scheme_colour();
        pen_.move_to({start_, 0});
        // A length of 4.3 m takes five steps: ticks at 1, 2, 3 and 4 m, and the fifth cut back to
        // 4.3 by the minimum.
        for (const int metre : Range{1, static_cast<int>(steps_to_reach(length, 1))}) {
            pen_.line_to({start_ + std::min<double>(metre, length), 0});
            draw_tick(0, values_.reach / 60);
        }
        copy_to_scheme_list(first_step);
    }

    // Hogging moments are negative, and the change of sign puts them above the axis; shears keep
    // their sign.
    Point curve_point(const SpanForces& forces, double x) const {
        return {start_ + x,
                kind_ == DiagramKind::moment ? -forces.moment_at(x) : forces.shear_at(x)};
    }

    /// Hatched every 2 mm of print; beyond the last hatch the curve goes on in short steps, and
    /// then to the end itself, where a fixed end's moment and every right-end shear lie.
    void draw_curve(const SpanForces& forces) {
        constexpr double end_step = 0.05;  // m
        // The factor is metres to a centimetre of print, so a fifth of it is 2 mm: at 2 m to a cm,
        // a hatch every 0.4 m.
        const double sample_step = lengths_.factor / 5;
        const int last_sample = steps_within(forces.length, sample_step);
        Point point{start_, 0};
        pen_.move_to(point);
        for (const int sample : Range{0, last_sample}) {
            point = curve_point(forces, sample * sample_step);
            pen_.line_to(point);
            // The hatch goes down to the axis, and the pen returns without drawing, so that the
            // next stroke starts on the curve.
            pen_.line_to({point.x, 0});
            pen_.move_to(point);
        }
        // For 4.3 m hatched every 0.4 m the last hatch is at 4.0, and six steps of 0.05 m cover
        // the rest. The line to the exact end follows in any case, as the length need not be a
        // multiple of the short step.
        const double hatched = last_sample * sample_step;
        for (const int step : Range{0, steps_within(forces.length - hatched, end_step)}) {
            point = curve_point(forces, hatched + step * end_step);
            pen_.line_to(point);
        }
        pen_.line_to(curve_point(forces, forces.length));
        pen_.line_to({start_ + forces.length, 0});
    }

    /// A load pattern, or a further placement of the live load numbered after the patterns.
    struct Curve {
        int condition = 0;
        SpanForces forces;
    };

    void draw_stretch(double length, const std::vector<Curve>& curves) {
        draw_length_axis(length);
        for (const auto& [condition, forces] : curves) {
            use_condition_colour(condition);
            draw_curve(forces);
        }
        // Must come last: the axis and the curves of this stretch all measure from its left end.
        start_ += length;
    }

    /// The patterns, and the placements that reach the extremes which the patterns miss.
    void draw_span_diagram(const BeamModel& model, int span) {
        std::vector<Curve> curves;
        std::vector<SpanForces> drawn;
        for (const int condition : model.envelopes.support_moments.numbers()) {
            curves.push_back({condition, span_forces(model, span, condition)});
            drawn.push_back(curves.back().forces);
        }
        const SpanLoadCases cases = span_load_cases(model.beam, model.envelopes.load_cases, span);
        for (const LoadedPlaces placement : missed_placements(cases, kind_, drawn)) {
            curves.push_back({further_condition(model, placement), cases.under(placement)});
        }
        draw_stretch(model.beam.spans[span].span_length, curves);
    }

    // A placement keeps its number, and so its colour, in all the spans of the diagram. With 6
    // patterns the first further placement is condition 7 and the next new one 8, whichever span
    // asks for them.
    int further_condition(const BeamModel& model, LoadedPlaces placement) {
        auto found = std::find(further_.begin(), further_.end(), placement);
        if (found == further_.end()) {
            // The insertion may move the list, so `found` takes the iterator that it returns.
            found = further_.insert(found, placement);
        }
        return model.envelopes.condition_count() + static_cast<int>(found - further_.begin()) + 1;
    }

    /// One of the first two patterns loads a cantilever and the other does not: no more is needed.
    void draw_cantilever_diagram(const BeamModel& model, Side side) {
        const Beam& beam = model.beam;
        if (!beam.ends[side].is_cantilever()) {
            return;
        }
        std::vector<Curve> curves;
        // The minimum keeps to the conditions that the envelopes have, should they be fewer than
        // the alternate patterns.
        for (const int condition :
             Range{1, std::min(model.envelopes.condition_count(), alternate_span_patterns.last)}) {
            curves.push_back(
                {condition, cantilever_forces(beam, side, build_load_pattern(beam, condition))});
        }
        draw_stretch(beam.ends[side].cantilever.span_length, curves);
    }

    // The painter holds references to the screen and the colours, and both must outlive it.
    Screen& screen_;
    RecordingPen pen_;
    const DrawingColours& colours_;
    DiagramKind kind_;
    LengthScale lengths_;
    ValueScale values_;
    double start_ = 0;  // m, where the stretch in hand begins
    std::vector<PenStep> scheme_steps_;
    std::vector<LoadedPlaces> further_;  // in the order of their conditions
};

std::string diagram_title(DiagramKind kind) {
    return kind == DiagramKind::moment ? "Inviluppo del diagramma del momento"
                                       : "Inviluppo del diagramma del taglio";
}

std::string diagram_caption(DiagramKind kind, LengthScale lengths, ValueScale values) {
    const std::string segment = number_text(values.segment);
    // Metres to a centimetre times 100 is the ratio: a factor of 2 prints as 1/200.
    return "scala lunghezze : 1/" + number_text(100 * lengths.factor) + " ; " +
           (kind == DiagramKind::moment ? "scala dei momenti : un segmento =" + segment + " [kgm]"
                                        : "scala  dei  tagli : un segmento =" + segment + " [kg]");
}

}  // namespace

std::optional<LengthScale> choose_length_scale(const Beam& beam, const GraphicsRow& mode) {
    double length = beam.ends.left.cantilever.span_length + beam.ends.right.cantilever.span_length;
    for (const Span& span : beam.spans) {
        length += span.span_length;
    }
    const double print_width_cm = mode.print_width_mm / 10.0;
    if (length > longest_drawn_beam || print_width_cm <= 0) {
        return std::nullopt;
    }
    // A beam of 23.7 m with its margin needs 24.2 m; on 20 cm of print that is 1.21, rounded up to
    // 2 m to a cm, and the picture is 40 m wide. The test above also keeps a width of zero out of
    // this division.
    const double factor = steps_to_reach(length + left_margin, print_width_cm);
    return LengthScale{factor, factor * print_width_cm};
}

RecordedDiagram draw_envelope_diagram(Screen& screen, const Configuration& configuration,
                                      const DrawingColours& colours, const BeamModel& model,
                                      DiagramKind kind, LengthScale length_scale) {
    const auto value_scale =
        ValueScale::up_to(kind == DiagramKind::moment ? model.envelopes.moment_abs_max
                                                      : model.envelopes.shear_abs_max);
    set_graphics_screen(screen, configuration);
    DiagramPainter painter(screen, colours, kind, length_scale, value_scale);
    painter.draw(model);

    const std::string title = diagram_title(kind);
    const std::string caption = diagram_caption(kind, length_scale, value_scale);
    // The texts go straight to the screen and not through the pen, so the steps do not contain
    // them; the picture stores them as strings beside the steps.
    screen.set_colour(colours.text());
    screen.locate(screen.rows(), text_column);
    screen.write(title);
    screen.locate(1, text_column);
    screen.write(caption);

    const auto recorded = RecordedScreen::of(configuration.graphics());
    return {{recorded, title, caption, painter.steps()}, {recorded, painter.scheme_steps()}};
}

}  // namespace tirn::beam
