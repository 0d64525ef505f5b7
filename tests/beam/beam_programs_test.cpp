/*
 * Runs vex_auto and vex_rada end to end on a test machine: a test stores beam files, types the
 * keys of a session, and then checks the reports, the transcript and the picture files left
 * behind. Most sessions go through work(), and report_of() is the short way for a single beam
 * stored as job 1. The state and the model live as long as the test, so a second session starts
 * from what the first one left.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "beam/diagrams/picture_files.hpp"
#include "beam/model/beam_file.hpp"
#include "beam/programs.hpp"
#include "beam/strips/strip_design.hpp"
#include "shared/dialog/job_choice.hpp"
#include "support/sample_beams.hpp"
#include "support/test_machine.hpp"

namespace tirn::beam {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::plain_beam;

// Stands in a report that was carried through to its end; a job that broke off is known by its
// absence.
const std::string stamp = "elaborazione completata";

// The beam is taken by value, so the caller's sample stays as it was. Options are only switched on
// here, never off.
Beam with(Beam beam, std::initializer_list<BeamOption> options) {
    for (const BeamOption option : options) {
        beam.options.set(option, true);
    }
    return beam;
}

struct BeamPrograms : ::testing::Test, testing::TestMachine {
    BeamChainState state = beam_state();
    BeamModel model;

    BeamPrograms() {
        // The tests read reports and pictures back from files, so both kinds of output are sent
        // there.
        state.print_routing = PrintRouting::files;
        state.graphics_routing = GraphicsRouting::files;
    }

    std::string path(int job) const {
        return state.data_folder + numbered_name(beam_file_prefix, job);
    }
    void store(int job, const Beam& beam) { write_beam_file(machine.files, path(job), beam); }
    std::string report(int job) const { return folder.read(path(job) + ".REL"); }

    /// From the job question to K10.
    void work(const std::string& keys) {
        // The closing 0 is added to every session, so callers leave it out of their keys.
        type(keys + "0");
        state.run_mode = RunMode::no_job;
        // vex_auto hands over to vex_rada for as long as there is work, and vex_rada must hand
        // back each time. A failed ASSERT leaves only this function: the test is marked as failed
        // but its later lines still run.
        while (vex_auto(machine, state, model) == Program::vex_rada) {
            ASSERT_EQ(vex_rada(machine, state, model), Program::vex_auto);
        }
    }

    // Each call stores its beam over job 1, so a test may call this several times and gets the
    // latest report.
    std::string report_of(const Beam& beam) {
        store(1, beam);
        work("1\n42\nn");
        return report(1);
    }
};

// The figures follow from a simple span of 5 m under 1000 kg/m: 1000 * 5 / 2 = 2500 kg at each end
// and 1000 * 25 / 8 = 3125 kgm at 2.50 m. The inertia is 30 * 50^3 / 12 = 312500. With no live
// load there are no load patterns to tell apart, so neither their headings nor a summary may
// appear.
TEST_F(BeamPrograms, ABeamWithoutLiveLoadGetsItsOnePatternTable) {
    EXPECT_THAT(
        report_of(plain_beam({5}, 1000, 0)),
        AllOf(
            HasSubstr("   1     5.00    -    30.0   -    50.0   312500     1000        0\n"),
            HasSubstr("   1    +1000  +2500 kg  +2.50 m  -2500 kg  +3125 kgm  +0.00 m  +5.00 m\n"),
            HasSubstr(stamp), Not(HasSubstr("condizione")), Not(HasSubstr("Riepilogo"))));
}

// The right end brings a hogging moment of 1000 kgm, which adds -1000 / 2 = -500 kg to the shear
// all along the 2 m span. Under 100 kg/m the shear runs from +100 - 500 = -400 to -100 - 500 =
// -600 kg and is zero nowhere in the span, so the greatest moment is a dash. The moment -400x -
// 50x^2 is zero at x = -8 and x = 0. Under no load the shear stays at -500 kg and the moment is a
// straight line.
TEST_F(BeamPrograms, EveryValueOfAPatternTableStandsUnderItsHeading) {
    Beam beam = with(plain_beam({2}, 0, 100), {BeamOption::full_print});
    beam.ends.right = testing::cantilever_end(1, 0, 0, 1000);
    EXPECT_THAT(
        report_of(beam),
        AllOf(
            HasSubstr("campata p kg/m  T.sin.   x(T=0)    T.des.    M.max.    x1(M=0)  x2(M=0)\n"
                      "   1     +100   -400 kg  +0.00 m   -600 kg     -       -8.00 m  +0.00 m\n"),
            HasSubstr("   1       +0   -500 kg    -       -500 kg    T.costante ed M.lineare\n")));
}

TEST_F(BeamPrograms, AFaultyBeamEndsItsJobAndTheSeriesGoesOn) {
    const Beam sound = with(plain_beam({5, 4}, 800, 200), {BeamOption::strip_design});
    // Jobs 1 to 5 start from the same sound beam and get one fault each, so each reason found can
    // come only from its own fault. Jobs 6 and 8 are never stored.
    Numbered<Beam> beams(5, sound);
    beams[1].spans[2].span_length = 0;
    beams[2].spans[1].section = {};
    beams[3].ends.left = {EndRestraint::elastic, 0, -1e9};
    beams[4].ends.left = testing::cantilever_end(0, 100, 100, 0);
    // The load itself is a finite double, but load times length squared, 1e307 * 25, is beyond the
    // largest one, about 1.8e308.
    beams[5].spans[1].dead_load = 1e307;
    for (const int job : beams.numbers()) {
        store(job, beams[job]);
    }
    store(7, sound);
    work("7\n61\n8\n2\nnnnnnn");

    const Numbered<std::string> reasons{"luce non positiva nella campata n. 2",
                                        "inerzia non positiva nella campata n. 1", "labile",
                                        "sbalzo a sinistra", "fuori scala"};
    // The reasons stand in the order of the jobs above. Each must reach both the report and the
    // screen, and the report must stop short of its closing line.
    for (const int job : reasons.numbers()) {
        EXPECT_THAT(report(job), AllOf(HasSubstr(reasons[job]), Not(HasSubstr(stamp))));
        EXPECT_THAT(transcript(), HasSubstr(reasons[job]));
    }
    EXPECT_THAT(report(7), AllOf(HasSubstr("Progetto"), HasSubstr(stamp)));
    // The series meets numbers without a file and must pass over them, not offer to begin a new
    // beam there.
    EXPECT_THAT(transcript(), Not(HasSubstr("NUOVO FILE")));
    EXPECT_EQ(state.current_job, 8);
}

TEST_F(BeamPrograms, ASeriesNamesADamagedFileAndGoesOn) {
    store(1, plain_beam({5}, 800, 200));
    // One text and three numbers, then nothing: the reader runs out of items before the beam is
    // complete.
    folder.write(path(2), "\"rotta\",1,1,1\n");
    folder.write(path(2) + ".REL", "vecchia");
    store(3, plain_beam({4}, 800, 200));
    work("1\n61\n3\n2\nnn");
    EXPECT_THAT(transcript(), HasSubstr("file incompleto : " + path(2)));
    // The report of an earlier run is still there, so the job was refused before its report was
    // opened for writing.
    EXPECT_EQ(report(2), "vecchia");
    EXPECT_THAT(report(3), HasSubstr(stamp));

    // Chosen by itself and not as part of a series, the same file ends the program.
    EXPECT_THROW(work("2\n"), Stop);
    EXPECT_THAT(transcript(), HasSubstr("ErrRead"));
}

TEST_F(BeamPrograms, ASeriesStoppedAtTheQuestionGoesOnWithTheNextRun) {
    store(1, plain_beam({5}, 800, 200));
    store(2, plain_beam({4}, 800, 200));
    work("1\n61\n2\n2\ns");
    // The stop falls inside the report of job 1: its opening part is written, its summary is not,
    // and job 2 has not been started.
    EXPECT_THAT(report(1), AllOf(HasSubstr("Configurazione"), Not(HasSubstr("Riepilogo"))));
    EXPECT_FALSE(folder.has(path(2) + ".REL"));

    // The same series again, this time carried on after the s; job 2 now gets its report, so the
    // stop left nothing behind that would block it.
    work("1\n61\n2\n2\ns42\nnn");
    EXPECT_THAT(report(2), HasSubstr("Riepilogo"));
}

TEST_F(BeamPrograms, AsksBeforeANewInputReplacesAStoredBeam) {
    store(3, plain_beam({6, 4}, 100, 200));
    folder.write(path(3) + ".REL", "relazione");
    // The n declines the question. The beam and its report must then both be as before, and the
    // input of a new beam must not have begun.
    work("3\n1n");
    EXPECT_THAT(transcript(), HasSubstr("     Il file \"VEX-0003\" esiste gia' !!!!!\n\n"
                                        "     procedo ugualmente ( cancellando cosi' il vecchio "
                                        "file ) ? ( S / N )"));
    EXPECT_THAT(transcript(), Not(HasSubstr("imposta il testo")));
    EXPECT_EQ(read_beam_file(machine.files, path(3)), plain_beam({6, 4}, 100, 200));
    EXPECT_EQ(report(3), "relazione");
}

TEST_F(BeamPrograms, AJobWithoutAFileIsNotRunAfterAHandOver) {
    // The assignment inside the call sets last_job and passes 9 on as the job to name. No beam is
    // stored under that number.
    name_current_job(state, beam_file_prefix, state.last_job = 9);
    state.run_mode = RunMode::print_only;
    // The model does hold a beam that could be calculated, so only the lack of a file can be what
    // refuses the job.
    model.beam = plain_beam({5}, 800, 200);
    type("420");
    // Called directly, since work() would set run_mode back to no_job and lose the hand-over under
    // test.
    EXPECT_EQ(vex_auto(machine, state, model), Program::none);
    EXPECT_THAT(transcript(), HasSubstr("Il file  selezionato è privo di dati"));
    EXPECT_FALSE(folder.has(path(9) + ".REL"));
}

TEST_F(BeamPrograms, NewStandardParametersReachOnlyTheBeamsThatFollowThem) {
    // The two beams differ in their options alone: the second follows the standard set, the first
    // keeps parameters of its own.
    const Beam own = with(plain_beam({5}, 800, 200), {BeamOption::strip_design});
    const Beam standard = with(plain_beam({5}, 800, 200), {BeamOption::standard_set});
    store(1, own);
    store(2, standard);
    work(
        "1\n90\n0\n70\n1800\n10\n3\nn0\n0\n0\n"
        "42\nn"
        "52\n42\nn");
    EXPECT_THAT(report(1), HasSubstr("σc= 85.0"));
    EXPECT_THAT(report(2), HasSubstr("σc= 70.0"));
    // The new values show in the report, yet the stored beam is unchanged: they reach it through
    // its option and are not written into its file.
    EXPECT_EQ(read_beam_file(machine.files, path(2)), standard);
}

TEST_F(BeamPrograms, WithoutItsDesignDefaultsThePackageEnds) {
    // The file is present but holds two values alone, and that must be enough to end the package
    // with Stop.
    folder.write(state.data_folder + "VEXARI.PAR", "85\n2200\n");
    EXPECT_THROW(vex_auto(machine, state, model), Stop);
    EXPECT_THAT(transcript(), HasSubstr("FINE PROCEDURA"));
}

TEST_F(BeamPrograms, TheDesignSaysWhatItCannotGive) {
    Beam beam = with(plain_beam({7, 1, 7}, 900, 300), {BeamOption::strip_design});
    beam.set_span_sections(testing::ribbed_section);
    // Three reports of the same beam follow, each with less for the design to work on. In the last
    // the parameters are empty: the design table is left out, but the report still reaches its
    // end.
    EXPECT_THAT(report_of(beam), AllOf(HasSubstr("   (*)\n"), HasSubstr("sezione da analizzare")));

    beam.design_params.cover = 10;
    EXPECT_THAT(report_of(beam), HasSubstr("sezione non verificabile"));

    beam.design_params = {};
    EXPECT_THAT(report_of(beam), AllOf(HasSubstr("parametri di progetto non definiti"),
                                       Not(HasSubstr("Afs.")), HasSubstr(stamp)));
}

TEST_F(BeamPrograms, AStripIsPrintedNoShorterThanItsDesign) {
    Beam beam = with(plain_beam({4.8, 5.4, 4.2}, 560, 200), {BeamOption::strip_design});
    beam.set_span_sections(testing::ribbed_section);
    const std::string text = report_of(beam);
    int rounded = 0;
    for (const int span : {1, 2, 3}) {
        // report_of() has left the calculated beam in the model, so this gives the unrounded
        // widths behind the printed ones.
        const SpanDesign design = design_span(model, span);
        const auto block = text.find(" campata n. " + std::to_string(span));
        ASSERT_NE(block, std::string::npos);
        for (const auto& [label, section] :
             {std::pair{"sinistra", design.supports.left}, {"destra", design.supports.right}}) {
            if (!section.strips || !section.strips->are_determined()) {
                continue;
            }
            const auto row = text.find(label, block);
            const std::string line = text.substr(row, text.find('\n', row) - row);
            // The two strip widths are the last fields of the row, so only its last 13 characters
            // are read.
            std::istringstream fields(line.substr(line.size() - 13));
            double solid = 0;
            double semi_solid = 0;
            fields >> solid >> semi_solid;
            // The design is in metres and the report in whole centimetres, rounded up. The 1e-9
            // keeps a width of exactly 48 cm, computed as a hair more, from being expected as 49.
            EXPECT_EQ(solid, std::ceil(*section.strips->solid * 100 - 1e-9)) << line;
            EXPECT_EQ(semi_solid, std::ceil(*section.strips->semi_solid * 100 - 1e-9)) << line;
            // Counts the widths that rounding to the nearest would print too short: 48.2 is
            // printed as 49, which is 0.8 more. Without at least one of these the test could not
            // tell the two roundings apart.
            rounded += semi_solid - *section.strips->semi_solid * 100 > 0.5;
        }
    }
    EXPECT_GT(rounded, 0) << "no strip here would have been printed short";
}

// The -698 kg comes with q on the 6 m span alone. The moments are then +256 kgm over support 2 and
// -3470 over support 3, and the reaction is 750 - 85 from the first span plus 500 - 1863 from the
// second.
TEST_F(BeamPrograms, TheReportTellsOfASupportThatCanLiftAndOfEveryEndShear) {
    // Live load on the outer spans alone lifts the short middle span off support 2.
    EXPECT_THAT(
        report_of(with(plain_beam({3, 2, 6}, 500, 500), {BeamOption::strip_design})),
        AllOf(HasSubstr("    4         +0 kgm    +2429 kg    +1210 kg    +1210 kg    +3000 kg\n"
                        "ATTENZIONE : il vincolo n. 2 puo' essere sollevato : R min =   -698 kg\n"),
              Not(HasSubstr("vincolo n. 3 puo'")),
              HasSubstr("sinistra    +0     +0   0.00   0.00   0.00   0     0   1470 \n"),
              HasSubstr("destra    -526   +256   0.52   0.40   4.61  16  2199  -1675 \n"),
              HasSubstr("campata  -1508   +256   1.51   0.40   7.66  28  2197      0 \n")));
}

TEST_F(BeamPrograms, ASupportWhoseGreatestReactionIsAnUpliftAlsoShowsWhatItBears) {
    // Support 3: g alone gives -75 kg; q on the 6 m span alone -3375 more, on the 2 m one +1875.
    const std::string report = report_of(plain_beam({6, 2}, 100, 2000));
    // The two extremes are -75 - 3375 = -3450 kg and -75 + 1875 = +1800 kg. The uplift is the
    // larger in size and takes the place in the table, so the compression has to be told on a line
    // of its own.
    EXPECT_THAT(report,
                AllOf(HasSubstr("    3         +0 kgm    -3450 kg"),
                      HasSubstr("ATTENZIONE : il vincolo n. 3 puo' essere sollevato : R min =  "
                                "-3450 kg\n                              la massima compressione "
                                "e' R =  +1800 kg\n")));
    // Where the largest reaction presses, or never does, there is nothing more to say.
    EXPECT_THAT(report_of(plain_beam({3, 2, 6}, 500, 500)), Not(HasSubstr("compressione")));
}

// An inertia gives no width or depth to place steel in. The forces are still worked out and summed
// up; the expected text runs on from the warning to the closing line, so no design table can stand
// between them.
TEST_F(BeamPrograms, SectionsGivenByTheirInertiaAloneAreNotDesigned) {
    Beam beam = with(plain_beam({5, 4}, 800, 200), {BeamOption::strip_design});
    beam.section_type = SectionType::generic;
    beam.set_span_sections(SpanSection::generic(312500));
    EXPECT_THAT(report_of(beam),
                AllOf(HasSubstr("Riepilogo"),
                      HasSubstr("\nATTENZIONE : sezioni date dalla sola inerzia : armature non "
                                "calcolate\n\nelaborazione completata"),
                      Not(HasSubstr("Afs."))));
}

TEST_F(BeamPrograms, DiagramsAreDrawnToTheScalesOfTheirCaptions) {
    // The paper sets the window: 180 mm at the caption's scale of 1 to 100 is 18 m of beam.
    state.video_table.modes[state.video_table.active].print_width_mm = 180;
    report_of(
        with(plain_beam({4}, 1000, 0), {BeamOption::moment_diagram, BeamOption::shear_diagram}));
    const auto moments = read_picture_file(machine.files, picture_path(state, DiagramKind::moment));
    const auto shears = read_picture_file(machine.files, picture_path(state, DiagramKind::shear));
    EXPECT_EQ(moments.caption,
              "scala lunghezze : 1/ 100 ; scala dei momenti : un segmento = 500 [kgm]");

    // The picture is 18 m wide from x = -0.5, and 2500 high on each side of the axis.
    const auto passes = [&](const std::vector<PenStep>& steps, double x, double value) {
        const GraphicsRow& mode = state.graphics();
        return std::any_of(steps.begin(), steps.end(), [&](PenStep step) {
            return std::abs(step.to.x - (x + 0.5) / 18 * mode.pixels_x) < 2 &&
                   std::abs(step.to.y - (2500 - value) / 5000 * mode.pixels_y) < 2;
        });
    };
    // For 4 m under 1000 kg/m the moment at the middle is 1000 * 16 / 8 = 2000, drawn downward as
    // sagging, and the shear one metre from either end is 2000 - 1000 = 1000.
    EXPECT_TRUE(passes(moments.steps, 2, -2000));
    EXPECT_TRUE(passes(shears.steps, 1, 1000));
    EXPECT_TRUE(passes(shears.steps, 3, -1000));
    const auto scheme = read_scheme_file(machine.files, scheme_path(state));
    EXPECT_TRUE(passes(scheme.steps, 3, 0));
    // The scheme shows the beam on its axis but not the curve of the moments.
    EXPECT_FALSE(passes(scheme.steps, 2, -2000));

    // Printed 180 mm wide, whatever the configuration says by then; one stored before pictures
    // kept their paper has none.
    const DrawnPaper paper = DrawnPaper::of(state.graphics());
    EXPECT_EQ(paper.print_width_mm, 180);
    EXPECT_EQ(moments.screen.paper, paper);
    EXPECT_EQ(shears.screen.paper, paper);
    const std::string path = picture_path(state, DiagramKind::moment);
    std::string older = folder.read(path);
    // Searched from the back, since the same digits may also occur earlier among the coordinates.
    // What is cut off is the paper at the end of the file; the steps before it must still read the
    // same.
    older.erase(older.rfind("180,"));
    folder.write(path, older);
    const auto older_moments = read_picture_file(machine.files, path);
    EXPECT_EQ(older_moments.steps, moments.steps);
    EXPECT_EQ(older_moments.screen.paper, std::nullopt);
}

TEST_F(BeamPrograms, DiagramsReachTheExtremesThatTheReportPrints) {
    state.video_table.modes[state.video_table.active].print_width_mm = 180;
    report_of(with(plain_beam({3, 2, 6}, 500, 500),
                   {BeamOption::moment_diagram, BeamOption::shear_diagram}));
    const auto moments = read_picture_file(machine.files, picture_path(state, DiagramKind::moment));
    const auto shears = read_picture_file(machine.files, picture_path(state, DiagramKind::shear));
    ASSERT_THAT(moments.caption, HasSubstr("un segmento = 800 [kgm]"));
    ASSERT_THAT(shears.caption, HasSubstr("un segmento = 800 [kg]"));

    // 18 m wide from x = -0.5, and 4000 high on each side of the axis; hogging is drawn upward.
    const int outline = static_cast<int>(read_beam_colours(machine.files, state).outline());
    // Steps in the outline colour do not count, so an outline that happens to cross the point
    // cannot pass for the curve. Half the height is again five segments, 5 * 800 = 4000.
    const auto passes = [&](const std::vector<PenStep>& steps, double x, double value) {
        const GraphicsRow& mode = state.graphics();
        return std::any_of(steps.begin(), steps.end(), [&](PenStep step) {
            return step.colour != outline &&
                   std::abs(step.to.x - (x + 0.5) / 18 * mode.pixels_x) < 1.5 &&
                   std::abs(step.to.y - (4000 - value) / 8000 * mode.pixels_y) < 1.5;
        });
    };
    EXPECT_TRUE(passes(moments.steps, 3, -256));  // sagging over support 2
    EXPECT_TRUE(passes(moments.steps, 4, 1508));  // hogging at the middle of span 2
    EXPECT_TRUE(passes(moments.steps, 5, 3521));  // at support 3
    // With q on span 3 alone: 500 * 2 / 2 - (3470 + 256) / 2 = -1363.
    EXPECT_TRUE(passes(shears.steps, 3, -1363));  // the left end of span 2
    // With q on spans 2 and 3: 1000 * 6 / 2 + 3521 / 6 = 3587.
    EXPECT_TRUE(passes(shears.steps, 5, 3587));   // the left end of span 3
}

TEST_F(BeamPrograms, DiagramsReachTheEndOfASpanOfAnyLength) {
    // A span propped on the left and fixed on the right: M = -pL^2/8 and T = -5pL/8 at the fixed
    // end. 2.49 m is no whole number of the short steps that draw the end of a curve.
    state.video_table.modes[state.video_table.active].print_width_mm = 180;
    const double length = 2.49;
    const double load = 1000;
    Beam beam = with(plain_beam({length}, load, 0),
                     {BeamOption::moment_diagram, BeamOption::shear_diagram});
    beam.ends.right = {EndRestraint::fixed};
    report_of(beam);
    const auto moments = read_picture_file(machine.files, picture_path(state, DiagramKind::moment));
    const auto shears = read_picture_file(machine.files, picture_path(state, DiagramKind::shear));
    ASSERT_THAT(moments.caption, HasSubstr("un segmento = 200 [kgm]"));
    ASSERT_THAT(shears.caption, HasSubstr("un segmento = 400 [kg]"));

    const int outline = static_cast<int>(read_beam_colours(machine.files, state).outline());
    // The two diagrams have different scales here, so each call passes its own half height: 5 *
    // 200 = 1000 for moments and 5 * 400 = 2000 for shears.
    const auto passes = [&](const std::vector<PenStep>& steps, double x, double value,
                            double reach) {
        const GraphicsRow& mode = state.graphics();
        return std::any_of(steps.begin(), steps.end(), [&](PenStep step) {
            return step.colour != outline &&
                   std::abs(step.to.x - (x + 0.5) / 18 * mode.pixels_x) < 1.5 &&
                   std::abs(step.to.y - (reach - value) / (2 * reach) * mode.pixels_y) < 1.5;
        });
    };
    // The moment is 1000 * 2.49^2 / 8 = 775 kgm, positive here because hogging is drawn upward.
    // The shears are -1556 kg at the fixed end and +934 at the propped one.
    EXPECT_TRUE(passes(moments.steps, length, load * length * length / 8, 1000));
    EXPECT_TRUE(passes(shears.steps, length, -5 * load * length / 8, 2000));
    EXPECT_TRUE(passes(shears.steps, 0, 3 * load * length / 8, 2000));
}

TEST_F(BeamPrograms, NoValueMakesADiagramEndless) {
    // No load leaves no largest value to fit a scale to; the others are extreme in load or in
    // length. Each report must still reach its end, whatever becomes of its diagram.
    for (const Beam& beam : {plain_beam({5}, 0, 0), plain_beam({5}, 1e100, 1e100),
                             plain_beam({1e-9}, 100, 100), plain_beam({1e12}, 100, 100)}) {
        EXPECT_THAT(report_of(with(beam, {BeamOption::moment_diagram})), HasSubstr(stamp));
    }
    // Looked for once after all four, so it shows that at least one of them was left undrawn, not
    // which.
    EXPECT_THAT(transcript(), HasSubstr("diagrammi non disegnati"));
}

}  // namespace
}  // namespace tirn::beam
