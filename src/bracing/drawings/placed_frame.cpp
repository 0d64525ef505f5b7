/*
 * Reads one job's frame and works out where its line stands in the plan, refusing a frame without
 * a direction.
 */
#include "bracing/drawings/placed_frame.hpp"

#include "frame/model/files/floor_files.hpp"
#include "frame/model/files/job_files.hpp"
#include "platform/error.hpp"

namespace tirn::bracing {

PlacedFrame read_placed_frame(const Files& files, const Configuration& folders, int job) {
    const std::string name = frame_file_name(job);
    Frame frame = read_frame_file(files, folders, name);
    // The axis is computed while the frame is still here, as the return moves it away.
    const auto axis = PlanAxis::of(frame.plan);
    if (!axis) {
        throw Error(ErrorNumber::damaged_file, folders.data_folder + name + floor_matrix_extension +
                                                   " (giacitura non definita)");
    }
    return {job, std::move(frame), *axis};
}

}  // namespace tirn::bracing
