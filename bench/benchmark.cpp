// Runs in a fresh work folder, and is given the folder of the programs. Times are medians, and are
// quoted against a yardstick timed in between, so that they mean the same on any machine.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "frame/model/files/job_files.hpp"
#include "frame/model/files/settings_files.hpp"
#include "platform/text.hpp"
#include "shared/chain/configuration_file.hpp"

namespace tirn {
namespace {

constexpr int column_count = 7;
constexpr int floor_count = 19;
constexpr int series_length = 100;

int node_at(int floor, int line) {
    return floor * column_count + line;
}

Frame largest_frame(const CalcOptions& options) {
    constexpr Range lines{1, column_count};
    constexpr Range floors{1, floor_count};
    constexpr int profile = 3;  // 30 x 50
    constexpr int material = 1;
    constexpr BendingParams bending{85, 2600, 15, 3};

    Frame frame;
    frame.title = "7 pilastrate, 19 piani";
    frame.plan = {0, 0, 30, 0};
    frame.calc_options = options;
    frame.design_params = {{bending, 16.9, 5.3, 0, 0}, bending, 1};
    frame.load_condition_count = max_load_conditions;
    for (const int floor : Range{0, floor_count}) {
        const auto restraint =
            floor == 0 ? RestraintCode::fixing(true, true, true) : RestraintCode{};
        for (const int line : lines) {
            frame.nodes.push_back({5.0 * (line - 1), 3.2 * floor, floor, line, floor, restraint});
        }
    }
    // Columns line by line, as their archive needs them, and beams floor by floor.
    for (const int line : lines) {
        for (const int floor : floors) {
            frame.members.push_back({node_at(floor - 1, line), node_at(floor, line), profile,
                                     ElementCode::column(ElementKind::plain), material});
        }
    }
    for (const int floor : floors) {
        frame.floors.push_back(
            {node_at(floor, 1), {{100, 60.0 * floor, 25.0 * floor, 5.0 * floor}}});
        for (const int line : Range{2, column_count}) {
            frame.members.push_back({.node_i = node_at(floor, line - 1),
                                     .node_j = node_at(floor, line),
                                     .profile = profile,
                                     .code = ElementCode::beam(ElementKind::plain),
                                     .material = material,
                                     .load = {-1500, -1500}});
        }
    }
    return frame;
}

/// Seconds that a command takes with the file `keys` as its input.
double time_of(std::vector<const char*> command) {
    command.push_back(nullptr);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "keys", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int status = posix_spawnp(&child, command[0], &streams, nullptr,
                              const_cast<char* const*>(command.data()), environ);
    if (status == 0) {
        waitpid(child, &status, 0);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    posix_spawn_file_actions_destroy(&streams);
    if (status != 0) {
        throw std::runtime_error(std::string(command[0]) + " failed");
    }
    return elapsed.count();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

struct Trial {
    const char* title;
    CalcOptions options;
    int jobs;
    int repeats;
};

void measure(const Files& files, const Configuration& configuration, const Trial& trial) {
    for (const int job : Range{1, trial.jobs}) {
        write_frame_file(files, configuration, frame_file_name(job), largest_frame(trial.options));
    }
    files.write("keys", "11\n61\n" + std::to_string(trial.jobs) + "\n2\n2\n" +
                            repeated("N", trial.jobs) + "0");

    const auto launcher = files.native_path(configuration.program_folder + "TIRNGOGO");
    std::vector<double> yardsticks;
    std::vector<double> runs;
    for (int k = 0; k < trial.repeats; ++k) {
        for (int sample = 0; sample < std::min(trial.jobs, 10); ++sample) {
            yardsticks.push_back(
                time_of({"sh", "-c", "for i in 1 2 3 4 5 6 7 8 9 10 11; do /bin/true; done"}));
        }
        runs.push_back(time_of({launcher.c_str()}) / trial.jobs);
    }
    if (files.exists(configuration.data_folder + "ERROR.TXT")) {
        throw std::runtime_error("the run logged an error");
    }
    std::printf("%-44s %5.2f yardsticks a job  (%5.2f ms against %5.2f)\n", trial.title,
                median(runs) / median(yardsticks), 1000 * median(runs), 1000 * median(yardsticks));
}

void run_benchmark(const char* program_folder) {
    const Files files;
    ChainState configuration;
    static_cast<Configuration&>(configuration) = read_configuration(files, Package::frames);
    configuration.program_folder = program_folder;
    append_backslash(configuration);
    write_configuration(files, Package::frames, configuration);
    configuration.print_options = {true, true, true, true, true, true};
    write_print_options(files, configuration);

    const CalcOptions analysis{
        .own_values = true, .analysis = JobAnalysis::calculation, .renumber_nodes = true};
    CalcOptions everything = analysis;
    everything.design_beams = everything.design_columns = everything.archive_column_forces = true;
    everything.moment_diagrams = everything.shear_diagrams = everything.deformed_shapes = true;
    everything.member_moment_diagrams = everything.member_shear_diagrams = true;

    for (const Trial& trial :
         {Trial{"analysis and reports", analysis, 1, 101},
          Trial{"with designs, archive and all pictures", everything, 1, 101},
          Trial{"analysis and reports, series of 100", analysis, series_length, 5},
          Trial{"with everything, series of 100", everything, series_length, 5}}) {
        measure(files, configuration, trial);
    }

    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    std::printf("%-44s %5.1f MiB\n", "largest resident size of a program",
                usage.ru_maxrss / 1024.0);
}

}  // namespace
}  // namespace tirn

int main(int argument_count, char** arguments) {
    if (argument_count != 2) {
        std::fputs("start it with bench/run\n", stderr);
        return 1;
    }
    try {
        tirn::run_benchmark(arguments[1]);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}
