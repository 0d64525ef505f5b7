#pragma once

#include <span>
#include <vector>

#include "bracing/building/building.hpp"
#include "bracing/columns/building_column.hpp"
#include "frame/run/archive/column_force_file.hpp"
#include "platform/files.hpp"
#include "shared/chain/chain_state.hpp"

namespace tirn::bracing {

/// What the assembly of a building consists of.
struct ColumnIndex {
    int load_condition_count = 1;
    ColumnProgress assembly_state = ColumnProgress::assembled;
    std::vector<ArchivedColumn> columns;  // by ascending number

    friend bool operator==(const ColumnIndex&, const ColumnIndex&) = default;
};

/// The files of the building in hand, in the data folder: the index `name.EP`, the sizes `name.DP`,
/// and `name.<number>` for each column. One that is missing or damaged throws an `Error`.
class ColumnFiles {
public:
    ColumnFiles(const Files& files, const CommonState& state) : files_(files), state_(state) {}

    /// Whether there is an index. A change of the frames deletes it with the rest of the assembly,
    /// while the building file goes on telling of it.
    bool has_index() const;
    ColumnIndex read_index() const;
    /// What the assembly and the design write survives a kill; what the user typed, a power cut.
    void write_index(const ColumnIndex& index, Survives survives = Survives::power_cut) const;

    BuildingColumn read_column(int number, int load_condition_count) const;
    /// All those of the index, in its order.
    std::vector<BuildingColumn> read_columns(const ColumnIndex& index) const;
    void write_column(const BuildingColumn& column, Survives survives = Survives::power_cut) const;

    /// Writes the sizes file, and gives the totals that the building file keeps.
    AssemblyBlocks write_sizes(const ColumnIndex& index) const;

    /// All of them, to go with the assembly that they hold. Without a readable index the column
    /// files stay, to be replaced.
    std::vector<OutdatedFiles> all() const;

private:
    std::string path(std::string_view extension) const;

    const Files& files_;
    const CommonState& state_;
};

/// The column forces, foundation loads and designs in the report folder, which go with the assembly
/// that they tell of. No calculation reads them.
std::vector<OutdatedFiles> assembly_reports(const CommonState& state);
/// What voids the assembly leaves untrue: those reports and the assembly's own.
std::vector<OutdatedFiles> voided_assembly_reports(const CommonState& state);

}  // namespace tirn::bracing
