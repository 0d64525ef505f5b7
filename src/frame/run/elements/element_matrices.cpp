#include "frame/run/elements/element_matrices.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace tirn {
namespace {

double dot(const ElementVector& a, const ElementVector& b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

/// The terms of a row of a transformation other than 0. Most of T K T' would be products with
/// the zeros of T: from +0, those change no bit of a sum of finite terms, not even the sign of a 0.
class SparseRow {
public:
    SparseRow() = default;
    explicit SparseRow(const ElementVector& row) {
        for (std::size_t k = 0; k < row.items.size(); ++k) {
            if (row.items[k] != 0) {
                terms_[count_++] = {k, row.items[k]};
            }
        }
    }

    /// The row times `dense`, summed in the order of the freedoms as `dot` sums it.
    double dot(const ElementVector& dense) const {
        double sum = 0;
        for (int term = 0; term < count_; ++term) {
            sum += terms_[term].value * dense.items[terms_[term].index];
        }
        return sum;
    }

    /// Adds the row times each row of `matrix` to the items of `sums`: the same sums as `dot`
    /// makes of each, term by term in the same order, with all rows of `matrix` in one pass.
    void add_times_rows(const ElementMatrix& matrix, ElementVector& sums) const {
        for (int term = 0; term < count_; ++term) {
            const auto [index, value] = terms_[term];
            for (std::size_t row = 0; row < sums.items.size(); ++row) {
                sums.items[row] += value * matrix.items[row].items[index];
            }
        }
    }

private:
    struct Term {
        std::size_t index;  // in `items`
        double value;
    };
    std::array<Term, element_freedoms.last> terms_{};
    int count_ = 0;
};

bool all_finite(const ElementVector& vector) {
    return std::ranges::all_of(vector, [](double term) { return std::isfinite(term); });
}

}  // namespace

ElementVector operator*(const ElementMatrix& matrix, const ElementVector& vector) {
    ElementVector product;
    for (const int row : element_freedoms) {
        product[row] = dot(matrix[row], vector);
    }
    return product;
}

void mirror_stiffness(ElementMatrix& stiffness) {
    for (const int row : element_freedoms) {
        for (const int column : Range{1, row - 1}) {
            stiffness[row][column] = stiffness[column][row];
        }
    }
}

ElementMatrix member_to_frame_axes(double sine, double cosine) {
    ElementMatrix t;
    t[1][1] = t[4][4] = 1;
    t[2][2] = t[3][3] = t[5][5] = t[6][6] = cosine;
    t[2][3] = t[5][6] = sine;
    t[3][2] = t[6][5] = -sine;
    return t;
}

ElementMatrices transformed(const ElementMatrices& element, const ElementMatrix& transformation) {
    NumberedArray<SparseRow, element_freedoms.last> rows_of_t;
    for (const int row : element_freedoms) {
        rows_of_t[row] = SparseRow(transformation[row]);
    }
    // K is symmetric, so a row of T K is K times that row of T, and a column of T K T' is T K
    // times that row of T. Every term is a sum from +0 over the terms of a row of T in the order
    // of the freedoms, whichever way round the loops run.
    ElementMatrix tk;
    for (const int row : element_freedoms) {
        rows_of_t[row].add_times_rows(element.stiffness, tk[row]);
    }
    ElementMatrices result;
    ElementVector column_of_tkt;
    for (const int column : element_freedoms) {
        column_of_tkt = {};
        rows_of_t[column].add_times_rows(tk, column_of_tkt);
        for (const int row : Range{1, column}) {
            result.stiffness[row][column] = column_of_tkt[row];
        }
    }
    mirror_stiffness(result.stiffness);  // symmetric to the last bit
    for (const int row : element_freedoms) {
        result.end_loads[row] = rows_of_t[row].dot(element.end_loads);
    }
    return result;
}

bool is_finite(const ElementMatrices& element) {
    return std::ranges::all_of(element.stiffness, all_finite) && all_finite(element.end_loads);
}

}  // namespace tirn
