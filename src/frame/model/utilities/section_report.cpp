/*
 * Writes the section library as a report: first the elastic moduli of the materials, then the
 * profiles in one table for each kind. write_section_report opens the report, which is either the
 * printer or a file, and passes it to the two print functions. Profiles are sorted into
 * ProfileTable objects in a single pass, and the tables are printed only afterwards, because the
 * kinds are mixed in the library's numbering. The library itself is only read.
 */
#include "frame/model/utilities/section_report.hpp"

#include <optional>
#include <vector>

#include "shared/print/printing.hpp"
#include "shared/print/report.hpp"

namespace tirn {
namespace {

/// The profiles of one kind. The heading comes with the first row.
class ProfileTable {
public:
    /// `exponent_row` takes the place of `row` for values too large for it.
    ProfileTable(std::string_view heading, std::string_view row, std::string_view exponent_row)
        : heading_(heading), row_(row), exponent_row_(exponent_row) {}

    /// `items` are the profile's number and its sizes.
    void add(std::vector<TemplateItem> items, SectionValues values,
             std::optional<std::string_view> label = {}) {
        // The limits are the widest numbers that the plain rows can hold: 11 digits for the
        // inertia and 8 for the area. An inertia of 100000000000 has 12 digits and so takes the
        // exponent row, whose fields have the same widths. One value over its limit switches both
        // columns.
        const bool large = values.inertia > 99999999999 || values.area > 99999999;
        // The template is filled by position, so the items must follow the order of the columns:
        // number, sizes, inertia, area, shear factor and last the label.
        items.insert(items.end(), {values.inertia, values.area, values.shear_factor});
        if (label) {
            items.emplace_back(*label);
        }
        append_template(rows_.emplace_back(), large ? exponent_row_ : row_, items);
    }

    // A kind without profiles leaves no trace, not even its heading.
    void print(Report& report) const {
        if (!rows_.empty()) {
            report.lines({"", heading_});
        }
        for (const std::string& row : rows_) {
            report.line(row);
        }
    }

private:
    // These are views, so the texts passed to the constructor must outlive the table. String
    // literals do.
    std::string_view heading_;
    std::string_view row_;
    std::string_view exponent_row_;
    std::vector<std::string> rows_;
};

// Undefined materials are skipped and the others keep their own numbers, so the list may have
// gaps. The closing message appears only when not one material is defined.
void print_materials(Report& report, const SectionLibrary& library) {
    report.line("Tabella moduli elastici :");
    bool any_defined = false;
    for (const int number : material_numbers) {
        const Material& material = library.materials[number];
        if (material.is_defined()) {
            report.line("materiale tipo # : moduli elastici E =##########  G =######### [kg/cmq]",
                        number, material.elastic_modulus, material.shear_modulus);
            any_defined = true;
        }
    }
    if (!any_defined) {
        report.line("moduli elastici tutti non definiti !!!!!");
    }
    report.line();
}

void print_profiles(Report& report, const SectionLibrary& library) {
    if (library.profile_count() == 0) {
        report.line("profili tutti non definiti ! ! ! ! !");
        return;
    }
    ProfileTable tees("profilo b [cm]  H [cm]  s [cm]  B [cm]    I [cm^4]  A [cmq]   Ft",
                      "  ### ######## ######## ######## ######## ########### ######## ##.###",
                      "  ### ######## ######## ######## ######## #.####^^^^^ ###^^^^^ ##.###");
    ProfileTable rectangles("profilo B [cm]  H [cm]    I [cm^4]  A [cmq]   Ft",
                            "  ### ######## ######## ########### ######## ##.###",
                            "  ### ######## ######## #.####^^^^^ ###^^^^^ ##.###");
    // Raw strings keep the backslashes that mark the label's field in the template; in an ordinary
    // literal each would have to be doubled.
    ProfileTable generics("profilo   I [cm^4]  A [cmq]   Ft",
                          R"(  ### ########### ######## ##.### \                            \)",
                          R"(  ### #.####^^^^^ ###^^^^^ ##.### \                            \)");
    ProfileTable circles("profilo  D [cm]   I [cm^4]   A [cmq]   Ft",
                         "  ###     ### ###########  ######## ##.###",
                         "  ###     ### #.####^^^^^  ###^^^^^ ##.###");

    for (const int number : Range{1, library.profile_count()}) {
        const Profile& profile = library.profile(number);
        // The names are bound by position and must follow the order of the fields in the shape.
        // Each call below then reorders them to suit its own heading, such as b, H, s, B for the
        // tees.
        const auto [H, B, s, b] = profile.shape;
        switch (profile.kind()) {
            case ProfileKind::tee: tees.add({number, b, H, s, B}, profile.values()); break;
            // The values of a generic profile are those given in the library, not worked out from
            // sizes.
            case ProfileKind::generic: generics.add({number}, profile.given, profile.label); break;
            case ProfileKind::circle: circles.add({number, b}, profile.values()); break;
            case ProfileKind::rectangle:
                rectangles.add({number, B, H}, profile.values());
                // Such a profile gets a row in both tables under the same number, and the circle's
                // row uses the values of Profile::circle(b).
                if (H == 0) {  // its code is also that of a circle
                    circles.add({number, b}, Profile::circle(b).values());
                }
                break;
            case ProfileKind::undefined: break;
        }
    }
    for (const ProfileTable* table : {&tees, &rectangles, &generics, &circles}) {
        table->print(report);
    }
}

}  // namespace

void write_section_report(Workbench& bench) {
    Dialog& dialog = bench.dialog;
    const SectionLibrary& library = bench.frame.library;
    const CommonState& state = bench.state;
    if (state.prints_reports()) {
        bench.prepare_printer_once();
    }
    Report report = open_report(dialog.machine(), state, state.report_folder + "TIRN-PRO.REL",
                                Report::Opening::create);
    print_materials(report, library);
    print_profiles(report, library);
    // The printer gets its page end code, while a file ends with the date and time of writing.
    if (report.is_printer()) {
        report.line(state.printer_code(PrinterCode::page_end));
    } else {
        const Moment now = dialog.machine().clock.now();
        report.line();
        report.line("stampa del sagomario effettuata il giorno " + now.date_text() + " alle ore " +
                    now.time_text());
    }
    report.close();
}

}  // namespace tirn
