#include "beam/strips/strip_report.hpp"

#include <string>

#include "beam/model/side_names.hpp"
#include "beam/strips/strip_design.hpp"
#include "platform/error.hpp"
#include "platform/text.hpp"

namespace tirn::beam {
namespace {

void write_design_header(TextOutput& report, const StripParams& params) {
    report.lines({"", " Progetto delle minime armature a flessione semplice  :", ""});
    report.line(" σc=###.# [kg/cmq]  σf=##### [kg/cmq]  n=Ef/Ec=###  copriferro d=###.# [cm]",
                params.concrete_stress, params.steel_stress, params.modular_ratio, params.cover);
    report.line();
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
    const std::string outline =
        " B=" + free_form(section.flange_width) + " H=" + free_form(section.depth);
    const std::string sizes = section.is_tee() ? " b=" + free_form(section.web_width) + outline +
                                                     " s=" + free_form(section.flange_thickness)
                                               : outline;
    report.line(title + " ( sez.:" + sizes + " d=" + free_form(cover) + " cm )");
    report.print("sezione  M.(-)  M.(+)   Afs.   Afi.    xc   σc   σf   T.max.");
    report.line(section.is_tee() ? "  f.p. f.s.p." : "");
}

void write_strip_length(TextOutput& report, std::optional<double> length) {
    if (length) {
        report.print(" #####", *length * 100);
    } else {
        report.print("   (*)");
    }
}

enum class ShearColumn { filled, empty };

void write_row(TextOutput& report, std::string_view label, const DesignedSection& section,
               ShearColumn shear = ShearColumn::filled) {
    report.print(R"(\      \+##### +##### )", label, section.moments.min, section.moments.max);
    if (!section.design) {
        report.line(" ATTENZIONE : sezione non verificabile");
        return;
    }
    const auto& [top_steel, bottom_steel, stresses] = *section.design;
    report.print("###.## ###.## ###.## ### ##### ", top_steel, bottom_steel, stresses.neutral_axis,
                 stresses.concrete, stresses.steel);
    if (shear == ShearColumn::filled) {
        report.print("######", section.shear);
    }
    if (section.strips) {
        write_strip_length(report, section.strips->solid);
        write_strip_length(report, section.strips->semi_solid);
    }
    report.line();
}

bool has_undetermined_strip(const DesignedSection& section) {
    return section.strips && !(section.strips->solid && section.strips->semi_solid);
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
    if (!are_usable(model.beam.design_params)) {
        report.line("ATTENZIONE : parametri di progetto non definiti : armature non calcolate");
        return;
    }
    try {
        write_design(report, model);
    } catch (const Error& error) {
        if (!error.is(ErrorNumber::overflow)) {
            throw;
        }
        report.lines({"", "ATTENZIONE : dati fuori scala : progetto interrotto"});
    }
}

}  // namespace tirn::beam
