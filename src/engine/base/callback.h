#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/base/owner.h"
#include "engine/base/ref.h"

namespace engine {

template <class Signature = void()>
class Callback;

// A function to be called later, which cannot outlive what it uses:
//
//   Callback<void(int)> a = {this, [this](int count) { Show(count); }};
//   Callback<void(int)> b = {this, &View::Show};  // equal to any other made the same way
//   Callback<> c = {kNoOwner, [id] { Tip::Show(id); }};
//   Callback<> d = [] { Save(); };
//
// The function may also take no arguments at all. Calling an empty callback, or one whose owner is
// destroyed, does nothing and gives a default value. The roads of late work (timers, tweens) take
// on the copy that EndingWithSpan gives, which also stands down with the span of its owner's
// lifespan in which it was made.
template <class R, class... Args>
class Callback<R(Args...)> {
  template <class F>
  static constexpr bool kAccepts =
      std::is_invocable_r_v<R, F&, Args...> || std::is_invocable_r_v<R, F&>;

 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
    requires(std::is_empty_v<F> || std::is_function_v<std::remove_pointer_t<F>>) && kAccepts<F>
  Callback(F function) : Callback(kNoOwner, std::move(function)) {}

  template <class F>
    requires(!std::is_member_function_pointer_v<F>) && kAccepts<F>
  Callback(Owner owner, F function) : Callback(new Function<F>(std::move(function)), owner) {}

  template <class T, class M>
    requires std::is_member_function_pointer_v<M>
  Callback(T* object, M method) : Callback(new Function<Method<T, M>>({object, method}), object) {}

  explicit operator bool() const { return static_cast<bool>(_target); }
  // False when empty, and once the owner is destroyed.
  bool IsLive() const {
    return _target && _target->owner.IsAlive() && !(_endsWithSpan && _target->owner.IsSpanOver());
  }
  // The same callback, which is skipped once its owner's span in which it was made is over: a
  // timer or a tween that a view asked for is not taken on after it has closed.
  Callback EndingWithSpan() const {
    Callback bound = *this;
    bound._endsWithSpan = true;
    return bound;
  }
  bool IsOwnedBy(const Owner& owner) const { return _target && _target->owner == owner; }

  R operator()(Args... args) const {
    if (!IsLive()) return R();
    // The function may overwrite the very callback through which it was called.
    const Ref<Target> target = _target;
    return target->Call(std::forward<Args>(args)...);
  }

  bool operator==(const Callback& other) const {
    return _target == other._target || (_target && other._target && _target->Is(*other._target));
  }

 private:
  struct Target : RefCounted {
    virtual R Call(Args... args) = 0;
    virtual bool Is(const Target& other) const = 0;
    Owner owner;
  };

  template <class T, class M>
  struct Method {
    template <class... Given>
    auto operator()(Given&&... given) const
        -> decltype((std::declval<T*>()->*std::declval<M>())(std::forward<Given>(given)...)) {
      return (object->*method)(std::forward<Given>(given)...);
    }
    bool operator==(const Method&) const = default;

    T* object;
    M method;
  };

  template <class F>
  struct Function final : Target {
    explicit Function(F&& wrapped) : function(std::move(wrapped)) {}

    R Call(Args... args) override {
      if constexpr (std::is_invocable_v<F&, Args...>) {
        return static_cast<R>(function(std::forward<Args>(args)...));
      } else {
        return static_cast<R>(function());
      }
    }

    bool Is(const Target& other) const override {
      if constexpr (std::is_pointer_v<F> || requires { function.method; }) {
        const auto* same = dynamic_cast<const Function*>(&other);
        return same && same->function == function;
      }
      return false;
    }

    F function;
  };

  Callback(Target* target, const Owner& owner) : _target(target, Retainer::Adopt(target)) {
    target->owner = owner;
  }

  Ref<Target> _target;
  bool _endsWithSpan = false;
};

}  // namespace engine
