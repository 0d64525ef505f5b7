/*
 * Reads and writes the design defaults, the print options and the section library. Reader and
 * writer of a file follow one fixed sequence of values, so a change to one needs the same change
 * in the other. The readers reach end_file before they return or store a result, so a file that
 * fails part-way leaves no partial settings behind. The writers build the whole content in a
 * RecordWriter first and hand it to Files in one call.
 */
#include "frame/model/files/settings_files.hpp"

#include <initializer_list>

#include "frame/model/files/packed_codes.hpp"
#include "frame/model/files/record_items.hpp"

namespace tirn {
namespace {

constexpr const char* design_defaults_name = "TIRN.PAR";
constexpr const char* print_options_name = "TIRN.OPZ";
constexpr int print_option_places = 10;  // of which six are in use

/// One value to a line.
double read_line(RecordReader& reader) {
    const double value = reader.real();
    reader.end_record();
    return value;
}

BendingParams read_bending_params(RecordReader& reader) {
    // Values in braces are evaluated from left to right, so the lines are read in the order of the
    // fields. As function arguments in parentheses they would have no fixed order.
    return {read_line(reader), read_line(reader), read_line(reader), read_line(reader)};
}

void write_lines(RecordWriter& writer, std::initializer_list<double> values) {
    for (const double value : values) {
        writer.record(value);
    }
}

void write_bending_params(RecordWriter& writer, const BendingParams& set) {
    write_lines(writer, {set.sigma_c, set.sigma_f, set.modular_ratio, set.cover});
}

Profile read_profile(RecordReader& reader) {
    const SectionValues values{reader.real(), reader.real(), reader.real()};
    reader.end_record();
    // The area tells two layouts apart: a line with an area of 30 holds the values of a generic
    // profile, while one with an area of 0 holds a packed section code in the place of the
    // inertia.
    if (values.area != 0) {
        return {.given = values};
    }
    const double section_code = values.inertia;
    // Unlike in read_code, a negative code is refused too, and the comparison is made without
    // rounding.
    if (section_code < 0 || section_code >= code_limit) {
        reader.reject("codice di profilo fuori dai limiti");
    }
    return {unpack_section_code(section_code)};
}

void write_profile(RecordWriter& writer, const Profile& profile) {
    if (profile.kind() == ProfileKind::generic) {
        writer.record(profile.given.inertia, profile.given.area, profile.given.shear_factor);
    } else {
        // The 0 in the place of the area is what lets read_profile recognise a packed code.
        writer.record(pack_section_code(profile.shape), 0, 0);
    }
}

}  // namespace

std::string section_library_path(const Configuration& folders) {
    return folders.data_folder + std::string(section_library_name);
}

DesignDefaults read_design_defaults(const Files& files, const Configuration& folders) {
    RecordReader reader(files, folders.data_folder + design_defaults_name, Layout::line_by_line);
    DesignDefaults defaults;
    for (BeamParams& set : defaults.beam_sets) {
        set = {read_bending_params(reader), read_line(reader), read_line(reader), read_line(reader),
               read_line(reader)};
    }
    for (BendingParams& set : defaults.column_sets) {
        set = read_bending_params(reader);
    }
    defaults.standard_options = read_calc_options(reader);
    defaults.standard_params = read_design_params(reader);
    reader.end_file();
    return defaults;
}

void write_design_defaults(const Files& files, const Configuration& folders,
                           const DesignDefaults& defaults) {
    RecordWriter writer;
    for (const BeamParams& set : defaults.beam_sets) {
        write_bending_params(writer, set.bending);
        // Here tau_b0 directly follows tau_b1, unlike in the standard parameters at the end of the
        // file, which in_file_order arranges.
        write_lines(writer, {set.tau_b1, set.tau_b0, set.span_divisor, set.support_divisor});
    }
    for (const BendingParams& set : defaults.column_sets) {
        write_bending_params(writer, set);
    }
    write_calc_options(writer, defaults.standard_options);
    write_design_params(writer, defaults.standard_params);
    files.write(folders.data_folder + design_defaults_name, writer.bytes());
}

// The pointers lead into `options`, which must outlive the returned array. The position in the
// list is the option's number, so the order is part of the file format.
NumberedArray<bool*, print_option_count> numbered_print_options(PrintOptions& options) {
    return {{&options.beam_forces, &options.column_forces, &options.displacements,
             &options.all_diagrams, &options.input_data, &options.archived_forces}};
}

void read_print_options(const Files& files, ChainState& state) {
    RecordReader reader(files, state.data_folder + print_options_name, Layout::line_by_line);
    // A copy takes the changes, so that a failure in any line leaves the options of the state
    // untouched.
    PrintOptions options = state.print_options;
    const auto switches = numbered_print_options(options);
    const int count = reader.integer(Range{0, print_option_places});
    reader.end_record();
    for (const int number : Range{1, count}) {
        const bool on = reader.flag();
        reader.end_record();
        if (switches.has(number)) {
            *switches[number] = on;
        }
    }
    reader.end_file();
    state.print_options = options;
}

void write_print_options(const Files& files, const ChainState& state) {
    RecordWriter writer;
    writer.record(print_option_count);
    // The numbered list needs an object that can be changed, so it points into a local copy.
    PrintOptions options = state.print_options;
    for (const bool* option : numbered_print_options(options)) {
        writer.record(*option);
    }
    files.write(state.data_folder + print_options_name, writer.bytes());
}

SectionLibrary read_section_library(const Files& files, const Configuration& folders) {
    RecordReader reader(files, section_library_path(folders), Layout::line_by_line);
    SectionLibrary library;
    for (Material& material : library.materials) {
        material = {reader.real(), reader.real()};
        reader.end_record();
    }
    Numbered<Profile> profiles(reader.integer(Range{0, profile_numbers.last}));
    reader.end_record();
    for (Profile& profile : profiles) {
        profile = read_profile(reader);
    }
    // The labels follow as a block after the last profile line. The profiles therefore wait in a
    // local list, and each enters the library only once its label is known.
    for (const int number : profiles.numbers()) {
        profiles[number].label = reader.text();
        reader.end_record();
        library.set_profile(number, std::move(profiles[number]));
    }
    reader.end_file();
    return library;
}

std::string section_library_bytes(const SectionLibrary& library) {
    RecordWriter writer;
    for (const Material& material : library.materials) {
        writer.record(material.elastic_modulus, material.shear_modulus);
    }
    const Range numbers{1, library.profile_count()};
    writer.record(library.profile_count());
    for (const int number : numbers) {
        write_profile(writer, library.profile(number));
    }
    for (const int number : numbers) {
        writer.record(library.profile(number).label);
    }
    return writer.bytes();
}

void write_section_library(const Files& files, const Configuration& folders,
                           const SectionLibrary& library) {
    files.write(section_library_path(folders), section_library_bytes(library));
}

}  // namespace tirn
