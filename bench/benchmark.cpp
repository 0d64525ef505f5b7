// Takes each case through the real programs, in a work folder of its own under the current one.
//
//   benchmark REPOSITORY PROGRAMS            prints the figures
//   benchmark REPOSITORY PROGRAMS outputs    runs each case once and leaves its folder as it ends
//
// A figure is the median time of a case beside its floor: the median time that the same programs,
// as many times and in the same order, take to start and stop when they are given nothing to do.
// The two are timed in turn, so that their ratio means the same on any machine.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "beam/model/beam_file.hpp"
#include "frame/model/files/job_files.hpp"
#include "frame/model/files/settings_files.hpp"
#include "platform/text.hpp"
#include "shared/chain/configuration_file.hpp"

namespace tirn {
namespace {

namespace fs = std::filesystem;

// The largest frame: 7 column lines, 19 floors, 140 nodes and 247 members.
constexpr int column_count = 7;
constexpr int floor_count = 19;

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

constexpr CalcOptions analysis_only{
    .own_values = true, .analysis = JobAnalysis::calculation, .renumber_nodes = true};

constexpr CalcOptions everything = [] {
    CalcOptions options = analysis_only;
    options.design_beams = options.design_columns = options.archive_column_forces = true;
    options.moment_diagrams = options.shear_diagrams = options.deformed_shapes = true;
    options.member_moment_diagrams = options.member_shear_diagrams = true;
    return options;
}();

/// Twenty spans of 4 to 6 m of 30 x 50, with the summary, both diagrams and the strip design: as
/// the ribbed floor of twenty spans that the tests of the strip design keep.
beam::Beam rectangular_beam() {
    beam::Beam beam{.job_title = "Trave 30 x 50 : 20 campate",
                    .section_type = beam::SectionType::rectangular};
    for (const int span : Range{1, 20}) {
        beam.spans.push_back(
            {4.0 + 0.25 * (span % 9), 2500, 1200, beam::SpanSection::rectangle(30, 50)});
    }
    for (const auto option : {beam::BeamOption::summary_print, beam::BeamOption::moment_diagram,
                              beam::BeamOption::shear_diagram, beam::BeamOption::strip_design}) {
        beam.options.set(option, true);
    }
    beam.design_params = {85, 2200, 15, 2, 16, 24, 50, 30};
    return beam;
}

/// A case: what its folder starts with, and the keys that take it through the programs.
struct Case {
    const char* folder;
    const char* title;
    const char* launcher;
    bool with_examples;
    std::function<void(const Files&)> write_inputs;
    std::string keys;
    int repeats;
};

/// One job of the largest frame, every print on.
std::function<void(const Files&)> largest_frame_job(CalcOptions options) {
    return [options](const Files& files) {
        ChainState state;
        static_cast<Configuration&>(state) = read_configuration(files, Package::frames);
        state.print_options = {true, true, true, true, true, true};
        write_print_options(files, state);
        write_frame_file(files, state, frame_file_name(1), largest_frame(options));
    };
}

std::function<void(const Files&)> beam_job(const std::string& name, beam::Beam (*make)()) {
    return [name, make](const Files& files) {
        const auto folders = read_configuration(files, Package::beams);
        beam::write_beam_file(files, folders.data_folder + name, make());
    };
}

std::function<void(const Files&)> copied_beam(const std::string& name, fs::path source) {
    return [name, source](const Files& files) {
        const auto folders = read_configuration(files, Package::beams);
        fs::copy_file(source, files.native_path(folders.data_folder + name));
    };
}

const std::string frame_keys = "11\n42\n2\nN0";  // job 1; run it, print and calculate; K10
const std::string beam_keys = "N1\n42\nN0";      // job 1; run it; K10

std::vector<Case> cases(const fs::path& repository) {
    std::ifstream building_keys(repository / "examples" / "casa.txt", std::ios::binary);
    return {
        {"analisi", "largest frame, analysis and reports", "TIRNGOGO", false,
         largest_frame_job(analysis_only), frame_keys, 101},
        {"completo", "largest frame, with both designs and 59 pictures", "TIRNGOGO", false,
         largest_frame_job(everything), frame_keys, 51},
        {"edificio", "example building, examples/casa.txt", "TIRNGOGO", true, nullptr,
         std::string(std::istreambuf_iterator<char>(building_keys), {}), 21},
        {"trave-t", "20-span T beam with two cantilevers", "VEX-RADU", false,
         copied_beam("VEX-0001", repository / "tests" / "beam" / "fixtures" / "VEX-0020"),
         beam_keys, 21},
        {"trave-r", "20-span rectangular beam", "VEX-RADU", false,
         beam_job("VEX-0001", rectangular_beam), beam_keys, 51},
        {"esempio-trave", "example beam", "VEX-RADU", true, nullptr, beam_keys, 0},
    };
}

/// Seconds of processor time, user and system, that a program and its successors take with
/// `input` as their standard input; their output is dropped. On a machine that others share, this
/// varies far less than the time on the clock.
double time_of(const std::string& program, const char* input, bool may_fail = false) {
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, input, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};

    pid_t child = 0;
    int status = posix_spawn(&child, program.c_str(), &streams, nullptr, arguments, environ);
    rusage usage{};
    if (status == 0) {
        wait4(child, &status, 0, &usage);
    }
    posix_spawn_file_actions_destroy(&streams);
    if (status != 0 && !may_fail) {
        throw std::runtime_error(program + " failed");
    }
    const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Points both packages of the folder at `programs`.
void use_programs(const Files& files, const std::string& programs) {
    for (const Package package : {Package::frames, Package::beams}) {
        auto configuration = read_configuration(files, package);
        configuration.program_folder = programs;
        append_backslash(configuration);
        write_configuration(files, package, configuration);
    }
}

/// A fresh work folder for the case, made current, with its inputs and keys.
void prepare(const fs::path& repository, const Case& work, const std::string& programs) {
    fs::remove_all(work.folder);
    fs::create_directory(work.folder);
    fs::copy(repository / "defaults", work.folder, fs::copy_options::recursive);
    if (work.with_examples) {
        fs::copy(repository / "examples", work.folder,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    fs::current_path(work.folder);
    const Files files;
    use_programs(files, programs);
    if (work.write_inputs) {
        work.write_inputs(files);
    }
    files.write("keys", work.keys);
}

double run_case(const Case& work, const std::string& programs) {
    const double seconds = time_of(programs + "/" + work.launcher, "keys");
    if (Files().exists("dati/ERROR.TXT")) {
        throw std::runtime_error(std::string(work.folder) + ": the run logged an error");
    }
    return seconds;
}

/// The programs that a run of the case starts, in order: it runs once through scripts that note
/// their name and then become the program.
std::vector<std::string> program_starts(const Case& work, const std::string& programs) {
    const fs::path notes = fs::absolute("starts");
    fs::create_directory(notes);
    for (const auto& entry : fs::directory_iterator(programs)) {
        const auto name = entry.path().filename().string();
        const auto script = notes / name;
        std::ofstream(script) << "#!/bin/sh\necho " << name << " >> " << (notes / "list")
                              << "\nexec " << entry.path() << "\n";
        fs::permissions(script, fs::perms::owner_all);
    }
    const Files files;
    use_programs(files, notes.string());
    run_case(work, notes.string());
    use_programs(files, programs);

    std::vector<std::string> starts;
    std::ifstream list(notes / "list");
    for (std::string name; std::getline(list, name);) {
        starts.push_back(programs + "/" + name);
    }
    fs::remove_all(notes);
    return starts;
}

/// The same programs, each started by itself with nothing to do: those of the chain refuse to run
/// without it, and a launcher finds no keys.
double floor_of(const std::vector<std::string>& starts) {
    double seconds = 0;
    for (const auto& program : starts) {
        seconds += time_of(program, "/dev/null", true);
    }
    return seconds;
}

/// Milliseconds.
struct Figure {
    double run = 0;
    double floor = 0;
};

Figure measure(const fs::path& repository, const Case& work, const std::string& programs) {
    prepare(repository, work, programs);
    const auto starts = program_starts(work, programs);
    std::vector<double> floors;
    std::vector<double> runs;
    for (int k = 0; k < work.repeats; ++k) {
        floors.push_back(floor_of(starts));
        runs.push_back(run_case(work, programs));
    }
    fs::current_path("..");
    std::printf("%-50s %5.2f floors  %7.2f ms against %6.2f ms (%d programs)\n", work.title,
                median(runs) / median(floors), 1000 * median(runs), 1000 * median(floors),
                static_cast<int>(starts.size()));
    return {1000 * median(runs), 1000 * median(floors)};
}

void run_benchmark(const fs::path& repository, const std::string& programs, bool outputs) {
    std::map<std::string, Figure> figures;
    for (const Case& work : cases(repository)) {
        if (outputs) {
            prepare(repository, work, programs);
            run_case(work, programs);
            fs::current_path("..");
        } else if (work.repeats > 0) {
            figures[work.folder] = measure(repository, work, programs);
        }
    }
    if (!outputs) {
        std::printf("%-50s %5.2f times the rectangular beam\n", "20-span T beam",
                    figures["trave-t"].run / figures["trave-r"].run);
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        std::printf("%-50s %5.1f MiB\n", "largest resident size of a program",
                    usage.ru_maxrss / 1024.0);
    }
}

}  // namespace
}  // namespace tirn

int main(int argument_count, char** arguments) {
    const bool outputs = argument_count == 4 && std::string_view(arguments[3]) == "outputs";
    if (argument_count != 3 && !outputs) {
        std::fputs("start it with bench/run or bench/outputs\n", stderr);
        return 1;
    }
    try {
        tirn::run_benchmark(std::filesystem::absolute(arguments[1]),
                            std::filesystem::absolute(arguments[2]).string(), outputs);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}
