#pragma once

#include <vector>

#include "frame/model/frame_model.hpp"
#include "frame/run/archive/column_force_file.hpp"
#include "frame/run/forces/result_file.hpp"

// The column elements of a frame, joined into one segment for each column line and storey.

namespace tirn {

struct ColumnElementEnd {
    int node = 0;
    int right_node = 0;                // of a panel
    int floor = 0;                     // 0 on none, as at the ground
    double height = 0;                 // m
    Numbered<ColumnEndForces> forces;  // by base load condition
};

/// A column-type member, or a panel, that stands on one column line.
struct ColumnElement {
    bool is_panel = false;
    int number = 0;  // among the members, or among the panels
    int column = 0;
    SectionShape section;
    bool has_end_zones = false;  // its forces are then those at the ends of the zones
    ColumnElementEnd bottom;
    ColumnElementEnd top;
};

/// What the engineer is told about an element.
struct ArchiveRemark {
    enum class Kind {
        floors_not_rising,  ///< the segment that it ends is left out
        section_changes,    ///< the segment keeps the section of its base
        spans_floors,       ///< the segment that it ends passes floors without a node on them
        bottom_discarded,   ///< that end lies between two floors
        top_discarded,
    };
    Kind kind;
    ColumnElement element;
    int lowest_order = 0;  // of the storeys that a segment of kind `spans_floors` stands for

    /// The engineer must see it in the error log too: the archive is not what the frame holds.
    bool is_warning() const {
        return kind != Kind::bottom_discarded && kind != Kind::top_discarded;
    }
};

struct ColumnArchive {
    FrameColumnForces forces;
    std::vector<ArchiveRemark> remarks;
};

/// Whatever the numbering of the elements: each column line is taken from the ground up, by the
/// heights of their ends, and the column lines in the order in which the elements first name them.
/// A segment that passes floors without a node on them stands for each storey that it spans, with
/// its own end forces at the ends of each.
ColumnArchive archive_column_forces(const FrameModel& frame, const ElementResults& results);

}  // namespace tirn
