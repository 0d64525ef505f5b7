#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bracing/building/building.hpp"
#include "platform/files.hpp"
#include "shared/chain/configuration.hpp"

namespace tirn::bracing {

/// The files that a bracing element has in the data folder. A sound frame has all three.
struct StoredElement {
    int number = 0;
    std::string name;  // "TIRN0007"
    bool has_data = false;
    bool has_forces = false;
    bool has_matrix = false;

    /// What a frame needs to take part in the distribution.
    bool has_floor_files() const { return has_forces && has_matrix; }
    /// The name of one that it lacks, a floor file before the data file; empty if none.
    std::string missing_file() const;
};

/// By ascending number. A number without any file is a gap in the range, and is not listed.
std::vector<StoredElement> find_stored_elements(const Files& files, const Configuration& folders,
                                                std::string_view prefix, ElementRange range);

}  // namespace tirn::bracing
