/*
 * Asks for all the data of a new beam, one question after another, and fills a Beam with the
 * answers. input_new_beam sets the order, in which later steps rely on earlier ones: the number of
 * spans gives the number of the last support, and the section type decides which sizes are asked.
 * The dialogs for the end restraints and for the cantilever sections work on any beam that has its
 * spans, so they also serve to enter those parts again.
 */
#include "beam/input/beam_input.hpp"

#include <string>

#include "beam/input/design_dialogs.hpp"
#include "beam/model/side_names.hpp"

namespace tirn::beam {
namespace {

// The menu numbers are the enumerator values, and these ranges guard the casts from answer to
// enum. Each ends at the last enumerator, so one added after it must replace it here and get a
// line in its menu.
constexpr Range restraint_codes{1, static_cast<int>(EndRestraint::elastic)};
constexpr Range inertia_codes{1, static_cast<int>(InertiaOption::variable)};
constexpr Range section_codes{1, static_cast<int>(SectionType::generic)};

// Ends

BothSides<EndRestraint> ask_restraints(Dialog& dialog, int last_support) {
    // Both answers are checked together: a 2 followed by a 5 is refused, and both ends are asked
    // again on a cleared screen.
    while (true) {
        dialog.clear();
        dialog.lines({"definizione tipologia vincoli terminali  :", "",
                      "appoggio . . . . . . . . . . . . . . . . . . . . opzione 1",
                      "incastro . . . . . . . . . . . . . . . . . . . . opzione 2",
                      "sbalzo . . . . . . . . . . . . . . . . . . . . . opzione 3",
                      "vincolo elastico . . . . . . . . . . . . . . . . opzione 4", ""});
        const int left =
            dialog.ask_signed_integer(plain("imposta l'opzione scelta per il vincolo n. 1 : "));
        const int right = dialog.ask_signed_integer(
            plain("imposta l'opzione scelta per il vincolo n." + free_form(last_support) + ": "));
        if (restraint_codes.contains(left) && restraint_codes.contains(right)) {
            return {static_cast<EndRestraint>(left), static_cast<EndRestraint>(right)};
        }
        dialog.beep();
    }
}

double ask_cantilever_length(Dialog& dialog) {
    while (true) {
        dialog.line("sbalzo ; imposta");
        // A zero or negative length is refused with a beep and asked again, so a cantilever
        // entered here has a real length.
        if (const double length = dialog.ask_real(plain("la luce [m] ")); length > 0) {
            return length;
        }
        dialog.beep();
    }
}

// Fills in everything about a cantilever but its section. That is left to
// input_cantilever_sections, because a new beam has no section type yet when its ends are entered.
void input_cantilever(Dialog& dialog, BeamEnd& end) {
    end.cantilever.span_length = ask_cantilever_length(dialog);
    end.end_load = dialog.ask_real(plain("la forza F di estremita' [kg] "));
    end.cantilever.dead_load = dialog.ask_real(plain("il carico  g [kg/m] "));
    end.cantilever.live_load = dialog.ask_real(plain("il carico  q [kg/m] "));
    dialog.line();
    // The spring acts at the support from which the cantilever projects; as the prompt says, 0
    // stands for a simple support.
    end.end_spring = dialog.ask_real(
        plain("la rigidezza della molla (M/rot [kgm/rad]) (per appoggio semplice=0) "));
}

BeamEnd input_end(Dialog& dialog, EndRestraint restraint, const std::string& support) {
    // Starts from a new BeamEnd, so nothing from an earlier restraint is carried over. A fixed end
    // needs no further data and returns at once.
    BeamEnd end{restraint};
    if (end.is_fixed()) {
        return end;
    }
    dialog.line();
    dialog.print("vincolo n. " + support + " : ");
    if (end.is_cantilever()) {
        input_cantilever(dialog, end);
    } else if (restraint == EndRestraint::elastic) {
        dialog.line("vincolo elastico ; imposta :");
        end.end_spring = dialog.ask_real(plain("la rigidezza della molla (M/rot [kgm/rad]) "));
        dialog.line();
        // In end_load a cantilever keeps its tip force in kg, but an elastic or simple end keeps
        // an applied couple in kgm, positive anticlockwise. Code that reads the field must look at
        // the restraint first.
        end.end_load = dialog.ask_real(plain("la coppia applicata [kgm] positiva antioraria "));
    } else {
        dialog.line("appoggio");
        end.end_load =
            dialog.ask_real(plain("imposta la coppia applicata [kgm] positiva antioraria "));
    }
    return end;
}

// Sections

InertiaOption ask_inertia_option(Dialog& dialog) {
    // Cleared once, outside the loop, so after a wrong answer the question is repeated below the
    // earlier one.
    dialog.clear();
    while (true) {
        dialog.lines({"La trave ha:", "Inerzia = costante .......... opzione 1"});
        const int option = dialog.ask_signed_integer("Inerzia # costante .......... opzione 2 ");
        if (inertia_codes.contains(option)) {
            return static_cast<InertiaOption>(option);
        }
        dialog.beep();
    }
}

SectionType ask_section_type(Dialog& dialog) {
    dialog.clear();
    dialog.lines({"Definizione della geometria delle sezione rette :",
                  "sezioni rette TUTTE RETTANGOLARI . . . . . . . . . . . . . . opzione 1",
                  "sezioni rette RETTANGOLARI e/o a T . . . . . . . . . . . . . opzione 2"});
    // The range goes along with the question because the answer is cast without a further check.
    return static_cast<SectionType>(dialog.ask_integer(
        "sezioni rette GENERICHE . . . . . . . . . . . . . . .  . . . opzione 3 ", section_codes));
}

SpanSection ask_web(Dialog& dialog) {
    // Read before the call below, so that the width is asked before the depth.
    const double width = dialog.ask_real(plain("b (larghezza dell' anima) [cm] "));
    return SpanSection::rectangle(width, dialog.ask_real(plain("H (altezza della sezione) [cm] ")));
}

SpanSection ask_tee(Dialog& dialog) {
    while (true) {
        dialog.lines({"Definizione della geometria della sezione rettangolare o a T",
                      "(se la sezione e' a rettangolare imposta b=B e S=0) imposta :"});
        // ask_web gives a plain rectangle, to which the two flange sizes are then added.
        SpanSection section = ask_web(dialog);
        section.flange_thickness = dialog.ask_real(plain("S (spessore dell' ala)    [cm] "));
        section.flange_width = dialog.ask_real(plain("B (larghezza dell' ala)   [cm] "));
        // Equal widths are allowed, since a rectangle is entered as b = B with S = 0. So 30 and 30
        // pass, while a web of 40 with a flange of 30 beeps and all four sizes are asked again.
        if (section.web_width <= section.flange_width) {
            return section;
        }
        dialog.beep();
        dialog.line();
    }
}

SpanSection ask_section(Dialog& dialog, SectionType type) {
    switch (type) {
        case SectionType::rectangular:
            dialog.line("Definizione della geometria della sezione rettangolare");
            return ask_web(dialog);
        case SectionType::rectangular_or_tee: return ask_tee(dialog);
        // Generic sections leave the switch for the return below, which asks for the inertia
        // alone.
        case SectionType::generic: break;
    }
    return SpanSection::generic(dialog.ask_real(plain("Imposta I [cm^4] ")));
}

// Spans

void input_lengths(Dialog& dialog, Beam& beam) {
    dialog.clear();
    for (const int i : beam.spans.numbers()) {
        beam.spans[i].span_length =
            dialog.ask_real(plain("imposta L(" + free_form(i) + ") : [m] "));
        dialog.line();
    }
}

void input_span_sections(Dialog& dialog, Beam& beam) {
    dialog.clear();
    // With constant inertia one answer goes to every span, and the questions for the single spans
    // are skipped.
    if (beam.inertia_option == InertiaOption::constant) {
        dialog.line("Trave a Inerzia costante :");
        beam.set_span_sections(ask_section(dialog, beam.section_type));
        return;
    }
    for (const int i : beam.spans.numbers()) {
        dialog.lines({"", "campata " + free_form(i) + " :"});
        beam.spans[i].section = ask_section(dialog, beam.section_type);
    }
}

void input_loads(Dialog& dialog, Beam& beam) {
    dialog.clear();
    // The order of the test matters: with one span the question is never put, and the common loads
    // are asked directly.
    if (beam.span_count() == 1 ||
        dialog.ask_yes_no("i carichi permanenti e accidentali sono uguali per tutte le campate ")) {
        dialog.line("imposta i carichi permanenti g ed accidentali q");
        const double dead_load = dialog.ask_real(plain(" g [kg/ml] "));
        const double live_load = dialog.ask_real(plain(" q [kg/ml] "));
        // Only the spans get these loads; those of the cantilevers were entered with the ends.
        for (Span& span : beam.spans) {
            span.dead_load = dead_load;
            span.live_load = live_load;
        }
        return;
    }
    for (const int i : beam.spans.numbers()) {
        dialog.line("campata " + free_form(i) + " imposta i carichi permanenti g ed accidentali q");
        beam.spans[i].dead_load = dialog.ask_real(plain("g [kg/ml] "));
        beam.spans[i].live_load = dialog.ask_real(plain("q [kg/ml] "));
        dialog.line();
    }
}

}  // namespace

Beam input_new_beam(Dialog& dialog, const BeamDesignDefaults& defaults) {
    Beam beam;
    dialog.clear();
    dialog.line("imposta il testo [max 72 chr]");
    beam.job_title = dialog.ask_text(plain(""));
    dialog.line();
    // Must come before the ends, whose prompts name the last support, and before the loops over
    // the spans, which would otherwise find none.
    beam.spans.resize(dialog.ask_integer("quante campate ", span_counts));
    input_end_restraints(dialog, beam);
    input_lengths(dialog, beam);
    // A single span has no other to differ from, so its inertia option is left as Beam sets it.
    if (beam.span_count() > 1) {
        beam.inertia_option = ask_inertia_option(dialog);
    }
    // Needed before both section dialogs, which ask different sizes for each type.
    beam.section_type = ask_section_type(dialog);
    input_span_sections(dialog, beam);
    input_cantilever_sections(dialog, beam);
    input_loads(dialog, beam);
    input_options(dialog, beam, defaults);
    return beam;
}

void input_end_restraints(Dialog& dialog, Beam& beam) {
    // The left end is always support 1; the number of the right one follows from the spans, which
    // must already be there.
    const int last_support = beam.end_support(Side::right);
    const auto restraints = ask_restraints(dialog, last_support);
    // Each assignment replaces the whole end, including the section of an earlier cantilever. Call
    // input_cantilever_sections afterwards if the beam may have one.
    beam.ends.left = input_end(dialog, restraints.left, "1");
    beam.ends.right = input_end(dialog, restraints.right, free_form(last_support));
}

void input_cantilever_sections(Dialog& dialog, Beam& beam) {
    // With generic sections nothing is asked for the cantilevers, and their sections stay as they
    // are.
    if (beam.section_type == SectionType::generic) {
        return;
    }
    const auto ask = [&](const std::string& title) {
        dialog.clear();
        dialog.lines({title, ""});
        return ask_section(dialog, beam.section_type);
    };
    // Bound by reference, so the assignments below write into the beam.
    auto& [left, right] = beam.ends;
    if (left.is_cantilever() && right.is_cantilever()) {
        dialog.clear();
        if (dialog.ask_yes_no("le sezioni rette dei due sbalzi sono fra loro uguali ")) {
            // The dialog runs once and its answer is stored at both ends.
            left.cantilever.section = right.cantilever.section =
                ask("sezione retta dello sbalzo :");
            return;
        }
    }
    // Reached with one cantilever, or with two that differ; each is asked under its own title.
    // Without a cantilever nothing is asked.
    for (const Side side : both_sides) {
        if (BeamEnd& end = beam.ends[side]; end.is_cantilever()) {
            end.cantilever.section = ask("sezione retta sbalzo a " + side_name(side) + " :");
        }
    }
}

}  // namespace tirn::beam
