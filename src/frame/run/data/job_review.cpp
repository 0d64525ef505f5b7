/*
 * Takes one job from its entered data to the matrices of its elements, printing the report and
 * gathering errors on the way. review_job fixes the analysis type and settings first, because
 * later steps read them from the frame, then checks, numbers, prepares and prints. Errors seldom
 * stop it at once, so one run shows as many faults as possible; they only close off the steps that
 * depend on sound data.
 */
#include "frame/run/data/job_review.hpp"

#include "frame/run/data/data_report.hpp"
#include "frame/run/data/data_warnings.hpp"
#include "frame/run/data/input_checks.hpp"
#include "frame/run/elements/frame_elements.hpp"
#include "frame/run/equations/equation_numbering.hpp"

namespace tirn {
namespace {

// When each job decides and this one has not said, the error is recorded and deformability is
// returned merely to let the review go on. That error later keeps review_job from giving any
// matrices.
AnalysisType analysis_of_run(TextOutput& report, InputErrors& errors, AnalysisChoice choice,
                             JobAnalysis own_choice) {
    const bool job_decides = choice == AnalysisChoice::as_in_each_job;
    if (job_decides && own_choice == JobAnalysis::as_at_launch) {
        errors.add("Attenzione !!! Operazioni da compiere non precisate !!!");
        report.line();
        return AnalysisType::deformability;
    }
    const bool is_deformability = job_decides ? own_choice == JobAnalysis::deformability
                                              : choice == AnalysisChoice::deformability;
    return is_deformability ? AnalysisType::deformability : AnalysisType::calculation;
}

/// Paper is not spent on the tables again for the deformability of a frame already calculated.
bool prints_input_tables(const ChainState& state, AnalysisType stored, AnalysisType of_run) {
    // Compares by rank, so the order of the AnalysisType enumerators matters: whatever comes after
    // deformability counts as already calculated.
    const bool is_repetition =
        of_run == AnalysisType::deformability && stored > AnalysisType::deformability;
    return !is_repetition || !state.prints_reports() || state.print_options.input_data ||
           state.run_mode == RunMode::print_only;
}

// Options and design parameters are replaced together, so a job never mixes its own with the
// standard ones.
void take_standard_settings(Frame& frame, const DesignDefaults& defaults) {
    if (!frame.calc_options.own_values) {
        frame.calc_options = defaults.standard_options;
        frame.design_params = defaults.standard_params;
    }
}

// Reads the analysis type of this run, not the stored one. A missing orientation is an error for
// deformability alone; a calculation goes on without printing one.
void review_orientation(TextOutput& report, InputErrors& errors, const Frame& frame) {
    if (frame.plan.has_length()) {
        print_bracing_orientation(report, frame.plan);
    } else if (frame.analysis_type == AnalysisType::deformability) {
        errors.add("Attenzione : controvento con giacitura non definita (an. deformabilita') !!!");
    }
}

/// Gives the order of the nodes if they were renumbered.
std::optional<NodeOrder> review_equations(TextOutput& report, InputErrors& errors,
                                          FrameModel& frame) {
    const bool renumbered = is_to_be_renumbered(frame);
    NodeOrder order = renumbered ? renumber_nodes(frame) : given_order(frame);
    // Equations are numbered only over sound ties. Otherwise the errors just added already prevent
    // the matrices from being formed.
    if (check_restraints(errors, frame, order)) {
        frame.run = number_equations(frame, order);
    }
    if (renumbered && !is_within_limits(frame.run)) {
        // The renumbering does not see the rigid floors, and where they alone join two parts of
        // the frame it can do more harm than good.
        order = given_order(frame);
        frame.run = number_equations(frame, order);
    }
    // Tested after the fallback, so a renumbered frame is refused only if the order as given does
    // not fit either.
    if (!is_within_limits(frame.run)) {
        report.line();
        errors.add("ATTENZIONE : struttura fuori limiti operativi !!!!!!!!!!!");
    }
    return renumbered ? std::optional(order) : std::nullopt;
}

}  // namespace

std::optional<FrameMatrices> review_job(TextOutput& report, InputErrors& errors,
                                        const ChainState& state, const DesignDefaults& defaults,
                                        FrameModel& frame,
                                        const std::function<void()>& draw_scheme) {
    const bool calculates = state.run_mode == RunMode::print_and_calculate;
    // Must be read before the next assignment overwrites it: prints_input_tables compares the
    // stored type with that of this run.
    const AnalysisType stored_analysis_type = frame.analysis_type;
    // By the job's own option, even when the standard ones are about to replace it.
    frame.analysis_type =
        analysis_of_run(report, errors, state.run_analysis_choice, frame.calc_options.analysis);
    take_standard_settings(frame, defaults);

    const bool has_layout = check_layout(errors, frame);
    check_properties(errors, frame);
    if (has_layout) {
        draw_scheme();
    }
    review_orientation(report, errors, frame);
    const auto new_order =
        has_layout && calculates ? review_equations(report, errors, frame) : std::nullopt;

    const std::vector<EvenedLoad> evened_loads = prepare_elements(frame);
    check_profiles(errors, frame);
    // Passed to the tables as a callback, so that an end zone error appears under the row of its
    // member. When the tables are left out, the loop below makes the same check, and no error is
    // lost with them.
    const auto check_zones = [&](int member) { check_end_zones(errors, frame, member); };
    if (prints_input_tables(state, stored_analysis_type, frame.analysis_type)) {
        print_input_tables(report, frame, new_order, evened_loads, check_zones);
    } else {
        for (const int member : frame.members.numbers()) {
            check_zones(member);
        }
    }
    // The search for repeated members uses node numbers as indices, which only a sound layout
    // allows.
    if (has_layout) {
        warn_of_doubtful_data(errors, frame);
    }
    print_run_information(report, frame);

    // A run that only prints ends here even without errors. Any error counted so far, from
    // whichever step, also ends it before matrices are formed from faulty data.
    if (!calculates || errors.any()) {
        return std::nullopt;
    }
    auto elements = frame_matrices(frame);
    check_matrices(errors, elements);
    // Asked a second time because check_matrices may have added errors since.
    return errors.any() ? std::nullopt : std::optional(std::move(elements));
}

}  // namespace tirn
