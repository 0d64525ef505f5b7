/*
 * Writes the reinforcement design of a beam as text tables: the parameters first, then a block for
 * each span, a block for each cantilever and a closing note on units and minimum steel. A block is
 * designed just before it is written, by design_span or design_cantilever. Its rows go through
 * write_row, which joins a template from row_template to a flat list of items; items find their
 * fields by position, so template and list must change together. Whether a strip length was marked
 * as undetermined travels back from write_span_rows to write_design, which needs it for the
 * footnote at the end.
 */
#include "beam/strips/strip_report.hpp"

#include <string>
#include <vector>

#include "beam/model/side_names.hpp"
#include "beam/strips/strip_design.hpp"
#include "platform/error.hpp"
#include "platform/text.hpp"
#include "shared/text/numbers.hpp"

namespace tirn::beam {
namespace {

void write_design_header(TextOutput& report, const StripParams& params) {
    report.lines({"", " Progetto delle minime armature a flessione semplice  :", ""});
    report.line(" σc=###.# [kg/cmq]  σf=##### [kg/cmq]  n=Ef/Ec=###  copriferro d=###.# [cm]",
                params.concrete_stress, params.steel_stress, params.modular_ratio, params.cover);
    report.line();
    // A divisor of 0 stands for no minimum moment at that place. With both at 0 the whole
    // paragraph goes, its closing blank lines included; with one at 0 only its own formula is left
    // out.
    if (params.span_divisor == 0 && params.support_divisor == 0) {
        return;
    }
    report.line("Momenti minimi di calcolo assunti :");
    if (params.span_divisor != 0) {
        report.print("M.minimi in  campata= +pl^2/" + free_form(params.span_divisor) + "    ");
    }
    if (params.support_divisor != 0) {
        report.print("M.minimi sui vincoli= -pl^2/" + free_form(params.support_divisor));
    }
    report.line();
    report.blank_lines(2);
}

void write_block_heading(TextOutput& report, const std::string& title, const SpanSection& section,
                         double cover) {
    const auto size = [](const char* name, double value) { return name + free_form(value); };
    report.print(title);
    if (section.is_tee()) {
        report.print(size(" ( sez.: b=", section.web_width) + size(" B=", section.flange_width) +
                     size(" H=", section.depth) + size(" s=", section.flange_thickness));
    } else {
        // A rectangular section has its single width in flange_width, not in web_width.
        report.print(size(" ( sez.: B=", section.flange_width) + size(" H=", section.depth));
    }
    report.line(size(" d=", cover) + " cm )");
    // The line stays open here: the next statement adds the two strip columns for a T section, or
    // only ends the line.
    report.print("sezione  M.(-)  M.(+)   Afs.   Afi.    xc   σc   σf   T.max.");
    report.line(section.is_tee() ? "  f.p. f.s.p." : "");
}

/// The template of a row; a strip length that cannot be determined has a mark and no field.
std::string row_template(const std::optional<StripLengths>& strips) {
    // Nine fields, in the order of the items in write_row: label, two moments, two steel areas,
    // neutral axis, two stresses and shear.
    const std::string row = R"(\      \+##### +##### ###.## ###.## ###.## ### ##### ######)";
    if (!strips || strips->are_determined()) {
        return row + " ##### ##### ";
    }
    // With a solid strip of 0.45 m and no semi-solid length, the template has one strip field,
    // which takes 45, and then the mark. write_row must then supply one length, not two.
    if (strips->solid) {
        return row + " #####   (_*)";
    }
    return row + (strips->semi_solid ? "   (_*) #####" : "   (_*)   (_*)");
}

// Whether a row supplies an item for the T.max. field. The middle of a T section span is the one
// row that does not.
enum class ShearColumn { filled, empty };

void write_row(TextOutput& report, std::string_view label, const DesignedSection& section,
               ShearColumn shear = ShearColumn::filled) {
    const auto [least, greatest] = section.moments;
    // Without a design there are no steel areas or stresses to read, so the row ends after the
    // moments with a warning.
    if (!section.design) {
        report.line(R"(\      \+##### +#####  ATTENZIONE : sezione non verificabile)", label, least,
                    greatest);
        return;
    }
    const auto& [top_steel, bottom_steel, stresses] = *section.design;
    constexpr int steel_decimals = 2;  // of the template's ###.##, rounded up: never short
    std::vector<TemplateItem> items{label,
                                    least,
                                    greatest,
                                    rounded_up(top_steel, steel_decimals),
                                    rounded_up(bottom_steel, steel_decimals),
                                    stresses.neutral_axis,
                                    stresses.concrete,
                                    stresses.steel};
    // Leaving the shear out would move a strip length that follows into its field, so `empty`
    // suits only a section without strips.
    if (shear == ShearColumn::filled) {
        items.emplace_back(section.shear);
    }
    const StripLengths strips = section.strips.value_or(StripLengths{});
    // Solid before semi-solid, as in the heading. An undetermined length adds no item, in step
    // with row_template. A length of 0.432 m is 43.2 cm and becomes 44.
    for (const std::optional<double>& length : {strips.solid, strips.semi_solid}) {
        if (length) {
            items.emplace_back(rounded_up(*length * cm_per_m, 0));  // never a strip too short
        }
    }
    report.print_items(row_template(section.strips), items);
    report.line();
}

// A section without strips has nothing undetermined: its row carries no mark and needs no
// footnote.
bool has_undetermined_strip(const DesignedSection& section) {
    return section.strips && !section.strips->are_determined();
}

/// Whether the block refers to the footnote.
bool write_span_rows(TextOutput& report, const BeamModel& model, int span) {
    const SpanSection& section = model.beam.spans[span].section;
    const auto [supports, middle] = design_span(model, span);
    write_block_heading(report, " campata n." + free_form(span), section,
                        model.beam.design_params.cover);
    write_row(report, side_name(Side::left), supports.left);
    write_row(report, "campata", middle,
              section.is_tee() ? ShearColumn::empty : ShearColumn::filled);
    write_row(report, side_name(Side::right), supports.right);
    report.line();
    return has_undetermined_strip(supports.left) || has_undetermined_strip(supports.right);
}

void write_cantilever_rows(TextOutput& report, const Beam& beam, Side side) {
    write_block_heading(report, " sbalzo a " + fitted(side_name(side), 8),
                        beam.ends[side].cantilever.section, beam.design_params.cover);
    write_row(report, cantilever_label(side), design_cantilever(beam, side));
    report.line();
}

void write_design_tail(TextOutput& report, const Beam& beam, bool strip_footnote) {
    const StripParams& params = beam.design_params;
    if (strip_footnote) {
        report.lines({"  ( * ) sezione da analizzare", ""});
    }
    report.lines({"Dimensioni delle sezioni , delle fasce piene (f.p.) e",
                  "semipiene (f.s.p.) in cm , tensioni in kg/cmq , armature in cmq.", "",
                  "Nel progetto delle fasce piene e semipiene si e'assunta come",
                  "Af' minima sull'appoggio il" + free_form(params.support_steel_pct) +
                      "% della Af in campata"});
    if (beam.has_cantilever()) {
        report.lines({"per lo sbalzo si e' invece assunta una Af' minima pari",
                      "al " + free_form(params.cantilever_steel_pct) +
                          "% della Af nella sezione d' incastro"});
    }
    report.blank_lines(2);
}

void write_design(TextOutput& report, const BeamModel& model) {
    bool strip_footnote = false;
    for (const int span : model.beam.spans.numbers()) {
        // The operator |= calls write_span_rows for every span. With `strip_footnote ||
        // write_span_rows(...)` the rows of the spans after the first marked one would be missing.
        strip_footnote |= write_span_rows(report, model, span);
    }
    for (const Side side : both_sides) {
        if (model.beam.ends[side].is_cantilever()) {
            write_cantilever_rows(report, model.beam, side);
        }
    }
    write_design_tail(report, model.beam, strip_footnote);
}

}  // namespace

void print_strip_design(TextOutput& report, const BeamModel& model) {
    write_design_header(report, model.beam.design_params);
    // Checked after the header, so the report shows the parameters that were refused above the
    // warning.
    if (!are_usable(model.beam.design_params)) {
        report.line("ATTENZIONE : parametri di progetto non definiti : armature non calcolate");
        return;
    }
    try {
        write_design(report, model);
    } catch (const Error& error) {
        // Only an overflow ends the design with a remark; what was written before it stays in the
        // report. Other errors go on to the caller.
        if (!error.is(ErrorNumber::overflow)) {
            throw;
        }
        report.lines({"", "ATTENZIONE : dati fuori scala : progetto interrotto"});
    }
}

}  // namespace tirn::beam
