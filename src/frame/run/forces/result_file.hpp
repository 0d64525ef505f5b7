#pragma once

#include "frame/model/frame_model.hpp"
#include "frame/run/elements/matrix_file.hpp"
#include "frame/run/forces/end_forces.hpp"
#include "platform/files.hpp"
#include "shared/chain/configuration.hpp"

// TIRN.MA2: the end forces of every element of the frame in hand, for its design and its diagrams.

namespace tirn {

struct MemberResultRecord {
    MemberHeader header;
    Numbered<MemberEndForces> conditions;  // base conditions; the file does not keep `shear_j`
    // kgm: the least and the greatest of 0 and, in every row, the moments at the zeros of the
    // shear inside the span, or at mid-span where it has none
    double span_peak_min = 0;
    double span_peak_max = 0;
};

struct PanelResultRecord {
    PanelHeader header;
    Numbered<EndForces> conditions;
};

struct ElementResults {
    Numbered<MemberResultRecord> members;
    Numbered<PanelResultRecord> panels;
};

void write_element_results(const Files& files, const Configuration& configuration,
                           const ElementResults& results);
/// Of the frame just solved, whose solution gives what the file lacks: how end j of a member moves.
ElementResults read_element_results(const Files& files, const Configuration& configuration,
                                    const FrameModel& frame);

inline constexpr double rigid_link_inertia = 1e8;  // cm^4

/// A member of generic section so stiff that it stands for a rigid connection.
inline bool is_rigid_link(const ElementSection& section) {
    return section.section_code == 0 && section.inertia > rigid_link_inertia;
}

}  // namespace tirn
