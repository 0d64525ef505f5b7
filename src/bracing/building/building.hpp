#pragma once

#include <string>

#include "platform/screen/canvas.hpp"
#include "shared/numbered.hpp"

namespace tirn::bracing {

inline constexpr Range building_floor_counts{1, 20};
inline constexpr int building_title_length = 72;

/// A horizontal force on a floor, in the axes of the plan.
struct PlanForce {
    double fx = 0;  // kg
    double fy = 0;  // kg
    Point point;    // m, where it acts

    friend bool operator==(PlanForce, PlanForce) = default;
};

struct BuildingFloor {
    PlanForce alternating_forces;  // seismic; their point is the centre about which the floor turns
    PlanForce permanent_forces;

    Point centre() const { return alternating_forces.point; }

    friend bool operator==(BuildingFloor, BuildingFloor) = default;
};

/// The file numbers of one family of bracing elements. There may be gaps among the files.
struct ElementRange {
    int first = 0;
    int last = 0;

    bool present() const { return first != 0 && last != 0; }
    Range numbers() const { return present() ? Range{first, last} : Range{1, 0}; }

    friend bool operator==(ElementRange, ElementRange) = default;
};

/// The sizes of the column assembly's files, in blocks of 256 bytes; all 0 without an assembly.
struct AssemblyBlocks {
    int sizes_file = 0;
    int index_file = 0;
    int column_files = 0;

    friend bool operator==(AssemblyBlocks, AssemblyBlocks) = default;
};

/// Bracing elements tied together by rigid floors, and the forces on those floors.
struct Building {
    ElementRange telo;     // TELOnnnn
    ElementRange bracing;  // the frames, TIRNnnnn
    ElementRange generic;  // GENEnnnn
    std::string building_title;
    Numbered<BuildingFloor> floors;  // from the ground up
    double eccentricity = 0;         // m; the alternating Fy also twists its floor by e Fy
    AssemblyBlocks assembly_blocks;
    bool distribution_done = false;

    int floor_count() const { return floors.size(); }
    bool has_alternating_forces() const;

    /// Of the distribution: 1, the permanent forces; 3, with the alternating Fx and Fy; 4, with
    /// their torque as well.
    int load_condition_count() const;

    friend bool operator==(const Building&, const Building&) = default;
};

}  // namespace tirn::bracing
