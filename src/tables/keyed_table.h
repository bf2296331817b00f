// Rows keyed by a display string (a position code, a skill or archetype key), one column of
// such rows read like a map, and short lists of varying length kept inside rows. Every lookup
// assumes its key exists. The keys are mostly names a save holds (a player's position), so a
// missing key is a save's value the game never wrote: it ends the action as a damaged save,
// naming the table and the key.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/save_check.h"

namespace ostrel {

// A list of at most N entries that a constant row can hold: {"OLpass", "OLrush"}.
template <class T, std::size_t N>
struct FixedList {
    std::array<T, N> items{};
    std::size_t count = 0;

    constexpr FixedList() = default;
    // More than N values do not compile in a constant table.
    constexpr FixedList(std::initializer_list<T> values) {
        for (const T& value : values) items.at(count++) = value;
    }
    constexpr const T* begin() const { return items.data(); }
    constexpr const T* end() const { return items.data() + count; }
    constexpr std::size_t size() const { return count; }
    constexpr bool empty() const { return count == 0; }
    constexpr const T& operator[](std::size_t i) const { return items[i]; }
    std::span<const T> list() const { return {items.data(), count}; }
};

// Rows have a `key` member.
template <class Row>
const Row* findKeyed(std::span<const Row> rows, std::string_view key) {
    for (const Row& row : rows)
        if (row.key == key) return &row;
    return nullptr;
}

template <class Row>
const Row& keyedRow(std::span<const Row> rows, std::string_view key, std::string_view table) {
    if (const Row* row = findKeyed(rows, key)) return *row;
    OSTREL_SAVE_DAMAGE(std::string(table) + " has no entry \"" + std::string(key) + "\"");
}

// One column of keyed rows: positionStarterCounts["QB"] is 1.
template <class Row, class T>
struct KeyedColumn {
    std::span<const Row> rows;
    T Row::*member;
    std::string_view table;

    const T& operator[](std::string_view key) const { return keyedRow(rows, key, table).*member; }
    // nullptr when the key is not in the table.
    const T* find(std::string_view key) const {
        const Row* row = findKeyed(rows, key);
        return row ? &(row->*member) : nullptr;
    }
    bool contains(std::string_view key) const { return findKeyed(rows, key) != nullptr; }
    std::size_t size() const { return rows.size(); }
};

}  // namespace ostrel
