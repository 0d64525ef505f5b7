/*
 * Runs the menu for the columns of a building and returns the program that follows. It reads the
 * building file first, then the column index if the assembly files are there, and draws the menu
 * again until a key leaves. The keys that work on the columns share one index and one set of
 * design parameters, both held for a single run of the manager. What the menu offers depends on
 * three things: whether the distribution is done, whether the assembly still holds, and how far
 * the index says the columns have come.
 */
#include <optional>

#include "bracing/building/building_file.hpp"
#include "bracing/building/building_name.hpp"
#include "bracing/building/package_dialogs.hpp"
#include "bracing/columns/manager/column_run.hpp"
#include "bracing/columns/manager/section_correction.hpp"
#include "bracing/programs.hpp"
#include "frame/model/dialogs/error_notice.hpp"

namespace tirn::bracing {
namespace {

// The values are the key numbers that the menu texts and the key lines show, so the three must
// change together. K10 is the shared `exit_key`.
enum ColumnKey {
    assemble = 1,
    correct = 2,
    set_parameters = 3,
    print_forces = 4,
    print_foundations = 5,
    design = 6,
    to_frames = 7,
    to_reports = 8,
    to_masses = 9,
};

// The members of a braced list are evaluated from left to right, so the questions come in this
// order, which must also be the field order of `BendingParams`.
BendingParams ask_design_parameters(Dialog& dialog) {
    dialog.clear();
    dialog.lines(
        {"Semiprogetto armature dei pilastri rettangolari a presso/tensoflessione", "imposta :"});
    return {dialog.ask_real("sigmac amm [kg/cmq]  ", is_positive),
            dialog.ask_real("sigmaf amm [kg/cmq]  ", is_positive),
            dialog.ask_real("n=Ef/Ec              ", is_positive),
            dialog.ask_real("d (copriferro [cm]   ", is_positive)};
}

/// Whether the answer is option 1.
bool ask_option(Dialog& dialog, std::string_view option_0, std::string_view option_1) {
    // The first option is a line of its own and the second one is the prompt itself, so both are
    // on the screen before the answer. The range refuses anything but 0 and 1.
    dialog.line(option_0);
    return dialog.ask_integer(option_1, Range{0, 1}) == 1;
}

// Holds the state of one visit to the menu. The chain state is kept by reference, so a run mode
// set here is seen by the program that follows.
class ColumnManager {
public:
    ColumnManager(Machine& machine, ChainState& state)
        : dialog_(machine, state), state_(state), files_(machine.files, state) {}

    Program run() {
        dialog_.draw_screen_frame();
        // Every later step needs the building, so a failed reading goes back to the general menu
        // at once.
        if (!attempt(dialog_, [&] { read_building(); })) {
            return Program::rix_auto;
        }
        // The building file still counts blocks for the assembly but its index is gone. The index
        // is then not read, and `ask_key` asks for a new assembly.
        voided_ = has_assembly_files() && !files_.has_index();
        if (has_assembly_files() && !voided_) {
            // `index_` is assigned only after the reading has returned, so a failed one leaves the
            // default index and with it the short menu.
            attempt(dialog_, [&] { index_ = files_.read_index(); });
        }
        while (true) {
            switch (const int key = ask_key()) {
                case assemble: return leave_for(Program::rix_asse);
                case to_frames:
                    // Only the way to TIRN changes the run mode; the other exits leave it as it
                    // was.
                    state_.run_mode = RunMode::no_job;
                    return leave_for(Program::tirnauto);
                case to_reports: return leave_for(Program::rix_rel);
                case to_masses: return leave_for(Program::rix_pesi);
                case exit_key: return leave_for(Program::rix_auto);
                // These keys do not leave the manager: once the work is done, or has failed, the
                // loop asks for the next key.
                default: attempt(dialog_, [&] { work_on_columns(key); });
            }
        }
    }

private:
    void read_building() {
        building_ = read_building_file(dialog_.machine().files, building_path(state_));
    }

    // Both counts must be non-zero: with a sizes file of 1 block and column files of 0, the
    // building counts as not assembled.
    bool has_assembly_files() const {
        const AssemblyBlocks blocks = building_.assembly_blocks;
        return blocks.sizes_file != 0 && blocks.column_files != 0;
    }

    Program leave_for(Program successor) {
        dialog_.show_wait_message(32);
        return successor;
    }

    void show_menu() {
        dialog_.clear();
        dialog_.lines(
            {"", R"(    package "R.I.X" (Rixamon) : modulo di gestione pilastri)", "",
             "  - K1  assemblaggio sollecitazioni Mx My N fra i controventi",
             "  - K2  correzione sezioni pilastri",
             "  - K3  definizione dei parametri di semiprogetto dei pilastri", "",
             "  - K4  stampa sollecitazioni Mx My N assemblate e/o sezioni pilastri",
             "  - K5  stampa scarichi in fondazione",
             "  - K6  calcolo (o ricalcolo) delle armature dei pilastri", "",
             "  - K7  accesso al modulo TIRN",
             "  - K8  accesso al modulo di consultazione delle relazioni",
             "  - K9  accesso al modulo PESI (calcolo masse d'impalcato e forze sismiche)",
             R"(  - K10 ritorno al menu' generale package "RIX")"});
    }

    // Keys 2 to 6 need assembled forces that have also gone beyond the state `assembled`. In the
    // other cases the menu text is the same, but only the keys in the short list are passed on.
    int ask_key() {
        show_menu();
        // A missing distribution comes before a voided assembly, so only one of the two warnings
        // appears.
        if (!building_.distribution_done) {
            dialog_.lines({"", "    ATTENZIONE : ripartizione non ancora eseguita !!!!"});
            dialog_.beep();
        } else if (voided_) {
            dialog_.lines(
                {"", "    ATTENZIONE : controventi o sagomario modificati dopo l'assemblaggio",
                 "    le sollecitazioni assemblate non valgono piu' : ripetere K1 !!!!"});
            dialog_.beep();
        } else {
            show_error_notice(dialog_, state_);
            // This also catches the default index, so no column key can reach an index that was
            // never read.
            if (index_.assembly_state != ColumnProgress::assembled) {
                return dialog_.read_menu_key(
                    "1:assem.MN 2:corr 3:param 4:stampa 5:fond 6:armature 7:TIRN 8:REL 9:PESI 10:exit");
            }
        }
        return dialog_.read_menu_key(
            "1:assemblaggio MN                                 7:TIRN  8:REL  9:PESI  10:exit",
            {assemble, to_frames, to_reports, to_masses, exit_key});
    }

    // `run` deals with the keys that leave, so only 2 to 6 have work here.
    void work_on_columns(int key) {
        switch (key) {
            case correct: correct_sections(dialog_, files_, index_); break;
            case set_parameters: params_ = ask_design_parameters(dialog_); break;
            case print_forces: report_forces(); break;
            case print_foundations: report_foundation_loads(dialog_, index_); break;
            case design: design_columns(); break;
        }
    }

    void report_forces() {
        dialog_.clear();
        const bool forces_only =
            ask_option(dialog_, "stampa sollecitazioni E sezioni ........ opz. 0",
                       "stampa SOLO sollecitazioni ............. opz. 1 ");
        // The question is about leaving the sections out and the parameter about printing them,
        // hence the negation: answer 0 prints the sections, answer 1 only the forces.
        report_column_forces(dialog_, index_, !forces_only);
    }

    void design_columns() {
        // Asked at the first design only, unless K3 has given them already; later designs in this
        // run use them again until K3 replaces them.
        if (!params_) {
            params_ = ask_design_parameters(dialog_);
        }
        ColumnDesignRequest request{*params_};
        dialog_.clear();
        request.changed_only =
            ask_option(dialog_, "calcolo di TUTTE le sezioni dei pilastri .......... opz.0",
                       "calcolo delle SOLE sezioni modificate ............. opz.1 ");
        dialog_.line();
        request.summary_only =
            ask_option(dialog_, "stampa COMPLETA del semiprogetto armature ......... opz.0",
                       "stampa del SOLO riepilogo  delle armature ......... opz.1 ");
        design_building_columns(dialog_, state_, index_, request);
    }

    Dialog dialog_;
    ChainState& state_;
    ColumnFiles files_;
    Building building_;
    ColumnIndex index_;    // merely `assembled` while there is none to use
    bool voided_ = false;  // the building file tells of an assembly that a change has deleted
    std::optional<BendingParams> params_;  // once given in this run
};

}  // namespace

// The manager lives for one call, so the index is read again and the design parameters are
// forgotten at each entry.
Program rix_pila(Machine& machine, ChainState& state, FrameModel&) {
    return ColumnManager(machine, state).run();
}

}  // namespace tirn::bracing
