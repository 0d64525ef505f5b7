#pragma once

#include <optional>

#include "beam/diagrams/picture_files.hpp"
#include "beam/utilities/utility_session.hpp"
#include "shared/manager/picture_browser.hpp"
#include "shared/picture/drawing.hpp"

namespace tirn::beam {

/// What the menus of the report and graphics manager work on.
struct BeamManager {
    BeamManager(UtilitySession& utilities, const DrawingColours& colours);
    BeamManager(const BeamManager&) = delete;

    /// Asks for a job and scans its files. False when the data folder has none.
    bool choose_job();
    /// A file that cannot be read is absent, and without a scheme so are the pictures.
    void scan_job_files();

    UtilitySession& session;
    Dialog& dialog;
    const DrawingColours& colour_table;
    ManagerPrinter printer;
    PictureBrowser browser;
    int diagrams_per_screen = 0;

    std::optional<ReportFile> report;
    std::optional<BeamScheme> scheme;
    Numbered<EnvelopePicture> pictures;  // the moment before the shear
};

}  // namespace tirn::beam
