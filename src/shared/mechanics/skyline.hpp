#pragma once

#include <optional>
#include <span>
#include <vector>

#include "shared/numbered.hpp"

// The linear solver of frames, buildings and beams. Equations are numbered from 1.

namespace tirn {

/// A symmetric matrix of which each column is stored from the diagonal up to its skyline.
class SkylineMatrix {
public:
    /// All zeros. A height counts the diagonal term, which every column has.
    explicit SkylineMatrix(const Numbered<int>& column_heights);
    static SkylineMatrix banded(int order, int height);
    static SkylineMatrix full(int order) { return banded(order, order); }

    int order() const { return used_heights_.size(); }

    /// Adds to a term on or above the diagonal, and so to its mirror image. One outside the
    /// skyline throws `out_of_range`.
    void add(int row, int column, double value);
    /// Any term, on either side of the diagonal.
    double term(int row, int column) const;
    std::span<const double> stored_terms() const { return terms_; }

    /// The height of each column up to the topmost term that has been other than 0.
    const Numbered<int>& used_heights() const { return used_heights_; }
    bool has_positive_diagonal() const;

private:
    friend class CholeskyFactor;

    int stored_height(int column) const { return starts_[column + 1] - starts_[column]; }
    /// Item k is the term k rows above the diagonal.
    double* column_terms(int column) { return terms_.data() + starts_[column]; }
    const double* column_terms(int column) const { return terms_.data() + starts_[column]; }

    Numbered<int> starts_;  // of each column in `terms_`, and the end of the last
    Numbered<int> used_heights_;
    std::vector<double> terms_;
};

/// U of K = Uᵀ U.
class CholeskyFactor {
public:
    /// Nothing when the matrix is not positive definite, or is so by rounding only, as the
    /// stiffness of a mechanism can be.
    static std::optional<CholeskyFactor> factorise(SkylineMatrix matrix);
    /// Of a matrix that `factorise` refuses, the equation that has no stiffness: the first whose
    /// pivot is lost, or else the one that moves most in the mode of least stiffness.
    static int equation_without_stiffness(SkylineMatrix matrix);

    /// x of K x = `loads`.
    Numbered<double> solve(Numbered<double> loads) const;

private:
    explicit CholeskyFactor(SkylineMatrix matrix) : upper_(std::move(matrix)) {}

    bool eliminate(int column);
    Numbered<double> least_stiffness_mode(const Numbered<double>& diagonal) const;
    double least_relative_stiffness(const Numbered<double>& diagonal) const;

    SkylineMatrix upper_;
};

}  // namespace tirn
