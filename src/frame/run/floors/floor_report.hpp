#pragma once

#include <string_view>

#include "frame/run/floors/floor_stiffness.hpp"
#include "shared/chain/configuration.hpp"
#include "shared/text/text_output.hpp"

namespace tirn {

/// The floor matrices of a frame: as tables while they fit the paper, else as lists.
class FloorReport {
public:
    FloorReport(TextOutput& report, const Configuration& configuration, const Frame& frame);

    void print_flexibility(const ConnectedFloorTable& flexibility);
    void print_stiffness(const ConnectedFloorTable& stiffness);

private:
    void print_matrix(std::string_view title, const Numbered<Numbered<double>>& matrix);
    void print_vector(std::string_view title, std::string_view heading,
                      const Numbered<double>& vector);
    void print_table(const Numbered<Numbered<double>>& rows);
    bool fits_table() const;

    TextOutput& report_;
    const Configuration& configuration_;
    Numbered<int> floors_;  // the connected ones
    bool skips_floors_;
};

}  // namespace tirn
