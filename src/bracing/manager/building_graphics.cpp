/*
 * Shows and prints the stored drawings of one building. A scan loads the data, and the menu then
 * offers only the views whose data was found. The menu and the printed series both draw through
 * show, which picks the drawing function for a view. Each picture gets a new sheet made from the
 * browser's current options, so a changed option takes effect the next time a picture is drawn.
 */
#include "bracing/manager/building_graphics.hpp"

#include "bracing/manager/series_choice.hpp"
#include "shared/manager/manager_menu.hpp"

namespace tirn::bracing {
namespace {

struct ViewKind {
    int key;
    int key_column;
    const char* key_label;
    const char* menu_item;
    const char* series_item;
};

// The position is the view number and must follow the order of View in the class. It is also the
// option number on the series page, whereas the menu keys 2, 3, 4 and 6 have a gap and need
// view_of_key.
constexpr NumberedArray<ViewKind, 4> view_kinds{{{
    {2, 12, "2 SchemiTIRN", "  K2  - Visione / stampa schemi strutturali controventi",
     "opz. 1) stampa schemi grafici dei controventi  . . . . . . . . "},
    {3, 25, "3 Piante", "  K3  - Visione / stampa piante schematiche degli impalcati",
     "opz. 2) stampa schemi piante degli impalcati . . . . . . . . . "},
    {4, 34, "4 Assonometrie", "  K4  - Visione / stampa schemi assonometrici della struttura",
     "opz. 3) stampa schemi assonometrici della struttura  . . . . . "},
    {6, 57, "6 Masse", "  K6  - Visione / stampa schema distribuzione delle masse",
     "opz. 4) stampa schemi distribuzione in quota delle masse . . . "},
}}};

constexpr int options_key = 1;
constexpr int drawing_series_key = 9;

// Searches the table for the key: 6 passes views 1 to 3 and gives 4. The loop has no end test, so
// the key must be in the table; show_menu takes out the exit, options and series keys before it
// calls this.
int view_of_key(int key) {
    int view = 1;
    while (view_kinds[view].key != key) {
        ++view;
    }
    return view;
}

void show_options_page(Dialog& dialog, const PictureBrowser& browser, bool printer_active) {
    const ViewOptions& options = browser.options;
    start_options_page(dialog, "Elenco comandi di visualizzazione disegni:",
                       " tasto S (s) :                Stampa il grafico presente sul video");
    print_scheme_options(dialog, options);
    print_option(dialog, " tasto T (t) : Titolo del file  . . . . . . . . . . . . . ",
                 options.title);
    print_option(dialog, " tasto C (c) : coordinate in pianta controvento . . . . . ",
                 options.comment);
    print_panel_dots_option(dialog, options);
    print_printer_option(dialog, printer_active);
    print_viewing_mode(dialog, browser.viewing_mode, 1, 4);
}

}  // namespace

void BuildingGraphics::scan(const std::string& building_name) {
    drawings_ = load_drawing_data(dialog_, building_name);
}

void BuildingGraphics::show_menu() {
    while (true) {
        switch (const int key = read_menu()) {
            case exit_key: return;
            case options_key: edit_options(); break;
            case drawing_series_key: print_series(); break;
            default: show(view_of_key(key));
        }
    }
}

// The mass section has data of its own, while the other three views share the structure and so
// appear or vanish together. A view must pass this test before show, which dereferences the same
// optionals.
bool BuildingGraphics::is_available(int view) const {
    return view == mass_section ? drawings_.masses.has_value() : drawings_.structure.has_value();
}

int BuildingGraphics::read_menu() {
    OfferedKeys keys(
        "1 Help/opz                                                      9 Stampa 10 exit",
        {options_key, drawing_series_key, exit_key});
    dialog_.set_text_screen();
    dialog_.lines({"", "   Modulo di consultazione dei Grafici", "",
                   "  K1  - Istruzioni per le operazioni e scelta opzioni"});
    for (const int view : view_kinds.numbers()) {
        if (const ViewKind& kind = view_kinds[view]; is_available(view)) {
            dialog_.line(kind.menu_item);
            keys.offer(kind.key, kind.key_column, kind.key_label);
        }
    }
    dialog_.lines({"", "  K9  - Stampa dei grafici in serie", "", exit_item});
    return keys.read(dialog_);
}

// The page is drawn again after each change, so it shows the current settings. A key that is
// neither A nor 1 and that flip does not take as an option closes the page.
void BuildingGraphics::edit_options() {
    while (true) {
        show_options_page(dialog_, browser_, printer_.printer_active());
        const Key pressed = read_option_key(dialog_);
        if (pressed == 'A') {
            printer_.activate();
        } else if (pressed == '1') {
            browser_.viewing_mode = ask_viewing_mode(dialog_, "opz. ");
        } else if (!browser_.options.flip(pressed)) {
            return;
        }
    }
}

void BuildingGraphics::show_series_page(const ViewSet& in_series) {
    dialog_.lines(
        {"", "Stampa in serie dei grafici scelti in base al SETTAGGIO ESEGUITO (vedi HELP) :", ""});
    for (const int view : view_kinds.numbers()) {
        if (is_available(view)) {
            print_option(dialog_, view_kinds[view].series_item, in_series[view]);
        } else {
            dialog_.print(view_kinds[view].series_item);
            dialog_.line("non disponibile");
        }
    }
    dialog_.lines({"", "opz. 0) inizio fase di stampa      /     Esc) ritorno al menu'"});
}

// The selection is local and starts with all views on each time. Choosing an unavailable view
// flips its mark as well, which has no effect because the printing loop tests for availability
// again.
void BuildingGraphics::print_series() {
    ViewSet in_series;
    in_series.items.fill(true);
    if (!choose_series(
            dialog_, view_kinds.numbers(), [&] { show_series_page(in_series); },
            [&](int view) { in_series[view] = !in_series[view]; })) {
        return;
    }
    // The printer is made active before the series starts, since the pictures are drawn by the
    // same show that serves the screen.
    printer_.activate_unless_active();
    printer_.run_series([&] {
        for (const int view : view_kinds.numbers()) {
            if (in_series[view] && is_available(view)) {
                show(view);
            }
        }
    });
}

// The options are passed by value, so a sheet keeps those in force when it was made. The drawing
// functions therefore ask for a new sheet at each drawing and do not share one.
Sheet BuildingGraphics::new_sheet() const {
    return {dialog_.screen(), dialog_.state(), colours_, browser_.options, drawings_.building_file};
}

void BuildingGraphics::show(int view) {
    switch (view) {
        case frame_schemes: show_frame_schemes(*drawings_.structure); break;
        case floor_plans: show_floor_plans(*drawings_.structure); break;
        case axonometric_views: show_axonometric_views(*drawings_.structure); break;
        default: show_mass_section(*drawings_.masses);
    }
}

void BuildingGraphics::show_frame_schemes(const DrawingData& data) {
    browser_.browse(data.frames.size(),
                    [&](int number) { draw_bracing_scheme(new_sheet(), data, number); });
}

void BuildingGraphics::show_floor_plans(const DrawingData& data) {
    const int top = data.building.floor_count();
    // Picture 1 is the top floor: with 5 floors, picture 1 draws floor 5 and picture 5 draws floor
    // 1.
    browser_.browse(top, [&](int number) { draw_floor_plan(new_sheet(), data, top + 1 - number); });
}

void BuildingGraphics::show_axonometric_views(const DrawingData& data) {
    browser_.browse(view_count, [&](int view) { draw_axonometric_view(new_sheet(), data, view); });
}

// There is only one picture, so this does without browse and repeats the drawing itself. It goes
// on while the viewer ends with F, T, L or R, each time on a new sheet that takes up the current
// options; another key returns. The width depends on the section and the graphics scale alone and
// is worked out once.
void BuildingGraphics::show_mass_section(const MassSection& section) {
    const double width = mass_section_width(section, dialog_.state().graphics_scale());
    do {
        draw_mass_section(new_sheet(), section, width);
    } while (is_one_of(browser_.end_viewed_picture(), "FTLR"));
}

}  // namespace tirn::bracing
