/*
 * Prints the flexibility or stiffness of the connected floors, each with its vector for the
 * permanent loads. Both go through the same two routines, which ask fits_table whether to print a
 * table or a list with one coefficient per line. The vector is printed as a table of one row.
 */
#include "frame/run/floors/floor_report.hpp"

#include <vector>

namespace tirn {
namespace {

constexpr int normal_table_columns = 6;
constexpr int condensed_table_columns = 11;

}  // namespace

// `skips_floors_` is worked out from `floors_`, which must therefore stay declared before it.
FloorReport::FloorReport(TextOutput& report, const Configuration& configuration, const Frame& frame)
    : report_(report),
      configuration_(configuration),
      floors_(connected_floors(frame)),
      skips_floors_(floors_.size() < frame.floor_count()) {}

void FloorReport::print_flexibility(const ConnectedFloorTable& flexibility) {
    print_matrix("Matrice di deformabilita' traslante [cm/kg] ", flexibility.matrix);
    print_vector("Spostamenti degli impalcati per carichi PERMANENTI [cm]",
                 "impalcato     spostamento", flexibility.permanent);
}

void FloorReport::print_stiffness(const ConnectedFloorTable& stiffness) {
    print_matrix("Matrice di rigidezza traslante [kg/cm] ", stiffness.matrix);
    print_vector("Azioni orizzontali sugli impalcati per carichi PERMANENTI [kg]",
                 "impalcato       azione   ", stiffness.permanent);
}

void FloorReport::print_matrix(std::string_view title, const Numbered<Numbered<double>>& matrix) {
    report_.line();
    report_.print(title);
    report_.line(skips_floors_ ? "(PROPRIA) " : "");
    if (fits_table()) {
        print_table(matrix);
        return;
    }
    // The first column is the floor's own number, while row and column are positions in the
    // matrix. If floors 1, 3 and 4 are connected, the last row is printed as floor 4, row 3.
    report_.line("impalcato  riga  colonna      coefficiente ");
    for (const int row : floors_.numbers()) {
        for (const int column : floors_.numbers()) {
            report_.line("   ##      ##      ##      +#.########^^^^^", floors_[row], row, column,
                         matrix[row][column]);
        }
    }
}

void FloorReport::print_vector(std::string_view title, std::string_view heading,
                               const Numbered<double>& vector) {
    report_.lines({"", title});
    if (fits_table()) {
        print_table(Numbered<Numbered<double>>(1, vector));
        return;
    }
    report_.line(heading);
    for (const int row : floors_.numbers()) {
        report_.line("  ##       +#.########^^^^^", floors_[row], vector[row]);
    }
}

void FloorReport::print_table(const Numbered<Numbered<double>>& rows) {
    // More than six columns get here only if fits_table found a code for condensed print, so the
    // code sent is not empty.
    const bool condensed = floors_.size() > normal_table_columns;
    if (condensed) {
        report_.line(configuration_.printer_code(PrinterCode::condensed_on));
    }
    report_.print("impalcato :");
    for (const int column : floors_.numbers()) {
        // The headings advance by 11 characters, like the first fields of the template below.
        report_.tab(11 * column + 1);
        report_.print(free_form(floors_[column]));
    }
    report_.line();
    for (const Numbered<double>& row : rows) {
        // The template has 11 fields, one for each column that condensed_table_columns allows; the
        // two must change together.
        report_.print_items(
            "   +####^^^^^ +####^^^^^ +####^^^^^ +####^^^^^ +####^^^^^ +####^^^^^ +####^^^^^ +####^^^^^ +####^^^^^  +####^^^^^ +####^^^^^",
            std::vector<TemplateItem>(row.begin(), row.end()));
        report_.line();
    }
    if (condensed) {
        report_.line(configuration_.printer_code(PrinterCode::condensed_off));
    }
}

// Eight floors make a table if the printer can condense and a list if it can't; twelve always make
// a list.
bool FloorReport::fits_table() const {
    const bool can_condense = !configuration_.printer_code(PrinterCode::condensed_on).empty();
    return floors_.size() <= (can_condense ? condensed_table_columns : normal_table_columns);
}

}  // namespace tirn
