#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/signal.h"

namespace engine {

// A value that tells its listeners when it changes.
template <class T>
class Observable {
 public:
  using Listener = Callback<void(T)>;

  Observable() = default;
  explicit Observable(T value) : _value(std::move(value)) {}

  const T& Get() const { return _value; }
  void Set(T value) {
    if (value != _value) SetAndNotify(std::move(value));
  }
  // Tells the listeners even when the value is the same.
  void SetAndNotify(T value) {
    _value = std::move(value);
    onChanged.Invoke(_value);
  }

  // Calls the listener with the present value, and then with every new one.
  void Subscribe(Listener listener) {
    onChanged.Add(listener);
    listener(_value);
  }

  // Listening changes nothing, so a listener may subscribe through a const reference.
  mutable Signal<T> onChanged;

 private:
  T _value{};
};

// A map that tells its listeners of each entry added, replaced or removed.
template <class Key, class Value>
class ObservableMap {
 public:
  const OrderedMap<Key, Value>& entries() const { return _entries; }

  void Set(Key key, Value value) {
    if (Value* present = _entries.Find(key)) {
      onReplaced.Invoke(key, std::exchange(*present, value), value);
    } else {
      _entries.Add(key, value);
      onAdded.Invoke(key, value);
    }
  }

  bool Remove(Key key) {
    const Value* present = _entries.Find(key);
    if (!present) return false;
    const Value removed = *present;
    _entries.erase(key);
    onRemoved.Invoke(key, removed);
    return true;
  }

  void Clear() {
    _entries.clear();
    onCleared.Invoke();
  }

  mutable Signal<Key, Value> onAdded;
  mutable Signal<Key, Value, Value> onReplaced;  // The old value, then the new one.
  mutable Signal<Key, Value> onRemoved;
  mutable Signal<> onCleared;

 private:
  OrderedMap<Key, Value> _entries;
};

// A list that tells its listeners of each item added, removed or replaced, with its position.
template <class T>
class ObservableList {
 public:
  const std::vector<T>& items() const { return _items; }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }
  size_t size() const { return _items.size(); }
  bool empty() const { return _items.empty(); }
  const T& operator[](size_t index) const { return _items.at(index); }

  void Add(T item) {
    _items.push_back(item);
    onAdded.Invoke(_items.size() - 1, item);
  }

  bool Remove(const T& item) {
    for (size_t i = 0; i < _items.size(); ++i) {
      if (!(_items[i] == item)) continue;
      const T removed = _items[i];
      _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
      onRemoved.Invoke(i, removed);
      return true;
    }
    return false;
  }

  void Replace(size_t index, T item) {
    const T old = std::exchange(_items.at(index), item);
    onReplaced.Invoke(index, old, item);
  }

  void Clear() {
    _items.clear();
    onCleared.Invoke();
  }

  Signal<size_t, T> onAdded;
  Signal<size_t, T> onRemoved;
  Signal<size_t, T, T> onReplaced;  // The old item, then the new one.
  Signal<> onCleared;

 private:
  std::vector<T> _items;
};

}  // namespace engine
