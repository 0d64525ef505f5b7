/*
 * Sets out a finished BeamDesign in fixed columns and enters in the error log the stations without
 * steel. The heading comes once, then a title and a table for each beam; nothing is sized here,
 * only rounded for print. A station's row is put together by separate calls on one printed line:
 * the bending part leaves it open and the shear part or the caller closes it, so their order in
 * print_beam_design matters.
 */
#include "frame/results/beams/beam_design_report.hpp"

#include <utility>

#include "frame/results/design_texts.hpp"
#include "frame/results/element_labels.hpp"
#include "shared/text/numbers.hpp"

namespace tirn {
namespace {

// A divisor of zero means that no minimum moment is assumed there, as design_beam also takes it,
// so its formula is left out.
void print_minimum_moments(TextOutput& report, const BeamParams& params) {
    report.line("Momenti minimi di calcolo assunti :");
    if (params.span_divisor != 0) {
        report.print("  M.min. in campata=+q x L^2/" + free_form(params.span_divisor) + "       ");
    }
    if (params.support_divisor != 0) {
        report.print("  M.min. sui   nodi=-q x L^2/" + free_form(params.support_divisor));
    }
    report.line();
}

// The stations as the table and the error log name them.
constexpr std::string_view left_name = "A sin.";
constexpr std::string_view span_name = "Campata";
constexpr std::string_view right_name = "A des.";

/// A station that cannot be designed shows its moments alone.
void print_station(TextOutput& report, std::string_view name, const DesignedStation& station) {
    report.print(name);
    report.tab(8);
    const MomentRange& moments = station.moments;
    if (!station.steel) {
        report.print("+###### +######", moments.least, moments.greatest);
        return;
    }
    const BeamStation& steel = *station.steel;
    // Steel is rounded up to the tenth shown, so that the table does not give less than was
    // designed.
    report.print("+###### +###### ###.# ###.# ###.#  ###  ####", moments.least, moments.greatest,
                 rounded_up(steel.upper_steel, 1), rounded_up(steel.lower_steel, 1),
                 steel.stresses.neutral_axis, steel.stresses.concrete, steel.stresses.steel);
}

void print_end_shear(TextOutput& report, const EndShear& shear) {
    // From column 8 the full row takes 44 characters and so ends just before column 52. The tab
    // also lines up the shear of a station that shows its moments alone.
    report.tab(52);
    report.line(" +######  ##.## ##.#", shear.force, shear.stress, rounded_up(shear.steel, 1));
}

/// Under the row of a station for which there is no design.
void warn_if_undesignable(TextOutput& report, std::string_view name,
                          const DesignedStation& station) {
    if (!station.steel) {
        report.line(std::string(undesignable_text) + " ( " + std::string(name) + " )");
    }
}

/// The control string opens the line, where the report viewer knows to hide it.
void warn_of_excess_shear(TextOutput& report, Machine& machine,
                          const Configuration& configuration) {
    machine.beep();
    report.print(configuration.printer_code(PrinterCode::emphasis_on));
    report.tab(25);
    report.print("!!!   TAUMAX > TAUB1   !!!");
    report.line(configuration.printer_code(PrinterCode::emphasis_off));
    machine.beep();
}

void print_shear_steel(TextOutput& report, const ShearDesign& shear) {
    report.line("Armatura a Taglio :   Z      Z+dZ   Max.Scor.   Afp     Afst/m");
    for (const ShearStretch& stretch : shear.stretches) {
        // The ends are told by address, so the loop has to run over references: a copy would match
        // neither. They are shown even where the concrete carries the shear; if only the third
        // stretch is beyond it, three rows of the six appear.
        const bool at_end =
            &stretch == &shear.stretches.front() || &stretch == &shear.stretches.back();
        if (at_end || stretch.beyond_concrete) {
            report.line("                    ##.##   ##.##   +######    ##.##    ##.##",
                        stretch.from, stretch.to, stretch.sliding_force,
                        rounded_up(stretch.bent_bars, 2), rounded_up(stretch.stirrups, 2));
        }
    }
    report.line();
}

}  // namespace

void print_beam_design_heading(TextOutput& report, const BeamParams& params) {
    const BendingParams& bending = params.bending;
    report.lines(
        {"", "# Progetto  delle  armature  delle  travi  a  flessione  e  a  taglio #", ""});
    if (params.tau_b0 == 0 && params.tau_b1 == 0) {
        report.line("sigmac=#### kg/cmq   sigmaf=##### kg/cmq   n=Ef/Ec=##", bending.sigma_c,
                    bending.sigma_f, bending.modular_ratio);
    } else {
        report.line("sigmac=####  sigmaf=#####  taub0=###.##  taub1=###.## kg/cmq  n=Ef/Ec=##",
                    bending.sigma_c, bending.sigma_f, params.tau_b0, params.tau_b1,
                    bending.modular_ratio);
    }
    report.line();
    if (params.span_divisor != 0 || params.support_divisor != 0) {
        print_minimum_moments(report, params);
    }
    report.line();
}

void print_beam_title(TextOutput& report, const Frame& frame, int member,
                      const BeamSection& section) {
    // The d printed here is the cover, not the effective depth.
    report.line(R"(asta n. \             \sez.: B=### H=### d=##.# [cm] \                       \)",
                member_label(frame, member), section.width, section.depth, section.cover,
                beam_location(frame, frame.members[member]));
}

void print_beam_design(TextOutput& report, Machine& machine, const Configuration& configuration,
                       const BeamParams& params, const BeamDesign& design) {
    report.line("          M(-)    M(+)   Afs   Afi   xc    sc   sf     Tmax   tau   AfT");
    print_station(report, left_name, design.left);
    print_end_shear(report, design.shear.at_left);
    warn_if_undesignable(report, left_name, design.left);
    print_station(report, span_name, design.span);
    // The span has no shear cell, so its row is closed here, before a warning can follow on a line
    // of its own.
    report.line();
    warn_if_undesignable(report, span_name, design.span);
    print_station(report, right_name, design.right);
    print_end_shear(report, design.shear.at_right);
    warn_if_undesignable(report, right_name, design.right);
    report.line();

    const double tau = design.shear.greatest_stress;
    // A tau_b1 of zero leaves out both warning and shear table, whatever the stress. With tau_b0
    // at 6 and tau_b1 at 18, a stress of 5 adds nothing, 10 adds the table, and 20 the warning and
    // then the table.
    if (tau <= params.tau_b0 || params.tau_b1 == 0) {
        return;
    }
    if (tau > params.tau_b1) {
        warn_of_excess_shear(report, machine, configuration);
    }
    print_shear_steel(report, design.shear);
}

// Meant for a beam with at least one designed station; design_beams logs a beam with none as a
// whole, in a single entry.
void log_undesignable_stations(ErrorLog& log, const std::string& member, const BeamDesign& design) {
    const std::pair<std::string_view, const DesignedStation&> stations[] = {
        {left_name, design.left}, {span_name, design.span}, {right_name, design.right}};
    for (const auto& [name, station] : stations) {
        if (!station.steel) {
            log_undesignable(log, member + " , " + std::string(name));
        }
    }
}

}  // namespace tirn
