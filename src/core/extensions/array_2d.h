#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace Fernwick {

/// A rectangular grid of items, stored row by row.
template <class T>
class Array2D {
public:
    Array2D() = default;
    Array2D(size_t rows, size_t columns, const T& fill = T())
        : m_rows(rows), m_columns(columns), m_items(rows * columns, fill) {}
    /// Rows of unequal length are cut or padded to the first row's length.
    Array2D(std::initializer_list<std::initializer_list<T>> rows)
        : m_rows(rows.size()), m_columns(rows.size() ? rows.begin()->size() : 0) {
        m_items.reserve(m_rows * m_columns);
        for (const auto& row : rows) {
            for (size_t column = 0; column < m_columns; ++column) {
                m_items.push_back(column < row.size() ? *(row.begin() + column) : T());
            }
        }
    }

    size_t rows() const { return m_rows; }
    size_t columns() const { return m_columns; }
    /// Throws `std::out_of_range` outside the grid.
    T& at(size_t row, size_t column) { return m_items.at(Index(row, column)); }
    const T& at(size_t row, size_t column) const { return m_items.at(Index(row, column)); }

private:
    size_t Index(size_t row, size_t column) const {
        return row < m_rows && column < m_columns ? row * m_columns + column : m_items.size();
    }

    size_t m_rows = 0, m_columns = 0;
    std::vector<T> m_items;
};

}  // namespace Fernwick
