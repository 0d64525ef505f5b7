/*
 * Checks the inertia, area and shear factor derived from section shapes, then writes a library of
 * materials and profiles to a work folder and reads it back to compare.
 */
#include <gmock/gmock.h>

#include "support/frame_builder.hpp"

namespace tirn::testing {
namespace {

TEST(Profile, HasTheValuesOfItsShape) {
    EXPECT_EQ(Profile::rectangle(30, 50).values(), (SectionValues{312500, 1500, 1.2}));

    const SectionValues circle = Profile::circle(40).values();
    EXPECT_NEAR(circle.inertia, 125663.7, 0.1);
    EXPECT_NEAR(circle.area, 1256.64, 0.01);

    // A flange of 80 x 20 on a web of 30 x 30: their centroids are 25 cm apart.
    const SectionValues tee = Profile{{50, 80, 20, 30}}.values();
    EXPECT_EQ(tee.area, 2500);
    // Each rectangle has its own inertia, and the last term moves both to the common centroid:
    // 1600 x 900 / 2500 x 25 squared is 360000.
    EXPECT_NEAR(tee.inertia, 80 * 8000 / 12.0 + 30 * 27000 / 12.0 + 1600 * 900 / 2500.0 * 625,
                1e-6);
}

TEST(SectionLibrary, ComesBackFromItsFile) {
    const WorkFolder folder;
    SectionLibrary library;
    library.materials[2] = {300000, 125000};
    library.set_profile(1, Profile{{50, 80, 20, 30}});
    library.set_profile(3, Profile::generic({1943, 0, 2.5}, "IPE 200, unità"));
    library.set_profile(450, Profile::circle(35));
    write_section_library(folder.files(), work_folders(), library);

    const SectionLibrary read = read_section_library(folder.files(), work_folders());
    EXPECT_EQ(read, library);
    EXPECT_EQ(read.profile(3).kind(), ProfileKind::generic);
    EXPECT_FALSE(read.profile(2).is_defined());
    // Five materials come first, then 450 as the highest profile number, then profile 1 as its
    // packed shape.
    EXPECT_THAT(folder.read("dati/TIRN.PRO"),
                ::testing::StartsWith("0,0\n300000,125000\n0,0\n0,0\n0,0\n450\n5008020030,0,0\n"));
}

}  // namespace
}  // namespace tirn::testing
