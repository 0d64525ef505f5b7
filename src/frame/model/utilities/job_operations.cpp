/*
 * Runs the menu of operations on whole jobs: copy, draw or print, delete and list. The questions
 * come first and hand on a job name or nothing, where nothing leads back to the menu, and the file
 * work starts when the names are settled. A copy reads the source into the bench's frame and
 * passes it to store_frame(), which lets the title and plan be revised, writes the file and draws
 * the scheme. Deletion also updates the chain state if the job was the current one.
 */
#include "frame/model/utilities/job_operations.hpp"

#include "frame/model/dialogs/data_listing.hpp"
#include "frame/model/dialogs/frame_prompts.hpp"
#include "frame/model/files/job_files.hpp"
#include "shared/dialog/saving.hpp"
#include "shared/print/printing.hpp"

namespace tirn {
namespace {

/// For which each scheme of a series stays on the screen.
constexpr double viewing_seconds = 2;

// Zero is let through beside the real job numbers because the prompts offer it as the way back.
constexpr Range job_or_zero{0, job_numbers.last};

void warn_about_job(Dialog& dialog, const std::string& name, const char* trouble) {
    dialog.beep();
    dialog.clear();
    dialog.lines({"", "     Il file \"" + name + "\"" + trouble});
}

std::optional<std::string> ask_existing_job(Dialog& dialog, const Prompt& prompt) {
    const int job = dialog.ask_integer(prompt, job_or_zero);
    if (job == 0) {
        return std::nullopt;
    }
    const std::string name = frame_file_name(job);
    // The listing doubles as the test of existence: the user sees what was found, and an empty
    // result means that there is no such job.
    if (!list_data_folder(dialog, name + ".")) {
        warn_about_job(dialog, name, " non esiste !!!!!");
        dialog.wait_any_key();
        return std::nullopt;
    }
    return name;
}

std::optional<std::string> ask_copy_destination(Dialog& dialog, const std::string& source) {
    while (true) {
        dialog.line();
        const int job = dialog.ask_integer(
            "in quale file vuoi registrare i dati [ 0 = ritorno al menu ] ", job_or_zero);
        if (job == 0) {
            return std::nullopt;
        }
        const std::string name = frame_file_name(job);
        // A copy onto its own source is refused with a beep. That case, like a refusal to
        // overwrite, asks for another number, so the loop ends with a destination that may be
        // written or with 0.
        if (name == source) {
            dialog.beep();
        } else if (may_write_job(dialog, name)) {
            return name;
        }
    }
}

// Changes the frame in memory; nothing reaches the disk until store_frame() writes it afterwards.
void revise_title_and_plan(Dialog& dialog, Frame& frame, const std::string& name) {
    dialog.clear();
    dialog.lines({"", "testo del file " + name + " :", frame.title});
    if (dialog.ask_yes_no("vuoi modificarlo ")) {
        frame.title = ask_title(dialog, "Nuovo testo ");
    }

    dialog.lines({"", "Coordinate in pianta del file " + name + " :"});
    dialog.line("          x IN =+###.### y IN =+###.###   x FIN =+###.### y FIN =+###.### [m]",
                frame.plan.x_start, frame.plan.y_start, frame.plan.x_end, frame.plan.y_end);
    dialog.line();
    if (dialog.ask_yes_no("vuoi modificarle ")) {
        dialog.line("Nuove coordinate in pianta del controvento (dimensioni in METRI)");
        frame.plan = ask_plan_line(dialog, "  ");
    }
}

/// A scheme for the printer has its name in the heading of the page, not in the picture.
void draw_job_scheme(Workbench& bench, const std::string& name, bool for_printer) {
    draw_frame_scheme(bench.dialog.screen(), bench.state, bench.frame, bench.style,
                      for_printer ? "" : name);
}

void print_scheme_page(Workbench& bench, const std::string& name) {
    // The heading carries the folder, the job name and the title, since the picture for the
    // printer was drawn without the name.
    end_scheme_page(
        bench.dialog.machine(), bench.state,
        {"", "   Schema strutturale    " + bench.state.data_folder + name, bench.frame.title});
}

void copy_frame_file(Workbench& bench) {
    Dialog& dialog = bench.dialog;
    const auto source = ask_source_job(dialog);
    // Without a source the second question is skipped. Both answers are in before the file is
    // read, so giving up leaves the bench's frame as it was.
    const auto destination = source ? ask_copy_destination(dialog, *source) : std::nullopt;
    if (!destination) {
        return;
    }
    dialog.show_wait_message();
    bench.frame.load(read_frame_file(dialog.machine().files, bench.state, *source));
    dialog.clear();
    dialog.lines({"", "Effettuata la lettura del file  " + *source});
    // The title and plan are still those of the source, so they are shown under its name while the
    // file is written under the destination's.
    store_frame(bench, *source, *destination);
}

void print_frame_schemes(Workbench& bench) {
    enum Target { screen = 1, printer = 2 };

    Dialog& dialog = bench.dialog;
    dialog.clear();
    dialog.lines({"", "Stampa del contenuto dei file :", ""});
    const int first = dialog.ask_integer("da quale file vuoi iniziare ", job_numbers);
    // The lower limit is the first answer, so the span holds at least one number: after 12, an
    // answer of 11 is outside the range.
    const int last =
        dialog.ask_integer("fino a quale file vuoi la stampa ", Range{first, job_numbers.last});
    dialog.lines({"", "stampa su :", "video . . . . . . . . . .  opz. 1",
                  "stampante . . . . . . . .  opz. 2"});
    // The enum values are the option numbers shown above, so the answer can be compared with them
    // directly.
    const bool for_printer = dialog.ask_integer("", Range{screen, printer}) == printer;
    if (for_printer) {
        bench.prepare_printer_once();
    }

    const Files& files = dialog.machine().files;
    bench.style.show_node_numbers = true;
    // Goes through the jobs found in the folder rather than the numbers asked for, so numbers
    // without a file in the span are passed over silently.
    for (const std::string& name : files.list(bench.state.data_folder, frame_job_pattern)) {
        if (!Range{first, last}.contains(frame_job_number(name))) {
            continue;
        }
        // Each job replaces the one before it in the bench's frame; when the series ends the last
        // one drawn is still there.
        bench.frame.load(read_frame_file(files, bench.state, name));
        draw_job_scheme(bench, name, for_printer);
        if (for_printer) {
            print_scheme_page(bench, name);
        } else {
            dialog.machine().wait_seconds(viewing_seconds);
        }
        // Back to text after each picture, once it has been printed or has had its time on the
        // screen.
        dialog.set_text_screen();
    }
}

std::optional<std::string> ask_job_to_delete(Dialog& dialog) {
    while (true) {
        dialog.clear();
        const auto name =
            ask_existing_job(dialog, "File da eliminare n. [ 0 = ritorno al menu principale ] ");
        // A job that does not exist ends the question just as 0 does; answering no to the
        // confirmation starts it again with a new number.
        if (!name) {
            return std::nullopt;
        }
        dialog.clear();
        dialog.line();
        if (dialog.ask_yes_no("Sei sicuro di volere cancellare il file " +
                              dialog.state().data_folder + *name)) {
            return name;
        }
    }
}

void delete_frame_file(Dialog& dialog, ChainState& state) {
    const auto name = ask_job_to_delete(dialog);
    if (!name) {
        return;
    }
    // With the job go what it voids in the buildings that it braces, in one step that a full disk
    // may stop.
    if (!save_or_give_up(dialog, [&] { delete_job_files(dialog.machine().files, state, *name); })) {
        return;
    }
    // The state must not go on naming a job whose file has gone. Deleting a different job leaves
    // it alone.
    if (frame_job_number(*name) == state.current_job) {
        state.run_mode = RunMode::no_job;
        state.job_name.clear();
    }
    dialog.line();
    dialog.tab(14);
    dialog.line("operazione terminata : il file " + *name + " e' stato eliminato");
    dialog.wait_any_key();
}

}  // namespace

void file_menu(Workbench& bench) {
    Dialog& dialog = bench.dialog;
    // Set once on entry, for the schemes drawn from this menu.
    bench.style.node_crosses = false;
    while (true) {
        dialog.clear();
        dialog.lines({"", "", "   -  K1  duplicazione di un file",
                      "   -  K2  stampa contenuto dei file", "   -  K3  eliminazione di un file",
                      "   -  K4  elenco file occupati", "",
                      "   -  K10 ritorno al menu principale del modulo utility"});
        // The keys in the list are the ones with a case below, except exit_key, which falls to the
        // default and leaves. After any other operation the menu is drawn again.
        switch (dialog.read_menu_key(
            "1 Copia   2 Stampa  3 Cancella  4 Elenco                                 10 FINE",
            {1, 2, 3, 4, exit_key})) {
            case 1: copy_frame_file(bench); break;
            case 2: print_frame_schemes(bench); break;
            case 3: delete_frame_file(dialog, bench.state); break;
            case 4: list_frame_files(dialog); break;
            default: return;
        }
    }
}

std::optional<std::string> ask_source_job(Dialog& dialog) {
    dialog.clear();
    dialog.line();
    return ask_existing_job(dialog,
                            "Da quale file vuoi prelevare i dati  [ 0 = ritorno al menu ] ");
}

bool may_write_job(Dialog& dialog, const std::string& name) {
    // A name with no file is free, and no question is asked.
    if (!list_data_folder(dialog, name + ".")) {
        return true;
    }
    warn_about_job(dialog, name, " esiste gia' !!!!!");
    dialog.line();
    return dialog.ask_yes_no("     procedo ugualmente ( cancellando cosi' il vecchio file )");
}

void store_frame(Workbench& bench, const std::string& shown_name, const std::string& name) {
    Dialog& dialog = bench.dialog;
    revise_title_and_plan(dialog, bench.frame, shown_name);
    // Written before the picture is drawn, with the revised title and plan. If saving is given up,
    // neither the message of success nor the scheme appears.
    if (!save_or_give_up(dialog, [&] {
            write_frame_file(dialog.machine().files, bench.state, name, bench.frame);
        })) {
        return;
    }
    dialog.clear();
    dialog.lines({"", "Effettuata la scrittura del file  " + name, "Operazione terminata", "", ""});

    // The question is put only when the state allows printed pictures; otherwise the scheme goes
    // to the screen.
    const bool for_printer = bench.state.prints_pictures() &&
                             dialog.ask_yes_no("Vuoi stampare lo schema grafico del file " + name);
    if (for_printer) {
        bench.prepare_printer_once();
    }
    // The scheme is drawn whatever the answer, which decides just whether the job name is in the
    // picture and whether a page is printed from it.
    draw_job_scheme(bench, name, for_printer);
    // This delay applies to the screen too, where it is the time for which the scheme can be seen.
    dialog.machine().wait_seconds(bench.state.printer_delay);
    if (for_printer) {
        print_scheme_page(bench, name);
    }
    dialog.set_text_screen();
}

void list_frame_files(Dialog& dialog) {
    dialog.clear();
    list_data_folder(dialog, frame_job_pattern);
    dialog.wait_any_key();
}

}  // namespace tirn
