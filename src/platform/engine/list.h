/*
 * Wraps std::vector, and constant tables through at, so that access by index throws instead of
 * reading out of bounds. Element access and removal go through checked, which tests the int before
 * it becomes unsigned. Iteration uses the vector's own iterators and has no such check.
 */
#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

[[noreturn]] void throw_bad_index(int index, int size);

/// A list addressed by `int`, with every index checked: a bad one throws and so ends only its handler.
template <class T>
class List {
 public:
  List() = default;
  List(std::initializer_list<T> items) : items_(items) {}

  int size() const { return static_cast<int>(items_.size()); }
  bool empty() const { return items_.empty(); }
  bool has(int index) const { return index >= 0 && index < size(); }

  T& operator[](int index) { return items_[checked(index)]; }
  const T& operator[](int index) const { return items_[checked(index)]; }
  // On an empty list this asks for index -1, so it throws as well.
  T& back() { return (*this)[size() - 1]; }
  const T& back() const { return (*this)[size() - 1]; }

  // The item comes by value, so a list can add a copy of its own element even when the vector
  // moves its storage. The returned reference lasts only until the storage moves again.
  T& add(T item = {}) { return items_.emplace_back(std::move(item)); }
  void remove_at(int index) { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(checked(index))); }
  void clear() { items_.clear(); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  bool operator==(const List&) const = default;

 private:
  std::size_t checked(int index) const {
    if (!has(index)) throw_bad_index(index, size());
    return static_cast<std::size_t>(index);
  }

  std::vector<T> items_;
};

/// The checked element of a constant table.
template <class Table>
auto& at(Table& table, int index) {
  const int size = static_cast<int>(std::size(table));
  if (index < 0 || index >= size) throw_bad_index(index, size);
  return table[static_cast<std::size_t>(index)];
}

}  // namespace engine
