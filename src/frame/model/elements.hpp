#pragma once

#include <array>

#include "shared/numbered.hpp"

namespace tirn {

enum class ElementKind {
    none = 0,  ///< of a code that is not valid
    plain = 1,
    shear_deformable = 2,
    axial_bar = 3,
    rigid_ends = 4,
    winkler = 5,
    hinge_at_j = 6,
    hinge_at_i = 7,
    eccentric_ends = 8,
};

constexpr bool has_end_zones(ElementKind kind) {
    return kind == ElementKind::rigid_ends || kind == ElementKind::eccentric_ends;
}

/// Their stiffness takes a uniform load only, which is qni all along the member.
constexpr bool takes_uniform_load_only(ElementKind kind) {
    return kind == ElementKind::shear_deformable || kind == ElementKind::winkler ||
           has_end_zones(kind);
}

inline constexpr Range element_codes{1, 16};

/// Each kind has two codes: the odd one for a column, the even one for a beam.
struct ElementCode {
    int number = 0;

    static constexpr ElementCode column(ElementKind kind) {
        return {2 * static_cast<int>(kind) - 1};
    }
    static constexpr ElementCode beam(ElementKind kind) { return {2 * static_cast<int>(kind)}; }

    constexpr bool is_valid() const { return element_codes.contains(number); }
    constexpr ElementKind kind() const {
        return is_valid() ? static_cast<ElementKind>((number + 1) / 2) : ElementKind::none;
    }
    constexpr bool is_column() const { return number % 2 == 1; }
    constexpr bool is_beam() const { return !is_column(); }

    friend bool operator==(ElementCode, ElementCode) = default;
};

/// The rigid piece between a node and the flexible part of a member.
struct EndOffset {
    double along = 0;   // m, tangential to the member; never negative
    double across = 0;  // m, normal to it; eccentric ends only

    friend bool operator==(EndOffset, EndOffset) = default;
};

/// The soil under a Winkler member, in one direction.
struct Subgrade {
    double constant = 0;  // kg/cmc
    double width = 0;     // m, of the footprint

    bool is_active() const { return constant > 0 && width > 0; }

    friend bool operator==(Subgrade, Subgrade) = default;
};

/// Distributed along a member [kg/m].
struct MemberLoad {
    double qni = 0;  // normal at end i, varying linearly to
    double qnj = 0;  // normal at end j
    double qt = 0;   // axial

    friend bool operator==(MemberLoad, MemberLoad) = default;
};

/// All zero until it is entered.
struct Member {
    int node_i = 0;
    int node_j = 0;
    int profile = 0;
    ElementCode code{};
    int material = 0;
    EndOffset offset_i{};  // rigid and eccentric ends only
    EndOffset offset_j{};
    Subgrade normal_subgrade{};  // Winkler members only
    Subgrade tangential_subgrade{};
    MemberLoad load{};

    ElementKind kind() const { return code.kind(); }
    bool is_column() const { return code.is_column(); }
    bool is_beam() const { return code.is_beam(); }
    bool has_end_zones() const { return tirn::has_end_zones(kind()); }
    bool takes_uniform_load_only() const { return tirn::takes_uniform_load_only(kind()); }

    /// Changes the code, and drops the offsets and subgrades that belonged to the old one.
    void set_code(ElementCode new_code) {
        code = new_code;
        offset_i = offset_j = {};
        normal_subgrade = tangential_subgrade = {};
    }

    friend bool operator==(const Member&, const Member&) = default;
};

/// The nodes of a panel: left (s) and right (d), at its foot (i) and at its head (j).
struct PanelCorners {
    int is = 0;
    int id = 0;
    int js = 0;
    int jd = 0;

    std::array<int, 4> all() const { return {is, id, js, jd}; }

    friend bool operator==(PanelCorners, PanelCorners) = default;
};

/// Distributed over the height of a panel [kg/m].
struct PanelLoad {
    double qx = 0;
    double qy = 0;

    friend bool operator==(PanelLoad, PanelLoad) = default;
};

/// A piece of wall between four nodes. All zero until it is entered.
struct Panel {
    PanelCorners corners{};
    double width = 0;   // m
    double height = 0;  // m
    int profile = 0;
    int material = 0;
    PanelLoad load{};

    friend bool operator==(const Panel&, const Panel&) = default;
};

}  // namespace tirn
