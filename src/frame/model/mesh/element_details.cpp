/*
 * Asks for the element data that a grid leaves open: values common to all members, what single
 * members still lack, the panels and the master nodes of the floors. Answers go straight into the
 * frame, except the common values, which are returned to the caller. Members are completed through
 * one DetailsPage, which puts nothing on the screen until a question is due. Corners and master
 * nodes are checked against the node count, so the nodes must exist by then.
 */
#include "frame/model/mesh/element_details.hpp"

namespace tirn {
namespace {

/// The questions about one member after the other, under a heading that comes with the first.
class DetailsPage {
public:
    explicit DetailsPage(Dialog& dialog) : dialog_(dialog) {}

    // The codes come first, because the element code decides what follows: end zones, subgrades or
    // nothing more. A member with valid codes and neither of these passes without a word on the
    // screen.
    void complete(int number, Member& member, bool uses_tangential_subgrade) {
        member_line_ = "asta n." + free_form(number) + " : nodi " + free_form(member.node_i) + "-" +
                       free_form(member.node_j);
        // A profile of 0 stands for one not yet given.
        if (member.profile == 0 || !member.code.is_valid()) {
            complete_codes(member);
        }
        // End zones are asked whenever the member has them, whatever its offsets already hold;
        // codes and subgrades are asked only where they are missing.
        if (member.has_end_zones()) {
            ask_end_zones(member);
        } else if (member.kind() == ElementKind::winkler) {
            complete_subgrade(member.normal_subgrade, "costante di sottofondo NORMALE [kg/cmc] ",
                              "dimensione d'impronta NORMALE [m] ");
            if (uses_tangential_subgrade) {
                complete_subgrade(member.tangential_subgrade,
                                  "costante di sottofondo TANGENZIALE [kg/cmc] ",
                                  "dimensione d'impronta TANGENZIALE [m] ");
            }
        }
    }

private:
    // Called just before a question, so the screen is cleared only if there is something to ask.
    // The member's line can appear more than once, for example when its code is asked and then its
    // rigid ends.
    void name_member() {
        if (!started_) {
            dialog_.clear();
            dialog_.line("definizione caratteristiche geometriche non ancora definite :");
            started_ = true;
        }
        dialog_.lines({"", member_line_});
    }

    void complete_codes(Member& member) {
        name_member();
        // At least one of the two codes is missing here. The other is shown, not asked, so that
        // the user sees what the answer has to go with.
        if (!member.code.is_valid()) {
            member.code = {dialog_.ask_integer(plain("Codice elemento "), element_codes)};
        }
        dialog_.line("Codice elemento : " + free_form(member.code.number));
        if (member.profile != 0) {
            dialog_.line("Codice profilo :" + free_form(member.profile));
        } else {
            member.profile = dialog_.ask_integer(plain("Codice profilo "), profile_numbers);
        }
    }

    void ask_end_zones(Member& member) {
        name_member();
        // Members with end zones that are not of the rigid kind are all treated as eccentric, with
        // an along and an across offset at each end; a further kind with end zones would need its
        // own branch.
        if (member.kind() == ElementKind::rigid_ends) {
            dialog_.line("asta con conci rigidi");
            ask_rigid_ends(dialog_, member, plain("     imposta :  li  [m] "),
                           plain("     imposta :  lj  [m] "));
        } else {
            dialog_.line("asta con conci eccentrici");
            ask_eccentric_ends(
                dialog_, member,
                {plain("     imposta :  lit  [m] "), plain("     imposta :  lin  [m] "),
                 plain("     imposta :  ljt  [m] "), plain("     imposta :  ljn  [m] ")});
        }
    }

    void complete_subgrade(Subgrade& subgrade, const char* constant_prompt,
                           const char* width_prompt) {
        if (!subgrade.is_active()) {
            name_member();
        }
        // Zero counts as not given, and the two values are tested apart: with a constant of 5 and
        // a width of 0, only the width is asked.
        if (subgrade.constant == 0) {
            subgrade.constant = ask_subgrade_constant(dialog_, plain(constant_prompt));
        }
        if (subgrade.width == 0) {
            subgrade.width = ask_footprint_width(dialog_, plain(width_prompt));
        }
    }

    Dialog& dialog_;
    // Set by complete before any question, since name_member prints it as it stands.
    std::string member_line_;
    // Stays true for the life of the page, so later members are added below the first without
    // clearing the screen.
    bool started_ = false;
};

}  // namespace

// Only collects the common values and touches no member. A subgrade value of 0 is let through by
// the check, and 0 is also what complete_subgrade takes as still to be asked.
ElementConstants ask_member_constants(Dialog& dialog) {
    const ElementConstantTexts texts{
        .profile = {"Il codice profilo e' costante (per tutte le aste)", plain("codice profilo ")},
        .code = {"il codice elemento e' costante (per tutte le aste)", plain("Codice elemento ")},
        .any_winkler = "vi sono aste alla Winkler (codice 9 o 10)",
        .normal_constant = {"la costante di sottofondo NORMALE e' uguale per tutte le aste",
                            plain("costante NORMALE di sottofondo [kg/cmc] ")},
        .normal_width = {"la dimensione d'impronta NORMALE e' uguale per tutte le aste",
                         plain("larghezza d'impronta NORMALE [m] ")},
        .uses_tangential = "vuoi tenere conto del comportamento TANGENZIALE",
        .tangential_constant = {"la costante di sottofondo TANGENZIALE e' uguale per tutte le aste",
                                plain("costante TANGENZIALE di sottofondo [kg/cmc] ")},
        .tangential_width = {"la dimensione d'impronta TANGENZIALE e' uguale per tutte le aste",
                             plain("larghezza d'impronta TANGENZIALE [m] ")},
        .accept_subgrade = is_not_negative,
        .empty_lines = 1,
    };
    dialog.clear();
    return ask_element_constants(dialog, texts, /*has_members=*/true);
}

void complete_member_details(Dialog& dialog, Frame& frame, bool uses_tangential_subgrade) {
    // One page serves all members; a page for each would clear the screen and repeat the heading
    // every time.
    DetailsPage page(dialog);
    for (const int number : frame.members.numbers()) {
        page.complete(number, frame.members[number], uses_tangential_subgrade);
    }
}

void ask_mesh_panels(Dialog& dialog, Mesh& mesh) {
    Frame& frame = mesh.frame;
    // Panels are appended, so the number shown matches the place in the list only if the list is
    // empty at the start. The count is the one given with the frame size.
    for (const int number : Range{1, mesh.target.panels}) {
        Panel panel{.material = frame.material_type};
        dialog.clear();
        dialog.lines({"", "pannello n." + free_form(number)});
        // The prompts must keep the order is, id, js, jd: they are matched to the corners by
        // position, and panel_rises pairs is with js and id with jd.
        panel.corners =
            ask_each_panel_corner(dialog, frame.node_count(),
                                  {plain("    imposta : is "), plain("    imposta : id "),
                                   plain("    imposta : js "), plain("    imposta : jd ")});
        dialog.line();
        panel.width = ask_panel_width(dialog, plain("larghezza del pannello L  [m] "));
        panel.height = ask_panel_height(dialog, plain("altezza   del pannello H  [m] "));
        dialog.line();
        panel.profile = dialog.ask_integer(plain("profilo n. "), profile_numbers);
        frame.panels.push_back(panel);
    }
}

void ask_floor_masters(Dialog& dialog, Frame& frame) {
    dialog.clear();
    // Goes from the top floor down to floor 1: with three floors the questions are for 3, 2, 1.
    // Without floors nothing is asked. An answer of 0 leaves the floor unconnected.
    for (int floor = frame.floor_count(); floor >= 1; --floor) {
        dialog.line();
        frame.floors[floor].master_node =
            dialog.ask_integer(plain("impalcato" + free_form(floor) +
                                     " : nodo master (caratteristico) [0 = impalcato" +
                                     free_form(floor) + " non collegato] "),
                               Range{0, frame.node_count()});
    }
}

}  // namespace tirn
