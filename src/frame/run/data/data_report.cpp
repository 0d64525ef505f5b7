/*
 * Prints the input of a frame as tables with fixed columns, and the facts of a run that go with
 * them. print_input_tables sets the order: materials, nodes, profiles, members, subgrades, end
 * zones and panels. The tables of members, subgrades, end zones and panels print nothing, heading
 * included, when the frame has no element for them. Warnings are printed below the table they
 * concern, so that its rows stay together. The new node order and the evened loads come from the
 * caller.
 */
#include "frame/run/data/data_report.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "frame/run/data/library_use.hpp"
#include "frame/run/data/profile_tables.hpp"
#include "frame/run/elements/frame_elements.hpp"

namespace tirn {
namespace {

void print_materials(TextOutput& report, const FrameModel& frame) {
    for (const int number : materials_in_use(frame)) {
        const auto [E, G] = frame.library.materials[number];
        // A G of 0 stands for a material given by E alone; its row keeps the width of the other
        // one and leaves the G column blank.
        if (G != 0) {
            report.line("codice materiale #   moduli elastici : E =########   G =####### [kg/cmq]",
                        number, E, G);
        } else {
            report.line("codice materiale #   modulo elastico : E =########              [kg/cmq]",
                        number, E);
        }
    }
}

/// The node table has columns for master, floor and column line only if some node needs them.
struct NodeTableForm {
    // Printed without ending the line: label_heading, or an empty text, completes it.
    std::string_view heading;
    std::string_view label_heading;
    std::string_view units;
    std::string_view label_units;
    // Has one field more than free_row, for the value of the restraint, where free_row has a dash;
    // the items of a row must match the form chosen.
    std::string_view restrained_row;
    std::string_view free_row;
};

// The fields stand in the order in which print_nodes builds its row: number, x, y, restraint,
// master, floor, column line, three loads, label.
constexpr NodeTableForm wide_node_table{
    "        coordinate    codice  codice  codice     carichi   permanenti",
    "  label",
    "nodo   x [m]    y [m] vincolo master imp. pil. Fx [kg] Fy [kg] Mz [kgm]",
    "",
    "### +###.### +###.###  +#.###  +###   ##  ### +#######+#######+######## ####",
    "### +###.### +###.###     -    +###   ##  ### +#######+#######+######## ####"};

// The same order without master, floor and column line: a restrained node with a label fills 8
// fields here and 11 in the wide form.
constexpr NodeTableForm short_node_table{
    "          coordinate    codice     carichi  permanenti",
    "   label",
    "nodo   x [m]    y [m] vincolo  Fx [kg]  Fy [kg] Mz [kgm]",
    " nodo",
    "### +###.### +###.###  +#.###+########+########+######## ###",
    "### +###.### +###.###     -  +########+########+######## ###"};

// A restraint does not count, since both forms have a column for it.
bool has_node_code(const Node& node) {
    return node.master != 0 || node.floor != 0 || node.column_line != 0;
}

void print_nodes(TextOutput& report, const Frame& frame,
                 const std::optional<NodeOrder>& new_order) {
    // One node with a code is enough to widen the whole table; nodes without codes then show 0 in
    // those columns.
    const bool is_wide = std::ranges::any_of(frame.nodes, has_node_code);
    const NodeTableForm& form = is_wide ? wide_node_table : short_node_table;
    report.line();
    report.print(form.heading);
    report.line(new_order ? form.label_heading : "");
    report.print(form.units);
    report.line(new_order ? form.label_units : "");

    // Gives the place of a node in the new order by its number; it stays empty without a new
    // order, so it is read under the same test.
    const auto labels = new_order ? places_in(*new_order) : Numbered<int>{};
    std::vector<TemplateItem> row;  // one for every row, which then takes no room of its own
    for (const int number : frame.nodes.numbers()) {
        const Node& node = frame.nodes[number];
        row.assign({number, node.x, node.y});
        if (node.restraint.is_set()) {
            row.emplace_back(node.restraint.value);
        }
        if (is_wide) {
            row.insert(row.end(), {node.master, node.floor, node.column_line});
        }
        row.insert(row.end(), {node.load.fx, node.load.fy, node.load.mz});
        if (new_order) {
            row.emplace_back(labels[number]);
        }
        // Must follow the same test as the restraint item above, or the later values would slip
        // into the wrong columns. Without a new order the row is one item short of the form, and
        // the label's field gets none.
        report.print_items(node.restraint.is_set() ? form.restrained_row : form.free_row, row);
        report.line();
    }
}

/// The kinds that take a uniform load only are computed with qni all along.
void print_evened_loads(TextOutput& report, const Frame& frame,
                        const std::vector<EvenedLoad>& evened_loads) {
    for (const auto [number, given_qnj] : evened_loads) {
        report.line(
            "ATTENZIONE : asta n. ### codice ## : calcolata con qnj = qni (qnj dato +#####)",
            number, frame.members[number].code.number, given_qnj);
    }
}

void print_members(TextOutput& report, const Frame& frame,
                   const std::vector<EvenedLoad>& evened_loads) {
    if (frame.members.empty()) {
        return;
    }
    report.lines({"",
                  "asta  nodo i  nodo j  codice   codice  codice  luce  carichi uniformi [kg/m]",
                  "     iniziale finale elemento profilo materiale  m      qni    qnj    qt"});
    for (const int number : frame.members.numbers()) {
        const Member& member = frame.members[number];
        report.line("###    ###     ###      ##      ###      ##   ##.### +##### +##### +#####",
                    number, member.node_i, member.node_j, member.code.number, member.profile,
                    member.material, member_geometry(frame, member).length, member.load.qni,
                    member.load.qnj, member.load.qt);
    }
    print_evened_loads(report, frame, evened_loads);
}

bool is_winkler(const Member& member) {
    return member.kind() == ElementKind::winkler;
}

void print_subgrades(TextOutput& report, const Frame& frame) {
    if (std::ranges::none_of(frame.members, is_winkler)) {
        return;
    }
    report.lines({"", "Aste alla Winkler : costanti di sottofondo e dimensioni d'impronta ",
                  "        codice  comportamento normale   comportamento tangenziale",
                  "  asta elemento  kn [kg/cmc]  in [m]     kt [kg/cmc]      it [m]"});
    for (const int number : frame.members.numbers()) {
        const Member& member = frame.members[number];
        if (!is_winkler(member)) {
            continue;
        }
        const Subgrade normal = member.normal_subgrade;
        const Subgrade tangential = member.tangential_subgrade;
        // The normal values are printed whatever they are; an inactive tangential subgrade gets
        // dashes, so that its figures are not taken for data in use.
        if (tangential.is_active()) {
            report.line("  ###     ##       ###.###   ###.###       ###.###       ###.###", number,
                        member.code.number, normal.constant, normal.width, tangential.constant,
                        tangential.width);
        } else {
            report.line("  ###     ##       ###.###   ###.###          -             -", number,
                        member.code.number, normal.constant, normal.width);
        }
    }
}

// after_row is called with the member's number once its row is complete, so the caller can print
// below it. It must hold a function whenever a member has end zones: calling an empty
// std::function throws std::bad_function_call.
void print_end_zones(TextOutput& report, const Frame& frame,
                     const std::function<void(int)>& after_row) {
    if (std::ranges::none_of(frame.members, &Member::has_end_zones)) {
        return;
    }
    report.lines({"", "Dimensioni dei conci rigidi (normali [n] e tangenziali [t] all'asta)",
                  "        codice      estremo i           estremo j     luce netta",
                  "  asta elemento   lit  [m]  lin       ljt  [m]  ljn      [m]"});
    for (const int number : frame.members.numbers()) {
        const Member& member = frame.members[number];
        if (!member.has_end_zones()) {
            continue;
        }
        const EndOffset i = member.offset_i;
        const EndOffset j = member.offset_j;
        const double net_length = member_geometry(frame, member).net_length;
        // Members of this kind show a dash for the offsets across, which are not printed even if
        // set.
        if (member.kind() == ElementKind::rigid_ends) {
            report.line("  ###     ##   ###.###      -      ###.###      -      ##.###", number,
                        member.code.number, i.along, j.along, net_length);
        } else {
            report.line("  ###     ##   ###.###  +###.###   ###.###  +###.###   ##.###", number,
                        member.code.number, i.along, i.across, j.along, j.across, net_length);
        }
        after_row(number);
    }
}

/// The panel's stiffness follows its own height, which a slip of typing may have set apart from
/// the nodes that it joins. Its width may be less than its bay on purpose.
void print_panel_height_check(TextOutput& report, const Frame& frame, int number) {
    const double height = frame.panels[number].height;
    const auto rises = panel_rises(frame, frame.panels[number]);
    // Without rises there is nothing to compare with. Otherwise match sets the height against the
    // left rise, is to js, and the right one, id to jd.
    if (!rises || rises->match(height)) {
        return;
    }
    report.line("ATTENZIONE : pannello n. ### di altezza H =###.### m diversa da quella dei nodi",
                number, height);
    // Both rises are shown, because the two sides can differ from each other as well as from H.
    report.line("             is-js =+###.### m   id-jd =+###.### m", rises->left, rises->right);
}

void print_panels(TextOutput& report, const Frame& frame) {
    if (frame.panels.empty()) {
        return;
    }
    report.lines({"", "pannello codice   codice  altezza larghezza sotto   sopra    qx      qy",
                  "        profilo materiale  H [m]    L [m]  is  id  js  jd [kg/ml] [kg/ml]"});
    for (const int number : frame.panels.numbers()) {
        const Panel& panel = frame.panels[number];
        const auto [is, id, js, jd] = panel.corners;
        report.line("  ###      ###      ##   ###.###  ###.### ### ### ### ### +###### +######",
                    number, panel.profile, panel.material, panel.height, panel.width, is, id, js,
                    jd, panel.load.qx, panel.load.qy);
    }
    // A second pass, so that a warning does not break up the rows of the table.
    for (const int number : frame.panels.numbers()) {
        print_panel_height_check(report, frame, number);
    }
}

void print_floors(TextOutput& report, const Frame& frame) {
    // In a deformability analysis the load is a unit force at the master node of each connected
    // floor, so the floors' own forces are not printed.
    const bool unit_forces = frame.analysis_type == AnalysisType::deformability;
    if (unit_forces) {
        report.lines({"", "Analisi di deformabilita' :",
                      "nodi su cui applicare Fx = 1 kg : impalcato  nodo master (caratteristico)"});
    } else {
        report.lines({"", "Azioni orizzontali agenti sugli impalcati nelle singole condizioni BASE",
                      "di carico  (la condizione di carico 1 si somma ai carichi permanenti) :",
                      "           nodo  condizione 1  condizione 2  condizione 3  condizione 4",
                      "impalcato master   Fx  [kg]      Fx  [kg]      Fx  [kg]      Fx  [kg]"});
    }
    // From the top floor down, as the floors stand in the building; numbers start at 1 because 0
    // means no floor.
    for (int number = frame.floor_count(); number >= 1; --number) {
        const auto& [master, force] = frame.floors[number];
        if (!frame.floors[number].is_connected()) {
            continue;
        }
        if (unit_forces) {
            report.line("                                     ##                         ###",
                        number, master);
        } else {
            // The heading has room for four conditions and the row prints four, so force must have
            // entries 1 to 4 whatever the number of conditions in use.
            report.line("   ##      ###     +######       +######       +######       +######",
                        number, master, force[1], force[2], force[3], force[4]);
        }
    }
}

}  // namespace

void print_bracing_orientation(TextOutput& report, const PlanLine& plan) {
    report.lines({"", "giacitura del controvento :"});
    report.line("         xIN =+###.## yIN =+###.##   xFIN =+###.## yFIN =+###.## [m]",
                plan.x_start, plan.y_start, plan.x_end, plan.y_end);
    report.line();
}

// Members come before subgrades and end zones, which refer to them by number. after_end_zones is
// passed to print_end_zones alone.
void print_input_tables(TextOutput& report, const FrameModel& frame,
                        const std::optional<NodeOrder>& new_order,
                        const std::vector<EvenedLoad>& evened_loads,
                        const std::function<void(int)>& after_end_zones) {
    print_materials(report, frame);
    print_nodes(report, frame, new_order);
    print_profile_tables(report, frame.library, profiles_in_use(frame));
    print_members(report, frame, evened_loads);
    print_subgrades(report, frame);
    print_end_zones(report, frame, after_end_zones);
    print_panels(report, frame);
}

void print_run_information(TextOutput& report, const Frame& frame) {
    if (!frame.floors.empty()) {
        print_floors(report, frame);
    }
    // A factor of exactly 1 leaves the areas as they are, so there is nothing to tell; 1000, say,
    // prints that the areas of the TRAVE elements are amplified 1000 times.
    if (const double factor = frame.design_params.axial_amplification; factor != 1) {
        report.lines({"", "simulazione della indeformabilita' assiale :"});
        report.line("le aree degli elementi di tipo TRAVE sono amplificate " + free_form(factor) +
                    " volte");
    }
}

}  // namespace tirn
