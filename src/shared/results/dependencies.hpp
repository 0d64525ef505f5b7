#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.hpp"
#include "shared/chain/configuration.hpp"

// Which results come from which data. Whatever saves data, in any package, asks here for the
// results of their older form and deletes them in the same step of the journal
// (`Files::write_together`), so that a kill leaves the old data with the old results or the new
// data alone. No result is judged by the times of its files.
//
//   saved, or done                      voids
//   a frame TIRNnnnn, saved, copied     its archives, reports, scheme and pictures, and the column
//     over, generated or deleted        assembly of each building whose frames include its number
//   the section library                 the floor matrix and all the above of each frame that
//                                       uses a profile or a material that changed
//   a distribution                      the results of each frame whose floor forces it writes,
//                                       but its floor matrix and deformability report, and the
//                                       building's assembly
//   a frame run, as it starts           what the run makes again: the job's data report, scheme,
//                                       and deformability report or calculation and pictures
//   a building name.RIX                 all its results but the seismic forces and mass section
//   a beam VEX-nnnn, saved or copied    its report, scheme and diagrams
//
// A distribution that its frames have outgrown is refused by the assembly, which compares the
// floor forces of each frame with those that the floor matrices now give.

namespace tirn {

/// How the names of a frame job's pictures go on after "T" and its number: "T0007DMG.3".
inline constexpr std::string_view frame_picture_kinds[] = {"DMG", "DTG", "DEF", "DMA", "DTA"};

/// The record beside a frame's floor matrix of the profiles and materials that it was computed
/// with, as a fingerprint: a library copied in from outside the suite gives another.
inline constexpr std::string_view floor_matrix_record_extension = ".SAG";

/// How the names of a job's picture files begin: "T0007" for "TIRN0007".
std::string picture_prefix(std::string_view job_name);

/// The results of frame job `job_name`: its companions in the data folder other than
/// `data_files`, and its reports, scheme and pictures.
std::vector<OutdatedFiles> frame_job_results(const Configuration& folders,
                                             std::string_view job_name,
                                             const std::vector<std::string>& data_files);

/// Those that the floor forces of the job enter, which a distribution voids: all but its floor
/// matrix, which the caller spares with the data file, and the report of the deformability
/// analysis that computed that matrix.
std::vector<OutdatedFiles> frame_force_results(const Configuration& folders,
                                               std::string_view job_name);

/// Those that a run of the job makes again, which go as it starts: its data report and scheme, and
/// the report of its deformability analysis, or else that of its calculation and its pictures.
std::vector<OutdatedFiles> frame_run_results(const Configuration& folders,
                                             std::string_view job_name, bool deformability);

/// The report, scheme and diagrams of beam job `job_name`, beside its data file: a save spares the
/// data file that it writes.
std::vector<OutdatedFiles> beam_job_results(const Configuration& folders,
                                            std::string_view job_name);

/// The column assembly of building `name` (its column files, index and sizes) and the reports made
/// from it.
std::vector<OutdatedFiles> building_assembly(const Configuration& folders, std::string_view name);

/// What the changes of frames void in the buildings that they brace, for the step of the journal
/// that stores them: the column assemblies, which were made from the frames' column forces.
class BuildingVoiding {
public:
    BuildingVoiding(const Files& files, const Configuration& folders);

    /// Frame `job` (1..9999) has changed, or has been deleted.
    void add(int job);

    const std::vector<OutdatedFiles>& results() const { return results_; }

private:
    struct Braced {
        std::string name;
        Range frames;
        bool unread = false;
    };

    const Configuration& folders_;
    std::vector<Braced> buildings_;
    std::vector<OutdatedFiles> results_;
};

}  // namespace tirn
