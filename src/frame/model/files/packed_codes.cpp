/*
 * Packs several small numbers into one real and takes them apart again. Whole-number codes are
 * built from the left by `joined` and read from the right by `Digits`, so each unpacking function
 * lists its fields in the reverse order of its packing partner, with the same limits. Pairs of
 * decimals are stored as thousandths on either side of the decimal point. The auxiliary codes of
 * members and panels are built on these pairs.
 */
#include "frame/model/files/packed_codes.hpp"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "platform/error.hpp"
#include "shared/text/numbers.hpp"

namespace tirn {
namespace {

constexpr double constant_limit = 1e5;  // kg/cmc: keeps the code well below `pair_code_limit`

/// A whole number, and the power of ten that it must stay below.
struct Field {
    int value;
    int limit;
};

[[noreturn]] void reject_field(double value) {
    throw Error(ErrorNumber::out_of_range, "valore non registrabile :" + number_text(value));
}

double joined(std::initializer_list<Field> fields) {
    double code = 0;
    for (const auto [value, limit] : fields) {
        // The limit itself is already too large: with 1000, the value 999 fits, while 1000 would
        // carry into the field to its left.
        if (std::abs(value) >= limit) {
            reject_field(value);
        }
        // Shifts what is there and adds the next field: 12, 3 and 2 with limits of 1000 become 12,
        // 12003, 12003002. Signs are dropped, so a caller that needs one must store it itself.
        code = code * limit + std::abs(value);
    }
    return code;
}

/// Takes the fields of a code from the right.
class Digits {
public:
    explicit Digits(double code) : rest_(std::llround(std::abs(code))) {}

    int take(int limit) {
        const auto field = static_cast<int>(rest_ % limit);
        rest_ /= limit;
        return field;
    }

private:
    long long rest_;
};

/// The thousandths of a typed decimal, which in binary may lie just below a whole number of them.
double whole_thousandths(double value) {
    // 1.005 * 1000 gives 1004.9999999999999 in binary; without the small addition, `floor` would
    // return 1004 instead of 1005.
    return std::floor(std::abs(value) * 1000 + 1e-6);
}

double pack(EndOffset offset) {
    return pack_pair_code({offset.along, offset.across});
}

double pack(Subgrade subgrade) {
    return pack_pair_code({subgrade.constant, subgrade.width});
}

template <class Pair>
Pair unpacked(double code) {
    const auto [a, b] = unpack_pair_code(code);
    return {a, b};
}

}  // namespace

double pack_node_code(NodeCode fields) {
    const double code =
        joined({{fields.master, 1000}, {fields.column_line, 1000}, {fields.floor, 1000}});
    return fields.master < 0 ? -code : code;
}

NodeCode unpack_node_code(double code) {
    Digits digits(code);
    NodeCode fields;
    fields.floor = digits.take(1000);
    fields.column_line = digits.take(1000);
    // `Digits` ignores the sign, so it is put back here on the master, the only field that can
    // carry it.
    fields.master = code < 0 ? -digits.take(1000) : digits.take(1000);
    return fields;
}

double pack_member_code(MemberCode fields) {
    // Nodes 1 and 2, profile 3, element code 4 and material 5 give 1002003045. The widths add up
    // to 12 digits, which a double holds exactly.
    return joined({{fields.node_i, 1000},
                   {fields.node_j, 1000},
                   {fields.profile, 1000},
                   {fields.element_code, 100},
                   {fields.material, 10}});
}

MemberCode unpack_member_code(double code) {
    Digits digits(code);
    MemberCode fields;
    fields.material = digits.take(10);
    fields.element_code = digits.take(100);
    fields.profile = digits.take(1000);
    fields.node_j = digits.take(1000);
    fields.node_i = digits.take(1000);
    return fields;
}

double pack_panel_code(PanelCorners corners) {
    return joined({{corners.is, 1000}, {corners.id, 1000}, {corners.js, 1000}, {corners.jd, 1000}});
}

PanelCorners unpack_panel_code(double code) {
    Digits digits(code);
    PanelCorners corners;
    corners.jd = digits.take(1000);
    corners.js = digits.take(1000);
    corners.id = digits.take(1000);
    corners.is = digits.take(1000);
    return corners;
}

double pack_section_code(SectionShape shape) {
    return joined({{shape.height, 10000},
                   {shape.flange_width, 1000},
                   {shape.flange_thickness, 100},
                   {shape.web, 1000}});
}

SectionShape unpack_section_code(double code) {
    Digits digits(code);
    SectionShape shape;
    shape.web = digits.take(1000);
    shape.flange_thickness = digits.take(100);
    shape.flange_width = digits.take(1000);
    shape.height = digits.take(10000);
    return shape;
}

double pack_pair_code(PairCode pair) {
    // Tested after rounding: 999.9996 would become 1000000 thousandths and spill into the digits
    // of `a`, so it is rejected.
    if (!fits_pair_code(pair.b)) {
        reject_field(pair.b);
    }
    const double b_thousandths = whole_thousandths(std::abs(pair.b) + 0.0005);
    // 1.25 and 0.3 become 1250 and 300 thousandths, and the code 1250.0003.
    const double code = (whole_thousandths(pair.a) * 1e6 + b_thousandths) / 1e6;
    // The sign of the code belongs to `b`; a negative `b` that rounds to zero leaves the code
    // positive.
    return pair.b < 0 && b_thousandths > 0 ? -code : code;
}

PairCode unpack_pair_code(double code) {
    // Rounding restores the whole number that the division by 1e6 may have blurred: 1250.0003
    // gives 1250000300, whose last six digits are `b`.
    const double millionths = std::round(std::abs(code) * 1e6);
    const double b_thousandths = std::fmod(millionths, 1e6);
    const double b = b_thousandths / 1000;
    return {(millionths - b_thousandths) / 1e9, code < 0 && b > 0 ? -b : b};
}

bool fits_pair_code(double length) {
    return whole_thousandths(std::abs(length) + 0.0005) < 1e6;
}

bool fits_subgrade_constant(double constant) {
    // Below 1e5, the thousandths stay below 1e8, a tenth of `pair_code_limit`.
    return std::abs(constant) < constant_limit;
}

AuxCodes pack_aux_codes(const Member& member) {
    switch (member.kind()) {
        // Rigid ends store their two lengths as plain reals, not as pairs; the unpacking below
        // must treat them likewise.
        case ElementKind::rigid_ends: return {member.offset_i.along, member.offset_j.along};
        case ElementKind::eccentric_ends: return {pack(member.offset_i), pack(member.offset_j)};
        case ElementKind::winkler:
            return {pack(member.normal_subgrade), pack(member.tangential_subgrade)};
        default: return {};
    }
}

AuxCodes pack_aux_codes(const Panel& panel) {
    return {pack_pair_code({panel.width, panel.height}),
            pack_pair_code({1.0 * panel.profile, 1.0 * panel.material})};
}

void unpack_aux_codes(AuxCodes codes, Member& member) {
    switch (member.kind()) {
        case ElementKind::rigid_ends:
            member.offset_i = {codes.first, 0};
            member.offset_j = {codes.second, 0};
            break;
        case ElementKind::eccentric_ends:
            member.offset_i = unpacked<EndOffset>(codes.first);
            member.offset_j = unpacked<EndOffset>(codes.second);
            break;
        case ElementKind::winkler:
            member.normal_subgrade = unpacked<Subgrade>(codes.first);
            member.tangential_subgrade = unpacked<Subgrade>(codes.second);
            break;
        // Other kinds use neither code, so the member keeps the values it had.
        default: break;
    }
}

void unpack_aux_codes(AuxCodes codes, Panel& panel) {
    const PairCode size = unpack_pair_code(codes.first);
    panel.width = size.a;
    panel.height = size.b;
    const PairCode section = unpack_pair_code(codes.second);
    // Rounds rather than truncates, since a real just below 12 would otherwise become 11.
    panel.profile = static_cast<int>(std::lround(section.a));
    panel.material = static_cast<int>(std::lround(section.b));
}

}  // namespace tirn
