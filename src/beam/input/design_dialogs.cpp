/*
 * Runs the text-screen dialogs that set the run options and the parameters for designing
 * reinforcement, either for one beam or for the stored defaults. Both entry points share the
 * printing helpers and the options menu; they differ in the callback that asks for parameters when
 * the design is switched on. The menu prints its page again after each change, from the same
 * objects that were changed.
 */
#include "beam/input/design_dialogs.hpp"

#include <functional>
#include <string>
#include <utility>

namespace tirn::beam {
namespace {

using ParamSeries = decltype(BeamDesignDefaults::beam_param_series);

constexpr int no_series = 0;
constexpr Range series_answers{no_series, ParamSeries::size()};
constexpr int accept_options = 0;
// Runs from 0 to 5. BeamOption::standard_set is 6 and so cannot be reached from the menu;
// input_options clears it itself.
constexpr Range option_answers{accept_options, static_cast<int>(BeamOption::strip_design)};

// Parameters

constexpr std::string_view param_units =
    "       [kg/cmq]   [kg/cmq]          [cm] (+ql^2/a) (-ql^2/b) campate sbalzi";

/// Ends a row of a table of parameters, after its first three columns.
void print_params(Dialog& dialog, const StripParams& params) {
    // One picture field for each value, so the arguments must keep the order of the headings above
    // them. The row goes on from the three characters its callers have already printed.
    dialog.line("    ####.##       ####     ##    ##.#    ###       ###      ###    ###",
                params.concrete_stress, params.steel_stress, params.modular_ratio, params.cover,
                params.span_divisor, params.support_divisor, params.support_steel_pct,
                params.cantilever_steel_pct);
}

void print_series_table(Dialog& dialog, const ParamSeries& series) {
    dialog.lines(
        {"tipo  sigmacamm. sigmafamm. n=Ef/Ec   d       a (M.lim) b      %Af    %Af", param_units});
    for (const int k : series.numbers()) {
        dialog.print("  #", k);
        if (series[k].is_defined()) {
            print_params(dialog, series[k]);
        } else {
            dialog.line("              ATTENZIONE : parametri di progetto non definiti !!!!");
        }
    }
    dialog.lines(
        {"", "N.B. : %Af campate=Af campate/Af'appoggi  %Af sbalzi=Af sbalzi/Af'sbalzi [in %]"});
}

void print_series_page(Dialog& dialog, const ParamSeries& series) {
    dialog.lines({"Scelta dei parametri per il progetto delle armature a flessione dei travetti",
                  "e delle lunghezze delle fasce piene e semipiene :", ""});
    print_series_table(dialog, series);
}

/// A series that is defined, or `no_series`.
int ask_series(Dialog& dialog, const Prompt& prompt, const ParamSeries& series) {
    // has(k) has to come before series[k], so that a number outside the table is refused without
    // being used as an index. The page shows undefined series too, and this test is what keeps
    // them from being chosen.
    return dialog.ask_integer(
        prompt, [&](int k) { return k == no_series || (series.has(k) && series[k].is_defined()); });
}

void input_minimum_moments(Dialog& dialog, StripParams& params) {
    // Both divisors are cleared first, so a no leaves 0, which means no minimum, even when the
    // series held divisors before. With p = 1000 kg/m, l = 4 m and a = 16, the span minimum is
    // 1000 * 16 / 16 = 1000 kgm.
    params.span_divisor = params.support_divisor = 0;
    dialog.line();
    if (dialog.ask_yes_no("vuoi assumere dei momenti minimi di calcolo ")) {
        dialog.lines({"", "Assumiamo i momenti minimi (ove p = g + q) :",
                      "in  campata  = + p*l^2/a  ; sui vincoli = - p*l^2/b"});
        params.span_divisor = dialog.ask_magnitude(plain("imposta a "));
        params.support_divisor = dialog.ask_magnitude(plain("imposta b "));
    }
}

void input_design_params(Dialog& dialog, StripParams& params, bool ask_cantilever_pct) {
    dialog.lines({"", "progetto delle armature a flessione semplice ; imposta:"});
    // This value alone decides is_defined: a series left with 0 here counts as undefined, whatever
    // the other fields hold.
    params.concrete_stress = dialog.ask_magnitude(plain("sigmacamm [kg/cmq] "));
    params.steel_stress = dialog.ask_magnitude(plain("sigmafamm [kg/cmq] "));
    params.modular_ratio = dialog.ask_magnitude(plain("n         (=Ef/Ec) "));
    params.cover = dialog.ask_magnitude(plain("d copriferro  [cm] "));
    input_minimum_moments(dialog, params);
    dialog.lines({"", "Calcolo delle fasce piene e semipiene ; ai fini del calcolo del Mrc",
                  "che percentuale dell'area dell'armatura di calcolo delle "});
    params.support_steel_pct =
        dialog.ask_real("campate prevedi di portare sull'appoggio (in percentuale) ");
    // When the question is skipped, cantilever_steel_pct keeps the value it had.
    if (ask_cantilever_pct) {
        dialog.lines({"", "nella sezione di incastro degli sbalzi che percentuale della Af"});
        params.cantilever_steel_pct = dialog.ask_real("prevedi di assumere come Af' ");
    }
}

void choose_param_series(Dialog& dialog, Beam& beam, const ParamSeries& series) {
    dialog.clear();
    dialog.line();
    print_series_page(dialog, series);
    const int k = ask_series(
        dialog, "serie di parametri scelti (0 = definire parametri differenti) ", series);
    if (k == no_series) {
        dialog.line();
        input_design_params(dialog, beam.design_params, beam.has_cantilever());
    } else {
        beam.design_params = series[k];
    }
}

// Options

void print_options(Dialog& dialog, const BeamOptions& options, const StripParams& params) {
    constexpr NumberedArray<std::string_view, option_answers.last> texts{
        "calcolo con stampa dei risultati intermedi e finali . . . . . opzione 1 :",
        "calcolo con stampa dei risultati solo finali (riepilogo)  . . opzione 2 :",
        "diagramma d'inviluppo del momento . . . . . . . . . . . . . . opzione 3 :",
        "diagramma d'inviluppo del taglio  . . . . . . . . . . . . . . opzione 4 :",
        "semiprogetto armature e calcolo lunghezze fasce . . . . . . . opzione 5 :"};
    dialog.line();
    for (const int k : texts.numbers()) {
        dialog.line(std::string(texts[k]) + free_form(options.items[k]));
    }
    dialog.lines({"          (1 = opzione attivata / 0 = opzione disattivata)", ""});
    if (options.has(BeamOption::strip_design)) {
        dialog.lines({"Parametri di progetto delle minime armature :",
                      "      sigmacamm. sigmafamm. n=Ef/Ec   d       a (M.lim) b      %Af    %Af",
                      param_units});
        dialog.print("   ");
        print_params(dialog, params);
        dialog.line();
    }
}

void switch_option(BeamOptions& options, BeamOption option) {
    // The two kinds of printing exclude each other, so either answer swaps them: from 1 and 0,
    // both answer 1 and answer 2 lead to 0 and 1. Setting one alone could leave both on or both
    // off.
    if (option == BeamOption::full_print || option == BeamOption::summary_print) {
        std::swap(options[BeamOption::full_print], options[BeamOption::summary_print]);
    } else {
        options.set(option, options[option] == 0);
    }
}

/// Switching the design off clears `params`; switching it on calls `choose_params`.
void run_options_menu(Dialog& dialog, const std::string& subject, BeamOptions& options,
                      StripParams& params, const std::function<void()>& choose_params) {
    while (true) {
        dialog.clear();
        dialog.line("Menù scelta opzioni " + subject);
        print_options(dialog, options, params);
        const int answer = dialog.ask_integer(
            plain("0=accetta opzioni mostrate oppure batti l'opzione da modificare "));
        // Zero also lies in option_answers, so it has to be caught before the range test;
        // otherwise it would be cast to a BeamOption that does not exist.
        if (answer == accept_options) {
            return;
        }
        if (!option_answers.contains(answer)) {
            dialog.beep();
            continue;
        }
        const auto option = static_cast<BeamOption>(answer);
        switch_option(options, option);
        if (option != BeamOption::strip_design) {
            continue;
        }
        // Tested after the switch, so this is the new state. Cleared parameters have a concrete
        // stress of 0 and read as undefined.
        if (options.has(option)) {
            choose_params();
        } else {
            params = {};
        }
    }
}

// The defaults

void edit_param_series(Dialog& dialog, ParamSeries& series) {
    while (true) {
        dialog.clear();
        print_series_page(dialog, series);
        const int k = dialog.ask_integer(
            "serie di parametri da sostituire o definire (0 = fine scelta) ", series_answers);
        if (k == no_series) {
            return;
        }
        dialog.lines({"", "categoria n. " + free_form(k)});
        input_design_params(dialog, series[k], true);
    }
}

// Returns a copy: the standard parameters do not follow later changes to the series they came
// from. Parameters typed after a 0 are returned without becoming a series.
StripParams choose_standard_params(Dialog& dialog, const ParamSeries& series) {
    dialog.clear();
    dialog.line("Scelta dei parametri STANDARD ai fini del progetto delle minime armature :");
    print_series_table(dialog, series);
    const int k = ask_series(dialog, "tipo di parametri scelti (0 = altri parametri) ", series);
    if (k != no_series) {
        return series[k];
    }
    StripParams params;
    input_design_params(dialog, params, true);
    return params;
}

}  // namespace

void input_options(Dialog& dialog, Beam& beam, const BeamDesignDefaults& defaults) {
    adopt_standard_set(beam, defaults);
    dialog.clear();
    dialog.line("Opzioni STANDARD :");
    print_options(dialog, beam.options, beam.design_params);
    if (dialog.ask_yes_no("vuoi adottare per il calcolo le opzioni STANDARD ")) {
        return;
    }
    // The standard set is marked off before the menu runs, since the menu cannot touch it. The
    // values adopted above stay as the starting point.
    beam.options.set(BeamOption::standard_set, false);
    // The callback writes to beam.design_params, the same object the menu holds as `params`, so
    // the next page shows the new choice.
    run_options_menu(dialog, ":", beam.options, beam.design_params,
                     [&] { choose_param_series(dialog, beam, defaults.beam_param_series); });
}

void edit_beam_design_defaults(Dialog& dialog, BeamDesignDefaults& defaults) {
    // The series come first because the standard parameters are then chosen from the edited table,
    // and the options page prints those parameters.
    edit_param_series(dialog, defaults.beam_param_series);
    defaults.beam_standard_params = choose_standard_params(dialog, defaults.beam_param_series);
    run_options_menu(dialog, "STANDARD :", defaults.beam_standard_options,
                     defaults.beam_standard_params, [] {});
}

}  // namespace tirn::beam
