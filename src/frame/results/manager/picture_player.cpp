/*
 * Redraws stored schemes and pictures on a screen that the caller has already put in the right
 * mode. The scheme goes through draw_structure at either size; frame pictures are replayed over
 * it, while beam line pictures stand in horizontal bands with labels of their own. Colour is a
 * state of the screen, so the order of set_colour calls and drawing steps matters throughout.
 */
#include "frame/results/manager/picture_player.hpp"

#include <cmath>
#include <span>

#include "platform/text.hpp"

namespace tirn {

namespace {

/// How many whole steps fit in a distance; none of a step of 0.
int steps_within(double distance, double step) {
    // A spacing can shrink to 0 when the scheme is reduced; the lattice then keeps just its centre
    // line in that direction.
    return step > 0 ? static_cast<int>(std::floor(distance / step)) : 0;
}

/// The lattice grows from the panel's centre, so that it stays symmetric at any size.
void draw_panel_dots(Canvas& canvas, Point lower_left, Point upper_right, Point spacing) {
    const Point centre{std::nearbyint((lower_left.x + upper_right.x) / 2),
                       std::nearbyint((lower_left.y + upper_right.y) / 2)};
    const int across = steps_within(upper_right.x - centre.x, spacing.x);
    // Screen rows grow downwards, so the upper edge has the smaller y. From (10, 90) to (50, 50)
    // with spacing 8, the centre is (30, 70) and 2 steps fit each way: columns 14, 22, 30, 38 and
    // 46.
    const int up = steps_within(centre.y - upper_right.y, spacing.y);
    for (const int column : Range{-across, across}) {
        for (const int row : Range{-up, up}) {
            canvas.plot({centre.x + column * spacing.x, centre.y + row * spacing.y});
        }
    }
}

/// Members or nodes along a beam line. Neighbours take turns on two rows, so that none overlap.
class LabelRow {
public:
    LabelRow(Screen& screen, int row, std::string_view brackets)
        : screen_(screen), row_(row), brackets_(brackets) {}

    void write(PictureLabel label) {
        // The row comes from the band, not from the label's own cell: with row_ 20, successive
        // labels land on 20, 21, 20.
        write_on_picture(screen_, {row_ + written_ % 2, label.cell.column},
                         brackets_.front() + free_form(label.number) + brackets_.back());
        ++written_;
    }

private:
    Screen& screen_;
    int row_;
    std::string_view brackets_;
    int written_ = 0;
};

int node_label_row(const Screen& screen, Band band) {
    if (band.count == 1) {
        return screen.rows() - 2;  // above the title
    }
    // Leaves two rows for the alternation: a band of 8 rows below 8 others gets rows 15 and 16.
    return (band.is_last() ? screen.rows() : band.rows_above(screen) + band.rows(screen)) - 1;
}

void write_labels(Screen& screen, std::span<const PictureLabel> labels, Band band, bool shared) {
    LabelRow members(screen, band.rows_above(screen) + 2, "[]");
    LabelRow nodes(screen, node_label_row(screen, band), "()");
    for (std::size_t k = 0; k < labels.size(); ++k) {
        // Labels alternate member and node, and close with a node. A line of 2 members has 5
        // labels: 0 and 2 name members, 1 and 3 nodes, and 4, though even, is the last and so a
        // node too.
        const bool names_member = k % 2 == 0 && k + 1 < labels.size();
        if (names_member && (!shared || band.is_first())) {
            members.write(labels[k]);
        } else if (!names_member && (!shared || band.is_last())) {
            nodes.write(labels[k]);
        }
    }
}

}  // namespace

void PicturePlayer::draw_scheme(const SchemeFile& scheme, std::string_view frame_title) const {
    screen.set_colour(colours.text());
    if (options.comment) {
        write_at_right(screen, 1, frame_title);
    }
    if (options.labels) {
        for (const int node : scheme.node_points.numbers()) {
            write_on_picture(screen, scheme.node_points[node], number_text(node));
        }
    }
    draw_structure(scheme, at_full_size, 1);
}

void PicturePlayer::draw_small_scheme(const SchemeFile& scheme) const {
    screen.set_colour(colours.text());
    draw_structure(scheme, under_the_menu(screen), small_scheme_divisor);
}

void PicturePlayer::draw_structure(const SchemeFile& scheme, const Placement& place,
                                   int divisor) const {
    // Points are reduced by place, lengths by this, so place and divisor must belong together. A
    // radius of 10 with a divisor of 4 gives 2.5 and is drawn as 3.
    const auto reduced = [=](double pixels) { return std::round(pixels / divisor); };
    // Restraints take the colour that the caller has set; the outline colour starts after them.
    if (options.restraints) {
        replay_steps(screen, scheme.restraint_lines, {place});
        for (const Pixel centre : scheme.restraint_circles) {
            screen.canvas().circle(place(centre), reduced(scheme.circle_radius));
        }
    }
    screen.set_colour(colours.outline());
    replay_steps(screen, scheme.member_lines, {place});
    replay_steps(screen, scheme.panel_outlines, {place});
    if (options.panel_dots) {
        for (const SchemeDots& dots : scheme.panel_dots) {
            draw_panel_dots(screen.canvas(), place(dots.first), place(dots.last),
                            {reduced(dots.spacing.x), reduced(dots.spacing.y)});
        }
    }
}

void PicturePlayer::write_footer(std::string_view title) const {
    screen.set_colour(colours.text());
    if (options.title) {
        write_on_picture(screen, {screen.rows(), 1}, title);
    }
    write_file_label(text_width(title));
}

/// On the last row, or above it when the title there reaches too far.
void PicturePlayer::write_file_label(int title_end) const {
    if (options.file_name) {
        const std::string label = "File:" + bracketed_file_name(options, state, state.job_name);
        // Keeps at least one column free: on 80 columns, a title ending at 60 leaves room for a
        // label of 19, not of 20.
        const bool fits = title_end + text_width(label) < Screen::columns;
        write_at_right(screen, screen.rows() - (fits ? 0 : 1), label);
    }
}

void PicturePlayer::replay_frame_picture(const FramePicture& picture, int number) const {
    // Colours are numbered from 1 and wrap round: with 6 of them, picture 7 gets colour 1 again.
    screen.set_colour(colours[(number - 1) % colours.items.size() + 1]);
    replay_steps(screen, picture.steps, {.plots_moves = true});
}

void PicturePlayer::replay_beam_line_picture(const BeamLinePicture& picture, Band band,
                                             bool shares_labels) const {
    constexpr int title_column = 40;
    screen.set_colour(colours.outline());
    write_labels(screen, picture.labels, band, shares_labels);
    replay_steps(screen, picture.steps,
                 {.place = band.placement(screen),
                  .colour = [this](int index) { return colours[index]; },
                  .plots_moves = true});

    // The replayed steps choose colours of their own, so the outline colour is set again for the
    // caption and the title.
    screen.set_colour(colours.outline());
    write_on_picture(screen, band.caption_cell(screen), picture.caption);
    int title_end = 0;
    if (band.count == 1) {
        write_on_picture(screen, {screen.rows(), title_column}, picture.title);
        title_end = title_column - 1 + text_width(picture.title);
    }
    screen.set_colour(colours.text());
    write_file_label(title_end);
}

}  // namespace tirn
