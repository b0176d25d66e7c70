// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The storage that scripts/generate-tables writes the compiled-in tables in,
// and the views through which the library reads them.
//
// A table holds no pointers: its strings lie in one char array (the table's
// text) and its rows hold offsets and lengths into it; a list is an index
// range into a flat array of the table. Such data needs no relocation when
// the library is loaded, so it stays in read-only pages that every process
// shares. Views put a row and its table back together: a TableRange reads
// a run of stored rows as row views, a StringRange a run of strings as
// std::string_view.
#ifndef TONGWELL_DATA_TABLETEXT_H_
#define TONGWELL_DATA_TABLETEXT_H_

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <string_view>

namespace tongwell::data {

// Where a string lies in its table's text.
struct TextRef {
  std::uint16_t offset;
  std::uint16_t length;

  constexpr std::string_view in(const char* text) const { return {text + offset, length}; }
};

// Where a list lies in one of its table's flat arrays.
struct IndexRange {
  std::uint16_t first;
  std::uint16_t count;
};

// The text of a table whose rows need nothing but their text.
constexpr const char* tableText(const char* text) { return text; }

// The text of a table whose rows also hold lists: its storage names it.
template <class Storage>
constexpr const char* tableText(const Storage* storage) {
  return storage->text;
}

// The base of a generated row view: the stored row, and the table it reads
// its strings and lists from.
template <class StoredRow, class TableContext>
class TableRow {
 public:
  using Stored = StoredRow;
  using Context = TableContext;

  constexpr TableRow(const Stored& row, Context context) : row_(&row), context_(context) {}

  // The stored row, which identifies the row.
  constexpr const Stored* stored() const { return row_; }

 protected:
  constexpr const Stored& row() const { return *row_; }
  constexpr Context context() const { return context_; }
  constexpr std::string_view text(TextRef ref) const { return ref.in(tableText(context_)); }

 private:
  const Stored* row_;
  Context context_;
};

// How a range reads its items: a row view is made of its stored row and its
// table; a string is read from the table's text.
template <class Item>
struct TableItem {
  using Stored = typename Item::Stored;
  using Context = typename Item::Context;

  static constexpr Item read(const Stored& stored, Context context) { return Item(stored, context); }
};

template <>
struct TableItem<std::string_view> {
  using Stored = TextRef;
  using Context = const char*;

  static constexpr std::string_view read(const TextRef& stored, const char* text) { return stored.in(text); }
};

// A run of stored rows (or strings) of one table, read as `Item`s: a
// random-access range whose items are made when read.
template <class Item>
class TableRange {
 public:
  using Stored = typename TableItem<Item>::Stored;
  using Context = typename TableItem<Item>::Context;

  class iterator {
   public:
    using iterator_concept = std::random_access_iterator_tag;
    using iterator_category = std::random_access_iterator_tag;
    using value_type = Item;
    using difference_type = std::ptrdiff_t;
    using reference = Item;
    using pointer = void;

    // What `->` reaches through: the item, kept while the expression lasts.
    struct Arrow {
      Item item;
      constexpr const Item* operator->() const { return &item; }
    };

    constexpr iterator() = default;
    constexpr iterator(const Stored* at, Context context) : at_(at), context_(context) {}

    constexpr Item operator*() const { return TableItem<Item>::read(*at_, context_); }
    constexpr Arrow operator->() const { return Arrow{**this}; }
    constexpr Item operator[](difference_type n) const { return TableItem<Item>::read(at_[n], context_); }

    constexpr iterator& operator++() {
      ++at_;
      return *this;
    }
    constexpr iterator operator++(int) {
      iterator before = *this;
      ++at_;
      return before;
    }
    constexpr iterator& operator--() {
      --at_;
      return *this;
    }
    constexpr iterator operator--(int) {
      iterator before = *this;
      --at_;
      return before;
    }
    constexpr iterator& operator+=(difference_type n) {
      at_ += n;
      return *this;
    }
    constexpr iterator& operator-=(difference_type n) {
      at_ -= n;
      return *this;
    }
    friend constexpr iterator operator+(iterator it, difference_type n) { return it += n; }
    friend constexpr iterator operator+(difference_type n, iterator it) { return it += n; }
    friend constexpr iterator operator-(iterator it, difference_type n) { return it -= n; }
    friend constexpr difference_type operator-(const iterator& a, const iterator& b) { return a.at_ - b.at_; }
    friend constexpr bool operator==(const iterator& a, const iterator& b) { return a.at_ == b.at_; }
    friend constexpr std::strong_ordering operator<=>(const iterator& a, const iterator& b) {
      return a.at_ <=> b.at_;
    }

   private:
    const Stored* at_ = nullptr;
    Context context_{};
  };

  constexpr TableRange() = default;
  constexpr TableRange(const Stored* first, std::size_t size, Context context)
      : first_(first), size_(size), context_(context) {}
  // The list that `range` names in the flat array that starts at `array`.
  constexpr TableRange(const Stored* array, IndexRange range, Context context)
      : first_(array + range.first), size_(range.count), context_(context) {}

  constexpr iterator begin() const { return {first_, context_}; }
  constexpr iterator end() const { return {first_ + size_, context_}; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr Item operator[](std::size_t index) const {
    return TableItem<Item>::read(first_[index], context_);
  }
  constexpr Item front() const { return (*this)[0]; }
  constexpr Item back() const { return (*this)[size_ - 1]; }
  // The first stored item, which identifies the run.
  constexpr const Stored* stored() const { return first_; }

 private:
  const Stored* first_ = nullptr;
  std::size_t size_ = 0;
  Context context_{};
};

// A list of a table's strings.
using StringRange = TableRange<std::string_view>;

static_assert(std::random_access_iterator<StringRange::iterator>);
static_assert(std::ranges::random_access_range<StringRange> && std::ranges::sized_range<StringRange>);

}  // namespace tongwell::data

template <class Item>
inline constexpr bool std::ranges::enable_borrowed_range<tongwell::data::TableRange<Item>> = true;

#endif  // TONGWELL_DATA_TABLETEXT_H_
