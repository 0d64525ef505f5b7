#include "frame/model/dialogs/parameter_prompts.hpp"

#include <string>

namespace tirn {
namespace {

/// Null for the amplification.
bool* option_switch(CalcOptions& options, int number) {
    const NumberedArray<bool*, screen_option_count> switches{{
        &options.moment_diagrams,
        &options.shear_diagrams,
        &options.deformed_shapes,
        &options.design_beams,
        &options.design_columns,
        &options.member_moment_diagrams,
        &options.member_shear_diagrams,
        &options.archive_beam_forces,
        &options.archive_column_forces,
        &options.renumber_nodes,
        nullptr,
        &options.export_member_forces,
    }};
    return switches[number];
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
    add_items(lead, set);
    output.print_items(pattern, lead);
    output.line();
}

void print_parameter_row(TextOutput& output, std::string_view pattern,
                         std::vector<TemplateItem> lead, const BeamParams& set) {
    add_items(lead, set.bending);
    lead.insert(lead.end(), {set.tau_b1, set.tau_b0, set.span_divisor, set.support_divisor});
    output.print_items(pattern, lead);
    output.line();
}

BendingParams ask_bending_params(Dialog& dialog, std::string_view indent) {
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
    for (const int number : labels.numbers()) {
        const bool* option = option_switch(options, number);
        output.print(labels[number]);
        output.line(free_form(option ? *option : axial_amplification));
    }
}

void toggle_option(CalcOptions& options, int number) {
    if (bool* option = option_switch(options, number)) {
        *option = !*option;
    }
}

double ask_axial_amplification(Dialog& dialog, const Prompt& prompt) {
    for (;;) {
        dialog.lines({"", "Simulazione della INdeformabilita' ASSIALE :",
                      "quante volte vuoi amplificare le aree degli elementi di tipo TRAVE"});
        const double amplification = dialog.ask_real(prompt);
        if (amplification > 0) {
            return amplification;
        }
        dialog.beep();
    }
}

}  // namespace tirn
