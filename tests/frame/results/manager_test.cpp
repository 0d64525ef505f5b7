/*
 * Drives tirn_rel, the manager of stored reports and pictures, by typed keys and checks what it
 * shows, prints and hands back. A test first stores jobs made of a frame, a scheme file and simple
 * strokes as pictures, then types keys and reads the text, the pixels or the printed page. The
 * file name in a picture's title or caption tells which one is on the screen. Other tests write
 * picture files directly and compare their text, byte for byte, with the stored form.
 */
#include <gmock/gmock.h>

#include "frame/results/picture_file.hpp"
#include "frame/results/programs.hpp"
#include "frame/run/scheme/scheme_file.hpp"
#include "shared/dialog/job_choice.hpp"
#include "support/frame_builder.hpp"
#include "support/manager_bench.hpp"

namespace tirn::testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
using enum PictureKind;

// Mode 12 with 30 rows of text. The columns are left at their default, written as 80 in the files
// of beam lines, and no paper is recorded.
constexpr RecordedScreen mode_12{12, 30};

/// A horizontal line from x = 100 to x = 300.
std::vector<PenStep> stroke(int y, int colour) {
    // The first step moves with the pen up and the second draws, so a stroke is two steps and 200
    // pixels long.
    return {{{100, y}, false, colour}, {{300, y}, true, colour}};
}

// TestMachine is a base, so it is built before the fields, whose initialisers call frame_state()
// and read the colours from its files.
class FrameManagerTest : public ::testing::Test, public TestMachine {
protected:
    ChainState state = frame_state();
    FrameModel frame;
    DrawingColours colours = read_colour_file(machine.files, "dati/TIRN.COL");

    /// A job whose picture n of any kind is a stroke at y = 100 n, titled with its path.
    void store_job(int job, std::optional<PictureCounts> counts) {
        regular_frame(1, 1).store(folder, job);
        // The paths below are made from the job named in the state, so this must come first. The
        // state stays on the job stored last.
        name_current_job(state, frame_job_prefix, job);
        // The panels give a first corner, an opposite corner and a step. The first panel has a
        // grid of dots, and the second has a step of zero, for which a single dot in the middle is
        // expected.
        write_scheme_file(
            machine.files, scheme_file_path(state),
            {.screen_mode = 12,
             .text_rows = 30,
             .text_columns = 80,
             .node_points = {{5, 20}},
             .member_lines = stroke(60, 0),
             .panel_dots = {{{400, 300}, {440, 280}, {20, 10}}, {{500, 300}, {540, 280}, {0, 0}}},
             .picture_counts = counts});
        // Without counts the scheme file records none and no picture is written, which is not the
        // same as a file that records zeros.
        const PictureCounts stored = counts.value_or(PictureCounts{});
        for (const auto& [kind, count] : {std::pair{frame_moment, stored.moments},
                                          {frame_shear, stored.shears},
                                          {deformed_shape, stored.deformed_shapes},
                                          {beam_line_moment, stored.beam_line_moments},
                                          {beam_line_shear, stored.beam_line_shears}}) {
            for (const int n : Range{1, count}) {
                store_picture(kind, n);
            }
        }
    }

    void store_picture(PictureKind kind, int n) {
        const std::string path = picture_path(state, kind, n);
        // This relies on the order of the enumerators: the kinds of whole frames come before
        // beam_line_moment, and the rest are written in the other format.
        if (kind < beam_line_moment) {
            write_frame_picture(machine.files, path, {mode_12, path, stroke(100 * n, 9)});
            return;
        }
        const std::vector<PictureLabel> labels{
            {{3, 9}, 12}, {{27, 9}, 4}, {{4, 30}, 13}, {{28, 30}, 5}, {{27, 50}, 6}};
        write_beam_line_picture(machine.files, path,
                                {mode_12, "titolo", path, stroke(100 * n, 2), labels});
    }

    /// The screen when the keys are used up.
    std::string screen_after(const std::string& typed) {
        type(typed);
        // Running out of keys is the normal end here: the exception leaves the screen as it was
        // when the next key was asked for. Each call starts tirn_rel afresh, so the keys must
        // begin again from the job number.
        EXPECT_THROW(tirn_rel(machine, state, frame), EndOfInput);
        return screen_text();
    }
    Colour pixel(int x, int y) const { return machine.screen.canvas().at(x, y); }
    std::string row(int number) const { return machine.screen.row_text(number); }
};

TEST_F(FrameManagerTest, PictureFilesHoldPackedCodes) {
    state.job_name = "TIRN0007";
    EXPECT_EQ(picture_path(state, deformed_shape, 3), state.report_folder + "T0007DEF.3");

    write_frame_picture(machine.files, "temp/P", {mode_12, "a, b", {}});
    EXPECT_EQ(folder.read("temp/P"), "12,30,\"a, b\"\n0\n");

    const BeamLinePicture picture{
        mode_12, "t", "c", {{{0, 0}, false, 8}, {{639, 479}, true, 9}}, {{{3, 9}, 12}}};
    write_beam_line_picture(machine.files, "temp/P", picture);
    // A step packs into colour x 1000000 + x x 1000 + y, negative when the pen draws: colour 9 to
    // (639, 479) gives -9639479. A label packs its column, row and number in the same way: column
    // 9, row 3 and number 12 give 9003012.
    EXPECT_EQ(folder.read("temp/P"), "12,30,80\n\"t\"\n\"c\"\n2\n8000000\n-9639479\n1\n9003012\n");
    const BeamLinePicture read = read_beam_line_picture(machine.files, "temp/P");
    EXPECT_EQ(read.steps, picture.steps);
    EXPECT_EQ(read.labels, picture.labels);
    EXPECT_EQ(read.screen.paper, std::nullopt);
}

TEST_F(FrameManagerTest, APictureEndsWithThePaperThatItWasDrawnFor) {
    const RecordedScreen drawn{12, 30, 80, DrawnPaper{180, 1600}};
    write_frame_picture(machine.files, "temp/P", {drawn, "a", {}});
    EXPECT_EQ(folder.read("temp/P"), "12,30,\"a\"\n0\n180,1600\n");
    EXPECT_EQ(read_frame_picture(machine.files, "temp/P").screen.paper, drawn.paper);
    // The second number is the ratio of width to height in thousandths: 180 / 1.6 = 112.5 mm.
    EXPECT_EQ(read_frame_picture(machine.files, "temp/P").screen.paper->size(),
              (PaperSize{180, 112.5}));

    write_beam_line_picture(machine.files, "temp/P", {drawn, "t", "c", {}, {{{3, 9}, 12}}});
    EXPECT_EQ(folder.read("temp/P"), "12,30,80\n\"t\"\n\"c\"\n0\n1\n9003012\n180,1600\n");
    const BeamLinePicture line = read_beam_line_picture(machine.files, "temp/P");
    // The line of the paper follows the labels and must not be read as one more of them.
    EXPECT_EQ(line.labels.size(), 1U);
    EXPECT_EQ(line.screen.paper, drawn.paper);

    // Half a paper, or one of no width, makes the whole picture unreadable; it is not read as a
    // picture without paper.
    for (const char* damaged : {"12,30,\"a\"\n0\n180\n", "12,30,\"a\"\n0\n0,1333\n"}) {
        folder.write("temp/P", damaged);
        EXPECT_THROW(read_frame_picture(machine.files, "temp/P"), Error) << damaged;
    }
}

TEST_F(FrameManagerTest, AStoredPicturePrintsAtThePaperThatItWasDrawnFor) {
    // Its strokes are 200 of the 640 pixels across; the page holds 200 mm.
    const struct {
        std::optional<DrawnPaper> drawn_for;
        double stroke;  // mm
        bool reduced;
    } cases[] = {
        {DrawnPaper{180, 1333}, 200 * 180 / 640.0, false},
        {std::nullopt, 200 * 150 / 640.0, false},  // stored before pictures kept their paper
        {DrawnPaper{250, 1333}, 200 * 200 / 640.0, true},
    };
    state.graphics_routing = GraphicsRouting::printer;
    // This differs from both recorded widths, so the length of the stroke tells which width was
    // used. Only the picture without paper falls back on it.
    state.video_table.modes[state.video_table.active].print_width_mm = 150;
    for (const auto& [drawn_for, stroke, reduced] : cases) {
        store_job(1, PictureCounts{1});
        const std::string path = picture_path(state, frame_moment, 1);
        // This replaces the picture that store_job has just written, so it has to come after it.
        write_frame_picture(
            machine.files, path,
            {{12, 30, 80, drawn_for}, "momenti", {{{100, 100}, false, 9}, {{300, 100}, true, 9}}});
        screen_after(" 1\n22s");
        machine.printer.finish_job();
        EXPECT_NEAR(folder.printed_page(1).longest_line(true), stroke, 0.3) << stroke;
        EXPECT_EQ(folder.printed_text().find("le scale indicate non valgono") != std::string::npos,
                  reduced);
    }
}

TEST_F(FrameManagerTest, TheMainMenuTellsWhatTheJobHas) {
    store_job(7, PictureCounts{2, 1, 0, 1, 0});
    folder.write("relazioni/TIRN0007.CAL", numbered_lines(120));
    // Neither 12000 nor 8 is a stored job, and the question comes back until -7 leads to job 7.
    EXPECT_THAT(screen_after("12000\n8\n-7\n"),
                AllOf(HasSubstr("File : TIRN0007"), HasSubstr("calcolo:    righe n. 120"),
                      HasSubstr("grafici presenti : n. 5"), HasSubstr("1 relazioni 2 grafici")));
    EXPECT_THAT(transcript(), HasSubstr("FILE NON PRESENTE"));
    EXPECT_EQ(pixel(70, 264 + 20), colours.outline());  // the small scheme

    EXPECT_THAT(screen_after("7\n1"), AllOf(HasSubstr("K3 "), Not(HasSubstr("K4 "))));
    EXPECT_THAT(screen_after("7\n143"), HasSubstr(numbered_line(23)));

    store_job(8, std::nullopt);
    EXPECT_THAT(screen_after("8\n12"), AllOf(HasSubstr("relazione non disponibile"),
                                             HasSubstr("grafici non disponibili")));
}

// A run that was killed or stopped by a full disk leaves its report without the stamp that ends
// it. The data report has none.
TEST_F(FrameManagerTest, AReportOfARunWithoutItsStampIsSaidToBeIncomplete) {
    store_job(7, std::nullopt);
    folder.write("relazioni/TIRN0007.DAT", numbered_lines(40));
    folder.write("relazioni/TIRN0007.CAL", numbered_lines(120));
    const std::string note = "ATTENZIONE : relazione incompleta !!!";
    const std::string menu = screen_after("7\n");
    EXPECT_THAT(menu, AllOf(HasSubstr("calcolo:    righe n. 120"), HasSubstr(note)));
    EXPECT_EQ(menu.find(note), menu.rfind(note));  // not for the data report
    EXPECT_THAT(screen_after("7\n1"), HasSubstr(note));

    // Only the closing line is added to the same 120 rows, so it alone makes the note go away.
    folder.write(
        "relazioni/TIRN0007.CAL",
        numbered_lines(120) + "\nelaborazione completata il giorno 09/03/2024 alle ore 10:00\n");
    EXPECT_THAT(screen_after("7\n"), Not(HasSubstr(note)));
}

TEST_F(FrameManagerTest, WithoutAnyJobItHandsBackAtOnce) {
    type("0\n");
    // Called directly, because screen_after expects the keys to run out, while here the program
    // returns.
    EXPECT_EQ(tirn_rel(machine, state, frame), Program::tirnauto);
    EXPECT_THAT(screen_text(), HasSubstr("Nessuna operazione eseguibile"));
}

TEST_F(FrameManagerTest, ADamagedPictureIsAbsent) {
    store_job(1, PictureCounts{2});
    // In turn: a mode that is refused, a count far beyond the single step that follows, colour 77,
    // a code that is no number, and an empty file. The manager must pass on to the second picture.
    for (const char* damaged :
         {"7,30,\"modo\"\n0\n", "12,30,\"conto\"\n2000000000\n9000000\n",
          "12,30,\"colore\"\n1\n-77000000\n", "12,30,\"codice\"\n1\nx\n", ""}) {
        folder.write("relazioni/T0001DMG.1", damaged);
        EXPECT_THAT(screen_after("1\n22"), HasSubstr("T0001DMG.2")) << damaged;
    }
}

TEST_F(FrameManagerTest, KeysLeadThroughTheFramePictures) {
    store_job(1, PictureCounts{2, 1, 2});
    // The spaces go through DMG.1, DMG.2, their envelope, DTG.1, DEF.1 and DEF.2, and the sixth
    // leads back to the menu. The single shear has no envelope.
    const std::pair<std::string, const char*> cases[] = {
        {keys::up, "T0001DMG.1"},
        {"  ", "diagramma del momento : inviluppo"},
        {keys::end + keys::end + keys::left, "T0001DMG.2"},
        {keys::end + keys::home + "s", "T0001DMG.1"},
        {"   " + keys::end + keys::up, "T0001DTG.1"},
        {"    " + keys::end, "T0001DEF.2"},
        {"      ", "Modulo di gestione dei Grafici"},
        {keys::escape + "x", "Modulo di gestione dei Grafici"},
        {"r", "File:  (dati\\TIRN0001)"},
    };
    for (const auto& [typed, shown] : cases) {
        EXPECT_THAT(screen_after("1\n22" + typed), HasSubstr(shown));
    }
    screen_after("1\n22  ");
    EXPECT_EQ(pixel(200, 60), colours.outline());
    // The envelope lays both pictures over the scheme and gives each its own colour by number,
    // although both were stored with colour 9.
    EXPECT_EQ(pixel(200, 100), colours[1]);
    EXPECT_EQ(pixel(200, 200), colours[2]);
}

TEST_F(FrameManagerTest, OptionsChooseWhatTheSchemeShows) {
    store_job(1, PictureCounts{});
    EXPECT_THAT(screen_after("1\n29"),
                AllOf(HasSubstr("telaio di prova"), HasSubstr("schema strutturale")));
    EXPECT_EQ(row(5), std::string(20, ' ') + "1");
    // From (400, 300) to (440, 280) by 20 and 10 the dots fill a grid, so (400, 280) is set as
    // well as the diagonal. The last one is the middle of the second panel.
    for (const Pixel dot : {Pixel{400, 300}, {420, 290}, {440, 280}, {400, 280}, {520, 290}}) {
        EXPECT_EQ(pixel(dot.x, dot.y), colours.outline());
    }
    EXPECT_EQ(pixel(460, 280), 0);

    EXPECT_THAT(screen_after("1\n21lu 9ctf"), ::testing::MatchesRegex("\n*"));
    EXPECT_EQ(pixel(420, 290), 0);
}

TEST_F(FrameManagerTest, BeamLinesShareTheScreenInBands) {
    store_job(1, PictureCounts{0, 0, 0, 3, 2});

    screen_after("1\n23");  // two of a kind
    EXPECT_THAT(row(1), HasSubstr("T0001DMA.1"));
    EXPECT_THAT(row(16), HasSubstr("T0001DMA.2"));
    // Each band is half the screen high, so heights are halved: y = 100 falls at 50, and y = 200
    // of the second picture at 240 + 100.
    EXPECT_EQ(pixel(200, 50), colours[2]);
    EXPECT_EQ(pixel(200, 240 + 100), colours[2]);
    EXPECT_EQ(row(17), "        [ 12 ]");
    EXPECT_THAT(row(14), ::testing::MatchesRegex(R"( {8}\( 4 \) +\( 6 \))"));
    EXPECT_THAT(row(15), HasSubstr("( 5 )"));
    EXPECT_THAT(screen_after("1\n23 "), AllOf(HasSubstr("DMA.3"), Not(HasSubstr("DTA"))));

    screen_after("1\n211 3 ");  // the moment above the shear
    EXPECT_THAT(row(1), HasSubstr("T0001DMA.2"));
    EXPECT_THAT(row(16), HasSubstr("T0001DTA.2"));
    // The same rows held labels in the test above; with these options they must be empty.
    EXPECT_EQ(row(14) + row(17), "");

    EXPECT_THAT(screen_after("1\n21121\n 3 "), AllOf(HasSubstr("DTA.1"), HasSubstr("titolo")));
}

TEST_F(FrameManagerTest, TheScreenSeriesNeedsNoKey) {
    store_job(1, PictureCounts{2, 0, 1, 1, 0});
    EXPECT_THAT(screen_after("1\n21372 4"), HasSubstr("Modulo di gestione dei Grafici"));
    // Nothing is typed after the 4 that ends the choices, so time alone moves the series on.
    EXPECT_EQ(user.seconds_waited, 5 * 5);
}

TEST_F(FrameManagerTest, ASeriesPrintsEveryJobAndComesBack) {
    for (const int job : {3, 5, 9}) {
        store_job(job, PictureCounts{2, 0, 0, 1, 0});
        folder.write("relazioni/" + state.job_name + ".DAT", "dati " + state.job_name + "\n");
        folder.write("relazioni/" + state.job_name + ".CAL", "calcolo " + state.job_name + "\n");
    }
    const PaperFile paper(folder, state);
    type("9\n6-3\n3\n2\n5\n1273340 0");
    EXPECT_EQ(tirn_rel(machine, state, frame), Program::tirnauto);

    const std::string printed = paper.take();
    std::size_t at = 0;
    for (const char* text : {"file reference : TIRN0003.DAT", "dati TIRN0003", "calcolo TIRN0003",
                             "dati TIRN0005", "calcolo TIRN0005"}) {
        // Each search starts from the last hit, so the texts must also come in this order. The
        // assertion stops before a failed search could become the next starting point.
        ASSERT_NE(at = printed.find(text, at), std::string::npos) << text;
    }
    EXPECT_EQ(occurrences(printed, PaperFile::hard_copy), 2 * 3);
    // The series went through jobs 3 and 5, and the job chosen at the start must be current again,
    // with its name.
    EXPECT_EQ(state.current_job, 9);
    EXPECT_EQ(state.last_job, 9);
    EXPECT_EQ(state.job_name, "TIRN0009");
}

}  // namespace
}  // namespace tirn::testing
