#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/model/mesh/mesh.hpp"
#include "frame/model/mesh/mesh_generation.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn {

/// What the generation of nodes, of restraints and of members have in common: a menu of commands
/// along the grid, which can be repeated on other alignments and undone.
class MeshPhase {
public:
    struct Texts {
        std::string_view title;
        std::string_view key_line;
        std::string_view oblique_item = "  -  K3  allineamenti obliqui";
        std::string_view single_item;
        std::string_view repeat_key = "5 Rep 1";
        std::string_view exit_item = "";  // empty when the phase cannot be left half done
        /// The question about the family that crosses an oblique alignment, and its two options.
        std::string_view family_question;
        std::string_view across_verticals = "allineamenti verticali   (X=cost) . . . . opz. 1";
        std::string_view across_horizontals = "allineamenti orizzontali (Y=cost) . . . . opz. 2";
    };

    MeshPhase(Dialog& dialog, Mesh& mesh, const Texts& texts)
        : dialog_(dialog), mesh_(mesh), texts_(texts) {}
    virtual ~MeshPhase() = default;

    /// Shows the menu and carries out the command chosen; false for the exit key.
    bool take_command();
    bool is_complete() const { return room() == 0; }
    /// For a complete phase: true to go on, false once the last command has been undone.
    bool confirm_complete(std::string_view announcement, std::string_view exit_item);

protected:
    /// Nothing when the user gives up. An oblique alignment comes as `oblique_across_verticals`.
    virtual std::optional<GridCommand> ask_command(Sweep sweep) = 0;
    virtual Generated generate(GridCommand command) = 0;
    /// After a command, on however many alignments, that was to make `asked` items.
    virtual void show_outcome(const Generated& generated, int asked);
    virtual Generated ask_single_item() = 0;
    /// How many more items are to be made; nothing for a phase without a target.
    virtual std::optional<int> room() const = 0;
    virtual void print_progress() {}

    /// Asks for the alignment of a command; `lead` is followed by the letter of its family.
    GridCommand ask_alignment(Sweep sweep, std::string_view lead);
    /// Settles which family crosses an oblique alignment. False when there is no crossing.
    bool choose_family(GridCommand& command);
    Prompt first_crossing_prompt(Sweep sweep) const;
    Range crossings(GridCommand command) const { return mesh_.grid.crossings(command.sweep); }
    /// Whether the first crossing exists. If not, there is no longer a last command.
    bool check_first_crossing(GridCommand command, std::string_view warning);

    Dialog& dialog_;
    Mesh& mesh_;

private:
    int read_command_key();
    bool has_room_for(int count) const { return room().value_or(count) >= count; }
    bool check_crossings(Sweep sweep, int alignment);
    void run_on_alignments(GridCommand command, const std::vector<int>& alignments);
    void show_last_command();
    int ask_other_alignment(const Prompt& prompt);
    void repeat_last_command();
    void multi_repeat_last_command();
    void undo();

    Texts texts_;
    std::optional<GridCommand> repeatable_;
    std::optional<Generated> undoable_;
};

// The phases, in their order.

/// False when the user goes back to the grid. The nodes made so far are kept.
bool generate_nodes(Dialog& dialog, Mesh& mesh);
void generate_restraints(Dialog& dialog, Mesh& mesh);
/// The members, and then whatever details they lack.
void generate_members(Dialog& dialog, Mesh& mesh);

}  // namespace tirn
