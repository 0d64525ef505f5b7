#pragma once

#include "frame/model/frame_model.hpp"
#include "frame/results/manager/job_results.hpp"
#include "frame/results/manager/picture_player.hpp"
#include "shared/manager/picture_browser.hpp"

namespace tirn {

/// How the diagrams of the beam lines share a screen.
struct BeamLineLayout {
    bool mixes_kinds = false;  // the moment and the shear of one line, not several lines
    int diagrams_per_screen = 0;
};

/// What a series prints of each job that has it.
struct SeriesToggles {
    bool data = false;
    bool calculation = false;
    bool deformability = false;
    bool frame_pictures = false;
    bool beam_line_pictures = false;
};

/// What the menus of the report and graphics manager work on.
struct FrameManager {
    FrameManager(Machine& host, ChainState& chain_state, FrameModel& model);
    FrameManager(const FrameManager&) = delete;

    /// Asks for a job and scans its files. False when the data folder has none.
    bool choose_job();
    /// Makes `job` the job in hand and reads its frame. False when it has no data file.
    bool select_job(int job);
    void scan_job_files();

    PicturePlayer player() const { return {machine.screen, state, colours, browser.options}; }

    Machine& machine;
    ChainState& state;
    FrameModel& frame;
    Dialog dialog;
    DrawingColours colours;
    ManagerPrinter printer;
    PictureBrowser browser;
    BeamLineLayout layout;
    SeriesToggles series_toggles;
    JobReports reports;
    JobPictures pictures;
};

}  // namespace tirn
