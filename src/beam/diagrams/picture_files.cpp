/*
 * Names, writes and reads the two stored drawings of a beam, the envelope picture and the scheme.
 * Both files start with the recorded screen and go on to the steps; the picture has its title and
 * caption between them and the paper at the end. Each reader must take the fields in the order in
 * which its writer puts them.
 */
#include "beam/diagrams/picture_files.hpp"

#include "beam/model/beam_file.hpp"
#include "shared/text/records.hpp"

namespace tirn::beam {

namespace {

constexpr Range colours{0, 15};

}  // namespace

std::string picture_path(const CommonState& state, DiagramKind kind) {
    return job_path(state, kind == DiagramKind::moment ? ".DMA" : ".DTA");
}

std::string scheme_path(const CommonState& state) {
    return job_path(state, ".SCH");
}

DrawingColours read_beam_colours(const Files& files, const CommonState& state) {
    return read_colour_file(files, state.data_folder + "VEXARI.COL");
}

void write_picture_file(const Files& files, std::string_view path, const EnvelopePicture& picture) {
    RecordWriter heading;
    write_recorded_screen(heading, picture.screen);
    heading.record(picture.title);
    heading.record(picture.caption);
    // The paper has a writer of its own because the point list stands between it and the heading.
    RecordWriter paper;
    write_drawn_paper(paper, picture.screen.paper);
    files.write_result(path, heading.bytes() + point_list_records(picture.steps) + paper.bytes());
}

EnvelopePicture read_picture_file(const Files& files, std::string_view path) {
    RecordReader file(files, path);
    // Braced initialisers are evaluated from left to right, so the two equal calls read first the
    // title and then the caption.
    EnvelopePicture picture{.screen = read_recorded_screen(file),
                            .title = file.text(),
                            .caption = file.text(),
                            .steps = read_point_list(file, colours)};
    picture.screen.paper = read_drawn_paper(file);
    return picture;
}

void write_scheme_file(const Files& files, std::string_view path, const BeamScheme& scheme) {
    RecordWriter heading;
    write_recorded_screen(heading, scheme.screen);
    files.write_result(path, heading.bytes() + point_list_records(scheme.steps));
}

BeamScheme read_scheme_file(const Files& files, std::string_view path) {
    RecordReader file(files, path);
    return {.screen = read_recorded_screen(file), .steps = read_point_list(file, colours)};
}

}  // namespace tirn::beam
