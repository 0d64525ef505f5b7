/*
 * Reads the frames within the building's bracing range and returns those that can be drawn. A
 * frame that is merely not ready for the distribution is reported but kept, while one whose data
 * cannot be read is reported and left out. The caller learns of warnings from the error log and
 * must itself handle an empty result.
 */
#include "bracing/drawings/frame_scan.hpp"

#include "bracing/building/stored_elements.hpp"
#include "frame/model/files/job_files.hpp"
#include "frame/run/interruption.hpp"

namespace tirn::bracing {
namespace {

void check_frame(const PlacedFrame& placed, const Building& building, TextOutput& report,
                 ErrorLog& log) {
    const std::string name = frame_file_name(placed.job);
    if (!placed.frame.floor_matrix) {
        log.report_error(report, "ATTENZIONE : la matrice [K] del file " + name +
                                     " deve ancora essere elaborata !");
    }
    if (placed.frame.floor_count() > building.floor_count()) {
        log.report_error(report, "ATTENZIONE : il numero di impalcati di " + name +
                                     " supera quello della struttura !");
    }
}

// The same message is built twice because the report and the log write the numbers in different
// formats.
void report_no_frames(ElementRange range, TextOutput& report, ErrorLog& log) {
    const auto message = [&](std::string (*text_of)(double)) {
        return "ATTENZIONE : non vi sono file TIRN validi tra " + text_of(range.first) + " e " +
               text_of(range.last) + "  !!!";
    };
    report.line(message(free_form));
    log.append_error_log(message(number_text));
}

}  // namespace

Numbered<PlacedFrame> scan_frames(const Files& files, const Configuration& folders,
                                  const Building& building, TextOutput& report, ErrorLog& log) {
    Numbered<PlacedFrame> frames;
    for (const StoredElement& stored :
         find_stored_elements(files, folders, frame_job_prefix, building.bracing)) {
        if (!stored.has_floor_files()) {
            continue;
        }
        try {
            PlacedFrame placed = read_placed_frame(files, folders, stored.number);
            // The check comes before the move, which would leave nothing in placed to examine. It
            // only reports, so the frame is added whatever it finds.
            check_frame(placed, building, report, log);
            frames.push_back(std::move(placed));
        } catch (const Error& error) {
            // Only a fault in the frame's own data costs just that frame; any other error ends the
            // whole scan.
            if (!is_fault_of_data(error)) {
                throw;
            }
            log.report_error(
                report, "ATTENZIONE : il controvento " + stored.name + " non viene disegnato !",
                error.what());
        }
    }
    if (frames.empty()) {
        report_no_frames(building.bracing, report, log);
    }
    return frames;
}

}  // namespace tirn::bracing
