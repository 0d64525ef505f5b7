/*
 * Works out inertia, area and shear factor of cross-sections and keeps the numbered table of
 * profiles. The kind of a profile is not stored: kind() derives it from the numbers, and values()
 * dispatches on the result, handing back the given values of a generic profile and computing the
 * others from their sizes at each call. The table grows when a higher number is set and is trimmed
 * again from its end.
 */
#include "frame/model/section_library.hpp"

#include <cmath>
#include <numbers>

namespace tirn {
namespace {

constexpr double stand_in_for_zero = 9.9999999999e-21;
constexpr double rectangle_shear_factor = 1.2;
constexpr double circle_shear_factor = 32.0 / 27;

SectionValues tee_values(SectionShape shape) {
    const double H = shape.height;
    const double b = shape.web;
    const double s = shape.flange_thickness;
    const double wings = shape.flange_width - shape.web;

    // The web runs the full height and the wings are what the flange adds beside it. With H = 30,
    // B = 30, s = 5, b = 10 the wings are 20 wide, the area is 300 + 100 = 400 and the centroid
    // lies 9500 / 800 = 11.875 below the edge.
    const double area = b * H + wings * s;
    // H = 0 with B = b and a nonzero s still counts as a tee, and has no area to divide by.
    if (area == 0) {
        return {};
    }
    const double centroid = (b * H * H + wings * s * s) / (2 * area);  // below the flange's edge
    const double inertia_about_edge = (b * H * H * H + wings * s * s * s) / 3;
    // Moves the inertia from the flange's edge to the centroid by the parallel axis theorem.
    return {inertia_about_edge - area * centroid * centroid, area, rectangle_shear_factor};
}

SectionValues rectangle_values(double B, double H) {
    return {B * H * H * H / 12, B * H, rectangle_shear_factor};
}

SectionValues circle_values(double D) {
    using std::numbers::pi;
    return {pi * std::pow(D, 4) / 64, pi * D * D / 4, circle_shear_factor};
}

}  // namespace

Profile Profile::generic(SectionValues values, std::string label) {
    for (double* value : {&values.inertia, &values.area}) {
        if (*value == 0) {
            *value = stand_in_for_zero;
        }
    }
    return {{}, values, std::move(label)};
}

ProfileKind Profile::kind() const {
    // The area alone decides, before any shape is looked at, so generic() must never leave it at
    // zero.
    if (given.area != 0) {
        return ProfileKind::generic;
    }
    if (shape == SectionShape{}) {
        return ProfileKind::undefined;
    }
    if (shape.flange_thickness == 0 && shape.flange_width == shape.web) {
        return ProfileKind::rectangle;
    }
    if (shape.flange_thickness == 0 && shape.height == 0) {
        return ProfileKind::circle;
    }
    return ProfileKind::tee;
}

SectionValues Profile::values() const {
    switch (kind()) {
        case ProfileKind::generic: return given;
        case ProfileKind::rectangle: return rectangle_values(shape.web, shape.height);
        case ProfileKind::circle: return circle_values(shape.web);
        case ProfileKind::tee: return tee_values(shape);
        case ProfileKind::undefined: break;
    }
    return {};
}

const Profile& SectionLibrary::profile(int number) const {
    // Static, because the caller gets a reference that has to outlive this call.
    static const Profile undefined;
    return profiles_.has(number) ? profiles_[number] : undefined;
}

void SectionLibrary::set_profile(int number, Profile profile) {
    checked_index(number, profile_numbers.last);
    if (number > profile_count()) {
        profiles_.resize(number);
    }
    profiles_[number] = std::move(profile);
    // Storing an undefined profile at the end also drops the gaps before it: with 1 and 5 defined,
    // clearing 5 brings the count down to 1.
    while (!profiles_.empty() && !profiles_[profile_count()].is_defined()) {
        profiles_.erase(profile_count());
    }
}

}  // namespace tirn
