#pragma once

#include <array>
#include <initializer_list>
#include <tuple>
#include <vector>

// Nodes, members, floors, spans and conditions are numbered from 1, as the engineer numbers them.

namespace tirn {

/// The integers `first` to `last`, both included: a set of valid answers, or a loop.
struct Range {
    int first;
    int last;

    constexpr bool contains(int number) const { return first <= number && number <= last; }

    struct Iterator {
        int number;

        constexpr int operator*() const { return number; }
        constexpr void operator++() { ++number; }
        friend constexpr bool operator==(Iterator, Iterator) = default;
    };
    constexpr Iterator begin() const { return {first}; }
    constexpr Iterator end() const { return {last < first ? first : last + 1}; }
};

/// Throws `out_of_range`.
[[noreturn]] void reject_number(int number, int count);

/// The position of item `number` among `count`.
[[gnu::always_inline]] inline std::size_t checked_index(int number, int count) {
    if (number < 1 || number > count) [[unlikely]] {
        reject_number(number, count);
    }
    return static_cast<std::size_t>(number - 1);
}

/// A list whose items are numbered from 1. Every access is checked.
template <class T>
class Numbered {
public:
    using Reference = typename std::vector<T>::reference;
    using ConstReference = typename std::vector<T>::const_reference;

    Numbered() = default;
    explicit Numbered(int count, const T& value = T{})
        : items_(static_cast<std::size_t>(count), value) {}
    Numbered(std::initializer_list<T> items) : items_(items) {}

    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    Range numbers() const { return {1, size()}; }
    bool has(int number) const { return numbers().contains(number); }

    // Inlined everywhere, as `checked_index` is: the check and the load take fewer steps than a
    // call, and the frame, the solution and the results are read item by item in every program.
    [[gnu::always_inline]] Reference operator[](int number) {
        return items_[checked_index(number, size())];
    }
    [[gnu::always_inline]] ConstReference operator[](int number) const {
        return items_[checked_index(number, size())];
    }

    /// Gives the new item's number.
    int push_back(T item) {
        items_.push_back(std::move(item));
        return size();
    }
    /// The new item takes `number`; those from there on move up by one.
    void insert(int number, T item) {
        items_.insert(items_.begin() + checked_index(number, size() + 1), std::move(item));
    }
    /// The items after `number` move down by one.
    void erase(int number) { items_.erase(items_.begin() + checked_index(number, size())); }
    void resize(int count) { items_.resize(static_cast<std::size_t>(count)); }
    /// Room for `count` items, so that pushing them moves none.
    void reserve(int count) { items_.reserve(static_cast<std::size_t>(count)); }
    void clear() { items_.clear(); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    friend bool operator==(const Numbered&, const Numbered&) = default;

    auto fields() { return std::tie(items_); }

private:
    std::vector<T> items_;
};

/// `Count` items numbered from 1. Every access is checked.
template <class T, int Count>
struct NumberedArray {
    using value_type = T;

    std::array<T, Count> items{};

    static constexpr int size() { return Count; }
    static constexpr Range numbers() { return {1, Count}; }
    static constexpr bool has(int number) { return numbers().contains(number); }

    T& operator[](int number) { return items[checked_index(number, Count)]; }
    const T& operator[](int number) const { return items[checked_index(number, Count)]; }

    T* data() { return items.data(); }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    friend bool operator==(const NumberedArray&, const NumberedArray&) = default;
};

}  // namespace tirn
