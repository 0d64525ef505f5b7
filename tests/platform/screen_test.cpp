/*
 * Follows a picture and its text from drawing to the bytes a terminal gets. Canvas tests count or
 * compare pixels, and Screen tests look at cells, the cursor and the transcript. Page tests fit a
 * screen into a given number of rows and columns, and Display tests check what is sent for it,
 * after the answers a KeyDecoder has separated from the keys. Terminal input and sizes are
 * literals, so no terminal is needed. Screen rows and columns count from 1, those of a Page from
 * 0.
 */
#include "platform/screen/screen.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/console/display.hpp"
#include "platform/console/image_protocols.hpp"
#include "platform/console/key_decoder.hpp"
#include "platform/text.hpp"

namespace tirn {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Colour 0 is the background, so a line drawn in colour 0 would not be counted.
long painted(const Canvas& canvas) {
    return std::ranges::count_if(canvas.pixels(), [](auto colour) { return colour != 0; });
}

std::string text_of(const Page& page, int row) {
    std::string text;
    for (int column = 0; column < page.columns; ++column) {
        append_character(text, page.at(row, column).character);
    }
    return std::string(trimmed(text));
}

TEST(Canvas, MapsTheWindowOntoTheWholeScreenAndClips) {
    Canvas canvas(640, 480);
    // Ten units across 639 steps make 63.9 pixels to the unit. The window's y grows upwards while
    // pixel rows grow downwards, so its lower left corner is row 479.
    canvas.set_window({-1, -1}, {9, 4});
    EXPECT_EQ(canvas.pixel_of({-1, -1}), (Pixel{0, 479}));
    EXPECT_EQ(canvas.pixel_of({9, 4}), (Pixel{639, 0}));

    canvas.move_to({-1e30, 0});
    canvas.line_to({1e30, 0});
    // Both ends lie far outside, yet exactly one row of 640 pixels is painted.
    EXPECT_EQ(painted(canvas), 640);

    canvas.move_to({std::nan(""), 50});
    canvas.line_to({50, HUGE_VAL});
    canvas.circle({0, 0}, 1e300);
    // Ends that are not finite and a circle too large to reach the screen add no pixel, so the
    // count stays as it was.
    EXPECT_EQ(painted(canvas), 640);

    // Off the screen a pixel goes no further than a million, on its own side.
    constexpr int far = 1'000'000;
    // A y that is not a number goes to the lower side, while an endless one in the next check goes
    // above the screen, hence the minus.
    EXPECT_EQ(canvas.pixel_of({-1e30, std::nan("")}), (Pixel{-far, far}));
    EXPECT_EQ(canvas.pixel_of({HUGE_VAL, HUGE_VAL}), (Pixel{far, -far}));
    // 999999 / 63.9 units from the left edge are 999999 pixels, one short of the limit, so the
    // value must come through unclamped.
    EXPECT_EQ(canvas.pixel_of({-1 + 999999 / 63.9, 4}), (Pixel{far - 1, 0}));
}

TEST(Canvas, AFilledCircleLooksRoundInEveryMode) {
    for (const int height : {200, 350, 480}) {
        Canvas canvas(640, height);
        canvas.circle({320, 100}, 80);
        canvas.fill({320, 100});
        // Pixels grow taller as rows get fewer, so the same circle covers fewer of them: about
        // 20106 at 480 rows, but 8378 at 200.
        const double area = M_PI * 80 * 80 * height / 480;
        EXPECT_NEAR(painted(canvas), area, 0.03 * area);
    }
}

/// A picture with lines, moves that clear a pixel, a label that clears its cell and a fill that
/// finds its way out through them, each step looked at or not as `looks` says.
std::vector<std::uint8_t> picture_looked_at(std::vector<bool> looks) {
    Screen screen;
    screen.set_graphics_mode(12);
    Canvas& canvas = screen.canvas();
    canvas.set_window({0, 0}, {10, 10});
    std::size_t next = 0;
    const auto step = [&](auto draw) {
        draw();
        // Steps beyond the end of looks are not looked at, so an empty list means the pixels are
        // read only once, at the end.
        if (next < looks.size() && looks[next]) {
            // Reading pixels() is the look itself; the check merely gives the call a use.
            EXPECT_FALSE(canvas.pixels().empty());
        }
        ++next;
    };
    screen.set_colour(4);
    step([&] { canvas.box({1, 1}, {9, 9}); });
    step([&] { canvas.move_to({1, 7}); });  // a hole in the upper left side
    step([&] {
        canvas.move_to({1, 5});
        canvas.line_to({9, 5});
    });
    step([&] {
        screen.locate(16, 30);  // a gap in the line across
        screen.write("a");
    });
    // The way out is the gap made by the letter, then the hole in the side. If an erasure were
    // applied out of turn with the lines or the fill, the colour would stay inside or run
    // differently.
    step([&] { canvas.fill({5, 3}); });  // leaks from the lower half to the whole screen
    step([&] { canvas.circle({5, 2}, 1); });
    return canvas.pixels();
}

TEST(Canvas, APictureIsTheSameWhenEverItIsLookedAt) {
    const auto at_the_end = picture_looked_at({});
    // 300800 of the 307200 pixels: only a fill that has left the box reaches so many.
    EXPECT_GT(std::ranges::count(at_the_end, 4), 640 * 470);
    EXPECT_EQ(picture_looked_at({true, true, true, true, true, true}), at_the_end);
    EXPECT_EQ(picture_looked_at({false, true, false, false, true, false}), at_the_end);

    Screen screen;  // a clear screen forgets what was drawn before
    screen.set_graphics_mode(12);
    screen.canvas().line_to({639, 479});
    screen.clear();
    EXPECT_EQ(painted(screen.canvas()), 0);
}

TEST(Screen, ClearingSetsEveryCellOfTheWindowAndNoOther) {
    Screen screen;
    for (const int rows : {25, 43}) {
        screen.set_text_mode(rows);
        screen.set_colours(14, 1);
        for (int row = 1; row <= rows; ++row) {
            screen.locate(row, 1);
            // A full row leaves the cursor waiting after the last column, so filling the bottom
            // row does not scroll the screen.
            screen.write(std::string(Screen::columns, 'x'));
        }
        screen.set_text_window(4, rows - 1);
        screen.set_colours(7, 4);
        screen.clear();
        for (int row = 1; row <= rows; ++row) {
            // With 25 rows the window is 4 to 24: rows 1 to 3 and 25 keep their x and its colours,
            // and the cleared cells take the colours set just before clear.
            const Cell expected = row >= 4 && row <= rows - 1 ? Cell{' ', 7, 4} : Cell{'x', 14, 1};
            for (int column = 1; column <= Screen::columns; ++column) {
                EXPECT_EQ(screen.cell(row, column), expected) << row << ", " << column;
            }
        }
    }
    screen.set_graphics_mode(12);
    for (int row = 1; row <= screen.rows(); ++row) {
        EXPECT_EQ(screen.row_text(row), "");
        EXPECT_EQ(screen.cell(row, Screen::columns), (Cell{' ', white, 0}));
    }
}

TEST(Screen, ATextFillsTheCellsFromTheCursorOnAndGoesOnOnTheNextRow) {
    Screen screen;
    screen.set_text_mode(25);
    screen.set_colours(14, 1);
    screen.locate(3, 76);
    screen.write("abcdefgh");
    // Columns 76 to 80 take five characters; the other three go to row 4 and leave the cursor at
    // column 4.
    EXPECT_EQ(screen.row_text(3), std::string(75, ' ') + "abcde");
    EXPECT_EQ(screen.row_text(4), "fgh");
    EXPECT_EQ(screen.cell(4, 1), (Cell{'f', 14, 1}));
    EXPECT_EQ(screen.cursor(), (TextCell{4, 4}));
    screen.locate(5, 78);
    screen.write("xyz");  // to the last column, after which the cursor waits
    EXPECT_EQ(screen.cursor(), (TextCell{5, 81}));
    // Only this next character moves the waiting cursor on, to row 6.
    screen.write("perciò");
    EXPECT_EQ(screen.row_text(6), "perciò");
    // The letter takes two bytes in UTF-8 but one cell, so it stands in column 6 as its one-byte
    // code.
    EXPECT_EQ(screen.cell(6, 6).code, to_cp437(U'ò'));
}

TEST(Screen, ATextOnAPictureClearsThePixelsUnderItsCharactersButNotUnderItsBlanks) {
    Screen screen;
    screen.set_graphics_mode(12);
    const int middle = screen.cell_height() / 2;
    screen.canvas().move_to({0, static_cast<double>(middle)});
    screen.canvas().line_to({639, static_cast<double>(middle)});
    screen.locate(1, 1);
    screen.write("a b");
    for (const auto& [column, painted] : {std::pair{1, false}, {2, true}, {3, false}, {4, true}}) {
        // Cells are 8 pixels wide, so 8 * column - 5 lies inside the cell: 3 for column 1, 11 for
        // column 2. Column 4 was never written to.
        EXPECT_EQ(screen.canvas().at(8 * column - 5, middle) != 0, painted) << column;
    }
}

TEST(Screen, TheTranscriptShowsEachCharacterAsItsCellDoes) {
    Screen screen;
    screen.keep_transcript();
    for (const char* line : {"solo ASCII, ~ compresa", "canc\x7f", "\x01 ctrl", "perciò È"}) {
        screen.write(line);
        screen.new_line();
    }
    // Codes 0x7F and 1 come out as the signs the code page shows for them, and È as E because the
    // code page has no such letter.
    EXPECT_EQ(screen.take_transcript(), "solo ASCII, ~ compresa\ncanc⌂\n☺ ctrl\nperciò E\n");
}

TEST(Keys, AreDecodedAsTerminalsSendThem) {
    KeyDecoder decoder;
    // F1, F2 and F10 come out as the digits 1, 2 and 0. A carriage return with its line feed is
    // one enter, and the line feed after it another. An escape before a plain 1 is a key of its
    // own; the last two bytes begin a sequence that is not complete yet.
    decoder.feed(
        "\x1bOP\x1b[[B\x1b[21~\x1b[5~\x1bOH\x1b[4~\x1b[1;5Aè\x7f\r\n\n\x1b"
        "1\x1b[");
    for (const Key expected : {U'1', U'2', U'0', key::page_up, key::home, key::end, key::other,
                               U'è', key::backspace, key::enter, key::enter, key::escape, U'1'}) {
        EXPECT_EQ(decoder.next(), expected);
    }
    EXPECT_FALSE(decoder.next());
    decoder.feed("B\x1b");
    EXPECT_EQ(decoder.next(), key::down);
    // A lone escape may still be the start of a sequence, so next() holds it back until the caller
    // asks for it as it stands.
    EXPECT_FALSE(decoder.next());
    EXPECT_EQ(decoder.next_as_it_stands(), key::escape);
}

TEST(Page, AShortTerminalGivesUpEmptyRowsFirst) {
    Screen screen;
    for (int row = 1; row <= 25; ++row) {
        screen.locate(row, 1);
        screen.write(row == 12 ? "│" : std::to_string(row));
    }
    Page page = text_page(screen, {24, 80});
    // Row 12 holds nothing but a frame line and counts as empty, so it goes first and row 13 moves
    // up to index 11.
    EXPECT_EQ(text_of(page, 0) + ' ' + text_of(page, 11) + ' ' + text_of(page, 23), "1 13 25");

    page = text_page(screen, {10, 40});
    // No empty row is left to spare, so the last ten rows stay.
    EXPECT_EQ(text_of(page, 0) + ' ' + text_of(page, 9), "16 25");
}

TEST(Page, AMenuOverAPictureKeepsEveryItemInOrder) {
    Screen screen;
    screen.set_graphics_mode(12);
    screen.canvas().box({0, 0}, {639, 479});
    for (int row = 2; row <= 12; ++row) {
        screen.locate(row, 3);
        screen.write("K" + std::to_string(row) + "  - voce");
    }
    const Page page = braille_page(screen, {24, 80});
    // Two corners and 78 pieces of the upper edge fill the 80 columns.
    EXPECT_EQ(text_of(page, 0), "⡏" + repeated("⠉", 78) + "⢹");
    for (int row = 2; row <= 12; ++row) {
        EXPECT_THAT(text_of(page, row - 1), HasSubstr("K" + std::to_string(row) + "  - voce"));
    }

    screen.set_text_window(2, 30);
    const Page large = braille_page(screen, {45, 120});
    // On a larger terminal the items still stand on successive rows, row 2 at index 1, rather than
    // being spread out with the picture.
    for (int row = 2; row <= 12; ++row) {
        EXPECT_THAT(text_of(large, row - 1), HasSubstr("K" + std::to_string(row)));
    }
}

TEST(Display, SendsOnlyWhatChanged) {
    Screen screen;
    Display display;
    screen.write("prima");
    EXPECT_THAT(display.update(screen, {25, 80}), HasSubstr("prima"));
    EXPECT_EQ(display.update(screen, {25, 80}), "");
    screen.write("è");
    EXPECT_THAT(display.update(screen, {25, 80}), AllOf(HasSubstr("è"), Not(HasSubstr("prima"))));
    // A new size has everything sent again, not only the changes.
    EXPECT_THAT(display.update(screen, {30, 90}), HasSubstr("primaè"));
}

TEST(Display, ShowsPicturesAsTheTerminalSaysItCan) {
    Screen screen;
    screen.set_graphics_mode(9);
    screen.canvas().plot({0, 0});
    // Without a 4 in the reply ending in c the picture is made of braille. Cells 10 wide and 20
    // high give 1500 by 1200 pixels, room for 640 by 480 doubled; a limit of 1000 by 1000 leaves
    // it single. The last case answers the kitty query: //// is a white pixel in base64 and AAAA a
    // black one.
    const std::pair<std::string, std::string> cases[] = {
        {"\x1b[?62;22;42c", "⠁"},
        {"\x1b[6;20;10t\x1b[?63;4c", "q\"1;1;1280;960"},
        {"\x1b[?2;0;1000;1000S\x1b[?63;4c", "q\"1;1;640;480"},
        {"\x1b_Gi=31;OK\x1b\\\x1b[6;10;6t\x1b[?62;4c", "s=640,v=480,m=1;////AAAA"},
    };
    for (const auto& [answers, picture] : cases) {
        KeyDecoder decoder;
        decoder.feed("1" + answers + "\x1b[6~");
        Display display;
        bool complete = false;
        for (const auto& answer : decoder.take_answers()) {
            // The value for the last answer is what counts; in these cases that is the one ending
            // in c.
            complete = display.take_answer(answer);
        }
        EXPECT_TRUE(complete);
        // Keys typed before and after the answers are kept, in their order.
        EXPECT_EQ(decoder.next(), U'1');
        EXPECT_EQ(decoder.next(), key::page_down);
        EXPECT_THAT(display.update(screen, {60, 150}), HasSubstr(picture));
        EXPECT_EQ(display.update(screen, {60, 150}), "");
    }
}

TEST(Sixel, EncodesEachColourOfABandInRuns) {
    Raster image = Raster::blank(5, 7);
    image.at(4, 1) = 14;
    EXPECT_THAT(sixel_image(image), StartsWith("\x1bP"));
    // A sixel character is 63 plus its column's bits, the top row being bit 0. In the first band
    // colour 0 has four full columns (126, ~) and one without row 1 (124, |); colour 14 has four
    // empty ones (?) and one with bit 1 (65, A). The seventh row alone is bit 0 (64, @), five
    // times.
    EXPECT_THAT(sixel_image(image), EndsWith("#0!4~|$#14!4?A$-#0!5@$\x1b\\"));
}

}  // namespace
}  // namespace tirn
