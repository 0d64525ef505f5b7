/*
 * Checks the element matrices of a whole frame in global axes, and the text file that stores them.
 * frame_matrices turns a model into a header and matrices per member and panel;
 * write_element_matrices and read_element_matrices take them to disk and back, and as_read_back
 * foretells what the reading will give. A temporary WorkFolder holds the files of each test.
 */
#include "frame/run/elements/frame_elements.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frame/run/elements/matrix_file.hpp"
#include "support/bits.hpp"
#include "support/frame_builder.hpp"

namespace tirn::testing {
namespace {

TEST(FrameElements, AnInclinedEccentricMemberTurnsRigidlyAndBalancesItsLoads) {
    const WorkFolder folder;
    // An axis of 5 m along (-0.6, 0.8), with node j 0.5 m to its left.
    const auto frame = FrameBuilder()
                           .node(1, 2)
                           .node(1 - 3 - 0.4, 2 + 4 - 0.3)
                           .member(1, 2, 15, profile_30x50)
                           .offsets({0.2, 0.3}, {0.4, -0.2})
                           .load(1000, 1000, 500)
                           .model(folder);
    const auto [header, element] = frame_matrices(frame).members[1];
    // Of the 5 m between the feet of the nodes on the axis, the arms of 0.2 and 0.4 m leave 440 cm
    // to deform.
    EXPECT_EQ(header.length, 440);
    EXPECT_NEAR(header.sin_angle, 0.8, 1e-12);
    EXPECT_NEAR(header.cos_angle, -0.6, 1e-12);

    // Global freedoms are rotation, y, x. Node j lies at (-340, 370) from node i, so a unit turn
    // moves it by -340 in y and -370 in x.
    for (const double force : element.stiffness* ElementVector{1, 0, 0, 1, -340, -370}) {
        EXPECT_NEAR(force, 0, 1e-4);
    }
    const auto& R = element.end_loads;
    const double across = 1000 * 5, along = 500 * 4.4;
    EXPECT_NEAR(R[3] + R[6], -0.8 * across - 0.6 * along, 1e-8);
    EXPECT_NEAR(R[2] + R[5], -0.6 * across + 0.8 * along, 1e-8);
    // Moments about node i. The transverse load covers all 5 m and acts 250 cm along; the axial
    // one covers only 4.4 m and acts 30 cm off the node: 5000 x 250 - 2200 x 30.
    EXPECT_NEAR(R[1] + R[4] - 340 * R[5] - 370 * R[6], across * 250 - along * 30, 1e-6);
}

TEST(FrameElements, OnlyABeamWithinOneFloorIsMadeAxiallyStiff) {
    const WorkFolder folder;
    struct Case {
        int code, floor_i, floor_j;
        double factor;
    };
    for (const auto [code, floor_i, floor_j, factor] :
         {Case{2, 1, 1, 100}, {6, 2, 2, 100}, {1, 1, 1, 1}, {2, 1, 2, 1}, {2, 0, 0, 1}}) {
        FrameBuilder builder;
        builder.node(0, 0).on_floor(floor_i).node(5, 0).on_floor(floor_j);
        auto frame = builder.member(1, 2, code, profile_30x50).model(folder);
        frame.design_params.axial_amplification = 100;
        const auto [header, element] = frame_matrices(frame).members[1];
        // The member is horizontal, so the global x term is E A / L, with 1500 cmq over 500 cm.
        EXPECT_DOUBLE_EQ(element.stiffness[3][3],
                         factor * frame.library.materials[1].elastic_modulus * 1500 / 500);
        // The amplification must stay in the stiffness: the header keeps the real area.
        EXPECT_EQ(header.section.area, 1500);
    }
}

TEST(FrameElements, TheMatrixFileKeepsEveryDigitInRecordsOf37Numbers) {
    const WorkFolder folder;
    auto builder = regular_frame(1, 1).member(1, 4, 4, profile_30x30).load(-123.4);
    const auto elements =
        frame_matrices(builder.panel({1, 2, 3, 4}, 5, 3, profile_30x50, {70, -900}).model(folder));
    write_element_matrices(folder.files(), work_folders(), elements);

    EXPECT_EQ(read_element_matrices(folder.files(), work_folders(), 4, 1), elements);
    const auto text = folder.read("temp/TIRN.MA1");
    EXPECT_EQ(std::ranges::count(text, '\n'), 5 * 29);
    // 37 numbers on 29 lines leave 8 commas per record; the four members and the panel make 5
    // records.
    EXPECT_EQ(std::ranges::count(text, ','), 5 * (37 - 29));
    // The first record is a column of 30 by 30: 30 x 30^3 / 12 = 67500, area 900, length 300, then
    // sine 1 and cosine 0.
    EXPECT_TRUE(text.starts_with("3003000030,67500,900,1.2,300,1,0\n")) << text;
}

TEST(FrameElements, WhatTheMatrixFileGivesBackIsKnownWithoutReadingIt) {
    const WorkFolder folder;
    auto builder = regular_frame(1, 1).member(1, 4, 4, profile_30x30).load(-123.4);
    auto elements =
        frame_matrices(builder.panel({1, 2, 3, 4}, 5, 3, profile_30x50, {70, -900}).model(folder));
    MemberMatrixRecord& member = elements.members[4];
    // Values chosen to be altered by a passage through text: a negative zero, a fraction without
    // end, and two symmetric terms that differ in the last bit.
    member.header.sin_angle = -0.0;
    member.matrices.end_loads[1] = 1.0 / 3;
    member.matrices.stiffness[2][1] = std::nextafter(member.matrices.stiffness[1][2], 0.0);
    elements.panels[1].matrices.stiffness[6][6] = -0.0;
    write_element_matrices(folder.files(), work_folders(), elements);

    const FrameMatrices read = read_element_matrices(folder.files(), work_folders(), 4, 1);
    // Bits are compared because == holds between 0.0 and -0.0. The second check makes sure that
    // the altered values really did change, without which the first would prove little.
    EXPECT_EQ(bits_of(as_read_back(elements)), bits_of(read));
    EXPECT_NE(bits_of(elements), bits_of(read));
}

}  // namespace
}  // namespace tirn::testing
