#pragma once

#include "frame/model/elements.hpp"
#include "frame/model/section_library.hpp"

// The files hold several small numbers in one real. Only their readers and writers pack and
// unpack; a field that does not fit its digits throws `out_of_range`.

namespace tirn {

// What a code cannot reach without a field overflowing.
inline constexpr double code_limit = 1e12;  // of a member, a panel or a section
inline constexpr double node_code_limit = 1e9;
inline constexpr double pair_code_limit = 1e9;

struct NodeCode {
    int master = 0;
    int column_line = 0;
    int floor = 0;

    friend bool operator==(NodeCode, NodeCode) = default;
};

struct MemberCode {
    int node_i = 0;
    int node_j = 0;
    int profile = 0;
    int element_code = 0;
    int material = 0;

    friend bool operator==(MemberCode, MemberCode) = default;
};

/// Two reals of three decimals: `a`, never negative, is truncated; `b` is rounded.
struct PairCode {
    double a = 0;
    double b = 0;

    friend bool operator==(PairCode, PairCode) = default;
};

double pack_node_code(NodeCode fields);
NodeCode unpack_node_code(double code);

double pack_member_code(MemberCode fields);
MemberCode unpack_member_code(double code);

double pack_panel_code(PanelCorners corners);
PanelCorners unpack_panel_code(double code);

double pack_section_code(SectionShape shape);
SectionShape unpack_section_code(double code);

double pack_pair_code(PairCode pair);
PairCode unpack_pair_code(double code);

/// Whether a width, height or offset [m] fits either place of a `PairCode`.
bool fits_pair_code(double length);
/// Whether a subgrade constant [kg/cmc] fits the first place.
bool fits_subgrade_constant(double constant);

/// The two reals that hold what an element's connection code does not.
struct AuxCodes {
    double first = 0;
    double second = 0;
};

AuxCodes pack_aux_codes(const Member& member);
AuxCodes pack_aux_codes(const Panel& panel);
/// The member's code says what they mean.
void unpack_aux_codes(AuxCodes codes, Member& member);
void unpack_aux_codes(AuxCodes codes, Panel& panel);

}  // namespace tirn
