/*
 * Writes the data of a beam, its results and the messages for its faults as fixed-width tables in
 * Italian. The data come first, in an order that follows the beam from the left end to the right.
 * The results are either the single table of a beam with one pattern, or the summary of the
 * envelopes, preceded by a table for each pattern when the full print is on. Nothing is solved
 * here: apart from the section inertia and the points of zero moment, the figures are taken from
 * the analysis as they are. Each picture string must have as many fields as the values passed
 * after it, in the same order.
 */
#include "beam/envelopes/envelope_report.hpp"

#include <cmath>

#include "beam/model/side_names.hpp"

namespace tirn::beam {
namespace {

// The same end_load is printed as a force in kg on a cantilever and as a couple in kgm on a simple
// or elastic support. A fixed end shows no load, and a spring constant appears only for the
// cantilever and the elastic support.
void print_end(TextOutput& report, Side side, const BeamEnd& end) {
    const std::string name = side_name(side);
    switch (end.end_restraint) {
        case EndRestraint::simple_support:
            report.line(
                R"(vincolo a \      \ : appoggio                          Mg=+###### [kgm])", name,
                end.end_load);
            break;
        case EndRestraint::fixed: report.line(R"(vincolo a \      \ : incastro)", name); break;
        case EndRestraint::cantilever:
            report.line(R"(vincolo a \      \ : sbalzo k=########^^^^^ [kgm/rad]  F =+###### [kg])",
                        name, end.end_spring, end.end_load);
            break;
        case EndRestraint::elastic:
            report.line(
                R"(vincolo a \      \ : molla  k=########^^^^^ [kgm/rad]  Mg=+###### [kgm])", name,
                end.end_spring, end.end_load);
            break;
    }
}

void print_span_data(TextOutput& report, int number, const Span& span, SectionType type) {
    const SpanSection& section = span.section;
    const double inertia = compute_section_inertia(section, type);
    // The three pictures line up with the headings that print_beam_data chooses by section type,
    // so a column moved here must be moved there and in print_cantilever_data too.
    if (type == SectionType::generic) {
        report.line("   ##    ##.##  ##########    #######  #######", number, span.span_length,
                    inertia, span.dead_load, span.live_load);
    } else if (section.is_tee()) {
        report.line("   ##    ##.##  ###.# ###.# ###.# ###.# ########  #######  #######", number,
                    span.span_length, section.web_width, section.flange_width,
                    section.flange_thickness, section.depth, inertia, span.dead_load,
                    span.live_load);
    } else {
        // A section that is not a tee has one width, printed under B, with dashes under b and s.
        report.line("   ##    ##.##    -   ###.#   -   ###.# ########  #######  #######", number,
                    span.span_length, section.web_width, section.depth, inertia, span.dead_load,
                    span.live_load);
    }
}

void print_cantilever_data(TextOutput& report, const Beam& beam, Side side) {
    // Lets the caller ask for both sides without checking which ends have a cantilever.
    if (!beam.ends[side].is_cantilever()) {
        return;
    }
    const Span& span = beam.ends[side].cantilever;
    const SpanSection& section = span.section;
    const std::string label = cantilever_label(side);
    const double inertia = compute_section_inertia(section, beam.section_type);
    if (beam.section_type == SectionType::generic) {
        // No inertia is shown, and none is needed: the forces in a cantilever follow from its
        // length and loads alone.
        report.line(R"( \     \ ##.##         --     #######  #######)", label, span.span_length,
                    span.dead_load, span.live_load);
    } else if (section.is_tee()) {
        report.line(R"( \     \ ##.##  ###.# ###.# ###.# ###.# ########  #######  #######)", label,
                    span.span_length, section.web_width, section.flange_width,
                    section.flange_thickness, section.depth, inertia, span.dead_load,
                    span.live_load);
    } else {
        report.line(R"( \     \ ##.##    -   ###.#   -   ###.# ########  #######  #######)", label,
                    span.span_length, section.flange_width, section.depth, inertia, span.dead_load,
                    span.live_load);
    }
}

void print_span_forces(TextOutput& report, int number, const SpanForces& forces) {
    const double p = forces.load;
    const double left = forces.end_shear(Side::left);
    const double right = forces.end_shear(Side::right);
    // Must come first, since the formulas below divide by p. Without load the shear is constant,
    // so there is no point of zero shear to print.
    if (p == 0) {
        report.line("  ##   +##### +##### kg    -     +##### kg    T_.costante ed M_.lineare",
                    number, p, left, right);
        return;
    }
    // The moment never crosses zero, and the square root below would not be a number. The peak is
    // still printed.
    if (forces.discriminant(0) < 0) {
        report.line("  ##   +##### +##### kg +##.## m +##### kg +##### kgm  M_.di segno cost_.",
                    number, p, left, forces.peak_position(), right, forces.peak_moment());
        return;
    }
    // The zeros of the parabola of the moment. With p = 1000 kg/m, a left shear of 2500 kg and a
    // root of 2000, they fall at 0.5 m and 4.5 m. They are not limited to the span: a positive
    // moment on the left support puts x1 before its start.
    const double root = std::sqrt(forces.discriminant(0));
    const double x1 = (left - root) / p;
    const double x2 = (left + root) / p;
    if (forces.peaks_inside()) {
        report.line("  ##   +##### +##### kg +##.## m +##### kg +##### kgm +##.## m +##.## m",
                    number, p, left, forces.peak_position(), right, forces.peak_moment(), x1, x2);
    } else {
        // The shear does not vanish within the span, so x(T=0) is printed as 0 and M.max. as a
        // dash.
        report.line("  ##   +##### +##### kg +##.## m +##### kg     -      +##.## m +##.## m",
                    number, p, left, 0, right, x1, x2);
    }
}

void print_pattern_table(TextOutput& report, const Beam& beam, const PatternSolution& pattern) {
    // A cantilever gets only its label and load; its effect on the beam shows in the moment and
    // reaction of the end support.
    const auto print_cantilever = [&](Side side) {
        if (beam.ends[side].is_cantilever()) {
            report.line(R"(\     \+#####)", cantilever_label(side), pattern.cantilevers[side].load);
        }
    };
    report.line("campata p kg/m  T.sin.   x(T=0)    T.des.    M.max.    x1(M=0)  x2(M=0)");
    print_cantilever(Side::left);
    for (const int span : pattern.spans.numbers()) {
        print_span_forces(report, span, pattern.spans[span]);
    }
    print_cantilever(Side::right);

    report.tab(16);
    report.line("vincolo     Momento       Reazione");
    // There is one support more than there are spans, so this table is indexed apart from the one
    // above.
    for (const int support : beam.supports()) {
        report.line("                 ##     +##### kgm     +###### kg", support,
                    pattern.support_moments[support], pattern.support_reactions[support]);
    }
}

void print_envelope_summary(TextOutput& report, const BeamAnalysis& analysis) {
    const Envelopes& envelopes = analysis.envelopes;
    report.lines({"", "Riepilogo delle massime sollecitazioni :",
                  "campata      M.max.      M.min.      T.sin.      T.des."});
    for (const int span : envelopes.spans.numbers()) {
        const auto& [moment, shear] = envelopes.spans[span];
        // An exact comparison works because range_of sets any minimum smaller than half a kgm to
        // exactly 0. A dash then tells that no negative moment has to be designed for.
        if (moment.min == 0) {
            report.line("  ##       +##### kgm      -       +##### kg   +##### kg", span,
                        moment.max, shear.left, shear.right);
        } else {
            report.line("  ##       +##### kgm  +##### kgm  +##### kg   +##### kg", span,
                        moment.max, moment.min, shear.left, shear.right);
        }
    }
    report.lines({"", "vincolo   Momento       R max          Rg          Rq          Rv"});
    for (const int support : analysis.reactions.numbers()) {
        // The moment printed for a support is the minimum of its range, thus 0 or negative; a
        // positive maximum does not appear in this table.
        const ReactionEnvelope& reactions = analysis.reactions[support];
        report.line("   ##     +##### kgm  +###### kg  +###### kg  +###### kg  +###### kg", support,
                    envelopes.supports[support].min, reactions.reaction_max, reactions.reaction_g,
                    reactions.reaction_q, reactions.reaction_v);
    }
    // As they are printed: at least 1 kg.
    const auto upward = [](double reaction) { return reaction <= -0.5; };
    // A second pass, so that the warnings stand together below the finished table instead of
    // breaking its rows.
    for (const int support : analysis.reactions.numbers()) {
        const ReactionEnvelope& reactions = analysis.reactions[support];
        if (upward(reactions.reaction_min)) {
            report.line("ATTENZIONE : il vincolo n_.## puo' essere sollevato : R min =+###### kg",
                        support, reactions.reaction_min);
        }
        // Where R max is the uplift, the support must still be designed for what it bears.
        if (upward(reactions.reaction_max) && reactions.reaction_greatest >= 0.5) {
            // With extremes of -800 and +500 kg, R max is -800 and the 500 would not appear
            // anywhere else. This line always follows the warning above, because a negative R max
            // cannot be less than R min.
            report.line("                              la massima compressione e' R =+###### kg",
                        reactions.reaction_greatest);
        }
    }
    report.lines({"", "N.B. Rmax sono le massime reazioni , Rg ed Rq sono le reazioni",
                  "     relative alle distribuzioni di soli carichi permanenti (g)",
                  "     ed accidentali (q) , Rv rappresentano le massime reazioni",
                  "     relative alle distribuzioni contemporanee g e q .", ""});
}

}  // namespace

void print_beam_data(TextOutput& report, std::string_view path, const Beam& beam) {
    report.lines({"File : " + std::string(path), "", beam.job_title, "",
                  "Configurazione della struttura :"});
    for (const Side side : both_sides) {
        print_end(report, side, beam.ends[side]);
    }
    // The generic section has no b, B, s and H columns, only the inertia that the user gave.
    report.line(beam.section_type == SectionType::generic
                    ? "campata luce [m]  inerzia [cm^4]   g [kg/m] q"
                    : "campata luce [m]  b [cm] B    s [cm] H  inerzia [cm^4]  g [kg/m] q");
    // The left cantilever goes before the spans and the right one after them, as they lie on the
    // beam.
    print_cantilever_data(report, beam, Side::left);
    for (const int span : beam.spans.numbers()) {
        print_span_data(report, span, beam.spans[span], beam.section_type);
    }
    print_cantilever_data(report, beam, Side::right);
    report.line();
}

void print_beam_results(TextOutput& report, const Beam& beam, const BeamAnalysis& analysis) {
    // One pattern means that there is no live load, so an envelope would only repeat this table.
    if (analysis.patterns.size() == 1) {
        print_pattern_table(report, beam, analysis.patterns[1]);
        return;
    }
    // The pattern tables are optional, while the summary below is printed whenever there are two
    // patterns or more.
    if (beam.options.has(BeamOption::full_print)) {
        for (const int condition : analysis.patterns.numbers()) {
            report.line();
            report.tab(19);
            report.line("#  condizione di carico n." + free_form(condition) + " #");
            print_pattern_table(report, beam, analysis.patterns[condition]);
        }
    }
    print_envelope_summary(report, analysis);
}

std::string describe(const BeamFault& fault) {
    // The span number is read only for the two span faults and the side only for the cantilever
    // fault, since the other kinds leave them at their defaults.
    switch (fault.kind) {
        case BeamFault::Kind::span_length:
            return "luce non positiva nella campata n." + number_text(fault.span);
        case BeamFault::Kind::span_inertia:
            return "inerzia non positiva nella campata n." + number_text(fault.span);
        case BeamFault::Kind::cantilever_length:
            return "luce non positiva nello sbalzo a " + side_name(fault.side);
        // Leaves the switch for the message below, which also gives the function a value on every
        // path.
        case BeamFault::Kind::singular: break;
    }
    return "struttura labile , controlla le molle";
}

}  // namespace tirn::beam
