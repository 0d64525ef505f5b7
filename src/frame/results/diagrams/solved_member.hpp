#pragma once

#include "frame/model/frame_model.hpp"
#include "frame/model/scheme/scheme_geometry.hpp"
#include "frame/run/forces/result_file.hpp"
#include "frame/run/span/member_span.hpp"

namespace tirn {

enum class DiagramKind { moment, shear };

/// What the drawings need to know of a member.
struct SolvedMember {
    MemberProperties properties;
    DrawnAxis axis;
    double length = 0;               // m, rigid ends included
    Numbered<MemberEndForces> rows;  // by combination row
    bool has_diagram = true;         // a rigid link has none

    MemberSpan span(int row) const { return {properties, rows[row]}; }
};

Numbered<SolvedMember> solved_members(const FrameModel& frame, const ElementResults& results);

/// What is drawn to the left of a member, `x` m from node i: the shear [kg], or the moment [kgm]
/// with the sign that puts it on the side in tension.
double diagram_ordinate(const MemberSpan& span, DiagramKind kind, double x);

/// The greatest size of those ordinates over the frame.
double greatest_ordinate(const RunProducts& run, DiagramKind kind);

/// "Diagramma del momento" or "Diagramma del taglio".
std::string diagram_title(DiagramKind kind);

}  // namespace tirn
