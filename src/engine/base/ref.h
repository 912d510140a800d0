#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

#include "engine/base/errors.h"

namespace engine {

// Base of everything held by Ref. Counts are not atomic: an object belongs to one thread.
//
// The count starts at one, for whoever made the object. So Ref(this) is safe in a constructor,
// and an object on the stack is never deleted by a Ref (which must then not outlive it).
class RefCounted {
 public:
  RefCounted() noexcept { ++_live; }
  RefCounted(const RefCounted&) noexcept : RefCounted() {}
  RefCounted& operator=(const RefCounted&) noexcept { return *this; }
  virtual ~RefCounted() { --_live; }

  // How many counted objects this thread has made and not freed; for finding leaks.
  static long LiveCount() { return _live; }

 private:
  friend class Retainer;

  // Put on an object being freed, so that a Ref made in its destructor cannot free it again.
  static constexpr int kDying = 1 << 30;

  static inline thread_local constinit long _live = 0;
  mutable int _count = 1;
};

// Keeps a counted object of any type alive.
class Retainer {
 public:
  Retainer() = default;
  explicit Retainer(const RefCounted* object) noexcept : _object(object) {
    if (_object) ++_object->_count;
  }
  Retainer(const Retainer& other) noexcept : Retainer(other._object) {}
  Retainer(Retainer&& other) noexcept : _object(other._object) { other._object = nullptr; }
  Retainer& operator=(Retainer other) noexcept {
    std::swap(_object, other._object);
    return *this;
  }
  ~Retainer() {
    if (!_object || --_object->_count > 0) return;
    _object->_count = RefCounted::kDying;
    delete _object;
  }

  // Takes over the count that a new object starts with.
  static Retainer Adopt(const RefCounted* object) noexcept {
    Retainer retainer;
    retainer._object = object;
    return retainer;
  }

  const RefCounted* get() const { return _object; }

 private:
  const RefCounted* _object = nullptr;
};

// A counted reference. T may be only forward-declared, or an interface of the counted object.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*> && std::convertible_to<U*, const RefCounted*>
  Ref(U* object) : _object(object), _retainer(object) {}
  // Refers to `object`, which is a base or a member of what `retainer` keeps.
  Ref(T* object, Retainer retainer)
      : _object(object), _retainer(object ? std::move(retainer) : Retainer()) {}
  template <class U>
    requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : _object(other.get()), _retainer(other.retainer()) {}

  Ref(const Ref&) = default;
  Ref(Ref&& other) noexcept : _object(other._object), _retainer(std::move(other._retainer)) {
    other._object = nullptr;
  }
  Ref& operator=(Ref other) noexcept {
    _object = other._object;
    _retainer = std::move(other._retainer);
    return *this;
  }

  explicit operator bool() const { return _object != nullptr; }
  T* operator->() const {
    if (!_object) ThrowNullReference(typeid(T*));
    return _object;
  }
  T& operator*() const { return *operator->(); }
  T* get() const { return _object; }
  const Retainer& retainer() const { return _retainer; }

  bool operator==(std::nullptr_t) const { return !_object; }
  bool operator==(const T* other) const { return _object == other; }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return _retainer.get() == other.retainer().get();
  }

 private:
  T* _object = nullptr;
  Retainer _retainer;
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  return Ref<T>(object, Retainer::Adopt(object));
}

// The same object as a U, or an empty Ref when it is none.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
  return Ref<U>(dynamic_cast<U*>(ref.get()), ref.retainer());
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& ref) const { return std::hash<T*>()(ref.get()); }
};
