/*
 * Lays out the distribution as text tables, with the highest floor in the first row and floor 1 in
 * the last. The functions calculate nothing but the centres of stiffness, which
 * `centre_of_stiffness` gives floor by floor. Column positions, headings and number patterns are
 * set by hand and must agree, and the titles depend on the order in which the load conditions were
 * built.
 */
#include "bracing/distribution/distribution_tables.hpp"

#include <vector>

namespace tirn::bracing {
namespace {

void print_displacement_table(TextOutput& report, const FloorTable& moved) {
    report.line("Piano   Spostamento secondo x  Spostamento secondo y          Rotazione");
    for (int floor = moved.size(); floor >= 1; --floor) {
        report.line("  ##        +#.####^^^^^ cm        +#.####^^^^^ cm        +#.####^^^^^ rad",
                    floor, moved[floor].x, moved[floor].y, moved[floor].rotation);
    }
    report.line();
}

// The pattern must have a field for the floor and then a force and a displacement for each
// condition of the range, in that order.
void print_share_rows(TextOutput& report, std::string_view pattern, const ElementShares& shares,
                      Range conditions) {
    // The number of rows is taken from condition 1, so there must be at least one, and the others
    // must cover the same floors.
    for (int floor = shares[1].size(); floor >= 1; --floor) {
        std::vector<TemplateItem> items{floor};
        for (const int condition : conditions) {
            items.emplace_back(shares[condition][floor].force);
            items.emplace_back(shares[condition][floor].displacement);
        }
        // The items of a row are gathered first, because their number depends on the conditions: 3
        // for one condition, 7 for three.
        report.print_items(pattern, items);
        report.line();
    }
    report.line();
}

void print_condition_name(TextOutput& report, int column, int condition) {
    report.tab(column);
    report.print("condizione" + free_form(condition));
}

void print_shares_side_by_side(TextOutput& report, bool torsional, const ElementShares& shares) {
    for (const int condition : shares.numbers()) {
        // A pair of numbers in the row pattern is 22 characters wide with its space, so the names
        // stand at columns 11, 33 and 55.
        print_condition_name(report, 22 * condition - 11, condition);
    }
    report.line();
    report.print("piano");
    for (const int condition : shares.numbers()) {
        // The torsional heading is longer and starts one column earlier: 7, 29 and 51 instead of
        // 8, 30 and 52.
        report.tab(22 * condition - (torsional ? 15 : 14));
        report.print(torsional ? "Mz [kgm]  rot [rad]" : "F [kg]     s [cm]");
    }
    report.line();
    print_share_rows(report,
                     " ##   +###### +#.#####^^^^^ +###### +#.#####^^^^^ +###### +#.#####^^^^^",
                     shares, shares.numbers());
}

// `pair` must be two consecutive conditions: the headings name its ends, while the rows walk
// through the whole range. The names are 30 columns apart, as are the pairs in the pattern.
void print_share_pair(TextOutput& report, bool torsional, const ElementShares& shares, Range pair) {
    print_condition_name(report, 14, pair.first);
    print_condition_name(report, 44, pair.last);
    report.line();
    report.line(torsional ? "piano     Mz [kgm]  rot [rad]           Mz [kgm]  rot [rad]"
                          : "piano      F [kg]     s [cm]             F [kg]     s [cm]");
    print_share_rows(report, " ##      +####### +#.#####^^^^^        +####### +#.#####^^^^^",
                     shares, pair);
}

const char* family_label(ElementFamily family) {
    switch (family) {
        case ElementFamily::telo: return " : Telaio ( file ";
        case ElementFamily::frame: return " : Controvento  ( file ";
        // Leaves the switch for the generic label below, which also serves a value that no case
        // names. The bracket opened in each label is closed by `print_element_heading`.
        case ElementFamily::generic: break;
    }
    return " : Irrigidimento Generico ( file ";
}

}  // namespace

std::string free_movement_line(FreeFloorMovement movement) {
    using enum FreeFloorMovement::Way;
    // Whatever is neither x nor y is the rotation, the third and last way.
    const char* const way = movement.way == x   ? "in direzione x"
                            : movement.way == y ? "in direzione y"
                                                : "alla rotazione";
    return "ATTENZIONE : impalcato n." + number_text(movement.floor) + " senza rigidezza " + way +
           " !!!";
}

void print_floor_actions(TextOutput& report, const Building& building) {
    report.lines({"", building.building_title, "", "Azioni orizzontali agenti sugli impalcati :",
                  "", "              azioni  permanenti               azioni ondulatorie",
                  "piano   Fx [kg]  Fy [kg]   x [m]   y [m]   Fx [kg]  Fy [kg]   x [m]   y [m]"});
    for (int floor = building.floor_count(); floor >= 1; --floor) {
        // The names are bound by position, so they must follow the order of the members in
        // `BuildingFloor`; the other order would swap the two halves of the table without an
        // error.
        const auto [alternating, permanent] = building.floors[floor];
        report.line(" ##     +######  +###### +###.## +###.##   +######  +###### +###.## +###.##",
                    floor, permanent.fx, permanent.fy, permanent.point.x, permanent.point.y,
                    alternating.fx, alternating.fy, alternating.point.x, alternating.point.y);
    }
    // Without an eccentricity the line is left out.
    if (building.eccentricity != 0) {
        report.line();
        report.line("  eccentricita' delle azioni ondulatorie Fy : e =+###.### m",
                    building.eccentricity);
    }
    report.line();
}

void print_permanent_resultants(TextOutput& report, const Distribution& distribution) {
    // These are the loads as solved, so they include what the elements' own loads do to the
    // floors, beyond the forces in the table of actions.
    const FloorTable& loads = distribution.loads[permanent_condition];
    report.line("risultante azioni permanenti (Mz riferito al baricentro dell'impalcato)");
    report.line("piano            Fx [kg]       Fy [kg]     Mz [kgcm]");
    for (int floor = loads.size(); floor >= 1; --floor) {
        report.line(" ##        +#########.## +#########.## +#########.##", floor, loads[floor].x,
                    loads[floor].y, loads[floor].rotation);
    }
    report.line();
}

void print_displacements(TextOutput& report, const Distribution& distribution) {
    // One title per condition, in the order in which `distribute_forces` lists its loads; a
    // condition that is added or moved there needs its title here.
    constexpr NumberedArray<const char*, max_load_conditions> names{
        " : carichi permanenti", " : forze Fx (ondulatorie secondo x)",
        " : forze Fy (ondulatorie secondo y)", " : momento torcente Mz = e * Fy"};
    report.lines(
        {"", "", "Spostamenti e Rotazioni degli impalcati (rotazioni positive antiorarie) .", ""});
    for (const int condition : distribution.displacements.numbers()) {
        report.line("        condizione di carico n." + free_form(condition) + names[condition]);
        print_displacement_table(report, distribution.displacements[condition]);
    }
}

void print_displacements_without_rotation(TextOutput& report, const Distribution& distribution) {
    report.lines({"Ipotesi di rotazione impedita degli impalcati : Spostamenti e Rotazioni", ""});
    for (const int condition : distribution.displacements.numbers()) {
        // The conditions here are only the two of `distribute_without_rotation`, so whatever is
        // not the first is y. The pattern takes the axis twice, once for each text field.
        const char* const axis = condition == condition_without_rotation_x ? "x" : "y";
        report.line(R"(        condizione di carico n. # : forze F\\ (ondulatorie secondo \\))",
                    condition, axis, axis);
        print_displacement_table(report, distribution.displacements[condition]);
    }
}

void print_element_heading(TextOutput& report, int number, ElementFamily family,
                           const std::string& name) {
    report.line("# Elemento n." + free_form(number) + family_label(family) + name + " )");
}

void print_element_shares(TextOutput& report, const BracingElement& element,
                          const ElementShares& shares) {
    // The rows side by side have room for three conditions. All four are split into two tables, 1
    // and 2 and then 3 and 4.
    if (shares.size() < max_load_conditions) {
        print_shares_side_by_side(report, element.is_torsional(), shares);
    } else {
        print_share_pair(report, element.is_torsional(), shares, {1, 2});
        print_share_pair(report, element.is_torsional(), shares, {3, 4});
    }
}

// Needs the result of `distribute_without_rotation`; in that of `distribute_forces` the same
// numbers stand for other conditions.
void print_centres_of_stiffness(TextOutput& report, const Distribution& without_rotation) {
    report.lines({"", "",
                  "Intensita' delle azioni orizzontali e coordinate dei Centri di Rigidezza :", "",
                  "piano        Fx [kg]          Fy [kg]          x [m]          y [m]"});
    const FloorTable& along_x = without_rotation.loads[condition_without_rotation_x];
    const FloorTable& along_y = without_rotation.loads[condition_without_rotation_y];
    for (int floor = along_x.size(); floor >= 1; --floor) {
        // Each force is read from the condition in which it acts, because the other one has 0 in
        // its place.
        const double fx = along_x[floor].x;
        const double fy = along_y[floor].y;
        // x comes from the Fy of the floor and y from its Fx. A floor with Fx = 0 and Fy = 500
        // therefore has an x but no y, and takes the second pattern.
        const auto [x, y] = centre_of_stiffness(without_rotation, floor);
        if (x && y) {
            report.line(" ##          +######          +######     +###.######    +###.######",
                        floor, fx, fy, *x, *y);
        } else if (x) {
            report.line(" ##          +######          +######     +###.######   non definita",
                        floor, fx, fy, *x);
        } else if (y) {
            report.line(" ##          +######          +######    non definita    +###.######",
                        floor, fx, fy, *y);
        } else {
            // A floor without alternating forces still gets its row, so the table has one for each
            // floor.
            report.line(" ##          +######          +######        coordinate non definite",
                        floor, fx, fy);
        }
    }
}

}  // namespace tirn::bracing
