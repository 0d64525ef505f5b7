/*
 * Archives the column forces of the job when the options ask for it: works out the archive, prints
 * it, logs its warnings and writes the force file, then passes the end forces on to the next step.
 */
#include "frame/run/archive/archive_report.hpp"
#include "frame/run/job_step.hpp"
#include "frame/run/programs.hpp"

namespace tirn {

Program tirnstrc(Machine& machine, ChainState& state, FrameModel& frame) {
    const Program successor = next_result_step(frame, Program::tirnstrc);
    // Without the archive the end forces must still be passed on to the successor.
    if (!frame.calc_options.archive_column_forces) {
        return pass_end_forces_on(frame, successor);
    }
    const Program next = run_job_step(machine, state, frame, [&](Report& report) {
        ElementResults from_file;
        const ColumnArchive archive =
            archive_column_forces(frame, handed_on_results(machine.files, state, frame, from_file));
        print_column_archive(report, state, archive);
        ErrorLog log(machine, state);
        log_archive_warnings(log, archive);
        write_column_force_file(machine.files,
                                state.data_folder + state.job_name + column_force_extension,
                                archive.forces);
        return successor;
    });
    return pass_end_forces_on(frame, next);
}

}  // namespace tirn
