#pragma once

#include <functional>

#include "frame/model/frame_model.hpp"
#include "platform/machine.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/chain/program.hpp"
#include "shared/print/report.hpp"

// What the steps of a run after the data report have in common: one report, and the ways out.

namespace tirn {

/// The printer, or the job's `.DEF` in a deformability run and its `.CAL` in a calculation.
Report open_calculation_report(Machine& machine, const ChainState& state, const Frame& frame,
                               Report::Opening opening = Report::Opening::append);

/// Runs one step on that report, and gives the successor that it names. If its numbers stop being
/// finite, or a file that it reads is missing or damaged, the job is reported, logged and
/// abandoned, and the series goes on.
Program run_job_step(Machine& machine, ChainState& state, const Frame& frame,
                     const std::function<Program(Report&)>& step,
                     Report::Opening opening = Report::Opening::append);

/// The first of TIRNTRAV, TIRNPILA, TIRNSTRC and TIRNDRAW after `finished` that the options of the
/// job ask for; TIRNUPDA when there is none.
Program next_result_step(const Frame& frame, Program finished);

/// Whether `step` is one of those that read the end forces: TIRNTRAV, TIRNPILA, TIRNSTRC and
/// TIRNDRAW.
bool reads_end_forces(Program step);

/// Keeps the end forces that TIRNSTRE handed on for a successor that reads them, and lets them go
/// otherwise, so that the later hand-overs do not carry them. Gives the successor.
Program pass_end_forces_on(FrameModel& frame, Program successor);

/// Advances the series, and names TIRNSTAM or, after the last job, TIRNAUTO.
Program next_job(ChainState& state);

/// Ends the job without a completion stamp: a page end on the printer, then `next_job`.
Program abandon_job(Machine& machine, ChainState& state);

}  // namespace tirn
