/*
 * Looks up the files that belong to a job and turns them into the snapshots that the menus work
 * from. Pictures depend on the scheme file: it is read first, and its counts say how many files of
 * each kind to try. The member functions then answer from what was found, without going back to
 * disk.
 */
#include "frame/results/manager/job_results.hpp"

namespace tirn {

namespace {

template <class Picture>
std::map<int, Picture> read_pictures(const Files& files, const CommonState& state, PictureKind kind,
                                     int count, Picture (*read)(const Files&, std::string_view)) {
    // Keyed by the number in the file name, not by position, so gaps stay: of 3 files with the
    // second unreadable, keys 1 and 3 remain.
    std::map<int, Picture> pictures;
    for (const int number : Range{1, count}) {
        const std::string path = picture_path(state, kind, number);
        if (auto picture = if_readable([&] { return read(files, path); })) {
            pictures.emplace(number, std::move(*picture));
        }
    }
    return pictures;
}

}  // namespace

bool is_cut_short(const std::optional<ReportFile>& run_report) {
    // An absent report is not cut short, so callers may ask without checking for it first.
    return run_report && !run_report->stamped;
}

// Three names follow the job and two are fixed, so jobs that share the folders also share the
// section library and the error log. The log is looked for in the data folder, the others in the
// report folder.
JobReports scan_job_reports(const Files& files, const CommonState& state) {
    return {
        .data = scan_report(files, state.report_folder, state.job_name + ".DAT"),
        .calculation = scan_report(files, state.report_folder, state.job_name + ".CAL"),
        .deformability = scan_report(files, state.report_folder, state.job_name + ".DEF"),
        .section_library = scan_report(files, state.report_folder, "TIRN-PRO.REL"),
        .error_log = scan_report(files, state.data_folder, "ERROR.TXT"),
    };
}

std::optional<RecordedScreen> JobPictures::scheme_screen() const {
    if (!scheme) {
        return std::nullopt;
    }
    return RecordedScreen{scheme->screen_mode, scheme->text_rows, scheme->text_columns};
}

bool JobPictures::has_frame_pictures() const {
    return !moments.empty() || !shears.empty() || !deformed_shapes.empty();
}

int JobPictures::beam_line_kinds() const {
    // Counts kinds, not diagrams: 5 moments and no shears give 1.
    return (beam_line_moments.empty() ? 0 : 1) + (beam_line_shears.empty() ? 0 : 1);
}

int JobPictures::count() const {
    if (!scheme || !scheme->picture_counts) {
        return 0;
    }
    return static_cast<int>(1 + moments.size() + shears.size() + deformed_shapes.size() +
                            beam_line_moments.size() + beam_line_shears.size());
}

JobPictures scan_job_pictures(const Files& files, const CommonState& state) {
    JobPictures job;
    job.scheme = if_readable([&] { return read_scheme_file(files, scheme_file_path(state)); });
    if (!job.scheme || !job.scheme->picture_counts) {
        // The scheme is kept even without counts, so the main menu can still draw it small.
        return job;
    }
    const auto frame = [&](PictureKind kind, int count) {
        return read_pictures(files, state, kind, count, read_frame_picture);
    };
    const auto beam_line = [&](PictureKind kind, int count) {
        return read_pictures(files, state, kind, count, read_beam_line_picture);
    };
    const PictureCounts counts = *job.scheme->picture_counts;
    job.moments = frame(PictureKind::frame_moment, counts.moments);
    job.shears = frame(PictureKind::frame_shear, counts.shears);
    job.deformed_shapes = frame(PictureKind::deformed_shape, counts.deformed_shapes);
    job.beam_line_moments = beam_line(PictureKind::beam_line_moment, counts.beam_line_moments);
    job.beam_line_shears = beam_line(PictureKind::beam_line_shear, counts.beam_line_shears);
    return job;
}

}  // namespace tirn
