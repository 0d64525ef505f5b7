/*
 * Builds and corrects the section library, its materials and profiles, from a menu that loops
 * until the exit key. The library is held in an optional, which is filled by loading on the first
 * correction or replaced whole by a newly entered library. The correcting functions edit it in
 * place and report whether they changed anything. It is saved once, after the menu is left, and
 * only if something changed.
 */
#include "frame/model/input/library_manager.hpp"

#include "frame/model/dialogs/item_walk.hpp"
#include "frame/model/input/profile_dialog.hpp"
#include "frame/model/input/storage.hpp"

namespace tirn {
namespace {

// Fills materials 1 to the count entered. Those above the count keep the state that the library
// came with.
void input_materials(Dialog& dialog, SectionLibrary& library) {
    dialog.clear();
    dialog.lines({"Input caratteristiche dei materiali :", ""});
    const int count =
        dialog.ask_integer("quanti diversi materiali vuoi prevedere  [max. 5] ", material_numbers);
    for (const int number : Range{1, count}) {
        dialog.clear();
        dialog.line("materiale tipo " + free_form(number) + " :");
        // A braced list is evaluated from left to right, so E is asked before G.
        library.materials[number] = {
            dialog.ask_magnitude(plain("  imposta il modulo elastico normale     (E) [kg/cmq] ")),
            dialog.ask_magnitude(plain("  imposta il modulo elastico tangenziale (G) [kg/cmq] ")),
        };
    }
}

/// Undefined for a library of mixed kinds.
ProfileKind ask_common_kind(Dialog& dialog) {
    constexpr int mixed = 5;
    dialog.clear();
    dialog.lines({
        "Tipologia del sagomario :",
        "",
        "sezioni rettangolari . . . . . . . opz. 1",
        "sezioni a T  . . . . . . . . . . . opz. 2",
        "sezioni generiche  . . . . . . . . opz. 3",
        "sezioni circolari  . . . . . . . . opz. 4",
        "tipologia mista  . . . . . . . . . opz. 5",
    });
    const int answer = dialog.ask_integer("", Range{1, mixed});
    // Answers 1 to 4 are cast directly, so the menu order must match the values of ProfileKind.
    // Answer 5 becomes undefined, which makes ask_profile ask for the kind of each profile in
    // turn.
    return answer == mixed ? ProfileKind::undefined : static_cast<ProfileKind>(answer);
}

// With the default kind the user is asked for one, so a correction can also turn a profile into
// another kind.
void input_profile(Dialog& dialog, SectionLibrary& library, int number,
                   ProfileKind kind = ProfileKind::undefined) {
    dialog.line("profilo n." + free_form(number));
    library.set_profile(number, ask_profile(dialog, kind));
}

// Starts from a fresh library, so nothing of an existing one carries over.
SectionLibrary input_library(Dialog& dialog) {
    SectionLibrary library;
    input_materials(dialog, library);
    dialog.clear();
    dialog.lines({"Input del sagomario :", ""});
    const int count =
        dialog.ask_integer("di quanti profili vuoi definire la geometria ", profile_numbers);
    // Asked once, before the loop, and then used for the whole series of profiles.
    const ProfileKind kind = ask_common_kind(dialog);
    for (const int number : Range{1, count}) {
        dialog.clear();
        input_profile(dialog, library, number, kind);
    }
    return library;
}

bool confirm_new_library(Dialog& dialog) {
    dialog.clear();
    dialog.line("ATTENZIONE : con questa opzione cancelli il sagomario esistente");
    return dialog.ask_yes_no("Vuoi proseguire ugualmente");
}

/// Says whether any was corrected.
bool correct_profiles(Dialog& dialog, SectionLibrary& library) {
    const auto show = [&](int number) {
        dialog.clear();
        dialog.lines({"  -  K1  avanza", "  -  K2  correzione", "", "  -  K10 FINE"});
        show_profile(dialog, library, number);
    };
    // The key is ignored because 2 is the one correcting key offered to the walk.
    const auto correct = [&](int number, int /*key*/) {
        dialog.clear();
        show_profile(dialog, library, number);
        input_profile(dialog, library, number);
    };
    dialog.clear();
    const int first = dialog.ask_integer("correzione dei profili : da quale profilo vuoi iniziare ",
                                         profile_numbers);
    // The walk runs up to the highest number allowed, not to the last defined profile, so key 2 on
    // an undefined profile enters a new one.
    return walk_items(
        dialog, {first, profile_numbers.last},
        {"1 avanza 2 correz.                                                       10 FINE",
         {2},
         show,
         correct});
}

void show_materials(Dialog& dialog, const SectionLibrary& library) {
    dialog.clear();
    dialog.lines({"tipi di materiali (definibili max 5 diversi materiali) :", ""});
    for (const int number : material_numbers) {
        const Material& material = library.materials[number];
        if (material.is_defined()) {
            dialog.line("materiale tipo # :     E= #########    G= ######### [kg/cmq]", number,
                        material.elastic_modulus, material.shear_modulus);
        } else {
            dialog.line("materiale tipo # :     moduli elastici non definiti", number);
        }
    }
}

/// Says whether any was corrected.
bool correct_materials(Dialog& dialog, SectionLibrary& library) {
    const auto correct = [&](int number) {
        dialog.lines({"", "materiale tipo" + free_form(number)});
        library.materials[number] = {dialog.ask_magnitude(plain("  imposta E  [kg/cmq] ")),
                                     dialog.ask_magnitude(plain("  imposta G  [kg/cmq] "))};
    };
    return edit_chosen_items(
        dialog, "(0 = nessuna correzione) quale tipo di materiale vuoi modificare ",
        material_numbers.last, [&] { show_materials(dialog, library); }, correct);
}

int read_manager_menu(Dialog& dialog) {
    dialog.clear();
    dialog.lines({
        "  Gestione del sagomario :",
        "",
        "  -  K1   inizializzazione",
        "  -  K2   correzione e inserimento dei profili",
        "",
        "  -  K4   correzione moduli elastici",
        "",
        "  -  K10  fine della procedura di gestione sagomario",
    });
    return dialog.read_menu_key(
        "1 iniz.  2 correz.          4 mod.el.                                    10 FINE",
        {1, 2, 4, exit_key});
}

}  // namespace

void manage_section_library(Dialog& dialog, Frame& in_hand) {
    std::optional<SectionLibrary> library;  // read on first need, so a damaged one can be replaced
    // False means that loading gave no library. The chosen option then does nothing, and the next
    // attempt loads again because the optional is still empty.
    const auto have_library = [&] {
        if (!library) {
            dialog.show_wait_message();
            library = load_section_library(dialog);
        }
        return library.has_value();
    };

    bool changed = false;
    for (int key; (key = read_manager_menu(dialog)) != exit_key;) {
        // If the confirmation is refused, the other tests fail for key 1 as well, so the menu
        // simply returns and the library in hand stays as it was.
        if (key == 1 && confirm_new_library(dialog)) {
            library = input_library(dialog);
            changed = true;
        } else if (key == 2 && have_library()) {
            // The result is accumulated, so a later visit without corrections doesn't cancel an
            // earlier change. The call stands on the right of an operator that doesn't
            // short-circuit, so it runs even when the flag is already set.
            changed |= correct_profiles(dialog, *library);
        } else if (key == 4 && have_library()) {
            changed |= correct_materials(dialog, *library);
        }
    }
    if (changed) {
        // The flag is raised only on paths where the optional has been filled, so it can be
        // dereferenced here.
        save_section_library(dialog, *library, in_hand);
    }
}

}  // namespace tirn
