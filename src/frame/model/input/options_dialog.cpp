#include "frame/model/input/options_dialog.hpp"

#include "frame/model/dialogs/parameter_prompts.hpp"

namespace tirn {
namespace {

constexpr std::string_view prompt_indent = "   ";

JobAnalysis ask_analysis(Dialog& dialog) {
    dialog.clear();
    dialog.lines({
        "",
        "Tipo di analisi da effettuare sulla struttura memorizzata :",
        "Analisi della deformabilita' . . . . . . . . . . .  opz. 1",
        "Calcolo della struttura  . . . . . . . . . . . . .  opz. 2",
        "Quanto indicato all'avviamento dell'esecuzione . .  opz. 3 ",
    });
    return static_cast<JobAnalysis>(dialog.ask_integer(plain(""), Range{1, 3}));
}

bool ask_own_values(Dialog& dialog) {
    dialog.lines({
        "",
        "modalita' di esecuzione (opzioni di calcolo e parametri progetto) :",
        "STANDARD memorizzate al momento dell'ESECUZIONE . .  opz. 1",
        "NON STANDARD da definire (input)  . . . . . . . . .  opz. 2",
        "",
        "   N.B.: modalita' STANDARD definibili nel modulo utility di sistema",
        "",
    });
    return dialog.ask_integer("modalita' scelta n. ", Range{1, 2}) == 2;
}

double ask_amplification(Dialog& dialog) {
    dialog.clear();
    return ask_axial_amplification(
        dialog, "(ai fini del calcolo della rigidezza assiale) [parametro sempre >0] ");
}

/// A deformability analysis designs and draws nothing.
void ask_deformability_options(Dialog& dialog, Frame& frame) {
    frame.calc_options = {.own_values = true, .analysis = JobAnalysis::deformability};
    dialog.clear();
    frame.calc_options.renumber_nodes = dialog.ask_integer(
        "routine renumerazione nodi : imposta 0 [=disattivata] oppure 1 [=attivata] ", Range{0, 1});
    frame.design_params = {.axial_amplification = ask_amplification(dialog)};
}

void show_options(Dialog& dialog, const Frame& frame) {
    dialog.clear();
    dialog.lines({"opzioni da eseguire in fase di calcolo : [ 0=disattivata / 1=attivata ]", ""});
    list_options(dialog,
                 {{
                     "diagrammi (intera struttura) del momento . . . . . opz. 1 =  ",
                     "diagrammi (intera struttura) del taglio  . . . . . opz. 2 =  ",
                     "deformate elastiche della struttura  . . . . . . . opz. 3 =  ",
                     "armatura degli elementi di tipo trave  . . . . . . opz. 4 =  ",
                     "armatura degli elementi di tipo pilastro . . . . . opz. 5 =  ",
                     "diagrammi (singole aste) del momento . . . . . . . opz. 6 =  ",
                     "diagrammi (singole aste) del taglio  . . . . . . . opz. 7 =  ",
                     "archiviazione sollecitazioni travi   . . . . . . . opz. 8 =  ",
                     "archiviazione sollecitazioni pilastri  . . . . . . opz. 9 =  ",
                     "routine renumerazione nodi . . . . . . . . . . . . opz. 10=  ",
                     "amplificazione assiale elementi trave  . . . . . . opz. 11=  ",
                     "archiviazione sollecitazioni aste  . . . . . . . . opz. 12=  ",
                 }},
                 frame.calc_options, frame.design_params.axial_amplification);
    dialog.line();
}

void edit_options(Dialog& dialog, Frame& frame) {
    for (;;) {
        show_options(dialog, frame);
        const int number = dialog.ask_integer("[ 0 = nessuna modifica ] opzione da modificare n. ",
                                              Range{0, screen_option_count});
        if (number == 0) {
            return;
        }
        if (number == amplification_option) {
            frame.design_params.axial_amplification = ask_amplification(dialog);
        } else {
            toggle_option(frame.calc_options, number);
        }
    }
}

/// Lists the sets that exist and lets the user take one; nothing if none does or none is wanted.
template <class Params>
std::optional<Params> offer_sets(Dialog& dialog, const ParameterSets<Params>& sets,
                                 std::initializer_list<std::string_view> heading,
                                 const Prompt& prompt) {
    if (!any_defined_set(sets)) {
        return std::nullopt;
    }
    dialog.clear();
    dialog.lines(heading);
    for (const int number : sets.numbers()) {
        if (is_defined_set(sets[number])) {
            print_parameter_row(
                dialog,
                " ##     #####.##    #####.##     ###  ##.## ###.##   ###.##  ###.##     ###.##",
                {number}, sets[number]);
        }
    }
    dialog.line();
    return choose_parameter_set(dialog, prompt, sets);
}

BeamParams choose_beam_params(Dialog& dialog, const DesignDefaults& defaults) {
    const auto chosen = offer_sets(
        dialog, defaults.beam_sets,
        {"       Parametri per il semiprogetto delle armature degli elementi trave :",
         "tipo   sigmacamm.  sigmafamm.  n=Ef/Ec   d   taub1    taub0    a  (M. lim)  b",
         "              [kg/cmq]                 [cm]     [kg/cmq]    (+ql^2/a) (-ql^2/b)"},
        "tipo parametri scelti  [ 0 = nessuno ] ");
    if (chosen) {
        return *chosen;
    }
    dialog.clear();
    dialog.line("armatura travi a flessione e taglio , imposta  [kg e cm] :");
    return ask_beam_params(dialog, prompt_indent);
}

BendingParams choose_column_params(Dialog& dialog, const DesignDefaults& defaults) {
    const auto chosen =
        offer_sets(dialog, defaults.column_sets,
                   {"Parametri per il semiprogetto delle armature degli elementi pilastro :",
                    "tipo   sigmacamm.  sigmafamm.  n=Ef/Ec   d",
                    "              [kg/cmq]                 [cm]"},
                   "tipo parametri scelti [ 0 = nessuno ] ");
    if (chosen) {
        return *chosen;
    }
    dialog.clear();
    dialog.line("armatura pilastri a flessione composta , imposta [kg e cm] ");
    return ask_bending_params(dialog, prompt_indent);
}

}  // namespace

void ask_frame_options(Dialog& dialog, Frame& frame, const DesignDefaults& defaults) {
    CalcOptions& options = frame.calc_options;
    options.analysis = ask_analysis(dialog);
    options.own_values = ask_own_values(dialog);
    if (!options.own_values) {
        return;
    }
    if (options.analysis == JobAnalysis::deformability) {
        ask_deformability_options(dialog, frame);
        return;
    }
    edit_options(dialog, frame);
    if (options.design_beams) {
        frame.design_params.beams = choose_beam_params(dialog, defaults);
    }
    if (options.design_columns) {
        frame.design_params.columns = choose_column_params(dialog, defaults);
    }
}

}  // namespace tirn
