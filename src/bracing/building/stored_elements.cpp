/*
 * Finds which files the numbered elements of a range have in the data folder, and names one that
 * an element lacks. The folder is listed once, then the names built from each number are sought in
 * that listing.
 */
#include "bracing/building/stored_elements.hpp"

#include <algorithm>

#include "frame/model/files/floor_files.hpp"
#include "shared/chain/chain_state.hpp"

namespace tirn::bracing {

std::string StoredElement::missing_file() const {
    // With the matrix there, the forces must be what lacks. With neither, the matrix is named
    // first.
    if (!has_floor_files()) {
        return name + (has_matrix ? floor_force_extension : floor_matrix_extension);
    }
    return has_data ? "" : name;
}

std::vector<StoredElement> find_stored_elements(const Files& files, const Configuration& folders,
                                                std::string_view prefix, ElementRange range) {
    // One listing, since a range may hold thousands of numbers and few files.
    const auto listed = files.list(folders.data_folder, std::string(prefix) + "*.*");
    std::vector<StoredElement> elements;
    for (const int number : range.numbers()) {
        const std::string name = numbered_name(prefix, number);
        const auto has = [&](const char* extension) {
            // The search needs a listing sorted as strings compare; in another order, files that
            // exist would seem absent.
            return std::ranges::binary_search(listed, name + extension);
        };
        StoredElement element{number, name, has(""), has(floor_force_extension),
                              has(floor_matrix_extension)};
        if (element.has_data || element.has_forces || element.has_matrix) {
            elements.push_back(std::move(element));
        }
    }
    return elements;
}

}  // namespace tirn::bracing
