/*
 * Puts the outcome of the column archive into words, for the printed report and for the error log.
 * Both entry points walk archive.remarks in order and take the wording of a warning from
 * warning_of, so that report and log agree. Remarks that are not warnings go to the report alone,
 * as tables of the forces discarded at one end. The stored segments follow the remarks when the
 * print options ask for them. Forces are kept by base load condition and pass through
 * combine_base_conditions on their way to a table.
 */
#include "frame/run/archive/archive_report.hpp"

#include "frame/run/forces/combination_rows.hpp"

namespace tirn {
namespace {

/// The element as a warning names it.
std::string element_label(const ColumnElement& element) {
    return element.is_panel ? " (pannello n." + free_form(element.number) + ")"
                            : " (asta n." + free_form(element.number) + ")";
}

// For a kind that is_warning accepts, advice has at least one line: log_archive_warnings takes its
// front without a test.
struct ArchiveWarning {
    std::string heading;  // up to the element's label
    std::vector<std::string> advice;
};

ArchiveWarning warning_of(const ArchiveRemark& remark) {
    using enum ArchiveRemark::Kind;
    const std::string heading = "ATTENZIONE : pilastro " + free_form(remark.element.column) +
                                " ordine " + free_form(remark.element.top.floor);
    switch (remark.kind) {
        case floors_not_rising:
            return {heading,
                    {"numerazione impalcati non strettamente crescente !!!",
                     "tronco scartato - rivedere codici impalcato !!!"}};
        case section_changes:
            return {heading, {"sezione non costante; viene assunta la sezione di base !!!"}};
        case spans_floors:
            // With order 1 stored last and an element that rises from floor 1 to floor 4,
            // lowest_order is 2, and the text names orders 2 to 4, which share the same end
            // forces.
            return {heading,
                    {"il tronco comprende gli ordini da" + free_form(remark.lowest_order) + "a" +
                         free_form(remark.element.top.floor) +
                         "senza nodo agli impalcati intermedi !!!",
                     "ad ogni ordine vengono assegnate le sollecitazioni di estremita' del "
                     "tronco"}};
        // Told as force tables by print_discarded_forces, so they have no wording; callers test
        // is_warning first and do not get the empty result.
        case bottom_discarded:
        case top_discarded: break;
    }
    return {};
}

/// A member's label runs on into the advice; a panel's ends the line.
void print_warning(TextOutput& report, const ArchiveRemark& remark) {
    const ColumnElement& element = remark.element;
    const ArchiveWarning warning = warning_of(remark);
    report.print(warning.heading);
    if (element.is_panel) {
        report.line(element_label(element));
    } else {
        report.print(element_label(element));
    }
    for (const std::string& advice : warning.advice) {
        report.line(advice);
    }
    report.line();
}

void print_discarded_forces(TextOutput& report, const ColumnElement& element,
                            const ColumnElementEnd& end) {
    if (element.is_panel) {
        report.print("pannello n." + free_form(element.number) + "sezione nodi" +
                     free_form(end.node) + "-" + free_form(end.right_node) + "( pil.");
    } else {
        report.print("asta n." + free_form(element.number) + " sezione nodo" + free_form(end.node) +
                     "( pilastro n.");
    }
    report.line(free_form(element.column) + ") sollecitazioni scartate :");
    // Set for members alone: column_member has shifted these forces from the nodes to the ends of
    // the zones, so they may differ from those at the node named above.
    if (element.has_end_zones) {
        report.line("(agli estremi dei conci)");
    }
    report.line("condizione    M [kgm]   N [kg]");
    const auto rows = combine_base_conditions(end.forces);
    for (const int row : rows.numbers()) {
        report.line("   #       +########+########", row, rows[row].moment, rows[row].axial);
    }
    report.line();
}

void print_remark(TextOutput& report, const ArchiveRemark& remark) {
    const ColumnElement& element = remark.element;
    if (remark.is_warning()) {
        print_warning(report, remark);
    } else if (remark.kind == ArchiveRemark::Kind::bottom_discarded) {
        print_discarded_forces(report, element, element.bottom);
    } else {
        // What is left is top_discarded; a further kind that is no warning would land here too and
        // print the top end.
        print_discarded_forces(report, element, element.top);
    }
}

std::string section_text(SectionShape shape) {
    const Profile profile{shape};
    // Comes first because a generic profile has a section of zeros, with no dimensions to print.
    if (!profile.is_defined()) {
        return " generico";
    }
    if (profile.kind() == ProfileKind::circle) {
        return " D = " + number_text(shape.web) + " [cm]";
    }
    if (profile.has_flange()) {
        return " b =" + number_text(shape.web) + " H =" + number_text(shape.height) +
               " s =" + number_text(shape.flange_thickness) +
               " B =" + number_text(shape.flange_width) + " [cm]";
    }
    return " B = " + number_text(shape.flange_width) + " H = " + number_text(shape.height) +
           " [cm]";
}

void print_segment(TextOutput& report, const ColumnSegment& segment) {
    // Read once: a report has one of these rows for each combination at each column of each floor.
    static const PrintTemplate forces_row(
        "   #       +########+########          +########+########");
    report.line("pilastro" + free_form(segment.column) + "ordine" + free_form(segment.order) +
                "  profilo :" + section_text(segment.section));
    report.line("cond. BOTTOM  M [kgm]   N [kg]       TOP  M [kgm]   N [kg]");
    const auto bottom = combine_base_conditions(segment.bottom);
    const auto top = combine_base_conditions(segment.top);
    // The rows of bottom index top as well, which holds because add_condition gives both ends a
    // force for the same conditions.
    for (const int row : bottom.numbers()) {
        report.line(forces_row, row, bottom[row].moment, bottom[row].axial, top[row].moment,
                    top[row].axial);
    }
    report.line();
}

void print_segments(TextOutput& report, const FrameColumnForces& forces) {
    // Both are 0 for a frame without a line in plan; a line from (0, 0) to (3, 4) gives sin 0.8
    // and cos 0.6.
    report.line("giacitura controvento : sin = +#.##### cos = +#.##### cond_. carico base = #",
                forces.frame_sin, forces.frame_cos, forces.load_condition_count);
    report.line();
    for (const ColumnSegment& segment : forces.segments) {
        print_segment(report, segment);
    }
}

}  // namespace

void print_column_archive(TextOutput& report, const ChainState& state,
                          const ColumnArchive& archive) {
    const bool with_segments = state.print_options.archived_forces;
    // Leaves before the first page end, so that an archive with nothing to tell adds no page to
    // the report.
    if (archive.remarks.empty() && !with_segments) {
        return;
    }
    report.line(state.printer_code(PrinterCode::page_end));
    for (const ArchiveRemark& remark : archive.remarks) {
        print_remark(report, remark);
    }
    if (with_segments) {
        print_segments(report, archive.forces);
    }
    report.line(state.printer_code(PrinterCode::page_end));
}

void log_archive_warnings(ErrorLog& log, const ColumnArchive& archive) {
    for (const ArchiveRemark& remark : archive.remarks) {
        if (remark.is_warning()) {
            const ArchiveWarning warning = warning_of(remark);
            // The entry takes the first advice line alone: for a segment that spans floors the log
            // names the orders, and the note on the end forces stays in the report.
            log.append_error_log(warning.heading + element_label(remark.element),
                                 warning.advice.front());
        }
    }
}

}  // namespace tirn
