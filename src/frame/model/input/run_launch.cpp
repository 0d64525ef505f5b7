/*
 * Puts the questions that precede a run and leaves the answers in the ChainState, where the
 * program named by launch_run finds them. launch_run compares current_job with last_job to word
 * its question, so the job range must be settled before it is called.
 */
#include "frame/model/input/run_launch.hpp"

namespace tirn {
namespace {

RunMode ask_run_mode(Dialog& dialog) {
    while (true) {
        dialog.clear();
        dialog.lines({"", "Che cosa vuoi eseguire ?", "", "    1 = solo stampa",
                      "    2 = stampa + calcolo"});
        const int answer = dialog.ask_integer(plain(""));
        if (Range{1, 2}.contains(answer)) {
            // The cast relies on the numbers shown in the menu being the values of RunMode, so the
            // two must change together.
            return static_cast<RunMode>(answer);
        }
        dialog.beep();
    }
}

AnalysisChoice ask_analysis_choice(Dialog& dialog, bool single_job) {
    dialog.blank_lines(2);
    dialog.print("Che tipo di elaborazione vuoi effettuare ");
    dialog.lines({
        single_job ? "?" : "su TUTTI i file ?",
        "",
        "    1 = analisi di deformabilita'",
        "    2 = calcolo della struttura",
        "    3 = quanto specificato nella scelta opzioni (nei singoli file)",
    });
    return static_cast<AnalysisChoice>(dialog.ask_integer(plain(""), Range{1, 3}));
}

}  // namespace

void ask_series(Dialog& dialog, ChainState& state) {
    dialog.clear();
    state.current_job = dialog.ask_integer(
        "in quale file e' registrata la prima struttura da elaborare ", job_numbers);
    while (true) {
        dialog.line();
        state.last_job = dialog.ask_integer("e invece l'ultima ");
        // Both ends count: with a first job of 5, a last job of 4 is refused and 5 gives a series
        // of one. Only this second question is repeated, since the first job is already settled.
        if (Range{state.current_job, job_numbers.last}.contains(state.last_job)) {
            return;
        }
        dialog.beep();
        dialog.clear();
    }
}

Program launch_run(Dialog& dialog, ChainState& state) {
    state.run_mode = ask_run_mode(dialog);
    state.run_analysis_choice = ask_analysis_choice(dialog, state.last_job == state.current_job);
    return Program::tirnstam;
}

}  // namespace tirn
