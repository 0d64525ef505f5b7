/*
 * Runs the menu shared by the phases: it offers the commands that are possible at the moment,
 * carries out the one chosen and remembers it for a repetition or an undo. The derived phase asks
 * for the details and generates the items; run_on_alignments joins the two, for a new command as
 * for a repeated one. The last command is held twice, as the command to repeat and as the items to
 * take back, and there is one level of undo. The menu keeps the keys for these away while there is
 * nothing to repeat or undo, and the functions behind them count on that.
 */
#include "frame/model/mesh/mesh_phase.hpp"

#include <algorithm>
#include <vector>

#include "frame/model/mesh/grid_input.hpp"
#include "frame/model/mesh/mesh_scheme.hpp"
#include "platform/text.hpp"

namespace tirn {
namespace {

// The values are the key numbers shown in the menu, so a change here has to be made in the texts
// as well.
enum CommandKey {
    vertical_key = 1,
    horizontal_key = 2,
    oblique_key = 3,
    single_key = 4,
    repeat_key = 5,
    multi_repeat_key = 6,
    undo_key = 8,
    show_key = 9,
};

constexpr std::string_view show_item = "  -  K9  presentazione schema strutturale";

const char* family_name(Sweep sweep) {
    if (is_oblique(sweep)) {
        return "obliquo O";
    }
    return sweep == Sweep::vertical ? "verticale X" : "orizzontale Y";
}

char family_letter(Sweep sweep) {
    // Relies on each family name ending with its letter, as in "verticale X".
    return std::string_view(family_name(sweep)).back();
}

// The letter of the other family: the crossings on a vertical alignment, X, are numbered along Y.
std::string crossing_letter(Sweep sweep) {
    return crosses_horizontals(sweep) ? "Y" : "X";
}

/// What an undo takes away, said before it does: after a repetition, that alone.
std::string undo_notice(const Frame& frame, const Generated& undone) {
    constexpr int listed = 3;
    if (undone.members > 0) {
        const int last = frame.member_count();
        // The items undone are the last ones: 5 out of 12 members are numbers 8 to 12. Up to 3 are
        // listed with their nodes, more as a range.
        const int first = last - undone.members + 1;
        if (undone.members > listed) {
            return "annullate le aste da n." + free_form(first) + "a n." + free_form(last);
        }
        std::string notice = undone.members == 1 ? "annullata l'asta" : "annullate le aste";
        for (int member = first; member <= last; ++member) {
            notice += (member == first ? " n." : ", n.") + free_form(member) + "( nodi" +
                      free_form(frame.members[member].node_i) + "-" +
                      free_form(frame.members[member].node_j) + ")";
        }
        return notice;
    }
    if (undone.nodes > 0) {
        const int last = frame.node_count();
        const int first = last - undone.nodes + 1;
        return first == last
                   ? "annullato il nodo n." + free_form(first)
                   : "annullati i nodi da n." + free_form(first) + "a n." + free_form(last);
    }
    const int restrained = static_cast<int>(undone.restrained_nodes.size());
    // Restrained nodes take only a number each, so twice as many are listed before the notice
    // falls back to a count.
    if (restrained > 2 * listed) {
        return "ripristinati i vincoli precedenti di" + free_form(restrained) + "nodi";
    }
    std::string notice = "ripristinati i vincoli precedenti dei nodi";
    for (const auto& [node, earlier] : undone.restrained_nodes) {
        notice += free_form(node);
    }
    return notice;
}

}  // namespace

bool MeshPhase::take_command() {
    const auto ask_and_run = [&](Sweep sweep) {
        dialog_.clear();
        // When the user gives up, nothing is run, and the last command usually stays open to a
        // repetition and an undo; only a wrong first crossing clears it.
        if (const auto command = ask_command(sweep)) {
            run_on_alignments(*command, {command->alignment});
        }
    };
    switch (read_command_key()) {
        case vertical_key: ask_and_run(Sweep::vertical); break;
        case horizontal_key: ask_and_run(Sweep::horizontal); break;
        // The family that crosses is still open here; choose_family can change it to the
        // horizontals.
        case oblique_key: ask_and_run(Sweep::oblique_across_verticals); break;
        case single_key:
            dialog_.clear();
            undoable_ = ask_single_item();
            // A single item lies on no alignment, so it can be undone but not repeated.
            repeatable_.reset();
            show_mesh(dialog_, mesh_);
            break;
        case repeat_key: repeat_last_command(); break;
        case multi_repeat_key: multi_repeat_last_command(); break;
        case undo_key: undo(); break;
        case show_key: show_mesh(dialog_, mesh_); break;
        default: return false;
    }
    return true;
}

// Showing the scheme comes back to this menu; an undo leaves with false, so that the caller goes
// on with the commands.
bool MeshPhase::confirm_complete(std::string_view announcement, std::string_view exit_item) {
    constexpr int take_back_key = 1;
    while (true) {
        dialog_.clear();
        dialog_.lines({"", announcement, "", "  -  K1  cancella ultima introduzione", "", show_item,
                       "", exit_item});
        switch (dialog_.read_menu_key(
            "1 Undo                                                            9 Show 10 FINE",
            {take_back_key, show_key, exit_key})) {
            case take_back_key: undo(); return false;
            case show_key: show_mesh(dialog_, mesh_); break;
            default: return true;
        }
    }
}

int MeshPhase::read_command_key() {
    std::string key_line(texts_.key_line);
    std::vector<int> keys;
    // Adds the menu item, its label on the key line and the accepted key together, so that a
    // command not offered cannot be chosen either. Items without a label have theirs in the key
    // line of the phase.
    const auto offer = [&](bool available, int key, std::string_view item, int column = 1,
                           std::string_view label = "") {
        if (available) {
            dialog_.line(item);
            overwrite(key_line, column, label);
            keys.push_back(key);
        }
    };
    const MeshGrid& grid = mesh_.grid;
    // A repetition is on another alignment, so there must be one.
    const bool can_repeat = repeatable_ && has_room_for(repeatable_->count) &&
                            grid.alignments(repeatable_->sweep).last > 1;

    dialog_.clear();
    dialog_.lines({"", texts_.title, ""});
    offer(!grid.verticals.empty(), vertical_key,
          "  -  K1  allineamenti aventi x=cost. (e // asse y)", 1, "1 // Y");
    offer(!grid.horizontals.empty(), horizontal_key,
          "  -  K2  allineamenti aventi y=cost. (e // asse x)", 9, "2 // X");
    offer(!grid.obliques.empty(), oblique_key, texts_.oblique_item, 17, "3 Obl.");
    offer(true, single_key, texts_.single_item);
    dialog_.line();
    offer(can_repeat, repeat_key, "  -  K5  ripetizione ultimo comando", 36, texts_.repeat_key);
    // The test of room() is whether the phase has a target at all, not how much is left of it.
    offer(can_repeat && room(), multi_repeat_key, "  -  K6  ripetizione multipla ultimo comando",
          45, "6 Rep +");
    offer(undoable_.has_value(), undo_key, "  -  K8  annullamento ultimo comando", 60, "8 Undo");
    offer(true, show_key, show_item);
    offer(!texts_.exit_item.empty(), exit_key, texts_.exit_item);
    dialog_.line();
    print_progress();
    return dialog_.read_menu_key(key_line, keys);
}

GridCommand MeshPhase::ask_alignment(Sweep sweep, std::string_view lead) {
    const Prompt prompt = plain(std::string(lead) + family_letter(sweep) + " ");
    // Only the sweep and the alignment are filled in; the caller has yet to set the first crossing
    // and the count.
    return {sweep, dialog_.ask_integer(prompt, mesh_.grid.alignments(sweep))};
}

// The user is asked only when both families exist, otherwise the one present is taken. Vertical
// and horizontal alignments pass unchanged, as their crossing family is fixed.
bool MeshPhase::choose_family(GridCommand& command) {
    // The values are the option numbers that the user types.
    enum Family { verticals = 1, horizontals = 2 };

    const MeshGrid& grid = mesh_.grid;
    if (!is_oblique(command.sweep)) {
        return true;
    }
    if (grid.verticals.empty() && grid.horizontals.empty()) {
        return false;
    }
    int family = grid.verticals.empty() ? horizontals : verticals;
    if (!grid.verticals.empty() && !grid.horizontals.empty()) {
        dialog_.print(texts_.family_question);
        dialog_.lines({free_form(command.alignment) + " con :", texts_.across_verticals,
                       texts_.across_horizontals});
        family = dialog_.ask_integer(plain(""), Range{verticals, horizontals});
    }
    command.sweep =
        family == verticals ? Sweep::oblique_across_verticals : Sweep::oblique_across_horizontals;
    // Even an existing family may not be crossed, as by a level alignment among the horizontals;
    // the check warns the user.
    return check_crossings(command.sweep, command.alignment);
}

Prompt MeshPhase::first_crossing_prompt(Sweep sweep) const {
    return plain(
        (is_oblique(sweep) ? "partendo dall'allineamento " : "partendo dall'allineamento n. ") +
        crossing_letter(sweep) + " ");
}

bool MeshPhase::check_first_crossing(GridCommand command, std::string_view warning) {
    if (crossings(command).contains(command.first)) {
        return true;
    }
    warn_and_pause(dialog_, warning);
    // With both cleared, the menu no longer offers K5, K6 and K8.
    repeatable_.reset();
    undoable_.reset();
    return false;
}

bool MeshPhase::check_crossings(Sweep sweep, int alignment) {
    if (mesh_.grid.has_crossings(sweep, alignment)) {
        return true;
    }
    warn_and_pause(dialog_, "l'allineamento O" + free_form(alignment) +
                                "non interseca gli allineamenti " + crossing_letter(sweep) +
                                "=cost. !!!");
    return false;
}

void MeshPhase::run_on_alignments(GridCommand command, const std::vector<int>& alignments) {
    // All the alignments are checked before anything is generated, so a command refused for one of
    // them leaves the frame as it was.
    for (const int alignment : alignments) {
        if (!check_crossings(command.sweep, alignment)) {
            return;
        }
    }
    Generated generated;
    for (const int alignment : alignments) {
        command.alignment = alignment;
        generated.add(generate(command));
    }
    // The command now holds the last alignment treated, which is the one that the next repetition
    // excludes.
    repeatable_ = command;
    // Holds the items of all the alignments, so one undo takes back a whole multiple repetition.
    undoable_ = generated;
    // The total asked for: 4 items on each of 3 alignments make 12.
    show_outcome(generated, static_cast<int>(alignments.size()) * command.count);
}

void MeshPhase::show_outcome(const Generated&, int) {
    show_mesh(dialog_, mesh_);
}

void MeshPhase::show_last_command() {
    const GridCommand last = *repeatable_;
    dialog_.clear();
    dialog_.lines({"Ripetizione ultimo comando : l'ultima generazione e' relativa all'allineamento",
                   family_name(last.sweep) + free_form(last.alignment) + "partendo da " +
                       crossing_letter(last.sweep) + free_form(last.first)});
}

int MeshPhase::ask_other_alignment(const Prompt& prompt) {
    // Accepts an existing alignment of the same family, except that of the last command.
    return dialog_.ask_integer(prompt, [&](int alignment) {
        return mesh_.grid.alignments(repeatable_->sweep).contains(alignment) &&
               alignment != repeatable_->alignment;
    });
}

void MeshPhase::repeat_last_command() {
    show_last_command();
    const int alignment =
        ask_other_alignment(plain("su quale allineamento vuoi ripetere l'operazione "));
    // The room was checked when the key was offered, for one more run of the same count.
    run_on_alignments(*repeatable_, {alignment});
}

void MeshPhase::multi_repeat_last_command() {
    show_last_command();
    const int from =
        ask_other_alignment(plain("vuoi ripetere questa operazione a partire dall'allineamento "));
    const int to = ask_other_alignment(plain("per finire con l'allineamento "));
    // The alignment of the last command has had its items already.
    std::vector<int> alignments;
    const int step = to < from ? -1 : 1;
    // Counts up or down and includes both ends. From 5 to 2, with the last command on 3, the list
    // is 5, 4, 2. Equal ends give a single pass.
    for (int alignment = from; alignment != to + step; alignment += step) {
        if (alignment != repeatable_->alignment) {
            alignments.push_back(alignment);
        }
    }
    // The menu made sure of room for one alignment only, so the whole list is checked here.
    if (has_room_for(static_cast<int>(alignments.size()) * repeatable_->count)) {
        run_on_alignments(*repeatable_, alignments);
    } else {
        warn_and_pause(dialog_, "ATTENZIONE : cosi' si superano i limiti prefissati !!!");
    }
}

void MeshPhase::undo() {
    // The notice is composed first, while the items it names still exist, and shown once they are
    // gone.
    const std::string notice = undo_notice(mesh_.frame, undoable_.value());
    undo_last_command(mesh_.frame, undoable_.value());
    // A repetition goes too, as the command it refers to no longer has its items in the frame.
    repeatable_.reset();
    undoable_.reset();
    dialog_.clear();
    warn_and_pause(dialog_, notice);
}

}  // namespace tirn
