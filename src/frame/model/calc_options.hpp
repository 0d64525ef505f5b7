#pragma once

#include "shared/mechanics/cracked_section.hpp"
#include "shared/numbered.hpp"

namespace tirn {

/// The analysis that a job asks for.
enum class JobAnalysis { unset = 0, deformability = 1, calculation = 2, as_at_launch = 3 };

/// What the run of a frame does, in the order of the files.
struct CalcOptions {
    bool moment_diagrams = false;  // of the whole frame
    bool shear_diagrams = false;
    bool deformed_shapes = false;
    bool design_beams = false;
    bool design_columns = false;
    bool member_moment_diagrams = false;  // of single members
    bool member_shear_diagrams = false;
    bool archive_beam_forces = false;
    bool archive_column_forces = false;
    bool own_values = false;  // else the run takes the standard options and parameters
    bool export_member_forces = false;
    bool spare_12 = false;
    bool spare_13 = false;
    JobAnalysis analysis = JobAnalysis::unset;
    bool renumber_nodes = false;

    bool archives_forces() const { return archive_beam_forces || archive_column_forces; }
    bool draws_diagrams() const {
        return moment_diagrams || shear_diagrams || deformed_shapes || member_moment_diagrams ||
               member_shear_diagrams;
    }

    friend bool operator==(const CalcOptions&, const CalcOptions&) = default;
};

/// Options 1 to 13: the switches that come before the type of analysis.
inline NumberedArray<bool*, 13> numbered_switches(CalcOptions& options) {
    return {{&options.moment_diagrams, &options.shear_diagrams, &options.deformed_shapes,
             &options.design_beams, &options.design_columns, &options.member_moment_diagrams,
             &options.member_shear_diagrams, &options.archive_beam_forces,
             &options.archive_column_forces, &options.own_values, &options.export_member_forces,
             &options.spare_12, &options.spare_13}};
}

/// For the reinforcement of a section in bending; all that a column needs.
struct BendingParams {
    double sigma_c = 0;        // kg/cmq, allowed in the concrete
    double sigma_f = 0;        // kg/cmq, allowed in the steel
    double modular_ratio = 0;  // n = Ef/Ec
    double cover = 0;          // cm

    AllowableStresses allowable() const { return {sigma_c, sigma_f, modular_ratio}; }

    friend bool operator==(BendingParams, BendingParams) = default;
};

/// For the reinforcement of beam-type members.
struct BeamParams {
    BendingParams bending{};
    double tau_b1 = 0;           // kg/cmq, the most that the concrete may bear
    double tau_b0 = 0;           // kg/cmq, borne without shear steel
    double span_divisor = 0;     // a: the span moment is at least +ql^2/a
    double support_divisor = 0;  // b: the support moment is at least -ql^2/b

    friend bool operator==(const BeamParams&, const BeamParams&) = default;
};

struct DesignParams {
    BeamParams beams{};
    BendingParams columns{};
    double axial_amplification = 0;  // of the area of beam-type members, for their axial stiffness

    friend bool operator==(const DesignParams&, const DesignParams&) = default;
};

}  // namespace tirn
