/*
 * Stores, reads and draws the schematic section of a building, in which each floor is a filled
 * circle at its height on a vertical axis. Drawing works in metres: `draw_mass_section` first sets
 * the window from the highest floor and the width, and then places labels, circles and base line
 * in it. The file starts with a record of title, graphics mode and floor count, followed by height
 * and mass of each floor.
 */
#include "bracing/masses/mass_section.hpp"

#include <algorithm>

#include "bracing/building/building.hpp"
#include "shared/text/records.hpp"

namespace tirn::bracing {
namespace {

constexpr double mass_radius = 0.5;      // m
constexpr double level_mark_size = 0.4;  // m

// Looks for the greatest height, so the floors need not be in order. There must be at least one,
// since the maximum of an empty range is undefined.
double top_of(const MassSection& section) {
    return std::ranges::max(section.floors, {}, &FloorMass::floor_height).floor_height;
}

void label_height(const Sheet& sheet, Point place) {
    sheet.label(place, fill_template("h =###.## [m]", place.y));
}

// A triangle standing on its tip: from (2, 3) it goes to (2.4, 3.4), then to (1.6, 3.4) and back.
// The outline must be closed before the fill, which starts inside it at (2, 3.2).
void draw_level_mark(Canvas& canvas, Point tip) {
    canvas.move_to(tip);
    canvas.line_step(level_mark_size, level_mark_size);
    canvas.line_step(-2 * level_mark_size, 0);
    canvas.line_to(tip);
    canvas.fill({tip.x, tip.y + level_mark_size / 2});
}

void draw_levels(const Sheet& sheet, const MassSection& section, double width) {
    label_height(sheet, {width / 5, 0});
    for (const auto [height, mass] : section.floors) {
        label_height(sheet, {width / 5, height});
        sheet.label(Point{width / 2 + 2, height}, fill_template("W =#####.### [t]", mass));
    }
    for (const FloorMass& floor : section.floors) {
        draw_level_mark(sheet.canvas(), {width / 7, floor.floor_height});
    }
}

void draw_masses(Canvas& canvas, const MassSection& section, double axis) {
    for (const FloorMass& floor : section.floors) {
        canvas.circle({axis, floor.floor_height}, mass_radius);
        // The fill starts 0.25 m beside the axis, well within the radius of 0.5 m. The axis is
        // drawn after the loop, so it does not cross a circle that is still to be filled.
        canvas.fill({axis + mass_radius / 2, floor.floor_height});
    }
    canvas.move_to({axis, 0});
    canvas.line_to({axis, top_of(section)});
}

}  // namespace

MassSection read_mass_section(const Files& files, std::string_view path) {
    RecordReader file(files, path, Layout::line_by_line);
    MassSection section{file.text()};
    // Both values are read and dropped, because the floor count comes after them in the record.
    file.real();  // the mode and its text rows: the picture is drawn in whichever is active
    file.integer();
    section.floors.resize(file.integer(building_floor_counts));
    file.end_record();
    for (auto& floor : section.floors) {
        floor = {file.real(), file.real()};
        if (floor.floor_height < 0 || floor.floor_mass < 0) {
            file.reject("quota o massa negativa");
        }
        file.end_record();
    }
    file.end_file();
    return section;
}

void write_mass_section(const Files& files, std::string_view path, const MassSection& section,
                        const GraphicsRow& mode) {
    RecordWriter file;
    file.record(section.title, mode.screen_mode, mode.text_rows, section.floors.size());
    for (const auto [height, mass] : section.floors) {
        file.record(height, mass);
    }
    files.write(path, file.bytes());
}

double mass_section_width(const MassSection& section, double scale) {
    // With the highest floor at 10 m and a scale of 1.5 the width is 18.
    return (top_of(section) + 2) * scale;
}

void draw_mass_section(const Sheet& sheet, const MassSection& section, double width) {
    Canvas& canvas = sheet.canvas();
    // The window reaches 1 m below the ground and a quarter of the height above the top floor: for
    // 12 m, from -1 to 15.
    canvas.set_window({0, -1}, {width, 1.25 * top_of(section)});

    sheet.use_structure_colour();
    sheet.building_label(sheet.last_row());
    sheet.title({1, 16}, "Sezione schematica di distribuzione delle masse");
    if (sheet.options().labels) {
        draw_levels(sheet, section, width);
    }
    sheet.use_notes_colour();
    draw_masses(canvas, section, width / 2);

    sheet.use_structure_colour();
    // The base line is 1 m long and centred on the axis, as wide as the circles.
    canvas.move_to({width / 2 - mass_radius, 0});
    canvas.line_step(2 * mass_radius, 0);
}

}  // namespace tirn::bracing
