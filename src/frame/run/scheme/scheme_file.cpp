/*
 * Stores a scheme as a sequence of numeric records and reads it back. Each group opens with a
 * count and a colour, followed by its points packed into single integers. Nothing in the file
 * names a group, so writer and reader must go through them in the same order, and a change to one
 * needs the same change in the other. The picture counts come last, which lets them be appended to
 * a finished file.
 */
#include "frame/run/scheme/scheme_file.hpp"

#include <cstdlib>

#include "platform/error.hpp"
#include "shared/picture/picture_records.hpp"

namespace tirn {
namespace {

constexpr int field = 1000;  // a code is its first number times this, plus its second
constexpr int codes_per_panel = 3;

// The upper limit is 999 * field + 999, the greatest code that two numbers below field can form.
// Spacings need the negative half.
constexpr Range valid_codes{-999'999, 999'999};
constexpr Range valid_counts{0, 9999};
constexpr Range valid_colours{0, 15};

// For points that are only places, not strokes: the drawing flag keeps its default, and the reader
// takes just the pixel.
int move_code(Pixel pixel) {
    return pack_point_code({.to = pixel});
}

/// The first dot's pixel less that of the next one up and to the right: x comes out negative.
int spacing_code(Pixel spacing) {
    return -spacing.x * field + spacing.y;
}

// Undoes spacing_code for a y from 0 to 999. A spacing of 6 by 5 is stored as -5995, whose
// remainder in C++ is -995; adding field and reducing again gives y = 5, and |-5995 - 5| / 1000
// gives x = 6.
Pixel spacing_of(int code) {
    const int y = (code % field + field) % field;
    return {std::abs(code - y) / field, y};
}

void write_steps(RecordWriter& file, const std::vector<PenStep>& steps, Colour colour) {
    file.record(steps.size(), colour);
    for (const auto& step : steps) {
        file.record(pack_point_code({step.to, step.draws}));
    }
}

// The order is that of the fields of PictureCounts, because read_counts fills them by position.
void write_counts(RecordWriter& file, const PictureCounts& counts) {
    file.record(counts.moments, counts.shears, counts.deformed_shapes, counts.beam_line_moments,
                counts.beam_line_shears);
}

PenStep read_step(RecordReader& file) {
    return unpack_point_code(file.integer(valid_codes));
}

/// The header of a group: gives its number of codes.
int read_header(RecordReader& file, Colour& colour) {
    const int count = file.integer(valid_counts);
    colour = file.integer(valid_colours);
    return count;
}

std::vector<PenStep> read_steps(RecordReader& file, Colour& colour) {
    // The count is read against valid_counts before it sizes the vector, which bounds the
    // allocation at 9999 steps.
    std::vector<PenStep> steps(read_header(file, colour));
    for (auto& step : steps) {
        step = read_step(file);
    }
    return steps;
}

void read_screen(RecordReader& file, SchemeFile& scheme) {
    scheme.screen_mode = read_screen_mode(file);
    scheme.text_rows = file.integer({0, field - 1});
    scheme.text_columns = file.integer({0, field - 1});
}

void read_node_points(RecordReader& file, SchemeFile& scheme) {
    // The text colour is repeated in the headers of the nodes, the restraint lines and the
    // circles; the last one read stands. The frame colour works likewise for members, outlines and
    // dots.
    scheme.node_points.resize(read_header(file, scheme.text_colour));
    for (auto& cell : scheme.node_points) {
        // A text cell travels as a point with its column as x and its row as y, the reverse of the
        // order of its fields.
        const Pixel place = read_step(file).to;
        cell = {.row = place.y, .column = place.x};
    }
}

void read_circles(RecordReader& file, SchemeFile& scheme) {
    scheme.restraint_circles.resize(read_header(file, scheme.text_colour));
    // The radius is the third number of this header, so it must be read even when no circle
    // follows.
    scheme.circle_radius = file.integer({0, field - 1});
    for (auto& centre : scheme.restraint_circles) {
        centre = read_step(file).to;
    }
}

void read_panel_dots(RecordReader& file, SchemeFile& scheme) {
    const int panel_count = file.integer(valid_counts);
    // The header holds both the panels and their codes: 4 panels need 12. Any other number means
    // that the codes cannot be shared out by panel.
    if (read_header(file, scheme.frame_colour) != codes_per_panel * panel_count) {
        file.reject("numero di codici irregolare");
    }
    scheme.panel_dots.resize(panel_count);
    for (auto& dots : scheme.panel_dots) {
        // A braced list is evaluated from left to right, so the three reads follow the file. As
        // arguments of an ordinary function call they would have no fixed order.
        dots = {read_step(file).to, read_step(file).to, spacing_of(file.integer(valid_codes))};
    }
}

std::optional<PictureCounts> read_counts(RecordReader& file) {
    // A file that ends after the dots is complete: the diagrams have not been counted yet.
    if (file.at_end()) {
        return std::nullopt;
    }
    const auto count = [&] { return file.integer(valid_counts); };
    try {
        // The braces keep the five reads in order here too. If one of them throws, the counts are
        // dropped as a whole, and the scheme read before them remains usable.
        return PictureCounts{count(), count(), count(), count(), count()};
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace

std::string scheme_file_path(const CommonState& state) {
    return state.report_folder + state.job_name + ".SCH";
}

void write_scheme_file(const Files& files, std::string_view path, const SchemeFile& scheme) {
    RecordWriter file;
    file.record(scheme.screen_mode, scheme.text_rows, scheme.text_columns);

    file.record(scheme.node_points.size(), scheme.text_colour);
    for (const auto& cell : scheme.node_points) {
        file.record(move_code({cell.column, cell.row}));
    }
    write_steps(file, scheme.restraint_lines, scheme.text_colour);
    file.record(scheme.restraint_circles.size(), scheme.text_colour, scheme.circle_radius);
    for (const auto& centre : scheme.restraint_circles) {
        file.record(move_code(centre));
    }

    write_steps(file, scheme.member_lines, scheme.frame_colour);
    write_steps(file, scheme.panel_outlines, scheme.frame_colour);
    const auto panel_count = scheme.panel_dots.size();
    file.record(panel_count, codes_per_panel * panel_count, scheme.frame_colour);
    for (const auto& dots : scheme.panel_dots) {
        file.record(move_code(dots.first));
        file.record(move_code(dots.last));
        file.record(spacing_code(dots.spacing));
    }

    // Nothing is written for absent counts, not even zeros, so that the file can end here and take
    // them later.
    if (scheme.picture_counts) {
        write_counts(file, *scheme.picture_counts);
    }
    files.write_result(path, file.bytes());
}

// The file must already hold a whole scheme. The reader takes the first five numbers after the
// dots, so a second record appended here would not replace the first.
void append_picture_counts(const Files& files, std::string_view path, const PictureCounts& counts) {
    RecordWriter record;
    write_counts(record, counts);
    files.append(path, record.bytes());
}

SchemeFile read_scheme_file(const Files& files, std::string_view path) {
    RecordReader file(files, path);
    SchemeFile scheme;
    read_screen(file, scheme);
    read_node_points(file, scheme);
    scheme.restraint_lines = read_steps(file, scheme.text_colour);
    read_circles(file, scheme);
    scheme.member_lines = read_steps(file, scheme.frame_colour);
    scheme.panel_outlines = read_steps(file, scheme.frame_colour);
    read_panel_dots(file, scheme);
    scheme.picture_counts = read_counts(file);
    return scheme;
}

}  // namespace tirn
