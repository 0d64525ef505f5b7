/*
 * Asks for the connections, type codes, profiles and geometry of members and panels and puts the
 * answers straight into the frame. Members and panels must already exist in their final number,
 * since the inputs only fill them. The constants from input_element_constants replace the
 * questions whose answer holds for the whole frame. For a member, the code has to be set before
 * the details, because its kind decides which of them are asked.
 */
#include "frame/model/input/element_input.hpp"

#include "frame/model/dialogs/item_walk.hpp"
#include "frame/model/files/packed_codes.hpp"

namespace tirn {
namespace {

void input_rigid_ends(Dialog& dialog, Member& member) {
    dialog.lines({"", "asta con conci rigidi : "});
    // Both lengths are asked again when either is negative: after 0.3 and -0.1, the 0.3 has to be
    // entered once more. A length of 0 is accepted, and the member changes only when both are
    // valid.
    while (true) {
        const double li = dialog.ask_real(plain("imposta li [m] "), fits_pair_code);
        const double lj = dialog.ask_real(plain("imposta lj [m] "), fits_pair_code);
        if (li >= 0 && lj >= 0) {
            member.offset_i = {li};
            member.offset_j = {lj};
            return;
        }
        dialog.beep();
    }
}

void input_eccentric_ends(Dialog& dialog, Member& member) {
    dialog.lines({"", "asta con conci eccentrici ; con riferimento alle convenzioni sui segni ,",
                  "imposta la lunghezza dei conci eccentrici:"});
    ask_eccentric_ends(dialog, member);
}

/// Asks for what `common` lacks. Without a footprint there is no constant to ask for.
Subgrade complete_subgrade(Dialog& dialog, Subgrade common, std::string_view heading,
                           bool (*accept)(double)) {
    // An active common subgrade is used as it stands, without a question. Otherwise only its zero
    // fields are asked for: with a common width of 0.8 and a constant of 0, the constant alone.
    if (common.is_active()) {
        return common;
    }
    dialog.lines({"", heading});
    Subgrade subgrade = common;
    if (subgrade.width == 0) {
        subgrade.width = ask_footprint_width(dialog, plain("la larghezza d'impronta [m] "), accept);
    }
    if (subgrade.width == 0) {
        // The result is then empty as a whole: a constant that `common` holds is not carried over.
        return {};
    }
    if (subgrade.constant == 0) {
        subgrade.constant =
            ask_subgrade_constant(dialog, plain("la costante di sottofondo [kg/cmc] "), accept);
    }
    return subgrade;
}

void input_subgrades(Dialog& dialog, Member& member, const CommonSubgrades& common) {
    member.normal_subgrade = complete_subgrade(
        dialog, common.normal, "asta alla Winkler (comportamento NORMALE) imposta :", is_positive);
    if (common.uses_tangential) {
        // Zero is an accepted answer here, unlike for the normal subgrade, so a single member can
        // go without tangential behaviour by a width of 0. When the frame does not use it at all,
        // the member's field is left as it is.
        member.tangential_subgrade = complete_subgrade(
            dialog, common.tangential,
            "asta alla Winkler (comportamento TANGENZIALE) imposta :", is_not_negative);
    }
}

void input_member(Dialog& dialog, Frame& frame, int number, const ElementConstants& constants) {
    Member& member = frame.members[number];
    const std::string e = free_form(number);
    const bool has_profile = constants.profile != 0;
    const bool has_code = constants.code.is_valid();

    // With both constants known a member takes only its two nodes, so its prompts follow the
    // previous ones without a blank line.
    if (has_profile && has_code) {
        input_member_ends(dialog, member, frame.node_count(), "asta n." + e + " imposta :", "  ");
    } else {
        dialog.line();
        input_member_ends(dialog, member, frame.node_count(), "asta n. " + e, " imposta : ");
    }
    // This must precede input_member_details, which branches on the member's kind. A constant code
    // that is not valid means that there is none, and the user is asked member by member.
    member.set_code(
        has_code ? constants.code
                 : ElementCode{dialog.ask_integer(plain("tipo di elemento "), element_codes)});
    member.profile = has_profile ? constants.profile
                                 : dialog.ask_integer(plain("tipo di profilo  "), profile_numbers);
    member.material = frame.material_type;
    input_member_details(dialog, member, constants.subgrades);
}

void input_members(Dialog& dialog, Frame& frame, const ElementConstants& constants) {
    dialog.clear();
    dialog.line("elementi aste : definizione delle connessioni , dei codici di tipo e di profilo");
    // Each choice of this input goes through all the members again from the first; there is no way
    // here to pick out one.
    for (const int number : frame.members.numbers()) {
        input_member(dialog, frame, number, constants);
    }
}

void input_panels(Dialog& dialog, Frame& frame, int constant_profile) {
    dialog.clear();
    dialog.line("elementi pannello : definizione della geometria");
    for (const int number : frame.panels.numbers()) {
        Panel& panel = frame.panels[number];
        input_panel_corners(dialog, frame, number);
        input_panel_size(dialog, panel);
        // The one constant profile serves members and panels alike; 0 means that each panel is
        // asked for its own.
        if (constant_profile != 0) {
            panel.profile = constant_profile;
        } else {
            dialog.line();
            input_panel_profile(dialog, panel);
        }
        panel.material = frame.material_type;
    }
}

}  // namespace

ElementConstants input_element_constants(Dialog& dialog, const Frame& frame) {
    const ElementConstantTexts texts{
        {"la struttura ha codice di profilo costante", "codice di profilo "},
        {"vi e' un solo tipo di elemento", "codice di elemento "},
        "vi sono aste alla Winkler [ codice elemento 9 o 10 ]",
        {"la costante di sottofondo NORMALE e' uguale per TUTTE le aste",
         "imposta la costante di sottofondo NORMALE [kg / cmc] "},
        {"la dimensione d' impronta NORMALE e' uguale per TUTTE le aste",
         "imposta la dimensione d' impronta NORMALE [m] "},
        "vuoi tener conto del comportamento ASSIALE alla Winkler",
        {"la costante di sottofondo TANGENZIALE e' uguale per TUTTE le aste",
         "imposta la costante di sottofondo TANGENZIALE [kg / cmc] "},
        {"la dimensione d' impronta TANGENZIALE e' uguale per TUTTE le aste",
         "imposta la dimensione d' impronta TANGENZIALE [m] "},
    };
    return ask_element_constants(dialog, texts, !frame.members.empty());
}

void input_elements(Dialog& dialog, Frame& frame, const ElementConstants& constants) {
    input_members_or_panels(
        dialog, frame,
        {"Input geometria delle aste e dei pannelli", "input aste . . . . . . . .  opz. 1",
         "input pannelli . . . . . .  opz. 2", "fine input . . . . . . . .  opz. 0"},
        [&] { input_members(dialog, frame, constants); },
        [&] { input_panels(dialog, frame, constants.profile); });
}

void input_members_or_panels(Dialog& dialog, const Frame& frame,
                             std::initializer_list<std::string_view> menu,
                             const std::function<void()>& for_members,
                             const std::function<void()>& for_panels) {
    // Without panels no menu is shown. This also covers a frame that has neither kind, for which
    // input_members walks an empty list and asks nothing.
    if (frame.panels.empty()) {
        return for_members();
    }
    if (frame.members.empty()) {
        return for_panels();
    }
    constexpr int members_option = 1;
    constexpr int panels_option = 2;
    // `menu` refers to the caller's braced list, which lives only until the call ends, so this
    // function must not be kept for later use.
    const auto show_menu = [&] {
        dialog.clear();
        dialog.lines(menu);
    };
    // The panels' option is passed as the highest one, and whatever is not the members' option is
    // taken as the panels'.
    edit_chosen_items(dialog, "", panels_option, show_menu,
                      [&](int option) { option == members_option ? for_members() : for_panels(); });
}

void input_member_ends(Dialog& dialog, Member& member, int node_count, const std::string& heading,
                       const std::string& lead) {
    // The questions carry no range of their own, so the pair is checked here. In a frame of 5
    // nodes, 2 and 5 pass, while 0 and 3, 2 and 6, or 4 and 4 beep and both ends are asked again.
    // The member keeps its old ends until a pair passes.
    const Range nodes{1, node_count};
    while (true) {
        dialog.line(heading);
        const int i = dialog.ask_integer(plain(lead + "i "));
        const int j = dialog.ask_integer(plain(lead + "j "));
        if (nodes.contains(i) && nodes.contains(j) && i != j) {
            member.node_i = i;
            member.node_j = j;
            return;
        }
        dialog.beep();
    }
}

void input_member_details(Dialog& dialog, Member& member, const CommonSubgrades& common) {
    switch (member.kind()) {
        case ElementKind::rigid_ends: input_rigid_ends(dialog, member); break;
        case ElementKind::eccentric_ends: input_eccentric_ends(dialog, member); break;
        case ElementKind::winkler: input_subgrades(dialog, member, common); break;
        // The other kinds have nothing more to ask.
        default: break;
    }
}

void input_panel_corners(Dialog& dialog, Frame& frame, int number) {
    // The heading is handed over as a function, to be drawn when ask_panel_corners calls for it.
    // The corners are stored together, after that call has returned.
    frame.panels[number].corners = ask_panel_corners(dialog, frame.node_count(), [&] {
        dialog.clear();
        dialog.line("pannello n." + free_form(number) + " imposta : ");
    });
}

void input_panel_size(Dialog& dialog, Panel& panel) {
    dialog.line();
    panel.height = ask_panel_height(dialog, plain("altezza   del pannello   H  [m] "));
    dialog.line();
    panel.width = ask_panel_width(dialog, plain("larghezza del pannello   L  [m] "));
}

void input_panel_profile(Dialog& dialog, Panel& panel) {
    // The number only has to lie in the range of profile numbers; whether the library holds such a
    // profile is not checked here.
    panel.profile = dialog.ask_integer(plain("profilo n. "), profile_numbers);
}

}  // namespace tirn
