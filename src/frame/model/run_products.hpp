#pragma once

#include <tuple>
#include <vector>

#include "frame/model/element_results.hpp"
#include "frame/model/frame_matrices.hpp"
#include "shared/numbered.hpp"

namespace tirn {

/// The equation numbers of a node; 0 where it is restrained or has no such freedom.
struct NodeEquations {
    int rotation = 0;
    int y = 0;
    int x = 0;  // shared by the nodes that are tied together

    friend bool operator==(NodeEquations, NodeEquations) = default;
};

/// By node.
using EquationTable = Numbered<NodeEquations>;

/// Displacements [cm] and rotations [rad], by base load condition and then by equation.
using SolutionTable = Numbered<Numbered<double>>;

/// What each step of a run leaves to the next.
struct RunProducts {
    EquationTable equations;
    int equation_count = 0;
    Numbered<int> diagonal_address;  // by equation, in the skyline store
    int skyline_term_count = 0;
    SolutionTable solution;
    /// The base load conditions of the job, which its floor force file keeps: a calculation of a
    /// job set for the deformability analysis solves only the first.
    int job_condition_count = 0;
    /// The x [cm] of the connected floors: under the permanent loads, then under 1 kg on each.
    std::vector<double> floor_displacement_store;
    double moment_abs_max = 0;        // kgm
    double shear_abs_max = 0;         // kg
    double displacement_abs_max = 0;  // cm
    // What a step writes into the files of the run, as they give it back, so that the next steps
    // need not read it again. Each step that reads them lets them go when none after it does.
    FrameMatrices element_matrices;  // to the solution, then to the end forces
    ElementResults element_results;  // to the designs, the archive and the diagrams

    auto fields() {
        return std::tie(equations, equation_count, diagonal_address, skyline_term_count, solution,
                        job_condition_count, floor_displacement_store, moment_abs_max,
                        shear_abs_max, displacement_abs_max, element_matrices, element_results);
    }
};

}  // namespace tirn
