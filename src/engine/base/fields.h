#pragma once

#include <string_view>

// A class whose members are injected, serialized or set from a template lists them once:
//
//   void Fields(auto& visit) {
//     Base::Fields(visit);
//     visit("speed", speed);
//   }
//
// Each kind of visitor is a callable that takes a name and a reference to the member.
namespace engine {

namespace detail {
struct AnyFieldVisitor {
  template <class T>
  void operator()(std::string_view, T&) const {}
};
}  // namespace detail

template <class T>
concept HasFields = requires(T& object, detail::AnyFieldVisitor& visit) { object.Fields(visit); };

// Visits nothing when the class lists no fields.
template <class T, class Visitor>
void ForEachField(T& object, Visitor&& visit) {
  if constexpr (HasFields<T>) object.Fields(visit);
}

}  // namespace engine
