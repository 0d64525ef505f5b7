#pragma once

#include <initializer_list>
#include <random>
#include <variant>

#include "beam/envelopes/envelopes.hpp"
#include "beam/model/beam_model.hpp"

namespace tirn::testing {

inline constexpr beam::StripParams usual_strip_params{85, 2200, 15, 2, 0, 0, 50, 30};
/// A metre of ribbed floor.
inline constexpr beam::SpanSection ribbed_section{20, 100, 4, 24};

/// Spans of 30 x 50 on simple supports, with the summary print.
inline beam::Beam plain_beam(std::initializer_list<double> lengths, double g, double q) {
    beam::Beam beam{.job_title = "prova", .design_params = usual_strip_params};
    for (const double length : lengths) {
        beam.spans.push_back({length, g, q, beam::SpanSection::rectangle(30, 50)});
    }
    beam.options.set(beam::BeamOption::summary_print, true);
    return beam;
}

inline beam::BeamEnd cantilever_end(double length, double g, double q, double tip_force) {
    return {beam::EndRestraint::cantilever, tip_force, 0, {length, g, q, ribbed_section}};
}

/// Repeatable draws for beams made at random.
class RandomDraws {
public:
    explicit RandomDraws(unsigned seed) : engine_(seed) {}

    double uniform(double from, double to) {
        return std::uniform_real_distribution<double>(from, to)(engine_);
    }
    /// One of 0 to `count` - 1.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(engine_); }

private:
    std::mt19937 engine_;
};

/// A live load beside the permanent load `g`: none one time in `none_in`, and of the others one in
/// `lifting_in` lifting by up to `lift` times g; the rest press down by up to three times g.
inline double random_live_load(RandomDraws& draw, double g, int none_in, int lifting_in,
                               double lift) {
    return draw.pick(none_in) == 0      ? 0
           : draw.pick(lifting_in) == 0 ? draw.uniform(-lift * g, 0)
                                        : draw.uniform(0, 3 * g);
}

/// What an end made at random may be: a cantilever of `shortest_cantilever` to 2.5 m under
/// `least_cantilever_load` to 1200 kg/m, on a support of `cantilever_spring`, and an elastic
/// support of `elastic_spring` [kgm/rad].
struct RandomEndRanges {
    double shortest_cantilever = 0;
    double least_cantilever_load = 0;
    double cantilever_spring = 0;
    double elastic_spring = 0;
};

/// Each kind of end as likely: a simple support with a couple, a fixed end, a cantilever with a
/// force at its tip, and an elastic support with a couple.
inline beam::BeamEnd random_end(RandomDraws& draw, const RandomEndRanges& ranges) {
    switch (draw.pick(4)) {
        case 0: return {beam::EndRestraint::simple_support, draw.uniform(-800, 800)};
        case 1: return {beam::EndRestraint::fixed};
        case 2: {
            beam::BeamEnd end = cantilever_end(draw.uniform(ranges.shortest_cantilever, 2.5),
                                               draw.uniform(ranges.least_cantilever_load, 1200),
                                               draw.uniform(-200, 2000), draw.uniform(-200, 800));
            end.end_spring = ranges.cantilever_spring;
            return end;
        }
        default:
            return {beam::EndRestraint::elastic, draw.uniform(-800, 800), ranges.elastic_spring};
    }
}

inline beam::BeamAnalysis analysed(const beam::Beam& beam) {
    return std::get<beam::BeamAnalysis>(beam::compute_envelopes(beam));
}

inline beam::BeamModel computed(const beam::Beam& beam) {
    return {beam, analysed(beam).envelopes};
}

}  // namespace tirn::testing
