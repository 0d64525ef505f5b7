#pragma once

#include "frame/model/frame_model.hpp"
#include "frame/run/elements/matrix_file.hpp"
#include "frame/run/forces/end_forces.hpp"
#include "platform/files.hpp"
#include "shared/chain/configuration.hpp"

// TIRN.MA2: the end forces of every element of the frame in hand, for its design and its diagrams.

namespace tirn {

void write_element_results(const Files& files, const Configuration& configuration,
                           const ElementResults& results);
/// Of the frame just solved, whose solution gives what the file lacks: how end j of a member moves.
ElementResults read_element_results(const Files& files, const Configuration& configuration,
                                    const FrameModel& frame);

/// The results as `read_element_results` gives them back from the file, to be handed on to the
/// programs that would read it.
ElementResults as_read_back(ElementResults results, const FrameModel& frame);

/// The same as `read_element_results`: those that the end forces handed on when they are of this
/// frame, which stay in its run products for the next steps, else those of the file, which
/// `from_file` then holds.
const ElementResults& handed_on_results(const Files& files, const Configuration& configuration,
                                        const FrameModel& frame, ElementResults& from_file);

inline constexpr double rigid_link_inertia = 1e8;  // cm^4

/// A member of generic section so stiff that it stands for a rigid connection.
inline bool is_rigid_link(const ElementSection& section) {
    return section.section_code == 0 && section.inertia > rigid_link_inertia;
}

}  // namespace tirn
