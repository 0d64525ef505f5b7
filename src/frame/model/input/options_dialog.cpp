/*
 * Asks what a run shall do with the stored frame, and writes the answers into its calculation
 * options and design parameters. The kind of analysis comes first, then the choice between
 * standard and own values; standard values end the dialog there. With own values, a deformability
 * analysis resets both structures and asks two questions, while the other kinds edit the options
 * in place. Beam and column parameters are then requested if the edited options call for them,
 * from a stored set or by direct input.
 */
#include "frame/model/input/options_dialog.hpp"

#include "frame/model/dialogs/parameter_prompts.hpp"

namespace tirn {
namespace {

JobAnalysis ask_analysis(Dialog& dialog) {
    dialog.clear();
    dialog.lines({
        "",
        "Tipo di analisi da effettuare sulla struttura memorizzata :",
        "Analisi della deformabilita' . . . . . . . . . . .  opz. 1",
        "Calcolo della struttura  . . . . . . . . . . . . .  opz. 2",
        "Quanto indicato all'avviamento dell'esecuzione . .  opz. 3 ",
    });
    // The answer is cast directly, so the menu order must match the values of JobAnalysis.
    return static_cast<JobAnalysis>(dialog.ask_integer(plain(""), Range{1, 3}));
}

// True means that the user defines the values now; false leaves them to the standards in force at
// execution.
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
    explain_axial_amplification(dialog);
    // The check refuses 0 and negative answers, as the prompt announces.
    return dialog.ask_real("(ai fini del calcolo della rigidezza assiale) [parametro sempre >0] ",
                           is_positive);
}

/// A deformability analysis designs and draws nothing.
void ask_deformability_options(Dialog& dialog, Frame& frame) {
    // Replaces the whole structure, so options not named here return to their defaults. Both named
    // fields were already set by ask_frame_options, but have to be given again or the replacement
    // would lose them.
    frame.calc_options = {.own_values = true, .analysis = JobAnalysis::deformability};
    dialog.clear();
    // Must follow the reset above, which would wipe the answer.
    frame.calc_options.renumber_nodes = dialog.ask_integer(
        "routine renumerazione nodi : imposta 0 [=disattivata] oppure 1 [=attivata] ", Range{0, 1});
    // Replaces all the design parameters, so beam and column values from an earlier dialog are
    // dropped as well.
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

void ask_own_options(Dialog& dialog, Frame& frame) {
    // Refers into the frame, so both the replacement below and the answer taken in the last
    // callback are stored at once.
    double& amplification = frame.design_params.axial_amplification;
    // Left at 0 by standards that were never set, it would rob the beams of their axial stiffness.
    if (amplification <= 0) {
        amplification = 1;
    }
    // The page callback reads the frame anew at each call, so it shows the options as edited so
    // far.
    edit_options(
        dialog, frame.calc_options, screen_option_count, [&] { show_options(dialog, frame); },
        [&] { amplification = ask_amplification(dialog); });
}

/// How the parameters of one kind of element are offered, or else asked for.
template <class Params>
struct ParamsPage {
    std::string_view title;
    std::string_view names;
    std::string_view units;
    // Asks for the number of a listed set, so it is used only when at least one is defined.
    std::string_view set_prompt;
    // Heads the direct input, when no set is defined or none was chosen.
    std::string_view request;
    Params (*ask)(Dialog&, std::string_view indent);
};

// The headings stand over the columns of the row picture in list_defined_sets. Both pages share
// that picture, so a change of spacing there concerns both.
constexpr ParamsPage<BeamParams> beam_page{
    "       Parametri per il semiprogetto delle armature degli elementi trave :",
    "tipo   sigmacamm.  sigmafamm.  n=Ef/Ec   d   taub1    taub0    a  (M. lim)  b",
    "              [kg/cmq]                 [cm]     [kg/cmq]    (+ql^2/a) (-ql^2/b)",
    "tipo parametri scelti  [ 0 = nessuno ] ",
    "armatura travi a flessione e taglio , imposta  [kg e cm] :",
    ask_beam_params,
};

constexpr ParamsPage<BendingParams> column_page{
    "Parametri per il semiprogetto delle armature degli elementi pilastro :",
    "tipo   sigmacamm.  sigmafamm.  n=Ef/Ec   d",
    "              [kg/cmq]                 [cm]",
    "tipo parametri scelti [ 0 = nessuno ] ",
    "armatura pilastri a flessione composta , imposta [kg e cm] ",
    ask_bending_params,
};

template <class Params>
void list_defined_sets(Dialog& dialog, const ParamsPage<Params>& page,
                       const ParameterSets<Params>& sets) {
    dialog.clear();
    dialog.lines({page.title, page.names, page.units});
    for (const int number : sets.numbers()) {
        // Undefined sets are left out, but the numbers are not closed up. If sets 1 and 3 are
        // defined, the rows read 1 and 3, which are the numbers to choose by.
        if (is_defined_set(sets[number])) {
            print_parameter_row(
                dialog,
                " ##     #####.##    #####.##     ###  ##.## ###.##   ###.##  ###.##     ###.##",
                {number}, sets[number]);
        }
    }
}

template <class Params>
Params choose_params(Dialog& dialog, const ParamsPage<Params>& page,
                     const ParameterSets<Params>& sets) {
    // With no defined set there is nothing to list, and the dialog goes straight to direct input.
    if (any_defined_set(sets)) {
        list_defined_sets(dialog, page, sets);
        if (const auto set = choose_parameter_set(dialog, page.set_prompt, sets)) {
            // Returned by value, so the frame gets its own copy and later changes to the defaults
            // don't reach it.
            return *set;
        }
    }
    dialog.clear();
    dialog.line(page.request);
    return page.ask(dialog, "   ");
}

}  // namespace

void ask_frame_options(Dialog& dialog, Frame& frame, const DesignDefaults& defaults) {
    CalcOptions& options = frame.calc_options;
    options.analysis = ask_analysis(dialog);
    options.own_values = ask_own_values(dialog);
    // The frame keeps its other options and its parameters as they were; just the analysis and
    // this flag have changed.
    if (!options.own_values) {
        return;
    }
    if (options.analysis == JobAnalysis::deformability) {
        ask_deformability_options(dialog, frame);
        return;
    }
    // Must come before the two tests below, because the user may switch the design of beams or
    // columns on or off here. They see the change, since the local name is a reference into the
    // frame.
    ask_own_options(dialog, frame);
    // When beams are not designed, their stored parameters are left untouched.
    if (options.design_beams) {
        frame.design_params.beams = choose_params(dialog, beam_page, defaults.beam_sets);
    }
    if (options.design_columns) {
        frame.design_params.columns = choose_params(dialog, column_page, defaults.column_sets);
    }
}

}  // namespace tirn
