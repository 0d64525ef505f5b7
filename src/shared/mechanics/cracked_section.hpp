#pragma once

#include <algorithm>
#include <optional>

// Reinforced concrete in simple bending by allowable stresses: plane sections, no concrete in
// tension, steel worth n times its area of concrete. Lengths in cm, moments in kgcm.

namespace tirn {

/// What the materials may carry.
struct AllowableStresses {
    double concrete = 0;       // kg/cmq
    double steel = 0;          // kg/cmq
    double modular_ratio = 0;  // n = Ef/Ec

    bool are_positive() const { return concrete > 0 && steel > 0 && modular_ratio > 0; }

    /// Whether these values and a section of these sizes make sense together.
    bool can_design(double width, double depth, double cover) const {
        return are_positive() && width > 0 && cover >= 0 && 2 * cover < depth;
    }

    /// The neutral axis at which both materials reach their limits, the steel lying at `depth`.
    double balanced_axis(double depth) const {
        return depth * concrete / (concrete + steel / modular_ratio);
    }
};

/// A rectangle, or a T with its flange on the compressed side.
struct BendingShape {
    double flange_width = 0;
    double web_width = 0;
    double flange_thickness = 0;
    double effective_depth = 0;  // of the tension steel, from the compressed edge
    double cover = 0;            // depth of the compression steel

    static BendingShape rectangle(double width, double effective_depth, double cover) {
        return {width, width, 0, effective_depth, cover};
    }
};

struct BendingSteel {
    double tension = 0;      // cmq
    double compression = 0;  // cmq

    /// The same bars under a moment of the other sign.
    BendingSteel reversed() const { return {compression, tension}; }
};

struct SectionStresses {
    double neutral_axis = 0;       // cm from the compressed edge
    double concrete = 0;           // kg/cmq
    double steel = 0;              // kg/cmq, of the tension bars
    double compression_steel = 0;  // kg/cmq, compression positive; 0 without compression bars

    /// Either face of bars may be the one that reaches its allowable stress first: where n sigma c
    /// exceeds sigma f, the compression bars of a section at its limit can.
    double greatest_steel() const { return std::max(steel, compression_steel); }
};

/// The reacting part of a cracked section, as concrete.
struct CrackedSection {
    double neutral_axis = 0;  // cm from the compressed edge
    double inertia = 0;       // cm^4 about it
};

/// cm^4 of the concrete above a neutral axis, about that axis.
double compressed_inertia(const BendingShape& shape, double neutral_axis);

/// Both are 0 for a section without steel.
CrackedSection cracked_section(const BendingShape& shape, BendingSteel steel, double modular_ratio);

/// The stresses under a moment of this size; infinite if a section without steel has to carry one.
SectionStresses bending_stresses(const BendingShape& shape, BendingSteel steel,
                                 double modular_ratio, double moment);

/// The moment that brings both materials to their limits with tension steel alone, and that steel.
struct BalancedSection {
    double moment = 0;
    double steel = 0;  // cmq
};

BalancedSection balanced_section(const BendingShape& shape, const AllowableStresses& allowable);

/// Compression bars nearer than this to the balanced axis would need areas out of all proportion.
inline constexpr double least_bar_lever = 1;  // cm

/// The steel for a moment not below the balanced one, every stress within its allowable value.
/// Mostly on both faces: the balanced section, and a couple of bars at the allowable stress of
/// steel for the rest of the moment. Where the compression bars would then pass that stress, as
/// they can where n sigma c exceeds sigma f, the axis rises to midway between the bars, where both
/// faces reach it together and the concrete stays below its own. Where the compression bars lie
/// less than `least_bar_lever` above the balanced axis, or below it, tension steel alone with the
/// concrete at its limit, when that carries the moment with less steel. Nothing when neither does.
std::optional<BendingSteel> double_reinforcement(const BendingShape& shape,
                                                 const AllowableStresses& allowable, double moment);

/// The step by which a steel area is raised until a check passes: less than the area of the
/// thinnest bar, 0.28 cmq at 6 mm, so that the area found is never a bar more than is needed.
inline constexpr double steel_step = 0.2;  // cmq
/// The steps after which a section is given up: 4000 cmq, more than any section of a building can
/// hold.
inline constexpr int max_steel_steps = 20000;

/// `steel` with its tension area raised by the fewest steps after which `passes(stresses)` holds
/// under `moment`. Nothing when `max_steel_steps` are not enough.
template <class Check>
std::optional<BendingSteel> raise_tension_steel(const BendingShape& shape, BendingSteel steel,
                                                double modular_ratio, double moment, Check passes) {
    for (int steps = 0; steps <= max_steel_steps; ++steps) {
        const BendingSteel raised{steel.tension + steps * steel_step, steel.compression};
        if (passes(bending_stresses(shape, raised, modular_ratio, moment))) {
            return raised;
        }
    }
    return std::nullopt;
}

}  // namespace tirn
