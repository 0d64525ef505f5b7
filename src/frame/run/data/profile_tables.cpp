/*
 * Prints the requested profiles grouped by kind: for each table in turn it goes through all the
 * numbers, so profiles keep the order of `numbers` within a table. `table_kind` chooses the table,
 * but `print_row` goes by the profile's own kind, which is how an undefined profile gets its
 * warning row among the rectangles.
 */
#include "frame/run/data/profile_tables.hpp"

#include <string_view>

namespace tirn {
namespace {

struct ProfileTable {
    ProfileKind kind;
    std::string_view heading;
    std::string_view row;
    std::string_view large_row;  // for values that do not fit the other
};

// The fields of both row patterns must match, in number and order, the arguments that `print_row`
// passes for that kind.
constexpr ProfileTable profile_tables[] = {
    {ProfileKind::tee, "profilo  b [cm]   H [cm]   s [cm]   B [cm]     I [cm^4]  A [cmq]   Ft",
     "  ###  ######## ######## ######## ########  ########### ######## ##.###",
     "  ###  ######## ######## ######## ########  #.####^^^^^ ###^^^^^ ##.###"},
    {ProfileKind::rectangle, "profilo  B [cm]   H [cm]    I [cm^4]  A [cmq]   Ft",
     "  ###  ######## ######## ########### ######## ##.###",
     "  ###  ######## ######## #.####^^^^^ ###^^^^^ ##.###"},
    {ProfileKind::generic, "profilo     I [cm^4]      A [cmq]    Ft",
     R"(  ### ###########.##  ########.## ##.###  :  \                            \)",
     R"(  ### #.#######^^^^^  #.####^^^^^ ##.###  :  \                            \)"},
    {ProfileKind::circle, "profilo D [cm]    I [cm^4]    A [cmq]    Ft",
     "  ###     ###  ###########   ########  ##.###",
     "  ###     ###  #.####^^^^^   ###^^^^^  ##.###"},
};

/// A profile that is not defined is listed among the rectangles.
ProfileKind table_kind(const Profile& profile) {
    return profile.is_defined() ? profile.kind() : ProfileKind::rectangle;
}

void print_row(TextOutput& report, const ProfileTable& table, int number, const Profile& profile) {
    // Bound by position: these names follow the order of the items in the shape, not that of the
    // printed columns.
    const auto [H, B, s, b] = profile.shape;
    const auto [I, A, Ft] = profile.values();
    const auto row = I > 99'999'999'999 || A > 99'999'999 ? table.large_row : table.row;
    switch (profile.kind()) {
        case ProfileKind::tee: return report.line(row, number, b, H, s, B, I, A, Ft);
        case ProfileKind::rectangle: return report.line(row, number, B, H, I, A, Ft);
        case ProfileKind::generic: return report.line(row, number, I, A, Ft, profile.label);
        case ProfileKind::circle: return report.line(row, number, b, I, A, Ft);
        case ProfileKind::undefined:
            report.print("  ###", number);
            return report.line("      ATTENZIONE profilo non definito !!!!!!!!");
    }
}

}  // namespace

void print_profile_tables(TextOutput& report, const SectionLibrary& library,
                          const std::vector<int>& numbers) {
    for (const ProfileTable& table : profile_tables) {
        bool is_started = false;
        for (const int number : numbers) {
            const Profile& profile = library.profile(number);
            if (table_kind(profile) != table.kind) {
                continue;
            }
            // The heading waits for the first profile of its kind, so a kind without profiles
            // leaves no empty table.
            if (!is_started) {
                report.lines({"", table.heading});
                is_started = true;
            }
            print_row(report, table, number, profile);
        }
    }
}

}  // namespace tirn
