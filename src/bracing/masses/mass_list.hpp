#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files.hpp"
#include "platform/screen/canvas.hpp"
#include "shared/numbered.hpp"

namespace tirn::bracing {

inline constexpr int max_masses = 150;

/// A weight that a floor carries.
struct Mass {
    std::string mass_text;
    Point position;          // m, in the plan
    double mass_weight = 0;  // kg; negative takes away, as for an opening

    friend bool operator==(const Mass&, const Mass&) = default;
};

struct MassList {
    std::string mass_list_text;
    Numbered<Mass> masses;

    friend bool operator==(const MassList&, const MassList&) = default;
};

struct MassCentre {
    Point position;  // m
    double weight;   // kg, of all the masses
};

/// Nothing when the weights sum to 0.
std::optional<MassCentre> find_mass_centre(const Numbered<Mass>& masses);

/// "PESInnnn".
std::string mass_list_name(int number);

MassList read_mass_list(const Files& files, std::string_view path);
void write_mass_list(const Files& files, std::string_view path, const MassList& list);

}  // namespace tirn::bracing
