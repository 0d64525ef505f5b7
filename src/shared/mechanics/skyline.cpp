#include "shared/mechanics/skyline.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tirn {
namespace {

/// A stiffness below this share of its diagonal term is rounding noise. Mechanisms leave about
/// 1e-16; a sound frame with a rigid link of I = 1e12 cm⁴ keeps 1e-7.
constexpr double rounding_noise = 1e-13;

double dot(const double* left, const double* right, int count) {
    return std::inner_product(left, left + count, right, 0.0);
}

}  // namespace

SkylineMatrix::SkylineMatrix(const Numbered<int>& column_heights)
    : used_heights_(column_heights.size()) {
    int start = 0;
    for (const int column : column_heights.numbers()) {
        starts_.push_back(start);
        start += std::clamp(column_heights[column], 1, column);
    }
    starts_.push_back(start);
    terms_.resize(static_cast<std::size_t>(start));
}

SkylineMatrix SkylineMatrix::banded(int order, int height) {
    return SkylineMatrix(Numbered<int>(order, height));
}

void SkylineMatrix::add(int row, int column, double value) {
    const int height = column - row + 1;
    double& sum = column_terms(column)[checked_index(height, stored_height(column))];
    sum += value;
    if (sum != 0) {
        used_heights_[column] = std::max(used_heights_[column], height);
    }
}

double SkylineMatrix::term(int row, int column) const {
    if (row > column) {
        std::swap(row, column);
    }
    return column - row < stored_height(column) ? column_terms(column)[column - row] : 0;
}

bool SkylineMatrix::has_positive_diagonal() const {
    for (const int equation : Range{1, order()}) {
        if (term(equation, equation) <= 0) {
            return false;
        }
    }
    return true;
}

std::optional<CholeskyFactor> CholeskyFactor::factorise(SkylineMatrix matrix) {
    Numbered<double> diagonal(matrix.order());
    CholeskyFactor factor(std::move(matrix));
    for (const int column : diagonal.numbers()) {
        diagonal[column] = factor.upper_.term(column, column);
        if (!factor.eliminate(column)) {
            return std::nullopt;
        }
    }
    if (diagonal.empty() || factor.least_relative_stiffness(diagonal) > rounding_noise) {
        return factor;
    }
    return std::nullopt;
}

int CholeskyFactor::equation_without_stiffness(SkylineMatrix matrix) {
    Numbered<double> diagonal(matrix.order());
    CholeskyFactor factor(std::move(matrix));
    for (const int column : diagonal.numbers()) {
        diagonal[column] = factor.upper_.term(column, column);
        if (!factor.eliminate(column)) {
            return column;
        }
    }
    const Numbered<double> mode = factor.least_stiffness_mode(diagonal);
    int greatest = 1;
    for (const int equation : mode.numbers()) {
        if (std::abs(mode[equation]) > std::abs(mode[greatest])) {
            greatest = equation;
        }
    }
    return greatest;
}

/// Turns a column of K into that of U. False when its pivot is lost.
bool CholeskyFactor::eliminate(int column) {
    double* const terms = upper_.column_terms(column);
    const int above = std::max(upper_.used_heights_[column] - 1, 0);
    for (int k = above; k > 0; --k) {
        const int row = column - k;
        const double* const earlier = upper_.column_terms(row);
        const int shared_rows = std::min(upper_.used_heights_[row] - 1, above - k);
        terms[k] = (terms[k] - dot(earlier + 1, terms + k + 1, shared_rows)) / earlier[0];
    }
    const double pivot = terms[0] - dot(terms + 1, terms + 1, above);
    if (!(pivot > rounding_noise * std::abs(terms[0]))) {
        return false;
    }
    terms[0] = std::sqrt(pivot);
    return true;
}

/// The noise of a very stiff member can land on the pivot of a slender one and pass for stiffness
/// there. This is the same test free of the order of the equations: the least eigenvalue of K
/// scaled to a unit diagonal, estimated from above by inverse iteration.
double CholeskyFactor::least_relative_stiffness(const Numbered<double>& diagonal) const {
    const Numbered<double> mode = least_stiffness_mode(diagonal);
    return 1 / std::sqrt(std::inner_product(mode.begin(), mode.end(), mode.begin(), 0.0));
}

/// In the scale of a unit diagonal, as long as the inverse of its stiffness.
Numbered<double> CholeskyFactor::least_stiffness_mode(const Numbered<double>& diagonal) const {
    constexpr int iterations = 2;
    Numbered<double> shape(diagonal.size());
    for (const int equation : shape.numbers()) {
        shape[equation] = std::sin(equation);  // no symmetry of a structure is orthogonal to it
    }
    const auto length = [&] {
        return std::sqrt(std::inner_product(shape.begin(), shape.end(), shape.begin(), 0.0));
    };
    const auto scale = [&](double divisor) {
        for (const int equation : shape.numbers()) {
            shape[equation] *= std::sqrt(diagonal[equation]) / divisor;
        }
    };
    for (int iteration = 0; iteration < iterations; ++iteration) {
        scale(length());
        shape = solve(std::move(shape));
        scale(1);
    }
    return shape;
}

Numbered<double> CholeskyFactor::solve(Numbered<double> loads) const {
    // Item -k of `load` is that of the equation k rows above `column`, as item k of `terms` is: a
    // column's height never reaches above the first equation.
    for (const int column : Range{1, upper_.order()}) {
        const double* const terms = upper_.column_terms(column);
        double* const load = &loads[column];
        double rest = *load;
        for (const int k : Range{1, upper_.used_heights_[column] - 1}) {
            rest -= terms[k] * load[-k];
        }
        *load = rest / terms[0];
    }
    for (int column = upper_.order(); column >= 1; --column) {
        const double* const terms = upper_.column_terms(column);
        double* const load = &loads[column];
        const double solved = *load /= terms[0];
        for (const int k : Range{1, upper_.used_heights_[column] - 1}) {
            load[-k] -= terms[k] * solved;
        }
    }
    return loads;
}

}  // namespace tirn
