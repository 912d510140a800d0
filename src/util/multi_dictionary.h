#pragma once

#include <unordered_map>
#include <utility>

#include "core/prelude.h"

namespace thornvale {

// A value for each cell of an unbounded grid; cells never set read as the default.
template <class T>
class MultiDictionary {
 public:
  MultiDictionary() = default;
  explicit MultiDictionary(T absent) : _default(std::move(absent)) {}

  T Get(int x, int y) const {
    const auto found = _dictionary.find({x, y});
    return found == _dictionary.end() ? _default : found->second;
  }
  void Set(int x, int y, T value) { _dictionary.insert_or_assign({x, y}, std::move(value)); }
  bool Remove(int x, int y) { return _dictionary.erase({x, y}) > 0; }
  bool Contains(int x, int y) const { return _dictionary.contains({x, y}); }
  void Clear() { _dictionary.clear(); }

  // Pairs of cell and value, in no particular order. Do not change the map during the walk.
  auto begin() const { return _dictionary.begin(); }
  auto end() const { return _dictionary.end(); }

 private:
  std::unordered_map<Vec2i, T> _dictionary;
  T _default{};
};

}  // namespace thornvale
