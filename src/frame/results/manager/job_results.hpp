#pragma once

#include <map>
#include <optional>

#include "frame/results/picture_file.hpp"
#include "frame/run/scheme/scheme_file.hpp"
#include "shared/manager/report_file.hpp"

// What the runs of the job in hand have left on disk. A file that cannot be read is absent.

namespace tirn {

struct JobReports {
    std::optional<ReportFile> data;
    std::optional<ReportFile> calculation;
    std::optional<ReportFile> deformability;
    std::optional<ReportFile> section_library;
    std::optional<ReportFile> error_log;

    bool any() const {
        return data || calculation || deformability || section_library || error_log;
    }
};

/// Whether a report of a run lacks the stamp that ends it: the run stopped before it was done.
bool is_cut_short(const std::optional<ReportFile>& run_report);

/// The line that says so.
inline constexpr std::string_view cut_short_note = "ATTENZIONE : relazione incompleta !!!";

JobReports scan_job_reports(const Files& files, const CommonState& state);

/// The pictures of one kind, by their numbers.
using FramePictures = std::map<int, FramePicture>;
using BeamLinePictures = std::map<int, BeamLinePicture>;

/// Without a scheme there are no pictures.
struct JobPictures {
    std::optional<SchemeFile> scheme;
    FramePictures moments;
    FramePictures shears;
    FramePictures deformed_shapes;
    BeamLinePictures beam_line_moments;
    BeamLinePictures beam_line_shears;

    std::optional<RecordedScreen> scheme_screen() const;
    bool has_frame_pictures() const;
    /// 0, 1 or 2.
    int beam_line_kinds() const;
    /// The scheme counts as one; none at all when the run did not get to its diagrams.
    int count() const;
};

JobPictures scan_job_pictures(const Files& files, const CommonState& state);

}  // namespace tirn
