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

inline beam::BeamAnalysis analysed(const beam::Beam& beam) {
    return std::get<beam::BeamAnalysis>(beam::compute_envelopes(beam));
}

inline beam::BeamModel computed(const beam::Beam& beam) {
    return {beam, analysed(beam).envelopes};
}

}  // namespace tirn::testing
