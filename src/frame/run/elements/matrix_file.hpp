#pragma once

#include <string>
#include <string_view>

#include "frame/run/elements/element_matrices.hpp"
#include "platform/files.hpp"
#include "shared/chain/configuration.hpp"
#include "shared/numbered.hpp"
#include "shared/text/records.hpp"

// TIRN.MA1: the matrices of every element of the frame in hand, in the axes of the frame.

namespace tirn {

/// The profile of an element, as the files of a run describe it.
struct ElementSection {
    double section_code = 0;  // 0 for a generic profile
    double inertia = 0;       // cm^4
    double area = 0;          // cmq, not amplified
    double shear_factor = 0;

    friend bool operator==(ElementSection, ElementSection) = default;
};

/// The first line of a member's record, here and in the file of results.
struct MemberHeader {
    ElementSection section;
    double length = 0;  // cm, without rigid or eccentric ends
    double sin_angle = 0;
    double cos_angle = 0;

    /// Its transverse axis, the axis from i to j turned counter-clockwise, then points down: the
    /// member stands the other way round from its own axes.
    bool runs_right_to_left() const { return cos_angle < 0; }

    friend bool operator==(MemberHeader, MemberHeader) = default;
};

/// The same for a panel.
struct PanelHeader {
    ElementSection section;
    double width = 0;   // cm
    double height = 0;  // cm

    friend bool operator==(PanelHeader, PanelHeader) = default;
};

struct MemberMatrixRecord {
    MemberHeader header;
    ElementMatrices matrices;

    friend bool operator==(const MemberMatrixRecord&, const MemberMatrixRecord&) = default;
};

struct PanelMatrixRecord {
    PanelHeader header;
    ElementMatrices matrices;

    friend bool operator==(const PanelMatrixRecord&, const PanelMatrixRecord&) = default;
};

struct FrameMatrices {
    Numbered<MemberMatrixRecord> members;
    Numbered<PanelMatrixRecord> panels;

    friend bool operator==(const FrameMatrices&, const FrameMatrices&) = default;
};

void write_element_matrices(const Files& files, const Configuration& configuration,
                            const FrameMatrices& elements);
FrameMatrices read_element_matrices(const Files& files, const Configuration& configuration,
                                    int member_count, int panel_count);

void write_header(RecordWriter& file, const MemberHeader& header);
void write_header(RecordWriter& file, const PanelHeader& header);
MemberHeader read_member_header(RecordReader& file);
PanelHeader read_panel_header(RecordReader& file);

}  // namespace tirn
