// A table with explicit bounds (lower..upper, both included), as the client's record tables are
// declared (Characters 1..MaxPlayers, WorldMaps 1..MaxMaps, ...). Every access is checked: an index
// outside the bounds raises error 9 (index out of range) for the caller's trap to report.
#pragma once

#include "platform/error.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace client {

template <class T> class Table {
public:
    Table() = default;
    Table(long lower, long upper) { Resize(lower, upper); }

    // Sizes to lower..upper; every element is value-initialised (an empty table when upper < lower).
    // A table that grows lets its old elements go first: the old and the new never take memory at
    // the same time (limits from the server may ask for a great deal of both).
    void Resize(long lower, long upper) {
        lower_ = lower;
        const size_t n = upper >= lower ? static_cast<size_t>(upper - lower + 1) : 0;
        if (n > items_.capacity()) std::vector<T>().swap(items_);
        items_.assign(n, T{});
    }
    // Keeps the elements that stay in range (ReDim Preserve).
    void ResizePreserve(long upper) {
        items_.resize(upper >= lower_ ? static_cast<size_t>(upper - lower_ + 1) : 0);
    }

    long lower() const { return lower_; }
    long upper() const { return lower_ + static_cast<long>(items_.size()) - 1; }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    bool Contains(long i) const { return i >= lower_ && i <= upper(); }

    T& operator[](long i) { return items_[Index(i)]; }
    const T& operator[](long i) const { return items_[Index(i)]; }

    // Unchecked iteration over every element, in index order.
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    size_t Index(long i) const {
        if (i < lower_ || i > upper()) RaiseError(ErrIndexOutOfRange, "client");
        return static_cast<size_t>(i - lower_);
    }

    long lower_ = 0;
    std::vector<T> items_;
};

// A table of fixed bounds held inside a record (Inventory 1..24, Npcs 1..15, ...), checked like Table.
template <class T, long Lower, long Upper> class FixedTable {
    static_assert(Upper >= Lower);

public:
    static constexpr long lower() { return Lower; }
    static constexpr long upper() { return Upper; }
    static constexpr size_t size() { return static_cast<size_t>(Upper - Lower + 1); }
    static constexpr bool Contains(long i) { return i >= Lower && i <= Upper; }

    T& operator[](long i) { return items_[Index(i)]; }
    const T& operator[](long i) const { return items_[Index(i)]; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const FixedTable&) const = default;

private:
    static size_t Index(long i) {
        if (i < Lower || i > Upper) RaiseError(ErrIndexOutOfRange, "client");
        return static_cast<size_t>(i - Lower);
    }

    std::array<T, static_cast<size_t>(Upper - Lower + 1)> items_{};
};

// A two-dimensional table 0..maxX by 0..maxY (map cells, door states), stored with x varying
// fastest: all x of row 0, then row 1, ... Access by (x, y) is checked on both axes.
template <class T> class Grid {
public:
    Grid() = default;
    Grid(long maxX, long maxY) { Resize(maxX, maxY); }

    // Sizes to 0..maxX by 0..maxY, every element value-initialised (empty when either max < 0).
    void Resize(long maxX, long maxY) {
        if (maxX < 0 || maxY < 0) {
            maxX_ = maxY_ = -1;
            items_.clear();
            return;
        }
        maxX_ = maxX;
        maxY_ = maxY;
        const size_t n = static_cast<size_t>(maxX + 1) * static_cast<size_t>(maxY + 1);
        if (n > items_.capacity()) std::vector<T>().swap(items_); // as Table::Resize
        items_.assign(n, T{});
    }

    long maxX() const { return maxX_; }
    long maxY() const { return maxY_; }
    long width() const { return maxX_ + 1; }
    long height() const { return maxY_ + 1; }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    bool Contains(long x, long y) const { return x >= 0 && y >= 0 && x <= maxX_ && y <= maxY_; }

    T& operator()(long x, long y) { return items_[Index(x, y)]; }
    const T& operator()(long x, long y) const { return items_[Index(x, y)]; }

    // Unchecked iteration in storage order (x fastest).
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const Grid&) const = default;

private:
    size_t Index(long x, long y) const {
        if (!Contains(x, y)) RaiseError(ErrIndexOutOfRange, "client");
        return static_cast<size_t>(y) * static_cast<size_t>(maxX_ + 1) + static_cast<size_t>(x);
    }

    long maxX_ = -1;
    long maxY_ = -1;
    std::vector<T> items_;
};

} // namespace client
