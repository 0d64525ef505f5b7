#pragma once

#include <tuple>
#include <vector>

#include "shared/numbered.hpp"

namespace tirn {

inline constexpr int max_floors = 20;
inline constexpr int max_load_conditions = 4;
/// The base load condition of the permanent loads; the others distribute horizontal forces.
inline constexpr int permanent_condition = 1;

/// A rigid floor, as one frame sees it.
struct Floor {
    int master_node = 0;                                 // 0 when the frame is not connected to it
    NumberedArray<double, max_load_conditions> force{};  // kg along x, by base load condition

    bool is_connected() const { return master_node != 0; }

    friend bool operator==(const Floor&, const Floor&) = default;
};

/// The line of a frame in the plan of its building [m].
struct PlanLine {
    double x_start = 0;
    double y_start = 0;
    double x_end = 0;
    double y_end = 0;

    bool has_length() const { return x_end != x_start || y_end != y_start; }

    friend bool operator==(PlanLine, PlanLine) = default;
};

/// What was last done to a frame; during a run, what is being done.
enum class AnalysisType {
    stored_matrix = -1,  ///< only during a run: the stored floor matrix is used again
    changed = 0,
    deformability = 1,
    calculation = 2,
    distributed = 3,  ///< the bracing package has written its floor forces
};

/// A frame condensed to the x of its floors. A floor that is not connected has zeros.
class FloorMatrix {
public:
    explicit FloorMatrix(int floor_count = 0)
        : actions_(floor_count), triangle_(floor_count * (floor_count + 1) / 2) {}

    Range floors() const { return actions_.numbers(); }
    int floor_count() const { return actions_.size(); }

    /// The horizontal action of the permanent loads [kg].
    double& action(int floor) { return actions_[floor]; }
    double action(int floor) const { return actions_[floor]; }

    /// In kg/cm. (row, column) and (column, row) are one term.
    double& stiffness(int row, int column) { return triangle_[term(row, column)]; }
    double stiffness(int row, int column) const { return triangle_[term(row, column)]; }

    friend bool operator==(const FloorMatrix&, const FloorMatrix&) = default;

    auto fields() { return std::tie(actions_, triangle_); }

private:
    int term(int row, int column) const;

    Numbered<double> actions_;
    Numbered<double> triangle_;  // the upper one, column by column
};

}  // namespace tirn
