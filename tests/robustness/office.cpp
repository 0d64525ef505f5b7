/*
 * Furnishes one office folder with frames, beams, a building and the results that both programs
 * compute from them, then lends it to test after test. A trial runs its action in a child process,
 * where a visit plays scripted keys to a program and checks screen and files, and a failed check
 * ends the child with code 1. What the child leaves on disk is undone by the parent: untouched
 * files carry one old date, so any other date marks a file to remove, and missing ones are written
 * again from bytes held in memory.
 */
#include "robustness/office.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>

#include "beam/model/beam_file.hpp"
#include "bracing/building/building_file.hpp"
#include "platform/text.hpp"
#include "support/frame_builder.hpp"
#include "support/sample_beams.hpp"

namespace tirn::testing {
namespace {

namespace fs = std::filesystem;

constexpr rlim_t hang_seconds = 30;  // of processor time

/// The date of every file that the trial in progress has not touched.
const auto untouched = std::chrono::floor<std::chrono::hours>(fs::file_time_type::clock::now()) -
                       std::chrono::hours(24);

FrameBuilder with_every_result(FrameBuilder builder) {
    CalcOptions& options = builder.frame.calc_options;
    options.moment_diagrams = options.shear_diagrams = options.deformed_shapes = true;
    options.member_moment_diagrams = options.member_shear_diagrams = true;
    options.design_beams = options.design_columns = true;
    options.archive_beam_forces = options.archive_column_forces = true;
    options.export_member_forces = options.renumber_nodes = true;
    options.analysis = JobAnalysis::as_at_launch;
    return builder;
}

FrameBuilder bracing_frame(int first_column, int second_column, PlanLine line) {
    FrameBuilder builder = regular_frame(1, 2, -2000).plan(line);
    for (Node& node : builder.frame.nodes) {
        node.column_line = node.column_line == 1 ? first_column : second_column;
    }
    builder.frame.load_condition_count = 1;
    builder.frame.calc_options.analysis = JobAnalysis::as_at_launch;
    builder.frame.calc_options.archive_column_forces = true;
    return builder;
}

FrameBuilder frame_of_every_element() {
    FrameBuilder builder;
    // Members name nodes by the order in which they are added, from 1: four at the ground, 5 to 7
    // on floor 1, 8 to 10 on floor 2, and 11 at (10, 3). A node inserted earlier would shift the
    // numbers in every call below it.
    builder.node(0, 0, {1.100}).on_floor(0, 1).node(4, 0).on_floor(0, 2);
    builder.node(8, 0, fixed).node(10, 0, fixed);
    for (const int floor : {1, 2}) {
        builder.node(0, 3 * floor).on_floor(floor, 1).node(4, 3 * floor).on_floor(floor, 2);
        builder.node(8, 3 * floor).on_floor(floor).nodal_load(100, -500, 50);
    }
    builder.node(10, 3, {1.001}).on_floor(1);
    builder.member(1, 2, 10, profile_30x50).subgrade({4, 1}, {1, 1}).load(-500);
    builder.column(1, 5).member(2, 6, 3, profile_30x30).member(1, 6, 5, profile_30x30);
    builder.member(5, 8, 7, profile_30x30).offsets({0.2}, {0.3}).column(7, 10);
    builder.member(6, 9, 15, profile_30x30).offsets({0.2, 0.1}, {0.2, -0.1});
    builder.beam(5, 6).load(-2000, -1000, 50).member(6, 7, 12, profile_30x50).load(-1500);
    builder.member(8, 9, 8, profile_30x50).offsets({0.15}, {0.15}).load(-1000);
    builder.member(9, 10, 14, profile_30x50).load(-1000);
    builder.panel({3, 4, 7, 11}, 2, 3, profile_30x50, {10, -200});
    return builder.floor_force(1, 2, 1000).floor_force(2, 2, 2000).plan({0, 0, 10, 0});
}

void store_frames(const WorkFolder& folder) {
    // Frames 1 to 4 are the sides of a 5 by 5 square, so each of the columns 1 to 4 belongs to two
    // of them: column 2 to frames 1 and 4, for instance. This sharing is what lets frame 4
    // disagree with a neighbour.
    bracing_frame(1, 2, {0, 0, 5, 0}).store(folder, 1);
    bracing_frame(3, 4, {0, 5, 5, 5}).store(folder, 2);
    bracing_frame(1, 3, {0, 0, 0, 5}).store(folder, 3);
    FrameBuilder disagreeing = bracing_frame(2, 4, {5, 0, 5, 5});
    disagreeing.frame.members[1].profile = profile_30x50;  // the assembly will ask about it
    disagreeing.store(folder, 4);
    with_every_result(frame_of_every_element()).store(folder, 5);
    regular_frame(1, 1, -2000).store(folder, 6);

    bracing::Building building{{1, 1}, {1, 4}, {1, 1}, "casa", {}, 0.5};
    building.floors = {{{2000, 1500, {2, 3}}, {100, 0, {1, 1}}}, {{4000, 3000, {2, 3}}, {}}};
    bracing::write_building_file(folder.files(), "dati/CASA.RIX", building);
    folder.write("dati/TELO0001.MAT", "1,8,0,9,5,2,1\n0\n0\n9E5\n-4E5\n3E5\n");
    folder.write("dati/GENE0001.MAT", "1,0,0,0,0,2,2\n0\n0\n9E5\n-4E5\n3E5\n");
    folder.write("dati/TIRN.OPZ", "6\n1\n1\n1\n1\n1\n1\n");  // every print
}

void store_beams(const WorkFolder& folder) {
    beam::Beam beam = plain_beam({4, 5}, 600, 200);
    beam.options.items = {{1, 0, 1, 1, 1, 0}};
    beam.ends[beam::Side::left] = cantilever_end(1.2, 400, 400, 100);
    beam.ends[beam::Side::right] = {beam::EndRestraint::elastic, 0, 1e6};
    beam.spans[2].section = ribbed_section;
    beam.inertia_option = beam::InertiaOption::variable;
    beam::write_beam_file(folder.files(), "dati/VEX-0001", beam);
    beam::write_beam_file(folder.files(), "dati/VEX-0002", plain_beam({4}, 600, 200));
    // The ends, ribbed section and variable inertia set for the first beam are kept here; only the
    // option items differ.
    beam.options.items = {{2, 3, 5, 0, 0, 0}};
    beam::write_beam_file(folder.files(), "dati/VEX-0003", beam);
}

// The keys depend on the menus and on the data stored before, so a change to either may need new
// keys. An unfinished session throws, with its screen in the message.
void make_results(const Files& files) {
    // clang-format off
    const Visit visits[] = {
        {Program::tirngogo,
         "11\n" "61\n5\n2\n1\n"
         "82CASA\n" "7" "1masse\nsolaio\n2\n1\n3000\nscala\n4\n3\n1000\n\n" "41\n"
         "8sisma\n.1\n1\n1\n1\n1\n2\n0\n6\n100\n3\n100\n0\n" "0" "33\n" "0"
         "1\n" "61\n6\n2\n2\n"
         "82CASA\n" "9" "11" "40\n" "5" "685\n2600\n15\n3\n0\n0\n" "0" "0" "1\n" "0"},
        {Program::vex_radu, "N1\n" "61\n2\n2\n" "0"},
    };
    // clang-format on
    for (const Visit& visit : visits) {
        const Outcome outcome = run_session(files, visit);
        if (outcome.ending != Outcome::Ending::finished) {
            throw std::runtime_error("not furnished: " + outcome.transcript + outcome.complaint);
        }
    }
    // A session can finish and still have left an error file, so the ending alone does not prove
    // the results good.
    if (files.exists("dati/ERROR.TXT")) {
        throw std::runtime_error("not furnished: " + files.read("dati/ERROR.TXT"));
    }
}

/// Whether a text shows an internal error, or a number that is none.
bool is_unsound(const std::string& text) {
    // The wording comes from `Error` itself, so the search follows a change in its messages.
    // Unsigned "inf" and "nan" count only after a space and at the end of a line, which keeps
    // words containing these letters from matching.
    const auto mentions = [&](const std::string& part) { return text.find(part) != text.npos; };
    const auto mentions_error = [&](ErrorNumber number) {
        return mentions(Error(number, "").what());
    };
    return mentions_error(ErrorNumber::illegal_call) || mentions_error(ErrorNumber::out_of_range) ||
           mentions_error(ErrorNumber::internal) || mentions("+nan") || mentions("-nan") ||
           mentions("+inf") || mentions("-inf") || mentions(" inf\n") || mentions(" nan\n");
}

// Runs in the child of a trial and never returns. Code 0 is reached only when the action comes to
// its end; a run that hangs in a loop is killed by a signal, which the trial does not take for
// code 0.
void run_limited(const std::function<void()>& action) {
    const rlimit limit{hang_seconds, hang_seconds};
    ::setrlimit(RLIMIT_CPU, &limit);
    action();
    // Ends without destroying static objects, as the office still belongs to the parent.
    std::_Exit(0);
}

}  // namespace

// Built at the first call and shared by all later ones in the process. A test should call this
// before its trial, or the child would build an office of its own and the parent another.
const Office& Office::get() {
    static const Office office;
    return office;
}

// `root_` is made from `surroundings_` and `files_` from `root_`, so the class must declare them
// in that order.
Office::Office() : root_(surroundings_.path() + "/studio/"), files_(root_) {
    const WorkFolder folder;
    folder.route(2, 2);
    store_frames(folder);
    store_beams(folder);
    make_results(folder.files());

    for (const auto& entry : fs::directory_iterator(surroundings_.path())) {
        fs::remove_all(entry);
    }
    fs::copy(folder.path(), root_, fs::copy_options::recursive);
    // A building outside the studio folder, which lets `restore` notice a program that writes or
    // deletes beyond its own folder.
    files_.write("../FUORI.RIX", files_.read("dati/CASA.RIX"));
    for (const std::string& path : all_files()) {
        furniture_[path] = files_.read(path);
        put_back(path);
    }
}

// Variables that the action changes vanish with the child, but its files stay, hence the `restore`
// in the parent. It runs after a failed trial too, since the expectation does not stop the test.
void Office::trial(const std::string& description, const std::function<void()>& action) const {
    EXPECT_EXIT(run_limited(action), ::testing::ExitedWithCode(0), "") << description;
    restore();
}

// Call it within a trial, as a fault ends the process. Files changed earlier in the same trial are
// searched again, and PDFs are left out because they are not plain text.
Outcome Office::visit(const Visit& visit) const {
    const Outcome outcome = run_session(files_, visit);
    require(!is_unsound(outcome.transcript + outcome.complaint), "unsound screen", outcome);
    for (const std::string& path : changed_files()) {
        require(path.ends_with(".pdf") || !is_unsound(files_.read(path)), "unsound " + path,
                outcome);
    }
    return outcome;
}

std::vector<std::string> Office::all_files() const {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(surroundings_.path())) {
        const std::string& path = entry.path().native();
        if (entry.is_regular_file()) {
            // With surroundings "/tmp/x", the file "/tmp/x/studio/dati/CASA.RIX" gives
            // "dati/CASA.RIX" and "/tmp/x/FUORI.RIX" gives "../FUORI.RIX". Either form leads back
            // to the file when put after `root_`.
            paths.push_back(path.starts_with(root_)
                                ? path.substr(root_.size())
                                : ".." + path.substr(surroundings_.path().size()));
        }
    }
    // Callers search the list by halves and take set differences, which need it sorted.
    std::ranges::sort(paths);
    return paths;
}

// New and rewritten files, even those rewritten with the same bytes. A deleted file is not among
// them.
std::vector<std::string> Office::changed_files() const {
    auto paths = all_files();
    std::erase_if(paths,
                  [&](auto& path) { return fs::last_write_time(root_ + path) == untouched; });
    return paths;
}

void Office::put_back(const std::string& path) const {
    files_.write(path, furniture_.at(path));
    // Must follow the write, which sets the present date and would make the file count as changed.
    fs::last_write_time(root_ + path, untouched);
}

// Changed files are removed first, so that the second loop finds the furniture among them missing
// and writes it again; new files simply stay away. Unchanged files are not rewritten. Paths
// beginning with ".." are repaired as well, but fail the test.
void Office::restore() const {
    for (const std::string& path : changed_files()) {
        fs::remove(root_ + path);
        EXPECT_FALSE(path.starts_with("..")) << path << " was written";
    }
    for (const auto& [path, bytes] : furniture_) {
        if (::access((root_ + path).c_str(), F_OK) != 0) {
            put_back(path);
            EXPECT_FALSE(path.starts_with("..")) << path << " was deleted";
        }
    }
}

void require(bool holds, const std::string& fault, const Outcome& outcome) {
    if (!holds) {
        constexpr std::size_t shown = 700;
        const std::string& screen = outcome.transcript;
        // Shows the end of the screen: of 1000 characters the last 700, of 200 all. Without the
        // minimum, the unsigned subtraction would wrap on a short screen and `substr` would throw.
        std::fprintf(stderr, "\n%s\nFAULT: %s; %s\n",
                     screen.substr(screen.size() - std::min(screen.size(), shown)).c_str(),
                     fault.c_str(), outcome.complaint.c_str());
        std::_Exit(1);
    }
}

// The environment variable wins over both defaults; a text that does not start with a number gives
// 0.
int round_count() {
    if (const char* const rounds = std::getenv("TIRN_ROUNDS")) {
        return std::atoi(rounds);
    }
#ifdef __SANITIZE_ADDRESS__
    return 1;  // each takes so much longer
#else
    return 4;
#endif
}

}  // namespace tirn::testing
