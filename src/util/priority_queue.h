#pragma once

#include <functional>
#include <queue>
#include <stdexcept>
#include <utility>
#include <vector>

namespace thornvale {

// Hands out the greatest item first. Unlike the standard queue it throws when it is empty.
template <class T, class Less = std::less<T>>
class PriorityQueue {
 public:
  explicit PriorityQueue(Less less = {}) : _heap(std::move(less)) {}

  int Count() const { return static_cast<int>(_heap.size()); }
  void Push(T item) { _heap.push(std::move(item)); }

  const T& Top() const {
    if (_heap.empty()) throw std::logic_error("优先队列为空");
    return _heap.top();
  }

  T Pop() {
    T top = Top();
    _heap.pop();
    return top;
  }

 private:
  std::priority_queue<T, std::vector<T>, Less> _heap;
};

}  // namespace thornvale
