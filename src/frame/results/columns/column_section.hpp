#pragma once

#include <optional>
#include <span>

#include "shared/mechanics/cracked_section.hpp"
#include "shared/numbered.hpp"

// A rectangle with the same steel on two opposite faces, under axial force and bending.

namespace tirn {

struct ColumnSection {
    double width = 0;  // cm
    double depth = 0;  // cm, in the plane of bending
    double cover = 0;  // cm
    double steel = 0;  // cmq on each face
};

struct SectionForces {
    double axial = 0;   // kg, compression positive
    double moment = 0;  // kgm
};

/// An axial force below half a kilogram is `no_axial_force`: the section is in pure bending.
enum class SectionState { no_axial_force, cracked, fully_reacting };

struct ColumnStresses {
    SectionState state = SectionState::no_axial_force;
    double neutral_axis = 0;  // cm from the compressed edge; 0 unless some concrete is in tension
    double concrete = 0;      // kg/cmq
    double steel = 0;         // kg/cmq: in the far bars if cracked, else in the more stressed ones
    double compression_steel = 0;  // kg/cmq: the greatest compression of a bar; 0 if none
    double mean = 0;               // kg/cmq: the axial force over the ideal area
};

struct ColumnDesign {
    double steel = 0;                   // cmq on each face
    double minimum_steel = 0;           // cmq in all, by the regulations; not imposed
    Numbered<ColumnStresses> stresses;  // under each set of forces
};

/// The steel under which no set of forces takes the concrete or either face of bars beyond its
/// allowable stress by a whole kg/cmq. Nothing for a section that cannot be designed. The steel
/// that `section` already has is ignored.
std::optional<ColumnDesign> design_column_section(ColumnSection section,
                                                  const AllowableStresses& allowable,
                                                  std::span<const SectionForces> load_sets);

/// The least total steel that the regulations ask of a concrete area (cmq) under these forces.
double minimum_column_steel(double area, double allowable_concrete,
                            std::span<const SectionForces> load_sets);

}  // namespace tirn
