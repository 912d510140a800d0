#pragma once

#include <initializer_list>
#include <utility>

#include "engine/base/handle.h"
#include "engine/base/ref.h"

namespace engine {

// Base of a counted object that is in use for spans of time, as a view is while it is open, and
// whose life ends before it is freed, as a view's does when it is let go. Work handed out on its
// behalf ends with it: a callback made for it is skipped once its life is over, and one that a road
// of late work (a timer, a tween) takes on is skipped as soon as the span in which it was
// made is over. A callback made between spans ends only with the life.
class Lifespan {
 public:
  Lifespan() = default;
  Lifespan(const Lifespan&) = delete;
  Lifespan& operator=(const Lifespan&) = delete;
  virtual ~Lifespan() { EndLife(); }

  const Ref<Liveness>& life() const { return _life; }
  // Empty between spans.
  const Ref<Liveness>& span() const { return _span; }

 protected:
  // Starts a span, unless one is running.
  void BeginSpan() {
    if (!_span) _span = MakeRef<Liveness>();
  }
  // What is made from now on belongs to no span; what the running span made lives until EndSpan.
  void LeaveSpan() {
    if (_span) _leaving = std::exchange(_span, nullptr);
  }
  void EndSpan() {
    for (Ref<Liveness>* span : {&_span, &_leaving}) {
      if (*span) std::exchange(*span, nullptr)->alive = false;
    }
  }
  void EndLife() {
    EndSpan();
    _life->alive = false;
  }

 private:
  Ref<Liveness> _life = MakeRef<Liveness>();
  Ref<Liveness> _span;
  Ref<Liveness> _leaving;
};

}  // namespace engine
