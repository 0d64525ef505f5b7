/*
 * Distributes the forces on a building's floors among its bracing elements, prints the tables and
 * checks, and saves the shares with the updated building. rix_ripa opens the report and starts
 * DistributionRun, which reads the elements once into elements_ and uses their indices in each
 * later step. Shares and building are written in one last step, after the printing, so a run that
 * stops earlier leaves the stored distribution as it was. Errors in the data end in the report;
 * others pass on to the caller.
 */
#include <algorithm>
#include <iterator>

#include "bracing/building/building_file.hpp"
#include "bracing/building/building_name.hpp"
#include "bracing/columns/column_files.hpp"
#include "bracing/distribution/distribution_report.hpp"
#include "bracing/distribution/distribution_tables.hpp"
#include "bracing/programs.hpp"
#include "frame/model/files/floor_files.hpp"
#include "frame/run/error_log.hpp"
#include "frame/run/interruption.hpp"
#include "frame/run/waiting_screen.hpp"
#include "shared/print/completion_stamp.hpp"
#include "shared/print/printing.hpp"
#include "shared/results/dependencies.hpp"

namespace tirn::bracing {
namespace {

// Chooses the heading of the checks and whether equilibrium in rotation is among them.
enum class FloorRotation { free, prevented };

/// One distribution, from the files of the building to those of its elements.
class DistributionRun {
public:
    DistributionRun(Dialog& dialog, ChainState& state, Report& report)
        : dialog_(dialog),
          machine_(dialog.machine()),
          state_(state),
          report_(report),
          log_(machine_, state) {}

    void run();

private:
    void report_error(const std::string& message);
    void report_fault(const ElementFile& file);
    void report_elements_left_out();
    void print_element_pass(const Distribution& distribution);
    void print_checks(const Distribution& distribution, FloorRotation rotation);

    Dialog& dialog_;
    Machine& machine_;
    ChainState& state_;
    Report& report_;
    // Built from machine_, so it must stay declared after it.
    ErrorLog log_;
    // Filled by run before the printing methods use it. An element's index in the usable list also
    // finds its shares in both distributions, so the list must not change between them.
    BuildingElements elements_;
};

void DistributionRun::run() {
    const std::string path = building_path(state_);
    report_.line("File : " + path);
    Building building = read_building_file(machine_.files, path);
    print_floor_actions(report_, building);
    // Needs the building first, which gives the ranges to look for and the highest floor count
    // that an element may have.
    elements_ = read_bracing_elements(machine_.files, state_, building);
    report_elements_left_out();

    const auto distribution = distribute_forces(building, elements_.usable);
    // Without a result there is nothing to print or save: the return comes before any write, and
    // the earlier shares stay on disk.
    if (!distribution) {
        machine_.beep();
        // Two texts go to the log in one call, the error and the movement that is left free. The
        // method report_error takes a single text, hence the separate beep above.
        log_.report_error(report_,
                          "ATTENZIONE : la matrice di rigidezza ROTOTRASLANTE e' NON POSITIVA  !!!",
                          free_movement_line(free_floor_movement(building, elements_.usable)));
        return;
    }
    print_permanent_resultants(report_, *distribution);
    print_displacements(report_, *distribution);
    print_element_pass(*distribution);

    // This second distribution, made when the forces alternate, serves the report alone. When it
    // is empty, its tables, centres of stiffness and checks are skipped.
    const auto without_rotation = building.has_alternating_forces()
                                      ? distribute_without_rotation(building, elements_.usable)
                                      : std::nullopt;
    if (without_rotation) {
        print_displacements_without_rotation(report_, *without_rotation);
        print_element_pass(*without_rotation);
        print_centres_of_stiffness(report_, *without_rotation);
        write_completion_stamp(machine_, state_, report_);
    }
    // The checks do not steer the run: a failed one is printed and logged, and the shares are
    // still saved.
    print_checks(*distribution, FloorRotation::free);
    if (without_rotation) {
        print_checks(*without_rotation, FloorRotation::prevented);
    }

    // The shares void the assembly, and the results of each frame that takes one. The floor
    // forces, the building that says so and the deletion of the assembly's reports, its own among
    // them, and of the frames' results are one step: a kill leaves the old distribution or the
    // new one.
    building.assembly_blocks = {};
    building.distribution_done = true;
    // Takes the distribution with free rotation, not the one without. Elements with a fault add no
    // file.
    auto contents = element_share_files(elements_, *distribution);
    // The building must be turned into file content after assembly_blocks and distribution_done
    // are set, or the saved file would still describe the state before this run.
    contents.push_back(
        building_file_content(state_.job_name, building, TrailerLayout::three_lines));
    auto voided = voided_assembly_reports(state_);
    if (report_.is_printer()) {
        // The paper has the new report; the older one on disk would pass for it.
        voided.push_back({.folder = state_.report_folder,
                          .pattern = result_file_name("", state_, "RIP"),
                          .may_stay = true});
    }
    for (const FamilyFiles& family : elements_.families) {
        for (const ElementFile& file : family.files) {
            // A frame with a fault gets no new floor forces, so its results are not voided here.
            if (family.family == ElementFamily::frame && file.fault == ElementFault::none) {
                std::ranges::copy(frame_force_results(state_, file.name),
                                  std::back_inserter(voided));
            }
        }
    }
    // Stays last: new files and deletions go in together, once all that can fail while computing
    // or printing is over.
    machine_.files.write_together(state_.data_folder, contents, voided);
}

void DistributionRun::report_error(const std::string& message) {
    machine_.beep();
    log_.report_error(report_, message);
}

// Accepts an element without a fault and prints nothing, so callers can pass a whole family. An
// element with a fault is reported when the elements are read and again under its heading in each
// element pass.
void DistributionRun::report_fault(const ElementFile& file) {
    const std::string name = file.name + floor_matrix_extension;
    switch (file.fault) {
        case ElementFault::none: break;
        case ElementFault::matrix_not_computed:
            report_error("ATTENZIONE : la matrice del file " + name +
                         " deve ancora essere elaborata");
            break;
        case ElementFault::matrix_of_other_library:
            report_error("ATTENZIONE : la matrice del file " + name +
                         " e' stata calcolata con un altro sagomario : va elaborata di nuovo");
            break;
        case ElementFault::too_many_floors:
            // This heading goes to the report alone; the line after it goes through report_error
            // and so to the log too.
            report_.line("ATTENZIONE :");
            report_error("il numero di piani del controvento " + name +
                         " supera quello della struttura");
            break;
        case ElementFault::no_plan_line:
            report_error("ATTENZIONE : la giacitura del controvento " + name + " non e' definita");
            break;
        case ElementFault::unknown_kind:
            report_error("ATTENZIONE : il tipo di elemento del file " + name + " non e' valido");
            break;
    }
}

// Handles three separate groups: frames with no file, frames lacking one file, and elements whose
// matrix was read but refused. Only the first group interrupts the screen, for pause_seconds,
// after which the waiting screen is put back.
void DistributionRun::report_elements_left_out() {
    // The range may have gaps; each is named, on the screen too, since the frames beside it take
    // its share.
    if (!elements_.absent_frames.empty()) {
        dialog_.clear();
        for (const std::string& name : elements_.absent_frames) {
            const std::string message =
                "ATTENZIONE : manca il controvento " + name + " ; la ripartizione non lo comprende";
            report_error(message);
            dialog_.line(message);
        }
        machine_.wait_seconds(state_.pause_seconds);
        show_waiting_screen(dialog_);
    }
    for (const std::string& name : elements_.missing_files) {
        report_error("ATTENZIONE : manca il file " + name + " ; il controvento viene escluso");
    }
    for (const FamilyFiles& family : elements_.families) {
        for (const ElementFile& file : family.files) {
            report_fault(file);
        }
    }
}

void DistributionRun::print_element_pass(const Distribution& distribution) {
    report_.lines({"", "# Azioni orizzontali agenti sui singoli Elementi :", ""});
    // The number runs on across the families: after 2 elements of the first family, the second
    // family starts at 3. Elements with a fault are counted too, so an element has the same number
    // in both passes.
    int number = 0;
    for (const FamilyFiles& family : elements_.families) {
        for (const ElementFile& file : family.files) {
            print_element_heading(report_, ++number, family.family, file.name);
            if (file.fault == ElementFault::none) {
                print_element_shares(report_, elements_.usable[file.element],
                                     distribution.shares[file.element]);
            } else {
                report_fault(file);
            }
        }
        report_.line();
    }
    report_.lines({"", state_.printer_code(PrinterCode::page_end)});
}

// With rotation prevented, only the two translations are checked.
void DistributionRun::print_checks(const Distribution& distribution, FloorRotation rotation) {
    bool all_passed = true;
    // Each failure beeps at once, while all_passed gathers them: two failed checks give two beeps
    // but one line in the error log.
    const auto print_check = [&](std::string_view subject, bool passed) {
        report_.print(subject);
        report_.line(passed ? " OK !" : " ATTENZIONE NON VERIFICATA !!!");
        if (!passed) {
            machine_.beep();
            all_passed = false;
        }
    };
    const EquilibriumChecks checks = check_floor_equilibrium(distribution);
    report_.line();
    report_.line(
        rotation == FloorRotation::free
            ? "Risultati verifiche globali : ipotesi di rotazione libera degli impalcati"
            : "Risultati verifiche globali : ipotesi di rotazione impedita degli impalcati");
    print_check("Traslazione secondo asse x :", checks.x);
    print_check("Traslazione secondo asse y :", checks.y);
    if (rotation == FloorRotation::free) {
        print_check("Rotazione  intorno  asse z :", checks.rotation);
    }
    if (!all_passed) {
        log_.append_error_log(
            "ATTENZIONE : errore negli equilibri (vedi risultati verifiche globali)");
    }
    report_.line();
}

}  // namespace

// Returns the same next program whether the distribution succeeded, found a free movement or
// stopped on an error in the data.
Program rix_ripa(Machine& machine, ChainState& state, FrameModel&) {
    Dialog dialog(machine, state);
    show_waiting_screen(dialog);
    Report report = open_distribution_report(machine, state);
    state.run_start_time = machine.clock.now().seconds;
    try {
        DistributionRun(dialog, state, report).run();
    } catch (const Error& error) {
        // Only errors in the data become a message in the report. Any other leaves here, and the
        // page end below is not sent.
        if (!is_fault_of_data(error)) {
            throw;
        }
        report_interruption(machine, state, report, error);
    }
    // Also reached after an interruption by faulty data, so the printed page is ended in that case
    // too.
    if (report.is_printer()) {
        send_page_end(machine, state);
    }
    return Program::rix_auto;
}

}  // namespace tirn::bracing
