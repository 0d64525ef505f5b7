#include "frame/run/forces/result_file.hpp"

#include <gtest/gtest.h>

#include "support/bits.hpp"
#include "support/frame_builder.hpp"

namespace tirn::testing {
namespace {

/// A beam and a panel solved for two conditions, with forces that a file cannot keep as they are:
/// zeros with a sign, a shear at j, and the movements of the ends, which come from the solution.
TEST(ResultFile, WhatTheFileGivesBackIsKnownWithoutReadingIt) {
    const WorkFolder folder;
    FrameBuilder builder;
    builder.node(0, 0, fixed).node(5, 0).node(0, 3).node(5, 3).beam(1, 2);
    FrameModel frame = builder.panel({1, 2, 3, 4}, 5, 3, profile_30x50, {70, -900}).model(folder);
    frame.load_condition_count = 2;
    frame.run.equations = EquationTable(4);
    frame.run.equations[2] = {1, 2, 3};
    frame.run.solution = {{0.001, -0.0, 0.25}, {1.0 / 3, 2e-7, -0.5}};

    MemberResultRecord member{{{3003000030, 67500, 900, -0.0}, 500, -0.0, 1}};
    member.conditions = {{{-0.0, 1.0 / 7, 1e300, -1e-300, 12.5, 3e9}, 7, 8, 9, 10},
                         {{1, 2, 3, 4, 5, 6}, -0.0, 0, 0, 0}};
    member.span_peak_min = -0.0;
    member.span_peak_max = 0.1 + 0.2;
    PanelResultRecord panel{{{0, 1e9, 1500, 1.2}, 500, 300},
                            {{-0.0, 2, 3, 4, 5, 6}, {0.7, -0.0, 1e-5, -4, 5e5, 6}}};
    const ElementResults results{{member}, {panel}};
    write_element_results(folder.files(), work_folders(), results);

    frame.run.element_results = as_read_back(results, frame);
    const ElementResults read = read_element_results(folder.files(), work_folders(), frame);
    ElementResults from_file;
    EXPECT_EQ(bits_of(handed_on_results(folder.files(), work_folders(), frame, from_file)),
              bits_of(read));
    frame.run.element_results = {};  // as in a step that was started another way
    EXPECT_EQ(bits_of(handed_on_results(folder.files(), work_folders(), frame, from_file)),
              bits_of(read));
    EXPECT_EQ(read.members[1].conditions[1].shear_j, 0);           // not kept
    EXPECT_EQ(read.members[1].conditions[2].rotation_j, 1.0 / 3);  // from the solution
}

}  // namespace
}  // namespace tirn::testing
