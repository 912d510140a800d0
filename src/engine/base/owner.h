#pragma once

#include <type_traits>

#include "engine/base/handle.h"
#include "engine/base/lifespan.h"
#include "engine/base/ref.h"

namespace engine {

// Stands in for the owner of a lambda that captures only values, Refs and Handles.
struct NoOwner {};
inline constexpr NoOwner kNoOwner;

// The object on whose behalf later work is done. A counted owner is kept alive for it; a tracked
// owner calls it off by being destroyed, and one with a lifespan by the end of its life.
class Owner {
 public:
  Owner() = default;
  Owner(NoOwner) {}
  Owner(const RefCounted* object) : _held(object) {}
  template <class T>
    requires std::is_convertible_v<const T*, const RefCounted*> &&
             std::is_convertible_v<const T*, const Lifespan*>
  Owner(const T* object) : _held(object) {
    if (!object) return;
    const Lifespan& lifespan = *object;
    _liveness = lifespan.life().get();
    _span = lifespan.span();
  }
  Owner(const Tracked* object) : Owner(Handle<const Tracked>(object)) {}
  template <class T>
  Owner(const Ref<T>& object) : _held(object.retainer()), _absent(!object) {}
  template <class T>
  Owner(const Handle<T>& object)
      : _held(object.liveness().retainer()), _liveness(object.liveness().get()), _absent(!object) {}

  bool IsAlive() const { return !_absent && (!_liveness || _liveness->alive); }
  // Whether the owner's span in which this was made has ended; never for work made between spans.
  bool IsSpanOver() const { return _span && !_span->alive; }
  bool operator==(const Owner& other) const { return _held.get() == other._held.get(); }

 private:
  Retainer _held;
  const Liveness* _liveness = nullptr;  // Kept by _held.
  Ref<Liveness> _span;
  bool _absent = false;
};

}  // namespace engine
