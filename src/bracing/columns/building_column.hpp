#pragma once

#include <numbers>
#include <optional>
#include <vector>

#include "shared/numbered.hpp"

// A column of the building, with the forces that all the frames through it give it.

namespace tirn::bracing {

/// Of the forces of a column at one section.
struct BiaxialForces {
    double mx = 0;     // kgm, about the x axis
    double my = 0;     // kgm, about the y axis
    double axial = 0;  // kg, compression positive

    friend BiaxialForces operator+(BiaxialForces left, BiaxialForces right) {
        return {left.mx + right.mx, left.my + right.my, left.axial + right.axial};
    }
    friend BiaxialForces operator-(BiaxialForces left, BiaxialForces right) {
        return {left.mx - right.mx, left.my - right.my, left.axial - right.axial};
    }
    friend bool operator==(BiaxialForces, BiaxialForces) = default;
};

/// By the numbers that the user types and the files hold.
enum class SectionType { none = 0, rectangular = 1, generic = 3, circular = 4, mixed = 5 };

inline constexpr Range section_sizes{1, 9999};  // cm

struct StoreySection {
    SectionType type = SectionType::none;  // `mixed` when the frames give different ones
    int x_size = 0;                        // cm along x'
    int y_size = 0;                        // cm along y'; the diameter of a circle
    bool incoherent = false;               // the frames give different sizes; these are the larger

    bool exists() const { return type != SectionType::none; }
    bool is_settled() const { return !incoherent && type != SectionType::mixed; }
    /// In cmq; 0 for a generic section.
    double area() const;

    friend bool operator==(StoreySection, StoreySection) = default;
};

/// On each of two opposite faces [cmq].
struct StoreySteel {
    double x_faces = 0;  // Afx', on the faces of length x'
    double y_faces = 0;  // Afy'

    friend bool operator==(StoreySteel, StoreySteel) = default;
};

/// The files hold no larger area.
inline constexpr double max_storey_steel = 999.99;

/// The stretch of a column below one floor.
struct ColumnStorey {
    StoreySection section;
    std::optional<StoreySteel> steel;
    Numbered<BiaxialForces> head;  // by base load condition, in the axes of the building
    Numbered<BiaxialForces> foot;

    friend bool operator==(const ColumnStorey&, const ColumnStorey&) = default;
};

/// How far a column, or the whole assembly, has come. A correction takes it back to `reviewed`.
enum class ColumnProgress { assembled = -1, reviewed = 0, designed = 1 };

/// The angle of a column whose axes are those of the building.
inline constexpr double upright_angle = std::numbers::pi / 2;

inline double to_degrees(double radians) {
    return radians / upright_angle * 90;
}
inline double to_radians(double degrees) {
    return degrees / 90 * upright_angle;
}

struct BuildingColumn {
    int number = 0;
    /// Of the y' axis, from 90 up to 180 degrees [rad]; nothing while the frames disagree.
    std::optional<double> angle;
    ColumnProgress column_state = ColumnProgress::assembled;
    Numbered<ColumnStorey> storeys;  // by order, which is the floor at the head

    /// The angle after the review, which leaves no column without one.
    double settled_angle() const { return angle.value_or(upright_angle); }

    friend bool operator==(const BuildingColumn&, const BuildingColumn&) = default;
};

/// The combination rows of these base conditions, in the column's own axes.
Numbered<BiaxialForces> local_rows(const BuildingColumn& column, Numbered<BiaxialForces> base);

/// Whether it has a storey of order 1, from the ground. One that has none stands on a beam, which
/// carries its load to the columns below.
bool stands_on_the_foundation(const BuildingColumn& column);

/// The combination rows at the foot of storey 1, in the axes of the building; none for a column
/// that stands on a beam.
Numbered<BiaxialForces> foundation_loads(const BuildingColumn& column);

}  // namespace tirn::bracing
