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

void write_element_matrices(const Files& files, const Configuration& configuration,
                            const FrameMatrices& elements);
FrameMatrices read_element_matrices(const Files& files, const Configuration& configuration,
                                    int member_count, int panel_count);

void write_header(RecordWriter& file, const MemberHeader& header);
void write_header(RecordWriter& file, const PanelHeader& header);
MemberHeader read_member_header(RecordReader& file);
PanelHeader read_panel_header(RecordReader& file);

}  // namespace tirn
