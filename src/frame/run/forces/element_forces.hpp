#pragma once

#include "frame/model/frame_model.hpp"
#include "frame/run/forces/result_file.hpp"
#include "frame/run/span/member_span.hpp"
#include "frame/run/span/soil_pressure.hpp"

// From the displacements of a solved frame to the forces in its elements.

namespace tirn {

/// The internal moment [kgm] and shear [kg] where the deformable part starts and ends.
struct ZoneEndForces {
    double moment_i = 0;
    double moment_j = 0;
    double shear_i = 0;
    double shear_j = 0;
};

/// Of the soil on the ends of a Winkler member [kg/cmq], in its own axes; and the least normal one
/// along it as the member stands, at x m from its left end.
struct SoilPressures {
    double normal_i = 0;
    double tangential_i = 0;
    double normal_j = 0;
    double tangential_j = 0;
    LeastSoilPressure least_normal;
};

/// An element in one combination row.
struct ElementRow {
    EndForces forces;
    SpanPeak peak;
    ZoneEndForces zone_ends;  // members with rigid or eccentric ends only
    SoilPressures pressures;  // Winkler members only
};

/// The greatest sizes, which set the scales of the diagrams.
struct ResultMaxima {
    double moment = 0;        // kgm
    double shear = 0;         // kg
    double displacement = 0;  // cm, an estimate from above
};

/// P = K u - F of each element: what it asks of its nodes, in the axes of the frame. By element,
/// then by base load condition.
struct GlobalEndForces {
    Numbered<Numbered<ElementVector>> members;
    Numbered<Numbered<ElementVector>> panels;
};

struct FrameForces {
    ElementResults results;                      // by base load condition
    Numbered<Numbered<ElementRow>> member_rows;  // by member, then by combination row
    Numbered<Numbered<ElementRow>> panel_rows;
    GlobalEndForces global;
    ResultMaxima maxima;
};

FrameForces compute_element_forces(const FrameModel& frame, const FrameMatrices& elements);

}  // namespace tirn
