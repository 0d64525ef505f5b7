#pragma once

#include <string>
#include <string_view>

#include "frame/model/frame_model.hpp"
#include "frame/run/elements/element_matrices.hpp"
#include "platform/files.hpp"
#include "shared/chain/configuration.hpp"
#include "shared/numbered.hpp"
#include "shared/text/records.hpp"

// TIRN.MA1: the matrices of every element of the frame in hand, in the axes of the frame.

namespace tirn {

void write_element_matrices(const Files& files, const Configuration& configuration,
                            const FrameMatrices& elements);
FrameMatrices read_element_matrices(const Files& files, const Configuration& configuration,
                                    int member_count, int panel_count);

/// Those that the previous program of the run handed on, which leave the chain state; those of
/// the file when it handed on none for this frame.
FrameMatrices take_element_matrices(const Files& files, const Configuration& configuration,
                                    FrameModel& frame);

/// The number that these files give back for `value`: the same to the last bit, as they keep every
/// digit, but a zero is written without its sign.
inline double as_read_back(double value) {
    return value == 0 ? 0.0 : value;
}
ElementSection as_read_back(ElementSection section);
MemberHeader as_read_back(MemberHeader header);
PanelHeader as_read_back(PanelHeader header);
/// Their lower triangle is the upper one, of which the file keeps the terms.
ElementMatrices as_read_back(ElementMatrices matrices);
/// The matrices as the file gives them back, to be handed on to the program that would read it.
FrameMatrices as_read_back(FrameMatrices elements);

void write_header(RecordWriter& file, const MemberHeader& header);
void write_header(RecordWriter& file, const PanelHeader& header);
MemberHeader read_member_header(RecordReader& file);
PanelHeader read_panel_header(RecordReader& file);

}  // namespace tirn
