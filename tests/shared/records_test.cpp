/*
 * Checks that record files are read and written without loss, and that a damaged one is refused
 * with the line at fault. A RecordWriter gathers bytes, the test puts them in a work folder, and a
 * RecordReader must ask for the items in the same order and with the same types. A reader takes
 * its items as one stream unless it is given the line-by-line layout, which holds each record to
 * its own line. The configuration tests use the same errors on the settings file, and then check
 * the choice of a graphics mode.
 */
#include "shared/text/records.hpp"

#include <gmock/gmock.h>

#include "platform/error.hpp"
#include "shared/chain/configuration_file.hpp"
#include "support/work_folder.hpp"

namespace tirn {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using testing::WorkFolder;

TEST(Records, ReadsWhatAnOldInstallationHolds) {
    const WorkFolder folder;
    // The byte \x85 is à in the DOS code pages 437 and 850, D marks the exponent of a double in
    // BASIC, and \x1a is the DOS end-of-file mark. The file is opened as "old", so the case of the
    // name must not matter.
    folder.files().write("OLD", "\"a, \x85\" , 2 \r\n .5 ,\r\n1D+20  7, rest\r\nbare text\r\n\x1a");
    RecordReader reader(folder.files(), "old");
    EXPECT_EQ(reader.text(), "a, à");
    EXPECT_EQ(reader.integer(), 2);
    EXPECT_EQ(reader.real(), 0.5);
    EXPECT_EQ(reader.real(), 1e20);
    EXPECT_EQ(reader.integer(), 7);
    reader.end_record();
    EXPECT_EQ(reader.text(), "bare text");
    EXPECT_THAT([&] { reader.real(); },
                ThrowsMessage<Error>("file incompleto : old, dopo la riga 4"));
}

TEST(Records, WhatIsWrittenReadsBack) {
    const WorkFolder folder;
    // Compared exactly further down, so the writer must give enough digits: neither 0.1 nor a
    // third has an exact binary form.
    const double values[] = {0.1, 1.0 / 3, -150149450165.0, 9.9999999999e-21, 1e300};
    RecordWriter writer;
    writer.record(R"(trave "A" è)", "");
    for (const double value : values) {
        writer.record(value);
    }
    folder.files().write("NEW", writer.bytes());

    RecordReader reader(folder.files(), "NEW");
    // Double quotes enclose a text in the file, so those within it come back as apostrophes.
    EXPECT_EQ(reader.text(), "trave 'A' è");
    EXPECT_EQ(reader.text(), "");
    for (const double value : values) {
        EXPECT_EQ(reader.real(), value);
    }
}

TEST(Records, ALongFileIsWrittenWhole) {
    const WorkFolder folder;
    RecordWriter writer;
    writer.record(1);
    EXPECT_EQ(writer.bytes(), "1\n");  // taken before the file is finished
    constexpr int count = 5000;
    for (int line = 0; line < count; ++line) {
        // The greatest product is 4999 * 100003 = 499914997, within 32 bits, and a quarter is
        // exact in binary, so equality is a fair test.
        writer.record(-line * 100003, line + 0.25, "riga");
    }
    // A record without items is a blank line, which end_file must accept after the last record.
    writer.record();
    folder.files().write("LONG", writer.bytes());

    RecordReader reader(folder.files(), "LONG", Layout::line_by_line);
    EXPECT_EQ(reader.integer(), 1);
    reader.end_record();
    for (int line = 0; line < count; ++line) {
        ASSERT_EQ(reader.integer(), -line * 100003);
        ASSERT_EQ(reader.real(), line + 0.25);
        ASSERT_EQ(reader.text(), "riga");
        reader.end_record();
    }
    EXPECT_TRUE(writer.bytes().ends_with(",4999.25,\"riga\"\n\n"));
    reader.end_file();
}

TEST(Records, ADamagedItemNamesFileAndLine) {
    const WorkFolder folder;
    // In turn: no number, not whole, above the range of 1 to 10, not finite, a quoted text, and an
    // empty item before the comma.
    for (const std::string item : {"x", "1.5", "11", "nan", "\"3\"", ",3"}) {
        folder.write("BAD", "1\n" + item);
        RecordReader reader(folder.files(), "BAD");
        reader.integer();
        EXPECT_THAT(
            [&] {
                reader.integer({1, 10});
            },
            ThrowsMessage<Error>(HasSubstr("BAD, riga 2")))
            << item;
    }
}

/// Two records, "title",2 and 0.5,7, read as a reader of that layout does.
void read_two_records(RecordReader& reader) {
    reader.text();
    reader.integer();
    // In the line-by-line layout the items asked for must use up the line exactly, neither more
    // nor fewer.
    reader.end_record();
    reader.real();
    reader.integer();
    reader.end_record();
    reader.end_file();
}

TEST(Records, ALineByLineFileHoldsItsRecordsWhateverItsLineEnds) {
    const WorkFolder folder;
    for (const std::string ending : {"\n", "\r\n", "\r"}) {
        // A comma and blanks at the end of a record are no further item.
        const std::string sound = "\"title\",2" + ending + " .5 , 7 ,  " + ending;
        // Nothing more, an end-of-file mark, blank lines, or both may follow the last record.
        for (const std::string& tail :
             {std::string(), "\x1a" + ending, ending + ending, ending + "\x1a"}) {
            folder.write("GOOD", sound + tail);
            RecordReader reader(folder.files(), "GOOD", Layout::line_by_line);
            EXPECT_NO_THROW(read_two_records(reader)) << tail;
        }
    }
}

TEST(Records, ALineByLineFileIsRefusedWhereItsItemsDoNotFit) {
    const WorkFolder folder;
    const struct {
        std::string text;
        const char* fault;
    } cases[] = {
        {"\"title\",2,9\n.5,7\n", "riga 1 (dati in eccesso)"},
        {"\"title\"\n2\n.5,7\n", "riga 1 (dati mancanti)"},
        {"\"title\",2\r.5,7,8\r", "riga 2 (dati in eccesso)"},
        {"\"title\",2\r\n.5,7\r\n.5,7\r\n", "riga 3 (dati in eccesso dopo l'ultimo record)"},
        {"\"title\",2\n", "file incompleto : BAD, dopo la riga 1"},
    };
    for (const auto& [text, fault] : cases) {
        folder.write("BAD", text);
        RecordReader reader(folder.files(), "BAD", Layout::line_by_line);
        EXPECT_THAT([&] { read_two_records(reader); }, ThrowsMessage<Error>(HasSubstr(fault)))
            << text;
    }
}

TEST(Records, AStreamIsRefusedWithItemsLeftOver) {
    const WorkFolder folder;
    const auto read_four_items = [&] {
        RecordReader reader(folder.files(), "SPREAD");
        reader.text();
        reader.integer();
        reader.real();
        reader.integer();
        reader.end_file();
    };
    // A line break separates items just as a comma does, so the records may be spread over the
    // lines in any way.
    folder.write("SPREAD", "\"title\"\n2,.5\n7\n");
    EXPECT_NO_THROW(read_four_items());

    folder.write("SPREAD", "\"title\"\n2,.5\n7,\n8\n");
    EXPECT_THAT(read_four_items,
                ThrowsMessage<Error>(HasSubstr("SPREAD, riga 4 (dati in eccesso")));
}

TEST(ConfigurationFile, IsRefusedWithTheLineAtFault) {
    const WorkFolder folder;
    const auto sound = folder.read("TIRN.SIS");
    // Works on a copy, so each case has one fault only. If old_text is not in the file, replace
    // throws std::out_of_range, so a case cannot pass unchanged.
    const auto with = [&](std::string_view old_text, std::string_view new_text) {
        return std::string(sound).replace(sound.find(old_text), old_text.size(), new_text);
    };
    const struct {
        std::string text;
        const char* fault;
    } cases[] = {
        {sound.substr(0, sound.size() - 20), "file incompleto : TIRN.SIS"},
        {with(",\"relazioni\"", ""), "TIRN.SIS, riga 1 (dati mancanti)"},
        {with(",4,10", ""), "TIRN.SIS, riga 2 (dati mancanti)"},
        {with(",4,10", ",7,10"), "TIRN.SIS, riga 2 (valore fuori"},
        {with(",4,10", ",1,10"), "TIRN.SIS, riga 2 (tabella video senza schermi grafici"},
        {with(",4,10", ",4,11"), "TIRN.SIS, riga 2 (valore fuori"},
        {with(",2,2,4", ",2,3,4"), "TIRN.SIS, riga 2 (valore fuori"},
        {with("-12", "-14"), "TIRN.SIS, riga 33 (valore fuori"},
        {with("\n180\n", "\n0\n"), "TIRN.SIS, riga 19 (valore fuori"},
    };
    for (const auto& [text, fault] : cases) {
        folder.write("TIRN.SIS", text);
        EXPECT_THAT([&] { read_configuration(folder.files(), Package::frames); },
                    ThrowsMessage<Error>(HasSubstr(fault)));
    }
}

TEST(ConfigurationFile, AnActiveModeThatTheScreenLacksGivesWayToTheNearest) {
    const auto table_of = [](std::initializer_list<GraphicsRow> rows) {
        VideoTable table;
        for (const GraphicsRow& row : rows) {
            table.modes.push_back(row);
        }
        return table;
    };
    const GraphicsRow ega{9, 25, 80, 1333, 640, 350, 180, 1333};
    const GraphicsRow vga{12, 30, 80, 1333, 640, 480, 180, 1333};
    const GraphicsRow coarse{13, 25, 40, 1333, 320, 200, 150, 1400};
    const GraphicsRow mono{11, 30, 80, 1333, 640, 480, 200, 1300};

    // The active row is mono, mode 11. The vga row has the same 640 by 480 pixels, so it is chosen
    // over ega, and `active` moves from 2 to 3.
    auto table = table_of({ega, mono, vga});
    table.active = 2;
    EXPECT_EQ(make_active_mode_drawable(table)->shown, 12);
    EXPECT_EQ(table.active, 3);

    table = table_of({ega, coarse});
    table.active = 2;
    // Here no row is near enough to move to, so the active row is itself rewritten from mode 13 to
    // mode 2, while `named` still tells which mode was asked for.
    EXPECT_EQ(make_active_mode_drawable(table)->named, 13);
    // The rows count from 1 as `active` does, so this is the second one, which was coarse.
    const GraphicsRow& shown = table.modes[2];
    EXPECT_EQ((std::tuple{shown.screen_mode, shown.pixels_x, shown.pixels_y, shown.text_columns}),
              (std::tuple{2, 640, 200, 80}));
    // The paper width and aspect stay those of the old row, so the settings for printing are not
    // lost.
    EXPECT_EQ((std::pair{shown.print_width_mm, shown.aspect_calibrated}), (std::pair{150, 1400}));

    EXPECT_EQ(table.active, 2);
    // The row can now be drawn, so a second call has nothing to change or report.
    EXPECT_FALSE(make_active_mode_drawable(table));
}

}  // namespace
}  // namespace tirn
