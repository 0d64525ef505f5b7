#pragma once

#include <vector>

#include "frame/model/frame_model.hpp"
#include "frame/run/archive/column_force_file.hpp"
#include "frame/run/forces/result_file.hpp"

// The column elements of a frame, joined into one segment for each column line and storey.

namespace tirn {

struct ColumnElementEnd {
    int node = 0;
    int right_node = 0;  // of a panel
    int floor = 0;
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
        not_consecutive,    ///< it does not follow on from the last of its column, and is left out
        floors_not_rising,  ///< the segment that it ends is left out
        section_changes,    ///< the segment keeps the section of its base
        bottom_discarded,   ///< that end lies between two floors
        top_discarded,
    };
    Kind kind;
    ColumnElement element;
};

struct ColumnArchive {
    FrameColumnForces forces;
    std::vector<ArchiveRemark> remarks;
};

ColumnArchive archive_column_forces(const FrameModel& frame, const ElementResults& results);

}  // namespace tirn
