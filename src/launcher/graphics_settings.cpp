/*
 * Handles the choice of graphics mode, the calibration of its proportions on paper and the list of
 * modes the machine supports. A mode has two numbers here: its screen mode, which the user sees
 * and types, and its place in the video table, which the state keeps as the active one.
 * Calibration prints with the present settings, asks for the measures taken on paper and then
 * replaces the active row of the table.
 */
#include "launcher/graphics_settings.hpp"

#include "shared/picture/drawing.hpp"
#include "shared/print/printing.hpp"

namespace tirn::launcher {
namespace {

constexpr int highest_screen_mode = 13;
constexpr Range storable_aspects{1, 32767};

/// The number in the table of a mode that this machine can show; 0 when there is none.
int find_mode(const VideoTable& table, int screen_mode) {
    for (const int number : table.modes.numbers()) {
        if (table.modes[number].screen_mode == screen_mode && find_graphics_mode(screen_mode)) {
            return number;
        }
    }
    // 0 is free to mean "none" because it is not taken as the number of a row; edit_graphics_mode
    // tests for it.
    return 0;
}

/// The integer part of the product as it is on paper: 1000 times 1.001 is not 1000.999...
double calibrated_aspect(const GraphicsRow& mode, double ratio) {
    return mode.aspect_nominal * ratio + 1e-9;
}

void print_test_box(Launcher& launcher, std::string_view caption, Point corner) {
    Dialog& dialog = launcher.dialog;
    Machine& machine = dialog.machine();
    set_graphics_screen(machine.screen, launcher.state).box({0, 0}, corner);
    dialog.line_at(10, 2, caption);
    dialog.line_at(11, 8, "screen " + free_form(launcher.state.graphics().screen_mode));
    // The box has to be on the screen before this wait and the copy, since the copy is taken from
    // the screen.
    machine.wait_seconds(launcher.state.printer_delay);  // the time that a hard copy stays in view
    hard_copy_screen(machine, launcher.state);
    send_page_end(machine, launcher.state);
}

}  // namespace

bool edit_graphics_mode(Launcher& launcher) {
    Dialog& dialog = launcher.dialog;
    VideoTable& table = launcher.state.video_table;

    dialog.lines({"Gli schermi grafici attualmente disponibili sono :", ""});
    for (const GraphicsRow& mode : table.modes) {
        dialog.lines({"Numero : " + free_form(mode.screen_mode),
                      "Risoluzione X :" + free_form(mode.pixels_x) + " pixel",
                      "Risoluzione Y :" + free_form(mode.pixels_y) + " pixel", ""});
    }
    dialog.line("Lo schermo grafico attualmente attivo è il N. " +
                free_form(launcher.state.graphics().screen_mode));
    if (!dialog.ask_yes_no("Vuoi cambiarlo")) {
        return false;
    }
    // The same search tests the typed screen mode and then turns it into a row number, so what is
    // accepted is also what can be stored.
    const auto is_offered = [&](int mode) { return find_mode(table, mode) != 0; };
    table.active = find_mode(table, dialog.ask_integer("quale scegli allora ", is_offered));
    return true;
}

bool calibrate_proportions(Launcher& launcher) {
    constexpr double side = 300;  // pixels across
    Dialog& dialog = launcher.dialog;
    // A copy: the state keeps its old row while the boxes are printed and the questions asked, and
    // receives both new values together.
    GraphicsRow mode = launcher.state.graphics();

    ask_for_printer(dialog);
    // The height is worked out to make the box look square or not according to the nominal aspect,
    // in thousandths: for 640 by 480 pixels and an aspect of 1000 it is 300 * 480 / 640 = 225
    // pixels.
    print_test_box(launcher, "dump 1 - asse x --->",
                   {side, side * mode.pixels_y * mode.aspect_nominal / (1000.0 * mode.pixels_x)});
    // Coordinates start at 0, so the far corner of the full screen is one less than its size.
    print_test_box(launcher, "dump 2 - asse x --->", {mode.pixels_x - 1.0, mode.pixels_y - 1.0});
    dialog.machine().printer.finish_job();  // the user is about to measure it

    launcher.draw_screen_frame();
    dialog.line();
    const double ratio =
        dialog.ask_real("Inserisci il primo parametro (Rapporto X/Y) ", [&](double answer) {
            // The test uses the same product that is stored below. With a nominal aspect of 1000,
            // a ratio of 0.5 gives 500 and passes, while 40 gives 40000 and is refused.
            const double aspect = calibrated_aspect(mode, answer);
            return aspect >= storable_aspects.first && aspect <= storable_aspects.last;
        });
    mode.aspect_calibrated = static_cast<int>(calibrated_aspect(mode, ratio));
    mode.print_width_mm = dialog.ask_signed_integer(
        "Inserisci il secondo parametro (Dimensione X in mm.) ", is_positive);

    VideoTable& table = launcher.state.video_table;
    // Read before the row is overwritten, for the comparison further down.
    const int earlier_width = table.modes[table.active].print_width_mm;
    // The row must be stored before the size is computed, because hard_copy_size is given the
    // state and not the local copy.
    table.modes[table.active] = mode;
    const bool is_too_large =
        hard_copy_reduction(hard_copy_size(launcher.state, mode.screen_mode)) < 1;
    if (is_too_large) {
        dialog.lines({"", "ATTENZIONE : la pagina non contiene grafici di questa misura : verranno",
                      "ridotti, e le loro scale non varranno piu'"});
    }
    // The captions of stored pictures were worked out for the width they were drawn for.
    const bool is_other_width = mode.print_width_mm != earlier_width;
    if (is_other_width) {
        dialog.lines(
            {"", "ATTENZIONE : i grafici gia' registrati hanno le scale della vecchia misura :",
             "ripeti il calcolo delle strutture prima di stamparli"});
    }
    if (is_too_large || is_other_width) {
        dialog.wait_any_key();
    }
    // True whatever was typed: a calibration carried to the end counts as a change even if the
    // measures are the same.
    return true;
}

void list_screen_modes(Launcher& launcher) {
    Dialog& dialog = launcher.dialog;
    launcher.draw_screen_frame();
    dialog.line_at(5, 15, "il computer supporta le seguenti modalita' schermo:");
    dialog.line();
    for (int mode = highest_screen_mode; mode >= 0; --mode) {
        // Mode 0 is the text mode, so it is listed without looking for it among the graphics
        // modes.
        if (mode == 0 || find_graphics_mode(mode)) {
            dialog.tab(35);
            dialog.line("SCREEN" + free_form(mode));
        }
    }
    dialog.line_at(20, 25, "premere un tasto per continuare.....");
    dialog.machine().wait_key();
}

}  // namespace tirn::launcher
