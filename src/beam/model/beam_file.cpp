/*
 * Stores a beam job as a text of records and rebuilds the beam from it. `read_beam_file` and
 * `beam_file_bytes` mirror each other: title and kinds, the two ends, options paired with
 * parameters, spans, two cantilevers, and last the steel percentages. No field carries a label, so
 * a change of order on one side must be made on the other. Both writing functions take their
 * content from `beam_file_bytes`.
 */
#include "beam/model/beam_file.hpp"

#include "shared/results/dependencies.hpp"
#include "shared/text/records.hpp"

namespace tirn::beam {
namespace {

/// One of the values that an enumeration numbers from 1 to `last`.
template <class Choice>
Choice read_numbered_choice(RecordReader& file, Choice last) {
    // `last` must be the highest enumerator, since its number is the upper bound given to the
    // reader.
    return static_cast<Choice>(file.integer({1, static_cast<int>(last)}));
}

// In the file, a generic section keeps its inertia in the place of the web width.

Span read_span(RecordReader& file, SectionType type) {
    // Braces evaluate their initializers from left to right, so the values are taken in file
    // order; arguments in a plain call would have no such guarantee.
    Span span{file.real(), file.real(), file.real(),
              SpanSection{file.real(), file.real(), file.real(), file.real()}};
    file.end_record();
    if (type == SectionType::generic) {
        // The section is rebuilt from the first of its four numbers alone; the other three are
        // read only to get past them.
        span.section = SpanSection::generic(span.section.web_width);
    }
    return span;
}

void write_span(RecordWriter& file, const Span& span, SectionType type) {
    const SpanSection& section = span.section;
    file.record(span.span_length, span.dead_load, span.live_load,
                type == SectionType::generic ? section.generic_inertia : section.web_width,
                section.flange_width, section.flange_thickness, section.depth);
}

}  // namespace

std::string job_path(const CommonState& state, std::string_view extension) {
    // The parts are joined as they stand, so the folder must end with its separator and the
    // extension must bring its dot: "D/", "VEX-A" and ".REL" give "D/VEX-A.REL".
    return state.data_folder + state.job_name + std::string(extension);
}

std::optional<Beam> read_beam_file(const Files& files, std::string_view path) {
    if (!files.exists(path)) {
        return std::nullopt;
    }
    RecordReader file(files, path, Layout::line_by_line);
    Beam beam;
    beam.job_title = file.text();
    beam.spans.resize(file.integer(span_counts));
    beam.inertia_option = read_numbered_choice(file, InertiaOption::variable);
    beam.section_type = read_numbered_choice(file, SectionType::generic);
    file.end_record();
    for (const Side side : both_sides) {
        beam.ends[side] = {read_numbered_choice(file, EndRestraint::elastic), file.real(),
                           file.real()};
        file.end_record();
    }
    // These pointers lead into `beam.design_params`, so storing through them fills the beam
    // itself. Options are numbered from 1 and the pointers from 0: option 1 shares its record with
    // `params[0]`.
    const auto params = StripParams::values(beam.design_params);
    for (const int k : beam.options.items.numbers()) {
        beam.options.items[k] = file.integer();
        *params[k - 1] = file.real();
        file.end_record();
    }
    for (Span& span : beam.spans) {
        span = read_span(file, beam.section_type);
    }
    for (const Side side : both_sides) {
        // The record is read even for an end without a cantilever, because the writer puts out
        // both; skipping it would shift everything after it.
        const Span cantilever = read_span(file, beam.section_type);
        if (beam.ends[side].is_cantilever()) {
            beam.ends[side].cantilever = cantilever;
        }
    }
    beam.design_params.support_steel_pct = file.real();
    beam.design_params.cantilever_steel_pct = file.real();
    file.end_file();
    return beam;
}

namespace {

std::string beam_file_bytes(const Beam& beam) {
    RecordWriter file;
    file.record(beam.job_title, beam.span_count(), beam.inertia_option, beam.section_type);
    for (const Side side : both_sides) {
        const BeamEnd& end = beam.ends[side];
        file.record(end.end_restraint, end.end_load, end.end_spring);
    }
    const auto params = StripParams::values(beam.design_params);
    for (const int k : beam.options.items.numbers()) {
        file.record(beam.options.items[k], *params[k - 1]);
    }
    for (const Span& span : beam.spans) {
        write_span(file, span, beam.section_type);
    }
    for (const Side side : both_sides) {
        write_span(file, beam.ends[side].cantilever, beam.section_type);
    }
    file.record(beam.design_params.support_steel_pct, beam.design_params.cantilever_steel_pct);
    return file.bytes();
}

}  // namespace

void write_beam_file(const Files& files, std::string_view path, const Beam& beam) {
    files.write(path, beam_file_bytes(beam));
}

void save_beam(const Files& files, const CommonState& state, const Beam& beam) {
    // The data file goes under the bare job name, the same path that `job_path` gives without an
    // extension.
    files.write_together(state.data_folder, {{state.job_name, beam_file_bytes(beam)}},
                         beam_job_results(state, state.job_name));
}

}  // namespace tirn::beam
