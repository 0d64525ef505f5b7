/*
 * Runs the report and graphics manager: it has a job chosen, shows the main menu, and opens the
 * report menu, the graphics menu or the serial print. The report and graphics menus tell their way
 * out through a MenuExit: back shows the main menu again, while another_job goes up to the outer
 * loop, which asks for a job. The menus here collect the keys they offer before reading one, and a
 * report that was not read leaves its key out.
 */
#include "beam/manager/beam_report_viewer.hpp"
#include "beam/manager/diagram_views.hpp"
#include "beam/manager/manager_menus.hpp"

namespace tirn::beam {

namespace {

enum ManagerKey { report_key = 1, graphics_key = 2, series_key = 6 };
enum ReportKey { view_key = 1, print_key = 2 };

/// A key that is not offered leaves the menu.
int read_report_menu(Dialog& dialog, const ReportFile& report) {
    OfferedKeys keys(
        "                                                5 file                   10 exit",
        {job_choice_key});
    dialog.set_text_screen();
    dialog.lines({"", "   Modulo di gestione delle relazioni", ""});
    // An empty report offers neither viewing nor printing; the menu then has only the choice of
    // another job and the exit.
    if (report.line_count > 0) {
        dialog.line("  K1  - Consultazione su video della relazione");
        keys.offer(view_key, 1, "1 view rel");
        if (dialog.state().prints_reports()) {
            dialog.line("  K2  - Stampa della relazione (lunghezza :" +
                        free_form(report.line_count) + " righe)");
            keys.offer(print_key, 12, "2 print rel");
        }
    }
    dialog.lines({"", "", job_choice_item, "", "", exit_item});
    const int key = dialog.read_menu_key(keys.key_line());
    return keys.offers(key) ? key : exit_key;
}

MenuExit report_menu(Dialog& dialog, const ReportFile& report) {
    while (true) {
        switch (read_report_menu(dialog, report)) {
            case view_key: view_beam_report(dialog, report); break;
            case print_key: print_report_file(dialog, report); break;
            case job_choice_key: return MenuExit::another_job;
            default: return MenuExit::back;
        }
    }
}

int read_manager_menu(const BeamManager& manager) {
    Dialog& dialog = manager.dialog;
    OfferedKeys keys(
        "                                     5 File 6 Serie                      10 exit",
        {job_choice_key, series_key, exit_key});
    const bool over_scheme = set_menu_screen(
        dialog, manager.scheme ? std::optional(manager.scheme->screen) : std::nullopt);
    start_manager_menu(dialog);
    dialog.lines(
        {"", "", "  K6  - Stampa in serie relazioni e grafici", "", "", exit_item, "", ""});
    if (manager.report) {
        print_job_note(dialog, "lunghezza della relazione :" +
                                   free_form(manager.report->line_count) + " righe");
        keys.offer(report_key, 1, "1 relazioni");
    } else {
        print_no_report_note(dialog);
    }
    offer_pictures(dialog, keys, manager.pictures.size());
    // draw_small_scheme reads the scheme without a test, so it may run only when the screen was
    // set for one.
    if (over_scheme) {
        draw_small_scheme(manager);
    }
    return keys.read(dialog);
}

MenuExit work_on_job(BeamManager& manager) {
    MenuExit way_out = MenuExit::back;
    // A submenu left with back keeps the loop going, so the value returned after the loop is never
    // back.
    while (way_out == MenuExit::back) {
        switch (read_manager_menu(manager)) {
            // The key is offered only when there is a report, which is what allows the
            // dereference.
            case report_key: way_out = report_menu(manager.dialog, *manager.report); break;
            case graphics_key: way_out = graphics_menu(manager); break;
            case job_choice_key: return MenuExit::another_job;
            case series_key: serial_print(manager); break;
            default: return MenuExit::back;
        }
    }
    return way_out;
}

}  // namespace

bool report_graphics_menu(UtilitySession& session, const DrawingColours& colour_table) {
    BeamManager manager(session, colour_table);
    manager.printer.activate_if_routed();
    // False from choose_job ends the manager with false; a job left with back ends it with true,
    // and another_job asks again.
    while (manager.choose_job()) {
        if (work_on_job(manager) == MenuExit::back) {
            return true;
        }
    }
    return false;
}

}  // namespace tirn::beam
