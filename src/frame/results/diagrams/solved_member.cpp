/*
 * Gathers for each member what the drawings need, with its end forces already combined into rows,
 * and gives the ordinate, greatest size and title of each kind of diagram.
 */
#include "frame/results/diagrams/solved_member.hpp"

#include "frame/run/elements/frame_elements.hpp"
#include "frame/run/forces/combination_rows.hpp"
#include "frame/run/forces/result_file.hpp"

namespace tirn {

Numbered<SolvedMember> solved_members(const FrameModel& frame, const ElementResults& results) {
    Numbered<SolvedMember> members;
    for (const int number : frame.members.numbers()) {
        const Member& member = frame.members[number];
        const MemberResultRecord& record = results.members[number];
        const ElementSection& section = record.header.section;
        // Members are appended in the order of their numbers, so a member's number also finds its
        // entry here. Only a section with code 0 and an inertia of at least rigid_link_inertia
        // goes without a diagram.
        members.push_back(
            {.properties = member_properties(frame, member),
             .axis = drawn_axis(frame, member).value(),
             .length = member_geometry(frame, member).length,
             .rows = combine_base_conditions(record.conditions),
             .has_diagram = section.section_code != 0 || section.inertia < rigid_link_inertia});
    }
    return members;
}

// The minus on the moment changes only the side on which it is drawn; greatest_ordinate is a size
// without sign, so the scale is unaffected.
double diagram_ordinate(const MemberSpan& span, DiagramKind kind, double x) {
    return kind == DiagramKind::moment ? -span.moment_at(x) : span.shear_at(x);
}

double greatest_ordinate(const RunProducts& run, DiagramKind kind) {
    return kind == DiagramKind::moment ? run.moment_abs_max : run.shear_abs_max;
}

std::string diagram_title(DiagramKind kind) {
    return kind == DiagramKind::moment ? "Diagramma del momento" : "Diagramma del taglio";
}

}  // namespace tirn
