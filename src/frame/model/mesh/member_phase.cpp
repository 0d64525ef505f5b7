/*
 * Joins consecutive nodes of an alignment with members, or two typed nodes with a single one,
 * until the frame holds its target number. The phase supplies the questions, the generation and
 * the messages, while the base class runs the menu, the repetitions and the undo. A command
 * settles its pattern, alignment, crossing family, count and first crossing in that order. The
 * pattern is kept beside the command, since a GridCommand has no place for it and a repetition
 * needs it again. When the target is met and confirmed, the details of the members are completed.
 */
#include "frame/model/mesh/element_details.hpp"
#include "frame/model/mesh/grid_input.hpp"
#include "frame/model/mesh/mesh_phase.hpp"

namespace tirn {
namespace {

constexpr MeshPhase::Texts member_texts{
    .title = "  Q.T.R. : autogeneratore di ASTE disposte fra nodi giacenti su :",
    .key_line = "                         4 singole                                9 Show        ",
    .single_item = "  -  K4  aste isolate",
    .family_question = "le aste da generare sono date dall'intersezione dell'allineamento  O",
    .across_verticals = "allineamenti verticali   (X=cost.) . . . opz.1",
    .across_horizontals = "allineamenti orizzontali (Y=cost.) . . . opz.2",
};

class MemberPhase final : public MeshPhase {
public:
    MemberPhase(Dialog& dialog, Mesh& mesh, const ElementConstants& constants)
        : MeshPhase(dialog, mesh, member_texts), constants_(constants) {}

private:
    // The crossing family of an oblique alignment has to be settled before the first crossing,
    // because the number of crossings depends on it.
    std::optional<GridCommand> ask_command(Sweep sweep) override {
        const Member pattern = ask_pattern();
        GridCommand command = ask_member_alignment(sweep);
        if (!choose_family(command)) {
            return std::nullopt;
        }
        command.count = ask_count(sweep);
        if (command.count == 0) {
            return std::nullopt;
        }
        // A run of n members needs n + 1 crossings, so one that takes them all can only start at
        // the first. With 5 crossings, 4 members give 4 + 1 == 5 and start at 1 unasked; 3 members
        // could start at 1 or 2, so the user is asked.
        command.first = command.count + 1 == crossings(command).last
                            ? 1
                            : dialog_.ask_integer(first_crossing_prompt(command.sweep));
        if (!check_first_crossing(command, "Non esiste tale allineamento !!!")) {
            return std::nullopt;
        }
        // Stored only when nothing can be given up any more: after an abandoned command the
        // previous one may still be repeated, and must find its own pattern here.
        pattern_ = pattern;
        return command;
    }

    Generated generate(GridCommand command) override {
        const Generated made = generate_members_along(mesh_.frame, mesh_.grid, command, pattern_);
        // Making members adds no nodes, so the search can be run again afterwards to tell an
        // alignment without nodes from one whose nodes are too few.
        if (nodes_along(mesh_.frame, mesh_.grid, command).empty()) {
            warn_and_pause(dialog_, "non esiste alcun nodo su questo allineamento !!!");
        } else if (made.members == 0) {
            // A single node was found, and it has no neighbour to be joined to.
            warn_and_pause(dialog_, "non vi sono aste !!!!");
        } else if (made.members < command.count) {
            warn_and_pause(dialog_, "vi sono solo " + free_form(made.members) +
                                        " aste sull' allineamento" + free_form(command.alignment) +
                                        " !!!");
        }
        return made;
    }

    // Draws the mesh only when nothing fell short, as generate has already put up a warning
    // otherwise. For a repetition on several alignments the totals are compared, so one short
    // alignment is enough to skip the drawing.
    void show_outcome(const Generated& generated, int asked) override {
        if (generated.members == asked) {
            MeshPhase::show_outcome(generated, asked);
        }
    }

    // Takes the profile and the code straight from the constants, without the questions of
    // ask_pattern.
    Generated ask_single_item() override {
        Frame& frame = mesh_.frame;
        Member member = new_member(constants_.profile, constants_.code);
        dialog_.lines({"", "Asta n." + free_form(frame.member_count() + 1)});
        member.node_i = dialog_.ask_integer(plain("imposta i  "), frame.nodes.numbers());
        // The second end must be an existing node other than the first, so that the member has two
        // distinct ends.
        member.node_j = dialog_.ask_integer(plain("imposta j  "), [&](int node) {
            return frame.nodes.has(node) && node != member.node_i;
        });
        frame.members.push_back(member);
        return {.members = 1};
    }

    // Reaches 0 when the target is met, which is what ends the command loop.
    std::optional<int> room() const override {
        return mesh_.target.members - mesh_.frame.member_count();
    }

    void print_progress() override {
        dialog_.line("  -  generate n." + free_form(mesh_.frame.member_count()) + " aste su" +
                     free_form(mesh_.target.members));
    }

    Member new_member(int profile, ElementCode code) const {
        Member member{.profile = profile, .code = code, .material = mesh_.frame.material_type};
        // The subgrade values are copied only into members of this kind; the others keep the
        // defaults of Member.
        if (member.kind() == ElementKind::winkler) {
            member.normal_subgrade = constants_.subgrades.normal;
            member.tangential_subgrade = constants_.subgrades.tangential;
        }
        return member;
    }

    Member ask_pattern() {
        int profile = constants_.profile;
        // A profile of 0 in the constants means that it is asked for each new command. The answer
        // may be 0 again, for a profile that varies along the alignment.
        if (profile == 0) {
            profile = dialog_.ask_integer(
                plain("codice profilo ( 0 = profilo non costante sull'allineamento ) "),
                Range{0, profile_numbers.last});
        }
        ElementCode code = constants_.code;
        if (!code.is_valid()) {
            dialog_.line();
            code = {dialog_.ask_integer(plain("codice elemento "), element_codes)};
        }
        return new_member(profile, code);
    }

    GridCommand ask_member_alignment(Sweep sweep) {
        if (sweep == Sweep::vertical) {
            dialog_.line(
                "Autogenerazione di aste su un allineamento parallelo all'asse Y (X=cost) :");
            return ask_alignment(sweep, "allineamento verticale n. ");
        }
        if (sweep == Sweep::horizontal) {
            dialog_.line(
                "Autogenerazione di aste su un allineamento parallelo all'asse X (Y=cost) :");
            return ask_alignment(sweep, "allineamento orizzontale n. ");
        }
        dialog_.lines({"Autogenerazione di aste consecutive su un allineamento",
                       "obliquo rispetto agli assi X e Y"});
        return ask_alignment(sweep, "allineamento n. ");
    }

    /// 0 when there are too many.
    int ask_count(Sweep sweep) {
        const int count = dialog_.ask_integer(
            plain(is_oblique(sweep) ? "quante aste vuoi generare "
                                    : "quante aste vuoi generare ( 0  per uscire ) "));
        // This phase has a target, so room() holds a number: with 7 members made out of 10, a
        // count of 3 passes and 4 is refused.
        if (count <= room()) {
            return count;
        }
        dialog_.clear();
        dialog_.beep();
        dialog_.line("ATTENZIONE : cosi' superiamo il limite prefissato !!!");
        dialog_.wait_any_key();
        return 0;
    }

    ElementConstants constants_;
    Member pattern_;  // of the last command
};

}  // namespace

void generate_members(Dialog& dialog, Mesh& mesh) {
    const ElementConstants constants = ask_member_constants(dialog);
    MemberPhase phase(dialog, mesh, constants);
    // An undo at the confirmation makes room again, so the commands resume until the target is met
    // once more. The result of take_command can be ignored, since these texts have no exit item
    // and the exit key is not offered.
    do {
        while (!phase.is_complete()) {
            phase.take_command();
        }
    } while (!phase.confirm_complete("Sono state generate tutte le aste", "  -  K10 fine aste"));
    dialog.show_wait_message();
    complete_member_details(dialog, mesh.frame, constants.subgrades.uses_tangential);
}

}  // namespace tirn
