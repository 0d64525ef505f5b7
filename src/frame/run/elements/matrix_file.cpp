/*
 * Stores the element matrices in a file of the temporary folder and gets them back, from memory
 * where possible. Member records come first, then panel records, with no counts written, so a
 * reader must know both. Each record holds a header, the upper triangle of K by rows, the end
 * loads and padding zeros, and the writing and reading functions must go through these in the same
 * order. The `as_read_back` overloads apply the conversion of a single number to each value of a
 * structure.
 */
#include "frame/run/elements/matrix_file.hpp"

#include <algorithm>
#include <utility>

namespace tirn {
namespace {

// Zeros that bring every record to 37 numbers.
constexpr int member_padding = 3;
// A panel has 6 numbers in its header, 21 of K and 6 end loads, 33 in all; a member has one more
// in its header and so needs one zero less.
constexpr int panel_padding = 4;

std::string matrix_file_path(const Configuration& configuration) {
    // The name is appended as it is, so the folder has to end with its own separator.
    return configuration.temp_folder + "TIRN.MA1";
}

void write_section(RecordWriter& file, const ElementSection& section) {
    file.item(section.section_code);
    file.item(section.inertia);
    file.item(section.area);
    file.item(section.shear_factor);
}

ElementSection read_section(RecordReader& file) {
    // Braces evaluate their items from left to right, which keeps these reads in the order of the
    // file. Arguments in round brackets would not promise that.
    return {file.real(), file.real(), file.real(), file.real()};
}

void write_matrices(RecordWriter& file, const ElementMatrices& matrices, int padding) {
    for (const int row : element_freedoms) {
        // Starting at the diagonal gives 6 + 5 + 4 + 3 + 2 + 1 = 21 terms; the lower triangle is
        // left out because K is symmetric.
        for (const int column : Range{row, element_freedoms.last}) {
            file.record(matrices.stiffness[row][column]);
        }
    }
    for (const double load : matrices.end_loads) {
        file.record(load);
    }
    for (int zero = 0; zero < padding; ++zero) {
        file.item(0);
    }
    file.end_record();
}

void write_member_matrix_record(RecordWriter& file, const MemberMatrixRecord& member) {
    write_header(file, member.header);
    write_matrices(file, member.matrices, member_padding);
}

void write_panel_matrix_record(RecordWriter& file, const PanelMatrixRecord& panel) {
    write_header(file, panel.header);
    write_matrices(file, panel.matrices, panel_padding);
}

ElementMatrices read_matrices(RecordReader& file, int padding) {
    ElementMatrices matrices;
    for (const int row : element_freedoms) {
        for (const int column : Range{row, element_freedoms.last}) {
            matrices.stiffness[row][column] = file.real();
        }
    }
    // The file holds the upper triangle only, so the rest is filled in before anyone uses the
    // matrix.
    mirror_stiffness(matrices.stiffness);
    for (double& load : matrices.end_loads) {
        load = file.real();
    }
    // The zeros have to be read as well, or the next record would start too early, on the padding
    // of this one.
    for (int zero = 0; zero < padding; ++zero) {
        file.integer({0, 0});
    }
    return matrices;
}

}  // namespace

ElementSection as_read_back(ElementSection section) {
    return {as_read_back(section.section_code), as_read_back(section.inertia),
            as_read_back(section.area), as_read_back(section.shear_factor)};
}

ElementMatrices as_read_back(ElementMatrices matrices) {
    for (ElementVector& row : matrices.stiffness) {
        std::ranges::transform(row, row.begin(), [](double term) { return as_read_back(term); });
    }
    // Copied after the conversion, as in `read_matrices`, so the lower triangle comes from the
    // upper one here too.
    mirror_stiffness(matrices.stiffness);
    std::ranges::transform(matrices.end_loads, matrices.end_loads.begin(),
                           [](double load) { return as_read_back(load); });
    return matrices;
}

MemberHeader as_read_back(MemberHeader header) {
    return {as_read_back(header.section), as_read_back(header.length),
            as_read_back(header.sin_angle), as_read_back(header.cos_angle)};
}

PanelHeader as_read_back(PanelHeader header) {
    return {as_read_back(header.section), as_read_back(header.width), as_read_back(header.height)};
}

void write_header(RecordWriter& file, const MemberHeader& header) {
    write_section(file, header.section);
    file.record(header.length, header.sin_angle, header.cos_angle);
}

void write_header(RecordWriter& file, const PanelHeader& header) {
    write_section(file, header.section);
    file.record(header.width, header.height);
}

MemberHeader read_member_header(RecordReader& file) {
    return {read_section(file), file.real(), file.real(), file.real()};
}

PanelHeader read_panel_header(RecordReader& file) {
    return {read_section(file), file.real(), file.real()};
}

void write_element_matrices(const Files& files, const Configuration& configuration,
                            const FrameMatrices& elements) {
    // All records are gathered in memory first, and the file is then written in one call.
    RecordWriter file;
    for (const auto& member : elements.members) {
        write_member_matrix_record(file, member);
    }
    for (const auto& panel : elements.panels) {
        write_panel_matrix_record(file, panel);
    }
    // Replaced whole, for a step started another way; a run that computes the same leaves it.
    files.write(matrix_file_path(configuration), file.bytes(), Survives::kill);
}

// The counts must be those the file was written with: asking for 4 members where 3 were written
// would take the first panel for a member, as both records are 37 numbers long.
FrameMatrices read_element_matrices(const Files& files, const Configuration& configuration,
                                    int member_count, int panel_count) {
    RecordReader file(files, matrix_file_path(configuration));
    FrameMatrices elements;
    elements.members.resize(member_count);
    elements.panels.resize(panel_count);
    for (auto& member : elements.members) {
        member = {read_member_header(file), read_matrices(file, member_padding)};
    }
    for (auto& panel : elements.panels) {
        panel = {read_panel_header(file), read_matrices(file, panel_padding)};
    }
    return elements;
}

FrameMatrices as_read_back(FrameMatrices elements) {
    // Bound by reference, so the assignments change the records of `elements` itself, which is
    // this function's own copy.
    for (auto& [header, matrices] : elements.members) {
        header = as_read_back(header);
        matrices = as_read_back(matrices);
    }
    for (auto& [header, matrices] : elements.panels) {
        header = as_read_back(header);
        matrices = as_read_back(matrices);
    }
    return elements;
}

FrameMatrices take_element_matrices(const Files& files, const Configuration& configuration,
                                    FrameModel& frame) {
    // Takes the matrices out of the frame and leaves an empty set there, so what is in memory can
    // be taken once.
    FrameMatrices elements = std::exchange(frame.run.element_matrices, {});
    // Matrices that do not match the present counts of members and panels are dropped, and the
    // file is read instead.
    if (elements.are_of(frame.member_count(), frame.panel_count())) {
        return elements;
    }
    return read_element_matrices(files, configuration, frame.member_count(), frame.panel_count());
}

}  // namespace tirn
