#include <algorithm>

#include "frame/model/files/floor_files.hpp"
#include "frame/run/archive/column_force_file.hpp"
#include "frame/run/job_step.hpp"
#include "frame/run/programs.hpp"
#include "shared/print/completion_stamp.hpp"

namespace tirn {
namespace {

/// The assembly of a building takes the column forces of any frame that is marked as calculated, so
/// an archive that this calculation did not write must go before the mark is set.
void delete_stale_column_forces(const Files& files, const ChainState& state, const Frame& frame) {
    if (frame.analysis_type == AnalysisType::calculation &&
        !frame.calc_options.archive_column_forces) {
        files.remove(state.data_folder, state.job_name + column_force_extension);
    }
}

/// With the conditions of the job, also those that the run did not solve, so that the next run
/// finds them whatever the job then asks for.
FloorForceFile floor_forces_after_run(const FrameModel& frame) {
    FloorForceFile forces = floor_force_file_of(frame);
    forces.load_condition_count =
        std::max(frame.load_condition_count, frame.run.job_condition_count);
    return forces;
}

}  // namespace

Program tirnupda(Machine& machine, ChainState& state, FrameModel& frame) {
    delete_stale_column_forces(machine.files, state, frame);
    write_floor_force_file(machine.files,
                           state.data_folder + state.job_name + floor_force_extension,
                           floor_forces_after_run(frame));
    auto report = open_calculation_report(machine, state, frame);
    write_completion_stamp(machine, state, report);
    return next_job(state);
}

}  // namespace tirn
