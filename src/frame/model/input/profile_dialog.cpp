/*
 * Shows a profile of the section library and asks for the data of a new one. Both tasks branch on
 * the kind of profile: a generic one has section values and an identifying text, the others have
 * whole sizes in centimetres. ask_profile returns the finished profile and leaves it to the caller
 * to store it.
 */
#include "frame/model/input/profile_dialog.hpp"

namespace tirn {
namespace {

// What a section code holds [cm].
constexpr Range widths{0, 999};
// Heights may have four digits, against three for widths and diameters and two for flange
// thicknesses.
constexpr Range heights{0, 9999};
constexpr Range thicknesses{0, 99};

void show_section_value(Dialog& dialog, const char* name, double value, const char* unit) {
    // Larger values don't fit the eight places before the point, so they switch to the exponent
    // picture. 1234.5 is printed plainly with two decimals, 250000000 with an exponent. The raw
    // strings keep the backslashes of the text fields literal.
    dialog.line(value > 99999999 ? R"(  \  \ #.##^^^^^  \   \)" : R"(  \  \ ########.##\   \)",
                name, value, unit);
}

void show_generic_profile(Dialog& dialog, const Profile& profile) {
    dialog.line();
    show_section_value(dialog, "I  =", profile.given.inertia, " cm^4");
    show_section_value(dialog, "A  =", profile.given.area, " cmq");
    dialog.print("  Ft =");
    dialog.next_zone();
    dialog.line(free_form(profile.given.shear_factor));
    dialog.line("Testo : " + profile.label);
}

void show_coded_profile(Dialog& dialog, const Profile& profile) {
    constexpr std::string_view sizes = "  ! =#### cm  ";
    // The names bind by position, so they depend on the order in which SectionShape declares its
    // members. Reordering those could swap the printed sizes without an error.
    const auto [H, B, s, b] = profile.shape;
    if (profile.kind() == ProfileKind::circle) {
        // The diameter of a circle is held in the place of the web thickness.
        dialog.line(sizes, "D", b);
    } else if (profile.has_flange()) {
        dialog.line(sizes, "b", b, "H", H, "s", s, "B", B);
    } else {
        dialog.line(sizes, "b", b, "H", H);
    }
}

ProfileKind ask_profile_kind(Dialog& dialog) {
    dialog.lines({"", "tipo profilo : ", "   1 = rettangolare", "   2 = a T", "   3 = generico",
                  "   4 = circolare "});
    return static_cast<ProfileKind>(dialog.ask_integer("", Range{1, 4}));
}

Profile ask_rectangle(Dialog& dialog) {
    dialog.line("profilo rettangolare   [tutti i dati in cm] :");
    const int width = dialog.ask_integer("  b (spessore anima) ", widths);
    const int height = dialog.ask_integer("  H        (altezza) ", heights);
    return Profile::rectangle(width, height);
}

Profile ask_tee(Dialog& dialog) {
    dialog.line("sezione del profilo a T   [tutti i dati in cm] :");
    while (true) {
        SectionShape shape;
        shape.web = dialog.ask_integer("  b      (spessore anima) ", widths);
        shape.height = dialog.ask_integer("  H             (altezza) ", heights);
        shape.flange_thickness = dialog.ask_integer("  s    (spessore soletta) ", thicknesses);
        shape.flange_width = dialog.ask_integer("  B (larghezza superiore) ", widths);
        // The flange must fit within the height and be at least as wide as the web; equal sizes
        // pass. With H = 50 and s = 60 the data are refused, and all four sizes are asked again.
        if (shape.flange_thickness <= shape.height && shape.web <= shape.flange_width) {
            return {shape};
        }
        dialog.line("Dati non congrui");
        dialog.beep();
    }
}

Profile ask_generic_profile(Dialog& dialog) {
    dialog.line("profilo generico  :");
    // The prompts must follow the order of the fields in SectionValues, since the answers are
    // assigned by position.
    const SectionValues values{
        dialog.ask_magnitude("  I          [cm^4] "),
        dialog.ask_magnitude("  A           [cmq] "),
        dialog.ask_magnitude("  fattore di taglio "),
    };
    dialog.line();
    return Profile::generic(values, dialog.ask_text("testo identificatore "));
}

Profile ask_circle(Dialog& dialog) {
    return Profile::circle(
        dialog.ask_integer("sezione circolare : imposta il diametro D  [cm] ", widths));
}

}  // namespace

void show_profile(Dialog& dialog, const SectionLibrary& library, int number) {
    const Profile& profile = library.profile(number);
    dialog.line();
    dialog.print("profilo n." + free_form(number) + " : ");
    // Tested before the kind, so that no sizes are printed for an undefined profile.
    if (!profile.is_defined()) {
        dialog.beep();
        dialog.line("profilo non definito");
    } else if (profile.kind() == ProfileKind::generic) {
        show_generic_profile(dialog, profile);
    } else {
        show_coded_profile(dialog, profile);
    }
}

Profile ask_profile(Dialog& dialog, ProfileKind kind) {
    switch (kind) {
        case ProfileKind::rectangle: return ask_rectangle(dialog);
        case ProfileKind::tee: return ask_tee(dialog);
        case ProfileKind::generic: return ask_generic_profile(dialog);
        case ProfileKind::circle: return ask_circle(dialog);
        case ProfileKind::undefined: break;
    }
    // Reached for an undefined kind: the user chooses one and the function calls itself with it.
    // The answers 1 to 4 have to match the four kinds above, or the question would come again.
    return ask_profile(dialog, ask_profile_kind(dialog));
}

}  // namespace tirn
