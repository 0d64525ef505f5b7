/*
 * Opens and closes the pictures of a drawing job. Each picture starts with a pen on a graphics
 * screen and ends in one shared template, which takes the writer that fits the picture's type.
 */
#include "frame/results/diagrams/drawing_job.hpp"

#include "shared/print/printing.hpp"

namespace tirn {
namespace {

template <class Picture, class Writer>
void store_or_print(const DrawingJob& job, PictureKind kind, int number, const Picture& picture,
                    Writer write) {
    // Without recording, the picture and its number go unused and the page is ended as it stands
    // on the screen. Otherwise the file is written before the pause and the clearing.
    if (!job.state.records_pictures()) {
        end_graphics_page(job.machine, job.state);
        return;
    }
    write(job.machine.files, picture_path(job.state, kind, number), picture);
    job.machine.wait_seconds(1);
    job.machine.screen.clear();
}

}  // namespace

RecordingPen DrawingJob::start_picture() const {
    Canvas& canvas = set_graphics_screen(machine.screen, state);
    return shown ? RecordingPen(canvas) : RecordingPen::unseen(canvas);
}

void DrawingJob::end_picture(PictureKind kind, int number, const FramePicture& picture) const {
    store_or_print(*this, kind, number, picture, write_frame_picture);
}

void DrawingJob::end_picture(PictureKind kind, int number, const BeamLinePicture& picture) const {
    store_or_print(*this, kind, number, picture, write_beam_line_picture);
}

}  // namespace tirn
