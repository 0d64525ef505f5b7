/*
 * Reads, writes and deletes building files, one item after another in a fixed order: element
 * ranges, floor count, title, forces, trailer. The reader and building_file_bytes have to keep to
 * the same order, so a change in one needs the same change in the other. Writing a building file
 * touches nothing else, whereas save_building also clears out the results that the new data make
 * obsolete.
 */
#include "bracing/building/building_file.hpp"

#include "bracing/building/building_name.hpp"
#include "platform/text.hpp"
#include "shared/text/records.hpp"

namespace tirn::bracing {
namespace {

ElementRange read_range(RecordReader& file) {
    // Zero is let through besides the job numbers because ElementRange takes a 0 at either end as
    // an absent family.
    constexpr Range numbers_or_none{0, job_numbers.last};
    // The order of the reads matters here: braces evaluate their items from left to right, so the
    // first number read becomes `first`. Arguments in parentheses would not guarantee that;
    // read_force and the assembly blocks rely on the same rule.
    return {file.integer(numbers_or_none), file.integer(numbers_or_none)};
}

PlanForce read_force(RecordReader& file) {
    return {file.real(), file.real(), {file.real(), file.real()}};
}

void write_force(RecordWriter& file, PlanForce force) {
    file.record(force.fx, force.fy, force.point.x, force.point.y);
}

/// Every file of the building but `spared`: its data and its results, in the data and in the report
/// folder.
std::vector<OutdatedFiles> building_files(const Configuration& configuration, std::string_view name,
                                          const std::vector<std::string>& spared) {
    const std::string pattern = std::string(name) + ".*";
    return {{configuration.data_folder, pattern, spared},
            {configuration.report_folder, pattern, spared}};
}

std::string building_file_bytes(const Building& building, TrailerLayout layout) {
    RecordWriter file;
    file.record(building.telo.first, building.telo.last, building.bracing.first,
                building.bracing.last, building.generic.first, building.generic.last,
                building.floor_count(), building.building_title);
    // The alternating forces of all floors come first, then the permanent ones. With two floors
    // the records run: alternating 1, alternating 2, permanent 1, permanent 2.
    for (const auto& floor : building.floors) {
        write_force(file, floor.alternating_forces);
    }
    for (const auto& floor : building.floors) {
        write_force(file, floor.permanent_forces);
    }
    const auto [sizes, index, columns] = building.assembly_blocks;
    if (layout == TrailerLayout::one_line) {
        file.record(building.eccentricity, sizes, index, columns, building.distribution_done);
    } else {
        file.record(building.eccentricity, sizes, index);
        file.record(columns);
        file.record(building.distribution_done);
    }
    return file.bytes();
}

}  // namespace

bool building_exists(const Files& files, const Configuration& folders, std::string_view name) {
    return files.exists(folders.data_folder + building_file_name(name));
}

// The trailer stands on one line or on three, as the program that wrote it did.
Building read_building_file(const Files& files, std::string_view path) {
    RecordReader file(files, path);
    Building building;
    building.telo = read_range(file);
    building.bracing = read_range(file);
    building.generic = read_range(file);
    // The floor count stands before the title and the forces, and the floors have to be sized from
    // it here because both loops below read one record for each existing floor.
    building.floors.resize(file.integer(building_floor_counts));
    building.building_title = file.text();
    for (auto& floor : building.floors) {
        floor.alternating_forces = read_force(file);
    }
    for (auto& floor : building.floors) {
        floor.permanent_forces = read_force(file);
    }
    building.eccentricity = file.real();
    building.assembly_blocks = {file.integer(), file.integer(), file.integer()};
    // Only 1 counts as done; another integer reads as not done.
    building.distribution_done = file.integer() == 1;
    file.end_file();
    return building;
}

void write_building_file(const Files& files, std::string_view path, const Building& building,
                         TrailerLayout layout) {
    files.write(path, building_file_bytes(building, layout));
}

FileContent building_file_content(std::string_view name, const Building& building,
                                  TrailerLayout layout) {
    return {std::string(name), building_file_bytes(building, layout)};
}

void save_building(const Files& files, const Configuration& configuration, std::string_view name,
                   Building building) {
    // The building came in by value, so clearing these marks leaves the caller's copy as it was; a
    // caller that goes on using its own has to reset it too.
    building.assembly_blocks = {};
    building.distribution_done = false;
    // The masses and seismic forces of RIX-PESI do not come from the building file.
    const std::string spared_name = upper_case(std::string(name));
    files.write_together(
        configuration.data_folder,
        {building_file_content(building_file_name(name), building, TrailerLayout::one_line)},
        building_files(configuration, name, {spared_name + ".RFS", spared_name + ".SSG"}));
}

void delete_building(const Files& files, const Configuration& configuration,
                     std::string_view name) {
    // Nothing is spared here, so the .RFS and .SSG files that save_building keeps are deleted as
    // well.
    files.remove(building_files(configuration, name, {}));
}

}  // namespace tirn::bracing
