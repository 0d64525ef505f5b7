/*
 * Lets the user look through a finished beam and change parts of it from a menu that comes back
 * after each choice. Title and common section have their own dialogs, while lengths, sections and
 * loads share one browse: it steps through spans and then cantilevers, and a Page supplies the
 * functions that show and correct an entry. Ends and options are entered afresh with the dialogs
 * used for a new beam. Changes go straight into the caller's working copy, and beam_changed_
 * records whether that copy is worth returning.
 */
#include "beam/input/beam_correction.hpp"

#include <string>
#include <vector>

#include "beam/input/beam_input.hpp"
#include "beam/input/design_dialogs.hpp"
#include "beam/model/side_names.hpp"

namespace tirn::beam {
namespace {

// The values are the key numbers printed in the menu, because the key read is cast straight to
// this type. A reordered enumerator would need the menu texts changed with it.
enum class CorrectionKey { title = 1, lengths, sections, loads, ends, options, exit = exit_key };

// These match the digits in the key bar that visit shows.
constexpr int next_key = 1;
constexpr int correct_key = 2;

CorrectionKey read_correction_menu(Dialog& dialog) {
    dialog.clear();
    dialog.lines({
        "",
        "      package \"vexari\" 2.0 (Routine di verifica / correzione dati)",
        "",
        "",
        "  -  K1   testo identificatore",
        "  -  K2   correzione delle luci",
        "  -  K3   correzione della geometria delle sezioni rette",
        "  -  K4   correzione dei carichi",
        "  -  K5   input vincoli terminali (ex novo)",
        "  -  K6   routine input opzioni (ex novo)",
        "",
        "  -  K10  fine della procedura di correzione (exit)",
    });
    // A key that matches no enumerator would fall through the switch in run and simply bring the
    // menu up again.
    return static_cast<CorrectionKey>(dialog.read_menu_key(
        "1Testo 2Luci 3Sezioni 4Carichi 5Vincoli 6Opzioni                          10Fine"));
}

/// A span or a cantilever, as it comes up while browsing.
struct Entry {
    // A reference into the beam, so a correction through the entry changes the beam itself. The
    // entry must not outlive a resize of the spans.
    Span& span;
    int number = 0;                  // of a span
    std::optional<Side> cantilever;  // the end, for a cantilever

    // Reads the optional without a check, so call it for a cantilever entry only.
    std::string cantilever_title() const { return "sbalzo a " + side_name(*cantilever) + " :"; }
    std::string length_name() const {
        if (!cantilever) {
            return "L(" + free_form(number) + ") ";
        }
        return *cantilever == Side::left ? "L sb. sin. " : "L sb. des. ";
    }
};

/// One page of a browse: how an entry is shown, and how it is corrected.
struct Page {
    // The beam is passed beside the entry because the section type and a cantilever's tip force
    // are not in the Span. Showing takes it as const; only correcting may change it.
    void (*show)(Dialog&, const Beam&, const Entry&);
    void (*correct)(Dialog&, Beam&, const Entry&);
};

// Lengths

void show_length(Dialog& dialog, const Beam&, const Entry& entry) {
    dialog.print(entry.cantilever ? entry.cantilever_title() + " "
                                  : "campata" + free_form(entry.number) + " : ");
    dialog.print(entry.length_name() + "= ");
    dialog.line("###.### [m]", entry.span.span_length);
}

void correct_length(Dialog& dialog, Beam&, const Entry& entry) {
    const std::string request =
        entry.cantilever ? "imposta il nuovo valore di " : "Imposta il nuovo valore di ";
    dialog.line();
    entry.span.span_length = dialog.ask_real(plain(request + entry.length_name() + "[m] "));
}

// Sections

/// `thickness` is the letter that stands for the flange thickness.
void show_sizes(Dialog& dialog, const SpanSection& section, SectionType type,
                std::string_view thickness) {
    const auto show = [&](std::string_view letter, double size) {
        dialog.line("! = ###.## [cm]", letter, size);
    };
    // The letters depend on the type: a plain rectangle calls its width B, but with a flange b is
    // the web and B the flange width. A generic section has no sizes to show and is handled by the
    // callers.
    const bool has_flange = type == SectionType::rectangular_or_tee;
    show(has_flange ? "b" : "B", section.web_width);
    show("H", section.depth);
    if (has_flange) {
        show(thickness, section.flange_thickness);
        show("B", section.flange_width);
    }
}

SpanSection ask_new_section(Dialog& dialog, SectionType type, std::string_view thickness) {
    // A generic section is described by its inertia alone, so no sizes are asked.
    if (type == SectionType::generic) {
        return SpanSection::generic(
            dialog.ask_real(plain("Imposta il nuovo valore dell'inerzia I [cm^4] ")));
    }
    const bool has_flange = type == SectionType::rectangular_or_tee;
    // The width is read in a statement of its own, so that it is asked before the depth; C++ does
    // not fix the order in which the arguments of one call are evaluated.
    const double width = dialog.ask_real(has_flange ? "b [cm] " : "B [cm] ");
    SpanSection section = SpanSection::rectangle(width, dialog.ask_real("H [cm] "));
    if (has_flange) {
        section.flange_thickness = dialog.ask_real(std::string(thickness) + " [cm] ");
        section.flange_width = dialog.ask_real("B [cm] ");
    }
    return section;
}

void show_section(Dialog& dialog, const Beam& beam, const Entry& entry) {
    dialog.line(entry.cantilever ? entry.cantilever_title() : "campata" + free_form(entry.number));
    if (beam.section_type == SectionType::generic) {
        dialog.line("Sezione generica Inerzia I = " +
                    free_form(entry.span.section.generic_inertia) + " [cm^4]");
    } else {
        show_sizes(dialog, entry.span.section, beam.section_type, "s");
    }
}

void correct_section(Dialog& dialog, Beam& beam, const Entry& entry) {
    dialog.line("Imposta i nuovi valori :");
    entry.span.section = ask_new_section(dialog, beam.section_type, "s");
}

/// The one section of all the spans; nothing when the user keeps it.
std::optional<SpanSection> review_constant_section(Dialog& dialog, const SpanSection& section,
                                                   SectionType type) {
    dialog.clear();
    dialog.lines({"Correzione delle caratteristiche geometriche della sezione retta",
                  "(costanti per tutte le campate) :", ""});
    // Each branch returns early if the user declines, so the new section is asked for only after a
    // yes.
    if (type == SectionType::generic) {
        dialog.line("Inerzia I = " + free_form(section.generic_inertia) + " [cm^4]");
        if (!dialog.ask_yes_no("vuoi cambiarla ")) {
            return std::nullopt;
        }
    } else {
        show_sizes(dialog, section, type, "S");
        if (!dialog.ask_yes_no("vuoi cambiarli ")) {
            return std::nullopt;
        }
        dialog.line("Imposta i nuovi valori :");
    }
    return ask_new_section(dialog, type, "S");
}

// Loads

void show_loads(Dialog& dialog, const Beam& beam, const Entry& entry) {
    // The tip force belongs to the BeamEnd and not to the cantilever's Span, so it is reached
    // through the side. Inner spans have no such force.
    if (entry.cantilever) {
        dialog.lines({"", entry.cantilever_title(), ""});
        dialog.line("F = ##### kg", beam.ends[*entry.cantilever].end_load);
    } else {
        dialog.lines({"", "campata " + free_form(entry.number), ""});
    }
    dialog.line("! = ##### kg/m", "g", entry.span.dead_load);
    dialog.line("! = ##### kg/m", "q", entry.span.live_load);
}

void correct_loads(Dialog& dialog, Beam& beam, const Entry& entry) {
    if (entry.cantilever) {
        beam.ends[*entry.cantilever].end_load =
            dialog.ask_real(plain("imposta il nuovo valore di F [kg] "));
    }
    dialog.line("imposta i nuovi valori :");
    entry.span.dead_load = dialog.ask_real(plain("g [kg/m] "));
    entry.span.live_load = dialog.ask_real(plain("q [kg/m] "));
}

// Holds references to the dialog and the beam, so both must outlive it. It edits the beam in place
// and has no undo: what has been entered stays, whichever key ends the browse.
class BeamCorrection {
public:
    BeamCorrection(Dialog& dialog, Beam& beam) : dialog_(dialog), beam_(beam) {}

    /// Whether anything was corrected.
    bool run(const BeamDesignDefaults& defaults) {
        // Only the exit key leaves this loop; the other choices return to the menu.
        while (true) {
            switch (read_correction_menu(dialog_)) {
                case CorrectionKey::title: review_title(); break;
                case CorrectionKey::lengths: review_lengths(); break;
                case CorrectionKey::sections: review_sections(); break;
                case CorrectionKey::loads: review_loads(); break;
                case CorrectionKey::ends:
                    // Entering the restraints replaces both ends with new ones, which drops the
                    // sections of their cantilevers. The sections must therefore be asked for
                    // right afterwards, in this order.
                    input_end_restraints(dialog_, beam_);
                    input_cantilever_sections(dialog_, beam_);
                    beam_changed_ = true;
                    break;
                case CorrectionKey::options:
                    input_options(dialog_, beam_, defaults);
                    beam_changed_ = true;
                    break;
                case CorrectionKey::exit: return beam_changed_;
            }
        }
    }

private:
    void review_title() {
        dialog_.clear();
        dialog_.lines({"testo :", beam_.job_title, ""});
        if (dialog_.ask_yes_no("vuoi cambiarlo ")) {
            dialog_.lines({"", "nuovo testo identificatore"});
            beam_.job_title = dialog_.ask_text(plain(""));
            beam_changed_ = true;
        }
    }

    void review_lengths() {
        dialog_.clear();
        // With a single span there is nothing to choose, so the question is skipped.
        const int first =
            beam_.span_count() == 1
                ? 1
                : dialog_.ask_integer("Da quale campata vuoi cominciare ", beam_.spans.numbers());
        browse(first, {show_length, correct_length});
    }

    void review_sections() {
        const Page page{show_section, correct_section};
        // Spans are browsed one by one only if their sections may differ. A beam of one span takes
        // the common-section dialog below, whatever its inertia option.
        if (beam_.inertia_option == InertiaOption::variable && beam_.span_count() > 1) {
            dialog_.clear();
            dialog_.lines({"Correzione Sezioni : Trave a INERZIA VARIABILE", ""});
            browse(ask_span("da che campata vuoi iniziare "), page);
            return;
        }
        // Span 1 stands for all the spans here, since they share one section. An empty answer
        // means that the user keeps it, and then the beam does not count as changed.
        if (const auto section =
                review_constant_section(dialog_, beam_.spans[1].section, beam_.section_type)) {
            beam_.set_span_sections(*section);
            beam_changed_ = true;
        }
        // Starting past the last span leaves only the cantilevers to visit: with 3 spans the range
        // runs from 4 to 3 and is empty. Their sections are separate from the common one.
        browse(beam_.span_count() + 1, page);
    }

    void review_loads() {
        dialog_.clear();
        browse(ask_span("Campata iniziale "), {show_loads, correct_loads});
    }

    int ask_span(const Prompt& prompt) {
        // The condition accepts only numbers of existing spans, as browse indexes the spans with
        // the answer.
        return dialog_.ask_signed_integer(prompt, [&](int span) { return beam_.spans.has(span); });
    }

    /// The spans from `first_span` on, then the cantilevers.
    void browse(int first_span, Page page) {
        // Leaving at a span ends the whole browse, so the cantilevers are not shown either.
        for (const int i : Range{first_span, beam_.span_count()}) {
            if (!visit({beam_.spans[i], i}, page)) {
                return;
            }
        }
        for (const Side side : both_sides) {
            BeamEnd& end = beam_.ends[side];
            // An end without a cantilever is passed over. The entry's number stays 0, and the side
            // that is set marks it as a cantilever.
            if (end.is_cantilever() && !visit({.span = end.cantilever, .cantilever = side}, page)) {
                return;
            }
        }
    }

    /// False when the user leaves the browse here.
    bool visit(const Entry& entry, Page page) {
        while (true) {
            dialog_.clear();
            page.show(dialog_, beam_, entry);
            const int key = dialog_.read_menu_key(
                "1 Avanza 2 Correzione                                                     10Fine",
                {next_key, correct_key, exit_key});
            // The next and exit keys both end the visit, and the result tells them apart. After a
            // correction the loop shows the same entry again with its new values, so it can be
            // checked or corrected once more.
            if (key != correct_key) {
                return key == next_key;
            }
            page.correct(dialog_, beam_, entry);
            // Set even if the user types the old value again, since nothing is compared.
            beam_changed_ = true;
        }
    }

    Dialog& dialog_;
    Beam& beam_;
    bool beam_changed_ = false;
};

}  // namespace

std::optional<Beam> correct_beam(Dialog& dialog, Beam beam, const BeamDesignDefaults& defaults) {
    // The beam was taken by value, so the corrections touch this copy and the caller's beam stays
    // as it was until the caller adopts the result.
    if (BeamCorrection(dialog, beam).run(defaults)) {
        return beam;
    }
    return std::nullopt;
}

}  // namespace tirn::beam
