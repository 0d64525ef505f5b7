/*
 * Drives the beam dialogs with typed keys and compares the resulting beam or defaults as a whole,
 * so that a value landing in the wrong field shows up. Keys are queued before the dialog runs and
 * consumed in order, which makes each string a script whose sequence matters. The fixture shares
 * one machine, one chain state and one set of defaults among the steps of a test, and the count of
 * beeps tells how many entries were refused.
 */
#include "beam/input/beam_input.hpp"

#include <gmock/gmock.h>

#include "beam/input/beam_correction.hpp"
#include "beam/input/design_dialogs.hpp"
#include "support/sample_beams.hpp"
#include "support/test_machine.hpp"

namespace tirn::beam {
namespace {

using ::testing::HasSubstr;

struct BeamDialogs : ::testing::Test, testing::TestMachine {
    // Declared ahead of the dialog, which is built from it: members are initialised in the order
    // of declaration.
    BeamChainState state = beam_state();
    Dialog dialog{machine, state};
    BeamDesignDefaults defaults{.beam_standard_params = {60, 1600, 10, 3, 0, 0, 20, 10},
                                .beam_standard_options = {{0, 1, 0, 0, 1, 0}}};

    // The keys have to be waiting before the dialog asks for them. The given beam is left
    // untouched, so several corrections in one test can start from the same one.
    std::optional<Beam> correct(const Beam& beam, std::string_view keys) {
        type(keys);
        return correct_beam(dialog, beam, defaults);
    }
};

TEST_F(BeamDialogs, InputTakesEveryValueAndAsksAgainForThoseRefused) {
    type("solaio\n21\n-2\n");
    type("3\n5\n3\n4\n");                       // restraints
    type("0\n1.5\n100\n300\n400\n0\n");         // cantilever
    type("9000\n-50\n");                        // spring and couple
    type("4\n5.5\n2\n2\n");                     // lengths, inertia, type
    // The first four values are refused together, 120 being wider than the flange of 100, and the
    // same four questions are then answered again with a web of 20.
    type("120\n24\n4\n100\n20\n24\n4\n100\n");  // a web wider than its flange
    type("30\n50\n0\n30\n20\n20\n4\n100\n");
    type("n500\n200\n600\n250\n");
    type("n1\n3\n6\n5\n5\n1\n0\n-85\n2200\n15\n2\ns16\n24\n50\n30\n0\n");

    const Beam expected{
        "solaio",
        InertiaOption::variable,
        SectionType::rectangular_or_tee,
        {{4, 500, 200, {20, 100, 4, 24}}, {5.5, 600, 250, SpanSection::rectangle(30, 50)}},
        {{EndRestraint::cantilever, 100, 0, {1.5, 300, 400, {20, 100, 4, 20}}},
         {EndRestraint::elastic, -50, 9000}},
        {{1, 0, 1, 0, 1, 0}},
        {85, 2200, 15, 2, 16, 24, 50, 30}};
    EXPECT_EQ(input_new_beam(dialog, defaults), expected);
    // Equality of the beams would not reveal an entry that was refused needlessly or accepted
    // silently; the count does.
    EXPECT_EQ(user.beeps, 6);
}

TEST_F(BeamDialogs, CorrectionBrowsesSpansAndCantilevers) {
    Beam beam = testing::plain_beam({4, 5}, 500, 200);
    beam.ends.right = testing::cantilever_end(1, 300, 400, 0);
    // Looking through spans and cantilevers without changing a value yields no beam at all.
    EXPECT_EQ(correct(beam,
                      "1n"
                      "21\n111"
                      "3n1"
                      "42\n0"
                      "70"),
              std::nullopt);
    EXPECT_THAT(transcript(), HasSubstr("sbalzo a destra : L sb. des. =   1.000 [m]"));

    const auto corrected = correct(beam,
                                   "1snuovo\n"
                                   "22\n26\n121.8\n1"
                                   "3s40\n60\n225\n30\n1"
                                   "41\n2550\n0\n11280\n310\n410\n0"
                                   "6s0");
    // From here on the original beam is turned into the expected one, after the dialog has already
    // worked on it.
    beam.job_title = "nuovo";
    beam.spans = {{4, 550, 0, SpanSection::rectangle(40, 60)},
                  {6, 500, 200, SpanSection::rectangle(40, 60)}};
    beam.ends.right = {
        EndRestraint::cantilever, 80, 0, {1.8, 310, 410, SpanSection::rectangle(25, 30)}};
    // The options of the defaults except for the last, -1 in place of 0; the parameters come from
    // the same standard set.
    beam.options = {{0, 1, 0, 0, 1, -1}};
    beam.design_params = defaults.beam_standard_params;
    EXPECT_EQ(corrected, beam);
}

TEST_F(BeamDialogs, NewEndsLeaveNothingOfTheOldOnes) {
    Beam beam = testing::plain_beam({4}, 500, 200);
    beam.ends.right = testing::cantilever_end(1, 300, 400, 50);
    // Length, loads and tip force of the former cantilever must all be gone for this to hold.
    EXPECT_EQ(correct(beam, "51\n2\n0\n0")->ends.right, BeamEnd{EndRestraint::fixed});

    const auto ends = correct(beam, "53\n3\n1\n\n\n\n\n2\n\n\n\n\ns20\n30\n0")->ends;
    // Questions answered with a bare return leave the loads at 0. On the right this also shows
    // that the earlier 300 and 400 are not offered again.
    EXPECT_EQ(ends.left.cantilever, (Span{1, 0, 0, SpanSection::rectangle(20, 30)}));
    EXPECT_EQ(ends.right.cantilever, (Span{2, 0, 0, SpanSection::rectangle(20, 30)}));
}

TEST_F(BeamDialogs, ASeriesCanBeTheStandardSetOnceItIsDefined) {
    type("3\n97.5\n2600\n15\n2.5\nn40\n20\n0\n2\n3\n4\n0\n");
    edit_beam_design_defaults(dialog, defaults);
    EXPECT_EQ(user.beeps, 1);
    EXPECT_EQ(defaults.beam_standard_params, (StripParams{97.5, 2600, 15, 2.5, 0, 0, 40, 20}));
    // The standard set is equal to series 3, whose values were typed just before.
    EXPECT_EQ(defaults.beam_param_series[3], defaults.beam_standard_params);
    EXPECT_TRUE(defaults.beam_standard_options.has(BeamOption::shear_diagram));

    // The defaults must survive writing and reading, the series along with the standard set.
    write_beam_design_defaults(machine.files, state.data_folder, defaults);
    EXPECT_EQ(read_beam_design_defaults(machine.files, state.data_folder), defaults);
}

}  // namespace
}  // namespace tirn::beam
