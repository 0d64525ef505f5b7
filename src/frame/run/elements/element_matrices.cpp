#include "frame/run/elements/element_matrices.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tirn {
namespace {

double dot(const ElementVector& a, const ElementVector& b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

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

ElementMatrix transposed(const ElementMatrix& matrix) {
    ElementMatrix result;
    for (const int row : element_freedoms) {
        for (const int column : element_freedoms) {
            result[column][row] = matrix[row][column];
        }
    }
    return result;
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
    ElementMatrices result;
    for (const int row : element_freedoms) {
        // K is symmetric, so a row of T K is K times that row of T.
        result.stiffness[row] = transformation * (element.stiffness * transformation[row]);
    }
    mirror_stiffness(result.stiffness);  // symmetric to the last bit
    result.end_loads = transformation * element.end_loads;
    return result;
}

bool is_finite(const ElementMatrices& element) {
    return std::ranges::all_of(element.stiffness, all_finite) && all_finite(element.end_loads);
}

}  // namespace tirn
