#pragma once

#include <concepts>
#include <cstddef>
#include <functional>

#include "engine/base/cell_pool.h"
#include "engine/base/ref.h"

namespace engine {

// Outlives a tracked object to tell its handles that it is gone.
struct Liveness final : RefCounted {
  bool alive = true;

  static void* operator new(size_t size) { return AllocateRecordCell(size); }
  static void operator delete(void* liveness, size_t size) { FreeRecordCell(liveness, size); }
};

// Base of what has one owner, such as the scene, and is known to all others by Handle.
class Tracked {
 public:
  Tracked() = default;
  // A copy is a new object with handles of its own.
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { MarkDestroyed(); }

  // Nodes and components lie side by side in the order of their making, each from a cache line.
  static void* operator new(size_t size) { return AllocateObjectCell(size); }
  static void operator delete(void* object, size_t size) { FreeObjectCell(object, size); }

  bool IsDestroyed() const { return !_liveness->alive; }
  const Ref<Liveness>& liveness() const { return _liveness; }

 protected:
  // From now on every handle tests false, though the memory may be freed later.
  void MarkDestroyed() { _liveness->alive = false; }

 private:
  Ref<Liveness> _liveness = MakeRef<Liveness>();
};

// A weak reference. T may be only forward-declared, or an interface of the tracked object.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*> && std::convertible_to<U*, const Tracked*>
  Handle(U* object) : _object(object), _liveness(object ? object->liveness() : nullptr) {}
  // Refers to `object`, which is a base or a member of what `liveness` tracks.
  Handle(T* object, const Ref<Liveness>& liveness)
      : _object(object), _liveness(object ? liveness : nullptr) {}
  template <class U>
    requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
  Handle(const Handle<U>& other) : _object(other.get()), _liveness(other.liveness()) {}

  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* object = get();
    if (!object) ThrowNullReference(typeid(T*));
    return object;
  }
  T& operator*() const { return *operator->(); }
  // Null once the object is destroyed.
  T* get() const {
    const Liveness* liveness = _liveness.get();
    return liveness && liveness->alive ? _object : nullptr;
  }
  const Ref<Liveness>& liveness() const { return _liveness; }
  // The object even once destroyed: for the one that frees it, which knows that it is still there.
  T* unchecked() const { return _object; }

  bool operator==(std::nullptr_t) const { return !get(); }
  bool operator==(const T* other) const { return get() == other; }
  // Identity survives destruction, so a handle stays usable as a key.
  template <class U>
  bool operator==(const Handle<U>& other) const {
    return _liveness == other.liveness();
  }

 private:
  T* _object = nullptr;
  Ref<Liveness> _liveness;
};

template <class T>
Handle(T*) -> Handle<T>;

// The same object as a U, or an empty handle when it is none.
template <class U, class T>
Handle<U> HandleCast(const Handle<T>& handle) {
  return Handle<U>(dynamic_cast<U*>(handle.get()), handle.liveness());
}

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
  size_t operator()(const engine::Handle<T>& handle) const {
    return std::hash<const void*>()(handle.liveness().get());
  }
};
