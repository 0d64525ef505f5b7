/*
 * Holds the screens on which the user edits and views the design parameter sets, the standard
 * options and the print options. Beams and columns share the same templates: a SetKind supplies
 * the texts and the question function for each parameter type. edit_design_defaults goes through
 * the sets first, then the options, then the standard parameters, and each step uses what the one
 * before has left. Everything is changed in the objects passed in, and saving is left to the
 * caller.
 */
#include "frame/model/utilities/settings_dialogs.hpp"

#include "frame/model/dialogs/item_walk.hpp"
#include "frame/model/dialogs/parameter_prompts.hpp"

namespace tirn {
namespace {

constexpr std::string_view indent = "  ";

/// It has no line on the screen, but its number is accepted.
constexpr int unlisted_option = 13;

/// How the sets of one kind of element are listed and asked for.
template <class Params>
struct SetKind {
    std::string_view title;
    std::string_view names;
    std::string_view units;
    // The parameter type in this signature ties a kind to its sets: the beams cannot be paired
    // with the column sets without a compile error.
    Params (*ask)(Dialog&, std::string_view indent);
    std::string_view without_sets;  // opens the page of the standard set when none can be chosen
    std::string_view standard_request;

    void print_heading(Dialog& dialog) const { dialog.lines({"", title, "", names, units}); }
};

constexpr SetKind<BeamParams> beams{
    "       Parametri per il semiprogetto delle armature degli elementi trave :",
    "tipo   sigmacamm.  sigmafamm.  n=Ef/Ec   d   taub1    taub0    a  (M. lim)  b",
    "               [kg/cmq]                 [cm]     [kg/cmq]   (+ql^2/a) (-ql^2/b)",
    ask_beam_params,
    "parametri STANDARD :",
    "armatura travi a flessione e taglio , imposta [kg e cm] :",
};

constexpr SetKind<BendingParams> columns{
    "       Parametri per il semiprogetto delle armature degli elementi pilastro :",
    "tipo   sigmacamm.  sigmafamm.  n=Ef/Ec   d",
    "               [kg/cmq]                 [cm]",
    ask_bending_params,
    "",
    "armatura STANDARD pilastri a flessione composta , imposta [kg e cm]:",
};

// Lists every set by number, including the undefined ones, so that the user can see which numbers
// are still free to fill.
template <class Params>
void show_param_table(Dialog& dialog, const SetKind<Params>& kind,
                      const ParameterSets<Params>& sets) {
    dialog.clear();
    kind.print_heading(dialog);
    for (const int number : sets.numbers()) {
        if (is_defined_set(sets[number])) {
            // One row template serves both kinds. It has room for eight values after the number,
            // as the beam heading names; the column heading names only the first four.
            print_parameter_row(
                dialog,
                " ##      #####.##    #####.##     ###  ##.## ###.##   ###.##  ###.##     ###.##",
                {number}, sets[number]);
        } else {
            dialog.line(" ##     parametri di progetto non definiti", number);
        }
        dialog.line();
    }
}

// The answer replaces the whole set, not single values. The table is passed as a function that
// reads the sets when it is called, so a redrawn table shows the changes made so far.
template <class Params>
void edit_sets(Dialog& dialog, const SetKind<Params>& kind, ParameterSets<Params>& sets) {
    const auto edit = [&](int number) {
        dialog.line("tipo parametri n." + free_form(number) + " imposta [kg e cm] :");
        sets[number] = kind.ask(dialog, indent);
    };
    edit_chosen_items(
        dialog, "tipo di parametri da modificare [ 0 = nessuna modifica ] ", sets.size(),
        [&] { show_param_table(dialog, kind, sets); }, edit);
}

// Offers the defined sets first and falls back to asking for the values directly, either when no
// set is defined or when the user chooses none. The result is returned by value, so it is kept
// apart from the numbered set it came from.
template <class Params>
Params ask_standard_set(Dialog& dialog, const SetKind<Params>& kind,
                        const ParameterSets<Params>& sets) {
    if (any_defined_set(sets)) {
        show_param_table(dialog, kind, sets);
        if (const auto set = choose_parameter_set(
                dialog, "tipo parametri STANDARD scelti [ 0 = nessuno ] ", sets)) {
            return *set;
        }
    } else {
        dialog.clear();
        dialog.line();
        // The text is empty for the columns, and without this test their page would get an extra
        // blank line.
        if (!kind.without_sets.empty()) {
            dialog.line(kind.without_sets);
        }
    }
    dialog.line(kind.standard_request);
    return kind.ask(dialog, indent);
}

template <class Params>
void show_standard_set(Dialog& dialog, const SetKind<Params>& kind, const Params& set) {
    // Uses the same heading and columns as the table of sets. The word "standard" fills the place
    // of the number, which is why the list of leading items is empty.
    kind.print_heading(dialog);
    print_parameter_row(
        dialog, "standard #####.##    #####.##     ###  ##.## ###.##   ###.##  ###.##     ###.##",
        {}, set);
}

// Lists twelve options. The axial amplification is passed along with them because option 11
// depends on that value.
void show_standard_options(Dialog& dialog, const DesignDefaults& defaults) {
    dialog.clear();
    dialog.lines(
        {"", "opzioni STANDARD da eseguire in fase di calcolo : [0=disattivata / 1=attivata]"});
    list_options(dialog,
                 {{
                     "diagrammi (intera struttura) del momento . . . . .  opz.1 =",
                     "diagrammi (intera struttura) del taglio  . . . . .  opz.2 =",
                     "deformate elastiche della struttura  . . . . . . .  opz.3 =",
                     "armatura degli elementi di tipo trave  . . . . . .  opz.4 =",
                     "armatura degli elementi di tipo pilastro . . . . .  opz.5 =",
                     "diagrammi (singole aste) del momento . . . . . . .  opz.6 =",
                     "diagrammi (singole aste) del taglio  . . . . . . .  opz.7 =",
                     "archiviazione sollecitazioni travi   . . . . . . .  opz.8 =",
                     "archiviazione sollecitazioni pilastri  . . . . . .  opz.9 =",
                     "routine renumerazione nodi   . . . . . . . . . . .  opz.10=",
                     "amplificazione assiale elementi trave  . . . . . .  opz.11=",
                     "archiviazione sollecitazioni aste  . . . . . . . .  opz.12=",
                 }},
                 defaults.standard_options, defaults.standard_params.axial_amplification);
    dialog.line();
}

// Repeats the explanation and the question until the value is above zero; 0 and negative numbers
// beep.
double ask_standard_amplification(Dialog& dialog) {
    while (true) {
        dialog.line();
        explain_axial_amplification(dialog);
        const double amplification =
            dialog.ask_real("ai fini del calcolo della rigidezza assiale  [parametro sempre >0] ");
        if (amplification > 0) {
            return amplification;
        }
        dialog.beep();
    }
}

void edit_standard_options(Dialog& dialog, DesignDefaults& defaults) {
    // The parameters of the beams and columns are dropped, and asked again if they are needed.
    const auto ask_amplification = [&] {
        // Assigning a whole new object is what resets the beams and columns: only the
        // amplification is named, and the other fields return to their initial values.
        defaults.standard_params = {.axial_amplification = ask_standard_amplification(dialog)};
    };
    edit_options(
        dialog, defaults.standard_options, unlisted_option,
        [&] { show_standard_options(dialog, defaults); }, ask_amplification);
}

// The numbers 1 to 6 on this page are what the user types in edit_print_options, so they must
// agree with the numbering of numbered_print_options. A line moved here alone would make the user
// switch a different option from the one shown.
void show_print_options(Dialog& dialog, const PrintOptions& options) {
    const auto show = [&](const char* label, bool on) { dialog.line(label + free_form(on)); };
    dialog.clear();
    dialog.lines({"", "Opzioni di stampa : [ 1 = ON - attivata     0 = OFF - non attivata ]", ""});
    show("1)  stampa sollecitazioni elementi travi . . . . . . . . . . . . ", options.beam_forces);
    show("2)  stampa sollecitazioni elementi pilastri e  pannelli  . . . . ",
         options.column_forces);
    show("3)  stampa rotazioni e spostamenti   . . . . . . . . . . . . . . ",
         options.displacements);
    dialog.lines({"", "4)  disegno diagrammi : opz. 1 TUTTE le condizioni"});
    show("                        opz. 0 solo condizioni significative . . ", options.all_diagrams);
    dialog.lines({"", "5)  stampa dati in fase di calcolo :"});
    show("    opz. 0 = disattivata - opz. 1 = attivata . . . . . . . . . . ", options.input_data);
    dialog.line("6)  archiviazione sollecitazioni travi, pilastri e pannelli :");
    show("    opz.0 senza stampa - opz.1 con stampa  . . . . . . . . . . . ",
         options.archived_forces);
    dialog.line();
}

}  // namespace

// The order matters. The standard sets are chosen from the sets edited first, and editing the
// options may reset the standard parameters, so these can be asked for only at the end. They are
// asked for only if the design of that kind of element is switched on; otherwise they stay as the
// options step left them.
void edit_design_defaults(Dialog& dialog, DesignDefaults& defaults) {
    edit_sets(dialog, beams, defaults.beam_sets);
    edit_sets(dialog, columns, defaults.column_sets);
    edit_standard_options(dialog, defaults);
    if (defaults.standard_options.design_beams) {
        defaults.standard_params.beams = ask_standard_set(dialog, beams, defaults.beam_sets);
    }
    if (defaults.standard_options.design_columns) {
        defaults.standard_params.columns = ask_standard_set(dialog, columns, defaults.column_sets);
    }
}

void show_design_defaults(Dialog& dialog, const DesignDefaults& defaults) {
    show_standard_options(dialog, defaults);
    // The key press holds the options on the screen, since the next step clears it for the
    // parameters.
    dialog.wait_any_key();
    dialog.clear();
    show_standard_set(dialog, beams, defaults.standard_params.beams);
    show_standard_set(dialog, columns, defaults.standard_params.columns);
    dialog.wait_any_key();
}

bool edit_print_options(Dialog& dialog, PrintOptions& options) {
    // The entries point into the options themselves, so a switch takes effect at once and the page
    // shows the new state when it is drawn again.
    const auto switches = numbered_print_options(options);
    return edit_chosen_items(
        dialog, "[ 0 = nessuna correzione ] opzione da modificare n. ", switches.size(),
        [&] { show_print_options(dialog, options); },
        [&](int number) { *switches[number] = !*switches[number]; });
}

}  // namespace tirn
