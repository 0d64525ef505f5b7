#include "frame/model/dialogs/parameter_prompts.hpp"

#include <string>

#include "frame/model/dialogs/item_walk.hpp"

namespace tirn {
namespace {

/// The one line of the options screen that is not a switch.
constexpr int amplification_option = 11;

/// The screen has its own numbers for two of the switches.
bool& screen_switch(CalcOptions& options, int number) {
    switch (number) {
        case 10: return options.renumber_nodes;
        case 12: return options.export_member_forces;
        // The remaining screen numbers are used unchanged as numbers of numbered_switches. Number
        // 11 must not get here, as it stands for the amplification.
        default: return *numbered_switches(options)[number];
    }
}

void add_items(std::vector<TemplateItem>& items, const BendingParams& set) {
    items.insert(items.end(), {set.sigma_c, set.sigma_f, set.modular_ratio, set.cover});
}

double ask_value(Dialog& dialog, std::string_view indent, const char* name,
                 const Accept<double>& accept) {
    return dialog.ask_real(plain(std::string(indent) + name), accept);
}

}  // namespace

void print_parameter_row(TextOutput& output, std::string_view pattern,
                         std::vector<TemplateItem> lead, const BendingParams& set) {
    // The row is taken by value, so the set can be appended to it without touching the caller's
    // items. The pattern needs places for the lead items first, then for the four values.
    add_items(lead, set);
    output.print_items(pattern, lead);
    output.line();
}

void print_parameter_row(TextOutput& output, std::string_view pattern,
                         std::vector<TemplateItem> lead, const BeamParams& set) {
    // The four bending values come before the four that only a beam has, and the pattern must
    // follow that order.
    add_items(lead, set.bending);
    lead.insert(lead.end(), {set.tau_b1, set.tau_b0, set.span_divisor, set.support_divisor});
    output.print_items(pattern, lead);
    output.line();
}

BendingParams ask_bending_params(Dialog& dialog, std::string_view indent) {
    // The braces run the prompts from top to bottom and fill the members by position, so this
    // order must match the declaration of BendingParams. The ratio n must be at least 1.
    return {
        ask_value(dialog, indent, "sigmacamm      ", is_positive),
        ask_value(dialog, indent, "sigmafamm      ", is_positive),
        ask_value(dialog, indent, "n=Ef/Ec        ", [](double ratio) { return ratio >= 1; }),
        ask_value(dialog, indent, "d (copriferro) ", is_positive),
    };
}

BeamParams ask_beam_params(Dialog& dialog, std::string_view indent) {
    return {
        ask_bending_params(dialog, indent),
        ask_value(dialog, indent, "taub1          ", is_not_negative),
        ask_value(dialog, indent, "taub0          ", is_not_negative),
        ask_value(dialog, indent, "a              ", is_not_negative),
        ask_value(dialog, indent, "b              ", is_not_negative),
    };
}

void list_options(TextOutput& output,
                  const NumberedArray<std::string_view, screen_option_count>& labels,
                  CalcOptions options, double axial_amplification) {
    // The options came in as a copy because screen_switch needs an object it can refer to for
    // writing.
    for (const int number : labels.numbers()) {
        output.print(labels[number]);
        // The two branches have double as their common type, so a switch is written as 1 or 0.
        // Only the chosen branch is evaluated, which keeps 11 away from screen_switch.
        output.line(free_form(number == amplification_option ? axial_amplification
                                                             : screen_switch(options, number)));
    }
}

void edit_options(Dialog& dialog, CalcOptions& options, int last_number,
                  const std::function<void()>& show_page,
                  const std::function<void()>& ask_amplification) {
    // An answer above last_number is not accepted, so a caller can leave out the last lines of the
    // screen. The page is shown again after each change, and 0 ends the editing.
    edit_chosen_items(dialog, "[ 0 = nessuna modifica ] opzione da modificare n. ", last_number,
                      show_page, [&](int number) {
                          if (number == amplification_option) {
                              ask_amplification();
                          } else {
                              // This must be a reference: the toggle then changes the caller's
                              // options, not a local copy.
                              bool& option = screen_switch(options, number);
                              option = !option;
                          }
                      });
}

void explain_axial_amplification(Dialog& dialog) {
    dialog.lines({"Simulazione della INdeformabilita' ASSIALE :",
                  "quante volte vuoi amplificare le aree degli elementi di tipo TRAVE"});
}

}  // namespace tirn
