/*
 * Lets the user view and change two colour pairs of the text screen, one for the dialog window and
 * one for the heading and function keys. A pair is chosen in two steps, background first, because
 * the text samples are drawn on the background just picked. New pairs go straight into the
 * launcher's state, and the result tells whether they differ from the old ones. Samples and
 * previews are followed by a return to the neutral pair, so that the questions stay readable.
 */
#include "launcher/colours.hpp"

namespace tirn::launcher {
namespace {

constexpr Range back_colours{0, 15};
constexpr Range text_colours{0, 7};

/// The dialog's own colours, readable whatever is being chosen.
constexpr ColourPair neutral{0, 1};

struct ColourTexts {
    std::string_view title;
    std::string_view preview;
    std::string_view sample;
};

constexpr ColourTexts dialog_texts{
    "Scelta colori per la finestra di dialogo",
    "Nella finestra di dialogo il testo apparirà come segue :", "01234567890123456789"};
constexpr ColourTexts heading_texts{
    "Scelta colori per i tasti funzione e l'intestazione",
    "Per i tasti funzione e l'intestazione il testo apparirà come segue :",
    "012345678901234567890"};

void use(Dialog& dialog, ColourPair colours) {
    dialog.screen().set_colours(colours.text, colours.back);
}

// Leaves the neutral pair in force, not the pair that was in force before the call.
void print_in(Dialog& dialog, ColourPair colours, std::string_view text) {
    use(dialog, colours);
    dialog.print(text);
    use(dialog, neutral);
}

/// Shows a numbered sample of each choice, in the colours that `colours_of` gives it, and asks.
template <class ColoursOf>
Colour ask_colour(Dialog& dialog, std::string_view caption, Range choices, std::string_view sample,
                  ColoursOf colours_of, Colour current) {
    const auto show_samples = [&] {
        for (const Colour choice : choices) {
            print_in(dialog, colours_of(choice), sample);
        }
        dialog.line();
    };
    // Samples stand above and below the row of numbers. The number format is five characters wide,
    // as are both samples passed in, so a number lines up with its own colour.
    dialog.lines({"", caption});
    show_samples();
    for (const Colour choice : choices) {
        dialog.print(" ##  ", choice);
    }
    dialog.line();
    show_samples();
    dialog.lines({"", "Attuale : " + free_form(current), ""});
    return dialog.ask_integer("Quale scegli ", choices);
}

// Repeats both questions until the user confirms the preview. A new round shows `current` again as
// the present choice, not the pair just rejected.
ColourPair ask_colour_pair(Dialog& dialog, const ColourTexts& texts, ColourPair current) {
    ColourPair chosen;
    do {
        dialog.clear();
        dialog.line(texts.title);
        // The sample here is blanks, so the text colour 0 is not seen.
        const auto as_back = [](Colour back) { return ColourPair{0, back}; };
        chosen.back = ask_colour(dialog, "SFONDO : ", back_colours, "     ", as_back, current.back);

        dialog.clear();
        dialog.line(texts.title);
        const auto as_text = [&](Colour text) { return ColourPair{text, chosen.back}; };
        chosen.text = ask_colour(dialog, "TESTO : ", text_colours, "12345", as_text, current.text);

        dialog.clear();
        dialog.line(texts.preview);
        use(dialog, chosen);
        dialog.lines({"", texts.sample, texts.sample, texts.sample});
        use(dialog, neutral);
        dialog.line();
    } while (!dialog.ask_yes_no("Configurazione corretta"));
    return chosen;
}

}  // namespace

bool edit_colours(Launcher& launcher) {
    Dialog& dialog = launcher.dialog;
    TextScreenRow& colours = launcher.state.video_table.text;
    // `colours` refers to the state itself, so a copy is kept to compare with at the end: picking
    // the same colours again counts as no change.
    const TextScreenRow before = colours;

    use(dialog, neutral);
    dialog.clear();
    dialog.lines({"", "Colori attualmente usati :", ""});
    print_in(dialog, colours.dialog, "     finestra di dialogo     ");
    dialog.blank_lines(2);
    print_in(dialog, colours.heading, "     intestazione e tasti funzione     ");
    dialog.blank_lines(2);
    if (dialog.ask_yes_no("Vuoi cambiarli")) {
        colours.dialog = ask_colour_pair(dialog, dialog_texts, colours.dialog);
        colours.heading = ask_colour_pair(dialog, heading_texts, colours.heading);
    }
    launcher.draw_screen_frame();
    return colours.dialog != before.dialog || colours.heading != before.heading;
}

}  // namespace tirn::launcher
