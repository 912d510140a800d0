#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "core/prelude.h"

namespace thornvale {

// Any one value, or none: the data of an event or timer, the argument of a view or state.
//
// It is read back as the type that was put in, except that all integers are alike, so are float and
// double, every text is a std::string, and a Ref or Handle may be read as any class of its object.
class Payload {
 public:
  Payload() = default;
  Payload(std::nullptr_t) {}
  template <class T>
    requires(!std::is_base_of_v<Payload, T>)
  Payload(T value) {
    Put(std::move(value));
  }

  bool HasValue() const { return static_cast<bool>(_box); }

  template <class T>
  bool Is() const {
    return Read<T>([](const auto&) {});
  }
  // Throws std::invalid_argument when it holds something else. None reads as a null Ref or Handle.
  template <class T>
  T Get() const {
    if constexpr (kIsRef<T> || kIsHandle<T> || std::is_arithmetic_v<T>) {
      if (Is<T>() || (!HasValue() && !std::is_arithmetic_v<T>)) return GetOr<T>();
    } else if (const T* value = Find<T>()) {
      return *value;
    }
    ThrowMismatch(typeid(T));
  }
  template <class T>
  T GetOr(T fallback = {}) const {
    Read<T>([&](const auto& value) { fallback = static_cast<T>(value); });
    return fallback;
  }
  // The object as a Ref<T> or, for a scene's, a Handle<T>; null when it is none.
  template <class T>
  auto As() const {
    static_assert(std::is_base_of_v<RefCounted, T> || std::is_base_of_v<Tracked, T>,
                  "A value is kept by value: read it with Is and Get.");
    return GetOr<std::conditional_t<std::is_base_of_v<Tracked, T>, Handle<T>, Ref<T>>>();
  }

  // How many values an EventArgs holds; 0 for anything else.
  int GetArgCount() const { return _box ? _box->argCount : 0; }

 private:
  struct Box : RefCounted {
    int argCount = 0;
  };
  template <class T>
  struct Boxed final : Box {
    explicit Boxed(T&& boxed) : value(std::move(boxed)) {}
    T value;
  };

  template <class T>
  static constexpr bool kIsRef = requires(T value) { value.retainer(); };
  template <class T>
  static constexpr bool kIsHandle = requires(T value) {
    value.get();
    value.liveness();
  };
  template <class T>
  static constexpr bool kIsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

  template <class T>
  void Store(T value) {
    _box = MakeRef<Boxed<T>>(std::move(value));
    if constexpr (requires { T::kArgCount; }) _box->argCount = T::kArgCount;
  }

  template <class T>
  void Put(T value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      Store(std::string(std::move(value)));
    } else if constexpr (std::is_convertible_v<T, const RefCounted*>) {
      Put(Ref(value));
    } else if constexpr (std::is_convertible_v<T, const Tracked*>) {
      Put(Handle(value));
    } else if constexpr (kIsRef<T>) {
      if (value) Store(value.retainer());
    } else if constexpr (kIsHandle<T>) {
      if (value) Store(Handle(const_cast<Tracked*>(dynamic_cast<const Tracked*>(value.get()))));
    } else if constexpr (kIsInteger<T>) {
      Store<int64_t>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      Store<double>(value);
    } else {
      static_assert(!std::is_pointer_v<T>, "A payload may outlive a pointer: send a value.");
      Store(std::move(value));
    }
  }

  template <class T>
  const T* Find() const {
    const auto* boxed = dynamic_cast<const Boxed<T>*>(_box.get());
    return boxed ? &boxed->value : nullptr;
  }

  // Hands the value to `take` if it can be read as a T.
  template <class T>
  bool Read(const auto& take) const {
    if constexpr (kIsRef<T>) {
      const Retainer* held = Find<Retainer>();
      if (!held) return false;
      const T object(dynamic_cast<decltype(T().get())>(const_cast<RefCounted*>(held->get())),
                     *held);
      if (object) take(object);
      return static_cast<bool>(object);
    } else if constexpr (kIsHandle<T>) {
      const auto* held = Find<Handle<Tracked>>();
      if (!held) return false;
      const T object(dynamic_cast<decltype(T().get())>(held->get()), held->liveness());
      if (object) take(object);
      return object || !*held;
    } else {
      using Stored = std::conditional_t<kIsInteger<T>, int64_t,
                                        std::conditional_t<std::is_floating_point_v<T>, double, T>>;
      const Stored* value = Find<Stored>();
      if (value) take(*value);
      return value != nullptr;
    }
  }

  [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

  Ref<Box> _box;
};

}  // namespace thornvale
