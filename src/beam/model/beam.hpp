#pragma once

#include <array>
#include <string>
#include <tuple>

#include "shared/numbered.hpp"

// A continuous beam as the engineer gives it. Spans are numbered from the left; span i lies between
// the supports i and i + 1.

namespace tirn::beam {

inline constexpr Range span_counts{1, 20};

enum class Side { left, right };
inline constexpr std::array both_sides{Side::left, Side::right};

constexpr Side opposite(Side side) {
    return side == Side::left ? Side::right : Side::left;
}

/// One value for each end of a beam or of a span.
template <class T>
struct BothSides {
    T left{};
    T right{};

    T& operator[](Side side) { return side == Side::left ? left : right; }
    const T& operator[](Side side) const { return side == Side::left ? left : right; }

    friend bool operator==(const BothSides&, const BothSides&) = default;
};

enum class EndRestraint { simple_support = 1, fixed = 2, cantilever = 3, elastic = 4 };
enum class InertiaOption { constant = 1, variable = 2 };
enum class SectionType { rectangular = 1, rectangular_or_tee = 2, generic = 3 };

/// A T with its flange on top, a rectangle (B = b, s = 0), or a generic section (only its inertia).
struct SpanSection {
    double web_width = 0;         // b, cm
    double flange_width = 0;      // B, cm
    double flange_thickness = 0;  // s, cm
    double depth = 0;             // H, cm
    double generic_inertia = 0;   // cm^4

    static SpanSection rectangle(double width, double depth) { return {width, width, 0, depth}; }
    static SpanSection generic(double inertia) { return {.generic_inertia = inertia}; }

    bool is_tee() const { return flange_width != web_width; }

    friend bool operator==(const SpanSection&, const SpanSection&) = default;
};

/// A span or a cantilever.
struct Span {
    double span_length = 0;  // m
    double dead_load = 0;    // g, kg/m, downward
    double live_load = 0;    // q, kg/m, downward
    SpanSection section;

    double full_load() const { return dead_load + live_load; }

    friend bool operator==(const Span&, const Span&) = default;
};

struct BeamEnd {
    EndRestraint end_restraint = EndRestraint::simple_support;
    double end_load = 0;    // see tip_force and couple
    double end_spring = 0;  // kgm/rad
    Span cantilever;        // all 0 unless the end is one

    bool is_fixed() const { return end_restraint == EndRestraint::fixed; }
    bool is_cantilever() const { return end_restraint == EndRestraint::cantilever; }

    /// kg, downward, at the free end of the cantilever.
    double tip_force() const { return is_cantilever() ? end_load : 0; }
    /// kgm, anticlockwise, on the end support.
    double couple() const { return is_cantilever() || is_fixed() ? 0 : end_load; }
    /// kgm/rad, against the rotation of the end support.
    double spring() const {
        return is_cantilever() || end_restraint == EndRestraint::elastic ? end_spring : 0;
    }

    friend bool operator==(const BeamEnd&, const BeamEnd&) = default;
};

/// The run options, by their numbers in the menu and in the files.
enum class BeamOption {
    full_print = 1,
    summary_print = 2,
    moment_diagram = 3,
    shear_diagram = 4,
    strip_design = 5,
    standard_set = 6,
};

/// The options as the files hold them: 1 is on, but the standard set is chosen by -1.
struct BeamOptions {
    NumberedArray<int, 6> items;

    int& operator[](BeamOption option) { return items[static_cast<int>(option)]; }
    int operator[](BeamOption option) const { return items[static_cast<int>(option)]; }

    bool has(BeamOption option) const { return (*this)[option] == on_value(option); }
    void set(BeamOption option, bool on) { (*this)[option] = on ? on_value(option) : 0; }

    bool asks_for_diagram() const {
        return has(BeamOption::moment_diagram) || has(BeamOption::shear_diagram);
    }

    friend bool operator==(const BeamOptions&, const BeamOptions&) = default;

private:
    static int on_value(BeamOption option) { return option == BeamOption::standard_set ? -1 : 1; }
};

/// What the strips are designed with.
struct StripParams {
    double concrete_stress = 0;       // kg/cmq, allowable
    double steel_stress = 0;          // kg/cmq, allowable
    double modular_ratio = 0;         // n = Ef/Ec
    double cover = 0;                 // d, cm
    double span_divisor = 0;          // a: a span takes at least +p l^2/a; 0 for no minimum
    double support_divisor = 0;       // b: a support takes at least -p l^2/b; 0 for no minimum
    double support_steel_pct = 0;     // of the span steel, carried over the supports
    double cantilever_steel_pct = 0;  // of the top steel at a cantilever's root, laid below

    /// The eight values of `params`, in the order of the files and the tables.
    template <class Params>
    static auto values(Params& params) {
        return std::array{&params.concrete_stress,   &params.steel_stress,
                          &params.modular_ratio,     &params.cover,
                          &params.span_divisor,      &params.support_divisor,
                          &params.support_steel_pct, &params.cantilever_steel_pct};
    }

    bool is_defined() const { return concrete_stress > 0; }

    friend bool operator==(const StripParams&, const StripParams&) = default;
};

/// What a beam data file holds.
struct Beam {
    std::string job_title;
    InertiaOption inertia_option = InertiaOption::constant;
    SectionType section_type = SectionType::rectangular;
    Numbered<Span> spans;
    BothSides<BeamEnd> ends;
    BeamOptions options;
    StripParams design_params;

    int span_count() const { return spans.size(); }
    Range supports() const { return {1, span_count() + 1}; }
    int end_support(Side side) const { return side == Side::left ? 1 : span_count() + 1; }
    bool has_cantilever() const { return ends.left.is_cantilever() || ends.right.is_cantilever(); }

    /// The stretches that carry live load are numbered as places: the left cantilever is place 0,
    /// span i place i, the right cantilever place N + 1. A missing cantilever carries nothing.
    int place_count() const { return span_count() + 2; }
    int place_of(Side side) const { return side == Side::left ? 0 : span_count() + 1; }

    void set_span_sections(SpanSection section) {
        for (Span& span : spans) {
            span.section = section;
        }
    }

    friend bool operator==(const Beam&, const Beam&) = default;

    auto fields() {
        return std::tie(job_title, inertia_option, section_type, spans, ends, options,
                        design_params);
    }
};

}  // namespace tirn::beam
