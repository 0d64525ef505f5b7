/*
 * Writes the pictures of a job to their files and reads them back. Each reader takes the fields in
 * the order in which its writer puts them, so the two must be changed together. The drawing steps
 * sit between the heading and the closing records, so a writer joins separate pieces into one
 * result.
 */
#include "frame/results/picture_file.hpp"

#include <algorithm>

#include "frame/model/files/job_files.hpp"
#include "shared/text/records.hpp"

namespace tirn {

namespace {

constexpr Range colour_indices = decltype(DrawingColours::items)::numbers();
// Nine digits, three each for column, row and number; they fit in a 32-bit int.
constexpr Range label_codes{0, 999'999'999};

}  // namespace

std::string picture_path(const CommonState& state, PictureKind kind, int number) {
    // The value of the PictureKind is the index, so the order here must match it; a name ends like
    // DMG.3.
    static constexpr NumberedArray<const char*, 5> kinds{{"DMG", "DTG", "DEF", "DMA", "DTA"}};
    return state.report_folder + picture_prefix(state.job_name) + kinds[static_cast<int>(kind)] +
           "." + std::to_string(number);
}

void write_frame_picture(const Files& files, std::string_view path, const FramePicture& picture) {
    RecordWriter heading;
    heading.record(picture.screen.screen_mode, picture.screen.text_rows, picture.title);
    RecordWriter paper;
    write_drawn_paper(paper, picture.screen.paper);
    files.write_result(path, heading.bytes() + point_list_records(picture.steps) + paper.bytes());
}

FramePicture read_frame_picture(const Files& files, std::string_view path) {
    RecordReader file(files, path);
    // Braced initialisers run from left to right, so the reads follow the file; changing their
    // order would misread it.
    FramePicture picture{
        .screen = {.screen_mode = read_screen_mode(file), .text_rows = file.integer()},
        .title = file.text(),
        .steps = read_point_list(file, colour_indices)};
    picture.screen.paper = read_drawn_paper(file);
    return picture;
}

int pack_label_code(PictureLabel label) {
    // Column 40, row 12 and number 7 give 40012007. A negative column or row is stored as 0; row
    // and number must stay below 1000, or they spill into the next field.
    return std::max(label.cell.column, 0) * 1'000'000 + std::max(label.cell.row, 0) * 1000 +
           label.number;
}

PictureLabel unpack_label_code(int code) {
    // From 40012007, the row is 40012 % 1000 = 12, the column 40 and the number 7.
    return {.cell = {.row = code / 1000 % 1000, .column = code / 1'000'000}, .number = code % 1000};
}

void write_beam_line_picture(const Files& files, std::string_view path,
                             const BeamLinePicture& picture) {
    RecordWriter heading;
    write_recorded_screen(heading, picture.screen);
    heading.record(picture.title);
    heading.record(picture.caption);
    RecordWriter labels;
    // The count goes first, because the reader needs it to know where the labels end and the paper
    // begins.
    labels.record(picture.labels.size());
    for (const PictureLabel label : picture.labels) {
        labels.record(pack_label_code(label));
    }
    write_drawn_paper(labels, picture.screen.paper);
    files.write_result(path, heading.bytes() + point_list_records(picture.steps) + labels.bytes());
}

BeamLinePicture read_beam_line_picture(const Files& files, std::string_view path) {
    RecordReader file(files, path);
    BeamLinePicture picture;
    picture.screen = read_recorded_screen(file);
    picture.title = file.text();
    picture.caption = file.text();
    picture.steps = read_point_list(file, colour_indices);
    for (int left = read_code_count(file); left > 0; --left) {
        picture.labels.push_back(unpack_label_code(file.integer(label_codes)));
    }
    picture.screen.paper = read_drawn_paper(file);
    return picture;
}

}  // namespace tirn
