/*
 * Computes the centre of a set of masses, and stores and reads the lists that hold them. A file
 * starts with a record of the count and the general text, followed by one record for each mass;
 * reader and writer must keep the same order of fields.
 */
#include "bracing/masses/mass_list.hpp"

#include <cmath>
#include <limits>

#include "shared/chain/chain_state.hpp"
#include "shared/text/records.hpp"

namespace tirn::bracing {
namespace {

/// No more than can be typed, which keeps the static moments finite.
double typed_real(RecordReader& file) {
    const double value = file.real();
    if (std::abs(value) > std::numeric_limits<float>::max()) {
        file.reject("valore fuori dai limiti");
    }
    return value;
}

}  // namespace

// The centre is the sum of the static moments divided by the total weight: 100 kg at x = 0 and 300
// kg at x = 4 give 1200 / 400 = 3 m.
std::optional<MassCentre> find_mass_centre(const Numbered<Mass>& masses) {
    double total = 0;
    double magnitude = 0;
    Point moment;
    for (const auto& mass : masses) {
        total += mass.mass_weight;
        magnitude += std::abs(mass.mass_weight);
        moment.x += mass.position.x * mass.mass_weight;
        moment.y += mass.position.y * mass.mass_weight;
    }
    // Decimal weights that cancel leave their rounding errors behind, not 0.
    constexpr double cancellation = 1e-12;
    // The limit grows with the weights: 0.1 + 0.2 - 0.3 leaves about 6e-17, far below 6e-13. The
    // equals sign catches an empty list, where both sides are 0.
    if (std::abs(total) <= cancellation * magnitude) {
        return std::nullopt;
    }
    return MassCentre{{moment.x / total, moment.y / total}, total};
}

std::string mass_list_name(int number) {
    return numbered_name("PESI", number);
}

MassList read_mass_list(const Files& files, std::string_view path) {
    RecordReader file(files, path, Layout::line_by_line);
    MassList list;
    list.masses.resize(file.integer(Range{0, max_masses}));
    list.mass_list_text = file.text();
    file.end_record();
    for (auto& mass : list.masses) {
        // Braces evaluate their items from left to right, which keeps the reads in the order of
        // the file.
        mass = {file.text(), {typed_real(file), typed_real(file)}, typed_real(file)};
        file.end_record();
    }
    file.end_file();
    return list;
}

void write_mass_list(const Files& files, std::string_view path, const MassList& list) {
    RecordWriter file;
    file.record(list.masses.size(), list.mass_list_text);
    for (const auto& mass : list.masses) {
        file.record(mass.mass_text, mass.position.x, mass.position.y, mass.mass_weight);
    }
    files.write(path, file.bytes());
}

}  // namespace tirn::bracing
