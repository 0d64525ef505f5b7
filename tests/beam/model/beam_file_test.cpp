/*
 * Fixes the text layout of a beam file and how reading and saving behave around it. A sample is
 * read into a beam and written back unchanged, then spoilt in one place at a time to see it
 * refused, and finally a save is made to fail and to succeed beside older results, to show when
 * those are deleted.
 */
#include "beam/model/beam_file.hpp"

#include <gmock/gmock.h>

#include <limits>

#include "support/sample_beams.hpp"
#include "support/test_machine.hpp"

namespace tirn::beam {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The comma inside the quoted title must not split it. Six rows pair an option with a design
// parameter, and the last two parameters stand alone at the end, after the rows of the span and
// the cantilevers.
const std::string generic_beam_file =
    "\"un titolo, con virgola\",1,1,3\n3,100,5000\n4,-20,7000\n"
    "1,85\n0,2200\n0,15\n1,2\n0,16\n-1,24\n"
    "5.5,800,200,312500,0,0,0\n1.5,300,400,0,0,0,0\n0,0,0,0,0,0,0\n50,30\n";

TEST(BeamFile, KeepsItsLayout) {
    const testing::WorkFolder folder;
    folder.write("dati/VEX-0001", generic_beam_file);
    const Beam beam = read_beam_file(folder.files(), "dati/VEX-0001").value();
    EXPECT_EQ(beam.spans[1], (Span{5.5, 800, 200, SpanSection::generic(312500)}));
    EXPECT_EQ(beam.ends.left, (BeamEnd{EndRestraint::cantilever, 100, 5000, {1.5, 300, 400}}));
    EXPECT_EQ(beam.design_params, (StripParams{85, 2200, 15, 2, 16, 24, 50, 30}));
    EXPECT_TRUE(beam.options.has(BeamOption::standard_set));

    write_beam_file(folder.files(), "dati/VEX-0002", beam);
    // Character for character, so number format and line ends count as well as values.
    EXPECT_EQ(folder.read("dati/VEX-0002"), generic_beam_file);
}

TEST(BeamFile, ADamagedOneIsRefusedByName) {
    const testing::WorkFolder folder;
    for (const auto& [sound, damaged] : {std::pair{"\",1,1,3", "\",21,1,3"},
                                         {"\",1,1,3", "\",1,1,4"},
                                         {"4,-20", "5,-20"},
                                         {"5.5", "cinque"},
                                         {"50,30\n", ""}}) {
        // Each case starts from a sound copy, so one defect at a time is tested. The last one cuts
        // the file short.
        std::string text = generic_beam_file;
        folder.write("dati/VEX-0001",
                     text.replace(text.find(sound), std::string(sound).size(), damaged));
        EXPECT_THAT([&] { read_beam_file(folder.files(), "dati/VEX-0001"); },
                    ThrowsMessage<Error>(HasSubstr("VEX-0001")));
    }
}

TEST(BeamFile, SavingDeletesTheOlderResultsOnlyOnceTheBeamIsWritten) {
    const testing::TestMachine test;
    BeamChainState state = test.beam_state();
    state.job_name = "VEX-0007";
    for (const char* file : {"VEX-0007", "VEX-0007.REL", "VEX-0007.DMA", "VEX-0008.REL"}) {
        test.folder.write(state.data_folder + file, "old");
    }
    const Files& files = test.folder.files();

    // An infinite length makes the write fail, and all four files must still be there afterwards.
    Beam beam = testing::plain_beam({std::numeric_limits<double>::infinity()}, 0, 0);
    EXPECT_THROW(save_beam(files, state, beam), Error);
    EXPECT_EQ(files.list(state.data_folder, "VEX-*.*").size(), 4);

    beam = testing::plain_beam({5, 4}, 800, 200);
    save_beam(files, state, beam);
    // The results of job 0007 go, while those of 0008 stay although they share the extension.
    EXPECT_THAT(files.list(state.data_folder, "VEX-*.*"), ElementsAre("VEX-0007", "VEX-0008.REL"));
    EXPECT_EQ(read_beam_file(files, job_path(state)), beam);
}

}  // namespace
}  // namespace tirn::beam
