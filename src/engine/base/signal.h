#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/callback.h"

namespace engine {

// A list of listeners, called in the order in which they were added.
template <class... Args>
class Signal {
 public:
  using Listener = Callback<void(Args...)>;

  void Add(Listener listener) {
    std::erase_if(_listeners, [](const Listener& other) { return !other.IsLive(); });
    if (listener) _listeners.push_back(std::move(listener));
  }

  // Makes `listener` the only one.
  void Set(Listener listener) {
    Clear();
    Add(std::move(listener));
  }

  // Removes the latest listener that equals this one.
  void Remove(const Listener& listener) {
    for (size_t i = _listeners.size(); i-- > 0;) {
      if (_listeners[i] == listener) {
        _listeners.erase(_listeners.begin() + i);
        return;
      }
    }
  }

  bool Contains(const Listener& listener) const {
    return std::ranges::find(_listeners, listener) != _listeners.end();
  }

  void RemoveAll(const Owner& owner) {
    std::erase_if(_listeners, [&](const Listener& other) { return other.IsOwnedBy(owner); });
  }

  void Clear() { std::vector<Listener>().swap(_listeners); }
  bool empty() const { return _listeners.empty(); }
  size_t size() const { return _listeners.size(); }

  // Calls those who listen now; they may add and remove listeners, or free the signal itself.
  void Invoke(Args... args) const {
    if (_listeners.empty()) return;
    for (const Listener& listener : std::vector<Listener>(_listeners)) listener(args...);
  }

 private:
  std::vector<Listener> _listeners;
};

}  // namespace engine
