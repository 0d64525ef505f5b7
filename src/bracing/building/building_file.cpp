#include "bracing/building/building_file.hpp"

#include "bracing/building/building_name.hpp"
#include "platform/text.hpp"
#include "shared/text/records.hpp"

namespace tirn::bracing {
namespace {

ElementRange read_range(RecordReader& file) {
    constexpr Range numbers_or_none{0, job_numbers.last};
    return {file.integer(numbers_or_none), file.integer(numbers_or_none)};
}

PlanForce read_force(RecordReader& file) {
    return {file.real(), file.real(), {file.real(), file.real()}};
}

void write_force(RecordWriter& file, PlanForce force) {
    file.record(force.fx, force.fy, force.point.x, force.point.y);
}

void remove_building_files(const Files& files, const Configuration& configuration,
                           std::string_view name, const std::vector<std::string>& spared) {
    const std::string pattern = std::string(name) + ".*";
    files.remove(configuration.data_folder, pattern, spared);
    files.remove(configuration.report_folder, pattern, spared);
}

}  // namespace

bool building_exists(const Files& files, const Configuration& folders, std::string_view name) {
    return files.exists(folders.data_folder + building_file_name(name));
}

Building read_building_file(const Files& files, std::string_view path) {
    RecordReader file(files, path);
    Building building;
    building.telo = read_range(file);
    building.bracing = read_range(file);
    building.generic = read_range(file);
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
    building.distribution_done = file.integer() == 1;
    return building;
}

void write_building_file(const Files& files, std::string_view path, const Building& building,
                         TrailerLayout layout) {
    RecordWriter file;
    file.record(building.telo.first, building.telo.last, building.bracing.first,
                building.bracing.last, building.generic.first, building.generic.last,
                building.floor_count(), building.building_title);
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
    files.write(path, file.bytes());
}

void save_building(const Files& files, const Configuration& configuration, std::string_view name,
                   Building building) {
    building.assembly_blocks = {};
    building.distribution_done = false;
    const std::string file_name = building_file_name(name);
    write_building_file(files, configuration.data_folder + file_name, building);
    // The masses and seismic forces of RIX-PESI do not come from the building file.
    const std::string spared_name = upper_case(std::string(name));
    remove_building_files(files, configuration, name,
                          {upper_case(file_name), spared_name + ".RFS", spared_name + ".SSG"});
}

void delete_building(const Files& files, const Configuration& configuration,
                     std::string_view name) {
    remove_building_files(files, configuration, name, {});
}

}  // namespace tirn::bracing
