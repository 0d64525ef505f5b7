#pragma once

#include <string>
#include <tuple>

#include "shared/numbered.hpp"

// The profiles and materials that all the frames of a data folder share.

namespace tirn {

inline constexpr Range profile_numbers{1, 450};
inline constexpr Range material_numbers{1, 5};

struct Material {
    double elastic_modulus = 0;  // kg/cmq
    double shear_modulus = 0;    // kg/cmq

    bool is_defined() const { return elastic_modulus != 0 || shear_modulus != 0; }

    friend bool operator==(Material, Material) = default;
};

/// The sizes of a coded profile, in whole cm. A circle has only `web`, its diameter.
struct SectionShape {
    int height = 0;            // H
    int flange_width = 0;      // B
    int flange_thickness = 0;  // s
    int web = 0;               // b

    friend bool operator==(SectionShape, SectionShape) = default;
};

struct SectionValues {
    double inertia = 0;  // cm^4
    double area = 0;     // cmq
    double shear_factor = 0;

    friend bool operator==(SectionValues, SectionValues) = default;
};

/// Numbered as the user chooses them.
enum class ProfileKind { undefined = 0, rectangle = 1, tee = 2, generic = 3, circle = 4 };

/// A cross-section, given by its shape or, when generic, by its values.
struct Profile {
    SectionShape shape{};
    SectionValues given{};
    std::string label{};  // of a generic profile

    static Profile rectangle(int width, int height) { return {{height, width, 0, width}}; }
    static Profile circle(int diameter) { return {{.web = diameter}}; }
    /// A zero inertia or area becomes a tiny one: a zero is what marks a coded profile.
    static Profile generic(SectionValues values, std::string label = "");

    /// As it is computed: a rectangle has B = b and s = 0, a circle H = s = 0, the rest are tees.
    ProfileKind kind() const;
    bool is_defined() const { return kind() != ProfileKind::undefined; }
    /// Whether a flange stands out from the web. A tee without one is shown as a rectangle.
    bool has_flange() const {
        return shape.flange_thickness != 0 && shape.flange_width != shape.web;
    }
    /// Zeros for a profile that is not defined.
    SectionValues values() const;

    friend bool operator==(const Profile&, const Profile&) = default;

    auto fields() { return std::tie(shape, given, label); }
};

class SectionLibrary {
public:
    NumberedArray<Material, material_numbers.last> materials;

    /// An undefined profile for any number that has not been given one.
    const Profile& profile(int number) const;
    void set_profile(int number, Profile profile);
    /// The highest number that has a profile.
    int profile_count() const { return profiles_.size(); }

    friend bool operator==(const SectionLibrary&, const SectionLibrary&) = default;

    auto fields() { return std::tie(materials, profiles_); }

private:
    Numbered<Profile> profiles_;  // the last is always defined
};

}  // namespace tirn
