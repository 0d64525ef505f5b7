/*
 * Asks for the type, sizes and orientation of a column section, and repeats no check that the
 * dialog makes with the given condition.
 */
#include "bracing/columns/section_prompts.hpp"

namespace tirn::bracing {

StoreySection ask_section_sizes(Dialog& dialog, SectionType type) {
    StoreySection section{type};
    if (type == SectionType::rectangular) {
        section.x_size = dialog.ask_integer("introduci x' [cm] ", section_sizes);
        section.y_size = dialog.ask_integer("introduci y' [cm] ", section_sizes);
    } else if (type == SectionType::circular) {
        // A circle keeps its diameter in `y_size` and leaves `x_size` at its default.
        section.y_size = dialog.ask_integer("introduci D [cm] ", section_sizes);
    }
    return section;
}

StoreySection ask_section(Dialog& dialog) {
    const int answer = dialog.ask_integer(
        "tipo di sezione : 1=rettangolare/T 3=generica 4=circolare ", [](int number) {
            // The number typed is the enumerator's value, so the prompt must follow the
            // enumeration.
            const auto type = static_cast<SectionType>(number);
            return type == SectionType::rectangular || type == SectionType::generic ||
                   type == SectionType::circular;
        });
    return ask_section_sizes(dialog, static_cast<SectionType>(answer));
}

double ask_column_angle(Dialog& dialog, const Prompt& prompt) {
    // 90 is accepted and gives about 1.5708 rad; 180 is refused.
    return to_radians(
        dialog.ask_real(prompt, [](double degrees) { return degrees >= 90 && degrees < 180; }));
}

}  // namespace tirn::bracing
