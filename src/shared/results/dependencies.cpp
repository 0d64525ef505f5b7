/*
 * Builds lists of the result files that a change of data makes stale, each entry a folder, a file
 * pattern and the names to spare; nothing is deleted here, as the caller acts on the lists. The
 * frame functions share one helper for reports, scheme and pictures, and those that also void
 * data-folder companions put that entry in front. The building class reads the building files
 * once, when constructed, and then gathers the assemblies to void as changed frames are added one
 * by one.
 */
#include "shared/results/dependencies.hpp"

#include <algorithm>
#include <iterator>

#include "platform/error.hpp"
#include "platform/text.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/text/records.hpp"

namespace tirn {
namespace {

constexpr std::string_view building_extension = ".RIX";

/// The frames of a building, from the first items of its building file: the ranges of the other
/// bracing elements, then that of the frames.
Range braced_frames(const Files& files, const std::string& path) {
    RecordReader file(files, path);
    // The first two integers bound the other bracing elements and are read only to reach the
    // frames' range behind them.
    file.integer();
    file.integer();
    const int first = file.integer();
    const int last = file.integer();
    // A zero at either end means that no frames brace the building. The range 1 to 0 has its first
    // above its last, so no job number falls in it.
    return first != 0 && last != 0 ? Range{first, last} : Range{1, 0};
}

}  // namespace

std::string picture_prefix(std::string_view job_name) {
    // Four characters from column 5, counted from 1: "TIRN0007" gives "0007", and so "T0007".
    return "T" + text_columns(job_name, 5, 4);
}

namespace {

/// Its reports and scheme but `kept`, and its pictures. No calculation reads a report or a
/// picture, so one that stays is no failure.
std::vector<OutdatedFiles> frame_reports(const Configuration& folders, std::string_view job_name,
                                         const std::vector<std::string>& kept) {
    std::vector<OutdatedFiles> results{{.folder = folders.report_folder,
                                        .pattern = std::string(job_name) + ".*",
                                        .spared = kept,
                                        .may_stay = true}};
    for (const std::string_view kind : frame_picture_kinds) {
        // For job TIRN0007 the first pattern is "T0007DMG.*".
        results.push_back({.folder = folders.report_folder,
                           .pattern = picture_prefix(job_name) + std::string(kind) + ".*",
                           .may_stay = true,
                           .numbered_only = true});
    }
    return results;
}

}  // namespace

std::vector<OutdatedFiles> frame_job_results(const Configuration& folders,
                                             std::string_view job_name,
                                             const std::vector<std::string>& data_files) {
    auto results = frame_reports(folders, job_name, {});
    // Unlike the reports, this entry is not marked as one that may stay. The data files are spared
    // by name because the pattern takes in whatever shares the job's name.
    results.insert(results.begin(),
                   {folders.data_folder, std::string(job_name) + ".*", data_files});
    return results;
}

std::vector<OutdatedFiles> frame_force_results(const Configuration& folders,
                                               std::string_view job_name) {
    const std::string name(job_name);
    auto results = frame_reports(folders, job_name, {name + ".DEF"});
    // For TIRN0007 this spares TIRN0007, TIRN0007.MAT and TIRN0007.SAG. The record has to stay
    // with the matrix, since it tells which profiles and materials the matrix was computed with.
    results.insert(results.begin(),
                   {folders.data_folder,
                    name + ".*",
                    {name, name + ".MAT", name + std::string(floor_matrix_record_extension)}});
    return results;
}

std::vector<OutdatedFiles> frame_run_results(const Configuration& folders,
                                             std::string_view job_name, bool deformability) {
    const std::string name(job_name);
    if (!deformability) {
        // The deformability report stays, as this run does not make it again. Neither branch lists
        // anything in the data folder.
        return frame_reports(folders, job_name, {name + ".DEF"});
    }
    std::vector<OutdatedFiles> results;
    // Named one by one rather than by a pattern, so that the calculation's other reports and the
    // pictures outlive a deformability run.
    for (const char* extension : {".DAT", ".DEF", ".SCH"}) {
        results.push_back(
            {.folder = folders.report_folder, .pattern = name + extension, .may_stay = true});
    }
    return results;
}

std::vector<OutdatedFiles> beam_job_results(const Configuration& folders,
                                            std::string_view job_name) {
    // Its report, scheme and diagrams are its companions, beside it in the data folder.
    return {{folders.data_folder, std::string(job_name) + ".*"}};
}

std::vector<OutdatedFiles> building_assembly(const Configuration& folders, std::string_view name) {
    const std::string base(name);
    // The pattern alone would also match the building's own .RIX file; it is limited to numbered
    // files, which is why .EP and .DP need entries of their own.
    std::vector<OutdatedFiles> assembly{
        {.folder = folders.data_folder, .pattern = base + ".*", .numbered_only = true},
        {folders.data_folder, base + ".EP"},
        {folders.data_folder, base + ".DP"},
    };
    for (const std::string_view extension : {".ASS", ".SOL", ".FON", ".VER", ".ARM"}) {
        assembly.push_back({.folder = folders.report_folder,
                            .pattern = base + std::string(extension),
                            .may_stay = true});
    }
    return assembly;
}

// The configuration is held by reference and must outlive this object, while the files are used
// only during construction.
BuildingVoiding::BuildingVoiding(const Files& files, const Configuration& folders)
    : folders_(folders) {
    const std::string pattern = "*" + std::string(building_extension);
    for (const std::string& file : files.list(folders.data_folder, pattern)) {
        Braced building{file.substr(0, file.size() - building_extension.size()), {1, 0}};
        try {
            // Folder and file name are joined as they are, so the folder must already end in its
            // separator.
            building.frames = braced_frames(files, folders.data_folder + file);
        } catch (const Error&) {
            // Whatever frames it names, its assembly cannot be told to stand.
            building.unread = true;
        }
        buildings_.push_back(std::move(building));
    }
}

void BuildingVoiding::add(int job) {
    for (Braced& building : buildings_) {
        // An unread building is voided by the first job added, whatever its number; one read with
        // an empty range is never voided.
        if (building.unread || building.frames.contains(job)) {
            std::ranges::copy(building_assembly(folders_, building.name),
                              std::back_inserter(results_));
            // With frames 3 to 5, adding job 4 appends the eight entries of the assembly and
            // empties the range, so adding job 5 later appends nothing. The unread mark must be
            // cleared too, or each further job would append them again.
            building.frames = {1, 0};  // once is enough
            building.unread = false;
        }
    }
}

}  // namespace tirn
