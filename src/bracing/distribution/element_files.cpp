/*
 * Reads the floor matrix files of the building's bracing elements, sorts out those that can take
 * part in the distribution, and later turns the computed shares into new floor force files.
 * ElementReader takes one family at a time and gathers the results in one BuildingElements. An
 * element that passes its checks joins the usable list and keeps its index there.
 * element_share_files looks up the shares with that index, so the distribution must come from the
 * same usable list in the same order.
 */
#include "bracing/distribution/element_files.hpp"

#include <algorithm>

#include "bracing/building/stored_elements.hpp"
#include "frame/model/files/floor_files.hpp"
#include "frame/model/files/job_files.hpp"
#include "platform/error.hpp"
#include "shared/chain/chain_state.hpp"

namespace tirn::bracing {
namespace {

// The kinds that the floor matrix file of a generic element may declare.
constexpr int line_kind = 1;
constexpr int torsional_kind = 2;

// The first check that fails decides the fault. A matrix with fewer floors than the building
// passes: in a building of 5 floors, one of 3 is accepted and one of 6 is refused. A torsional
// element is not asked for a plan line.
ElementFault fault_of(const FloorMatrixFile& file, int kind, const Building& building) {
    if (!file.matrix) {
        return ElementFault::matrix_not_computed;
    }
    if (file.floor_count > building.floor_count()) {
        return ElementFault::too_many_floors;
    }
    if (kind == line_kind) {
        return PlanAxis::of(file.plan) ? ElementFault::none : ElementFault::no_plan_line;
    }
    return kind == torsional_kind ? ElementFault::none : ElementFault::unknown_kind;
}

class ElementReader {
public:
    ElementReader(const Files& files, const Configuration& folders, const Building& building)
        : files_(files), folders_(folders), building_(building) {}

    void read_family(ElementFamily family, std::string_view prefix, ElementRange range) {
        if (!range.present()) {
            return;
        }
        FamilyFiles found{family};
        const auto stored_elements = find_stored_elements(files_, folders_, prefix, range);
        // Gaps are recorded for frames alone. With a range from 3 to 6 and stored frames 3, 4 and
        // 6, the name of frame 5 goes to absent_frames.
        if (family == ElementFamily::frame) {
            for (const int number : range.numbers()) {
                if (std::ranges::find(stored_elements, number, &StoredElement::number) ==
                    stored_elements.end()) {
                    elements_.absent_frames.push_back(numbered_name(prefix, number));
                }
            }
        }
        // A frame without its floor files is recorded by the missing file and gets no ElementFile,
        // so it has no heading among the elements of the report. An element of another family
        // without a matrix is passed over without a record.
        for (const StoredElement& stored : stored_elements) {
            if (family == ElementFamily::frame && !stored.has_floor_files()) {
                elements_.missing_files.push_back(stored.missing_file());
            } else if (stored.has_matrix) {
                found.files.push_back(read_element(family, stored.name));
            }
        }
        elements_.families.push_back(std::move(found));
    }

    BuildingElements take() { return std::move(elements_); }

private:
    ElementFile read_element(ElementFamily family, const std::string& name) {
        const std::string path = folders_.data_folder + name;
        const auto stored = read_floor_matrix_file(files_, path + floor_matrix_extension);
        // The kind in the file counts for generic elements alone; the other families are line
        // elements whatever their file declares.
        const int kind = family == ElementFamily::generic ? stored.element_kind : line_kind;
        ElementFile file{name, fault_of(stored, kind, building_)};
        // Comes after the other checks, so an earlier fault is kept and the data of a frame
        // already refused are not read.
        if (family == ElementFamily::frame && file.fault == ElementFault::none &&
            outlived_library(name)) {
            file.fault = ElementFault::matrix_of_other_library;
        }
        if (file.fault != ElementFault::none) {
            return file;
        }
        // With no fault, fault_of has established that the matrix exists and that a line element
        // has its axis. A torsional element is stored without an axis.
        file.element = elements_.usable.push_back(
            {kind == line_kind ? PlanAxis::of(stored.plan) : std::nullopt, *stored.matrix});
        if (family == ElementFamily::frame) {
            file.floors = read_floor_force_file(files_, path + floor_force_extension).floors;
        }
        // Elements other than frames read no force file, so this gives them their floors. For a
        // frame it brings the list to the floor count of its matrix, which sets how many floors
        // floor_forces fills.
        file.floors.resize(stored.floor_count);
        return file;
    }

    /// A frame without its data file cannot be told to match the library.
    bool outlived_library(const std::string& name) const {
        const std::string path = folders_.data_folder + name;
        // Without this record there is nothing to compare, and the matrix is accepted.
        if (!files_.exists(path + std::string(floor_matrix_record_extension))) {
            return false;
        }
        try {
            // Data that cannot be read or compared leave out this one frame instead of ending the
            // whole run.
            return matrix_outlived_library(files_, folders_, name, read_frame_data(files_, path));
        } catch (const Error&) {
            return true;
        }
    }

    const Files& files_;
    const Configuration& folders_;
    const Building& building_;
    BuildingElements elements_;
};

FloorForceFile floor_forces(Numbered<Floor> floors, const ElementShares& shares) {
    for (const int floor : floors.numbers()) {
        // Cleared first, so that no force of an earlier distribution remains in a condition that
        // the new shares do not have. The rest of the floor, such as a frame's master node, is
        // kept.
        floors[floor].force = {};
        for (const int condition : shares.numbers()) {
            floors[floor].force[condition] = shares[condition][floor].force;
        }
    }
    return {AnalysisType::distributed, shares.size(), std::move(floors)};
}

}  // namespace

BuildingElements read_bracing_elements(const Files& files, const Configuration& folders,
                                       const Building& building) {
    ElementReader reader(files, folders, building);
    reader.read_family(ElementFamily::telo, "TELO", building.telo);
    reader.read_family(ElementFamily::frame, frame_job_prefix, building.bracing);
    reader.read_family(ElementFamily::generic, "GENE", building.generic);
    return reader.take();
}

std::vector<FileContent> element_share_files(const BuildingElements& elements,
                                             const Distribution& distribution) {
    std::vector<FileContent> contents;
    for (const FamilyFiles& family : elements.families) {
        for (const ElementFile& file : family.files) {
            // An element with a fault has index 0, which belongs to no usable element, so it must
            // not reach the shares.
            if (file.fault == ElementFault::none) {
                const auto forces = floor_forces(file.floors, distribution.shares[file.element]);
                contents.push_back({file.name + floor_force_extension, floor_force_bytes(forces)});
            }
        }
    }
    return contents;
}

}  // namespace tirn::bracing
