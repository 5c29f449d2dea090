// A table with explicit bounds (lower..upper, both included), as the client's record tables are
// declared (Characters 1..MaxPlayers, WorldMaps 1..MaxMaps, ...). Every access is checked: an index
// outside the bounds raises error 9 (index out of range) for the caller's trap to report.
#pragma once

#include "platform/error.h"

#include <string_view>
#include <vector>

namespace client {

template <class T>
class Table {
public:
    Table() = default;
    Table(long lower, long upper) { Resize(lower, upper); }

    // Sizes to lower..upper; every element is value-initialised (an empty table when upper < lower).
    void Resize(long lower, long upper) {
        lower_ = lower;
        items_.assign(upper >= lower ? static_cast<size_t>(upper - lower + 1) : 0, T{});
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

} // namespace client
