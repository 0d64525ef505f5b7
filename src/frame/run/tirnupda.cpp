#include "frame/model/files/floor_files.hpp"
#include "frame/run/job_step.hpp"
#include "frame/run/programs.hpp"
#include "shared/completion_stamp.hpp"

namespace tirn {

Program tirnupda(Machine& machine, ChainState& state, FrameModel& frame) {
    write_floor_force_file(machine.files,
                           state.data_folder + state.job_name + floor_force_extension,
                           floor_force_file_of(frame));
    auto report = open_calculation_report(machine, state, frame);
    write_completion_stamp(machine, state, report);
    return next_job(state);
}

}  // namespace tirn
