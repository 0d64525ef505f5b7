#pragma once

#include <string>
#include <vector>

#include "bracing/distribution/distribution.hpp"
#include "platform/files.hpp"
#include "shared/chain/configuration.hpp"

// Each bracing element brings its floor matrix file, and takes its share in its floor force file.

namespace tirn::bracing {

enum class ElementFamily { telo, frame, generic };

/// Why an element takes no part in the distribution.
enum class ElementFault {
    none,
    matrix_not_computed,
    matrix_of_other_library,  // a frame's, computed with profiles or materials that have changed
    too_many_floors,
    no_plan_line,
    unknown_kind
};

struct ElementFile {
    std::string name;  // "TIRN0007"
    ElementFault fault = ElementFault::none;
    int element = 0;         // its number among the usable elements; 0 with a fault
    Numbered<Floor> floors;  // a frame's, for their master nodes
};

struct FamilyFiles {
    ElementFamily family;
    std::vector<ElementFile> files;
};

struct BuildingElements {
    std::vector<FamilyFiles> families;  // those that the building has
    Numbered<BracingElement> usable;
    std::vector<std::string> missing_files;  // of frames that have some other file
    std::vector<std::string> absent_frames;  // numbers of the range that have no file at all
};

/// A number without any file is a gap in its range, which is allowed; the frames that are gaps are
/// named. A damaged file throws.
BuildingElements read_bracing_elements(const Files& files, const Configuration& folders,
                                       const Building& building);

/// The new floor force files of the usable elements, to be written together in the data folder.
std::vector<FileContent> element_share_files(const BuildingElements& elements,
                                             const Distribution& distribution);

}  // namespace tirn::bracing
