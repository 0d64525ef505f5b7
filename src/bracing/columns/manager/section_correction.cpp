/*
 * Takes one column at a time from its file, lets the user change its storeys in memory, and writes
 * it back before the next one is read. `visit_column` leads through the storeys,
 * `ask_correction_key` shows one and `correct_storey` changes it. The resulting `Visit` tells
 * `correct_sections` whether to save and whether to stop.
 */
#include "bracing/columns/manager/section_correction.hpp"

#include <algorithm>

#include "bracing/columns/manager/force_reports.hpp"
#include "bracing/columns/section_prompts.hpp"
#include "shared/dialog/saving.hpp"

namespace tirn::bracing {
namespace {

enum CorrectionKey { advance = 1, same_type = 2, other_type = 3, new_angle = 4 };

using ColumnPlace = std::vector<ArchivedColumn>::const_iterator;

/// The end of the list for the answer 0.
ColumnPlace ask_first_column(Dialog& dialog, const std::vector<ArchivedColumn>& columns) {
    while (true) {
        const int number = dialog.ask_integer("pilastro da modificare n. ");
        // The search is by the column's own number, not by its position in the list.
        const auto place = std::ranges::find(columns, number, &ArchivedColumn::column);
        if (number == 0 || place != columns.end()) {
            return place;
        }
        dialog.line("pilastro non presente !!!!");
        dialog.beep();
    }
}

int ask_correction_key(Dialog& dialog, const BuildingColumn& column, int order) {
    const ColumnStorey& storey = column.storeys[order];
    dialog.clear();
    print_column_heading(dialog, column);
    dialog.line();
    dialog.print("ordine N." + free_form(order));
    print_storey_section(dialog, storey.section);
    dialog.line();
    if (storey.steel) {
        dialog.line(
            "armature simmetriche calcolate sui lembi x' ed y': Afx'=###.## Afy'=###.## [cmq]",
            storey.steel->x_faces, storey.steel->y_faces);
    }
    // A generic section has no sizes to correct, so K2 is missing from the menu, from the key line
    // and from the accepted keys alike.
    const bool has_sizes = storey.section.type != SectionType::generic;
    dialog.lines({"", "  K1  = avanza"});
    if (has_sizes) {
        dialog.line("  K2  = correzione con stesso tipo di profilo");
    }
    dialog.lines({"  K3  = correzione con differente tipo di profilo",
                  "  K4  = correzione angolo d'inclinazione del pilastro", "",
                  "  K10 = fine procedura (exit)"});
    if (has_sizes) {
        return dialog.read_menu_key(
            "1:avanza 2:corr/stesso 3:corr/diverso 4:corr/angolo                      10:exit",
            {advance, same_type, other_type, new_angle, exit_key});
    }
    return dialog.read_menu_key(
        "1:avanza           3:corr/diverso 4:corr/angolo                          10:exit",
        {advance, other_type, new_angle, exit_key});
}

void correct_storey(Dialog& dialog, BuildingColumn& column, int order, int key) {
    dialog.line();
    if (key == new_angle) {
        column.angle = ask_column_angle(
            dialog, "inserisci l'angolo alfa P (deg positivo antiorario/I o II quadrante) ");
        // The angle belongs to the whole column, so the steel of all its storeys is dropped; a new
        // section drops only that of its own storey.
        for (ColumnStorey& storey : column.storeys) {
            storey.steel.reset();
        }
    } else {
        ColumnStorey& storey = column.storeys[order];
        // The same type goes straight to the sizes; a different one is asked for first.
        storey.section =
            key == same_type ? ask_section_sizes(dialog, storey.section.type) : ask_section(dialog);
        storey.steel.reset();
    }
}

struct Visit {
    bool changed = false;
    bool ended = false;  // by the user
};

// `order` moves on only with `advance`, so a corrected storey is shown again with its new values.
// A first order above the number of storeys visits nothing and changes nothing.
Visit visit_column(Dialog& dialog, BuildingColumn& column, int first_order) {
    Visit visit;
    for (int order = first_order; order <= column.storeys.size() && !visit.ended;) {
        // A storey without a section is passed over as if the user had pressed K1.
        const int key = column.storeys[order].section.exists()
                            ? ask_correction_key(dialog, column, order)
                            : advance;
        if (key == advance) {
            ++order;
        } else if (key == exit_key) {
            visit.ended = true;
        } else {
            correct_storey(dialog, column, order, key);
            visit.changed = true;
        }
    }
    return visit;
}

}  // namespace

void correct_sections(Dialog& dialog, const ColumnFiles& files, ColumnIndex& index) {
    dialog.clear();
    // The place points into `index.columns`, so the list must not grow or shrink during the loop.
    auto place = ask_first_column(dialog, index.columns);
    if (place == index.columns.end()) {
        return;
    }
    // Storeys are numbered from 1, so an answer of 0 or -2 starts at 1.
    int first_order = std::max(dialog.ask_integer("ordine n. "), 1);
    // The chosen order holds for the first column only; the following ones start from their storey
    // 1.
    for (; place != index.columns.end(); ++place, first_order = 1) {
        BuildingColumn column = files.read_column(place->column, index.load_condition_count);
        const Visit visit = visit_column(dialog, column, first_order);
        if (visit.changed) {
            dialog.show_wait_message();
            // A column without an angle keeps its state, even if its sections were corrected.
            if (column.angle) {
                column.column_state = ColumnProgress::reviewed;
            }
            save_or_give_up(dialog, [&] {
                // The column goes first, so the index is marked as reviewed only after the column
                // has been written.
                files.write_column(column);
                index.assembly_state = ColumnProgress::reviewed;
                files.write_index(index);
            });
        }
        // Tested after the saving, so changes made before K10 are kept.
        if (visit.ended) {
            return;
        }
    }
}

}  // namespace tirn::bracing
