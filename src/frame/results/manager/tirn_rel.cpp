/*
 * Runs the report and graphics manager as a program of the chain: choose a job, work on it from
 * the main menu, choose again. MenuExit carries the way out. another_job passes from the graphics
 * menu through work_on_job up to the loop in tirn_rel, while back means one level up: from the
 * graphics menu to the main menu, and from there out of the program.
 */
#include "frame/results/manager/menus.hpp"
#include "frame/results/programs.hpp"

namespace tirn {

namespace {

void offer_reports(Dialog& dialog, OfferedKeys& keys, const JobReports& reports) {
    // With no report at all, key 1 is not offered.
    if (!reports.any()) {
        print_no_report_note(dialog);
        return;
    }
    const auto note = [&](const std::string& label, const std::optional<ReportFile>& report) {
        if (report && report->line_count > 0) {
            print_job_note(dialog, label + number_text(report->line_count));
        }
    };
    const auto run_note = [&](const std::string& label, const std::optional<ReportFile>& report) {
        note(label, report);
        // is_cut_short is false for an absent report, so the dereference is reached only for one
        // that is there. An empty report gets neither note.
        if (is_cut_short(report) && report->line_count > 0) {
            print_job_note(dialog, cut_short_note);
        }
    };
    note("file di stampa dei dati:       righe n.", reports.data);
    run_note("file di stampa del calcolo:    righe n.", reports.calculation);
    run_note("file di stampa deformabilità:  righe n.", reports.deformability);
    note("file di stampa del sagomario:  righe n.", reports.section_library);
    note("elenco errori di elaborazione: righe n.", reports.error_log);
    keys.offer(1, 1, "1 relazioni");
}

int read_main_menu(FrameManager& manager) {
    Dialog& dialog = manager.dialog;
    OfferedKeys keys(
        "                                  5 File  6 Serie                9 Shell 10 exit",
        {job_choice_key, 6, 9, exit_key});
    // The screen is set up before anything is written on it. The answer decides further down
    // whether the scheme is dereferenced and drawn.
    const bool over_scheme = set_menu_screen(dialog, manager.pictures.scheme_screen());
    start_manager_menu(dialog);
    dialog.lines({
        "  K6  - Stampa in serie di relazioni e grafici",
        "  K9  - Accesso al DOS (SHELL)",
        exit_item,
        "",
    });
    offer_reports(dialog, keys, manager.reports);
    offer_pictures(dialog, keys, manager.pictures.count());
    if (over_scheme) {
        manager.player().draw_small_scheme(*manager.pictures.scheme);
    }
    return keys.read(dialog);
}

MenuExit work_on_job(FrameManager& manager) {
    while (true) {
        switch (read_main_menu(manager)) {
            case 1: show_report_menu(manager); break;
            case 2:
                if (show_graphics_menu(manager) == MenuExit::another_job) {
                    return MenuExit::another_job;
                }
                break;
            case job_choice_key: return MenuExit::another_job;
            case 6: print_series(manager); break;
            case 9:
                // The main menu may have left the screen in the scheme's mode, so text mode comes
                // first.
                manager.dialog.set_text_screen();
                manager.dialog.open_shell();
                break;
            default: return MenuExit::back;
        }
    }
}

}  // namespace

Program tirn_rel(Machine& machine, ChainState& state, FrameModel& frame) {
    FrameManager manager(machine, state, frame);
    manager.dialog.set_text_screen();
    manager.printer.activate_if_routed();
    // Ends when no job is chosen or the main menu is left; both ways hand over to the same next
    // program.
    while (manager.choose_job()) {
        if (work_on_job(manager) == MenuExit::back) {
            manager.dialog.set_text_screen();
            manager.dialog.show_wait_box();
            break;
        }
    }
    return Program::tirnauto;
}

}  // namespace tirn
