/*
 * Compares names with wildcard patterns by splitting both at the first dot, so "A.B.C" has the
 * extension "B.C".
 */
#include "platform/disk/dos_pattern.hpp"

#include <algorithm>

#include "platform/text.hpp"

namespace tirn::disk {
namespace {

bool part_matches(std::string_view pattern, std::string_view part) {
    for (const char wanted : pattern) {
        if (wanted == '*') {
            return true;
        }
        if (wanted != '?' && !part.starts_with(wanted)) {
            // An exhausted part starts with no character, so only '?' and '*' can still match:
            // "A?" accepts "A", but "AB" does not.
            return false;
        }
        part.remove_prefix(part.empty() ? 0 : 1);
    }
    return part.empty();
}

std::string_view stem(std::string_view name) {
    return name.substr(0, name.find('.'));
}

std::string_view extension(std::string_view name) {
    // The bound covers a name without a dot: "X" gets an empty extension, just as "X." does.
    return name.substr(std::min(stem(name).size() + 1, name.size()));
}

}  // namespace

bool matches_dos_pattern(std::string_view pattern, std::string_view name) {
    const auto wanted = upper_case(pattern);
    const auto found = upper_case(name);
    return part_matches(stem(wanted), stem(found)) &&
           part_matches(extension(wanted), extension(found));
}

}  // namespace tirn::disk
