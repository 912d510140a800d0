/*
 * Turns values into JSON and back by choosing a branch for the type at compile time and recursing
 * into elements and members. `Write` and `Read` test the kinds in the same order, so a type takes
 * matching branches in both. That order matters: texts and maps are ranges as well, so they must
 * be caught before the general range, and what fits no kind is taken for a struct with `Fields`.
 */
#pragma once

#include <concepts>
#include <nlohmann/json.hpp>
#include <optional>
#include <ranges>
#include <string>

#include "engine/base/ref.h"
#include "net/messages/codec.h"

// How a part of the player is written to the database: as JSON, by the names in its `Fields`, so
// that members may be added later. Members are numbers, enums, texts, optionals, vectors, sets,
// maps, `Ref`s to messages and further structs with `Fields`.
namespace sandbox::saved_form {

std::string ToHex(const protos::Bytes& bytes);
protos::Bytes FromHex(const std::string& text);

template <class T>
concept Plain = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>;
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires { typename T::mapped_type; };
// Has no `Type` unless specialised, so `MessageRef` holds for `engine::Ref` alone.
template <class T>
struct MessageOf {};
template <class T>
struct MessageOf<engine::Ref<T>> {
  using Type = T;
};
template <class T>
concept MessageRef = requires { typename MessageOf<T>::Type; };

template <class T>
nlohmann::json Write(const T& value) {
  // Starts as null and stays so for a null `Ref`, an empty optional or an empty container; `Read`
  // turns null back into an empty value.
  nlohmann::json json;
  if constexpr (Plain<T>) {
    json = value;
  } else if constexpr (MessageRef<T>) {
    if (value) json = ToHex(protos::Serialize(*value));
  } else if constexpr (Optional<T>) {
    if (value) json = Write(*value);
  } else if constexpr (Map<T>) {
    for (const auto& [key, entry] : value) {
      // Pairs in an array allow keys that are not texts: a map from 3 to 5 becomes [[3,5]].
      json.push_back(nlohmann::json::array({Write(key), Write(entry)}));
    }
  } else if constexpr (std::ranges::range<T>) {
    for (const typename T::value_type& element : value) json.push_back(Write(element));
  } else {
    auto visit = [&](const char* name, const auto& member) { json[name] = Write(member); };
    // `Fields` is not const because `Read` assigns through it; this visitor only reads.
    const_cast<T&>(value).Fields(visit);
  }
  return json;
}

template <class T>
T Read(const nlohmann::json& json) {
  T value{};
  if (json.is_null()) return value;
  if constexpr (Plain<T>) {
    value = json.get<T>();
  } else if constexpr (MessageRef<T>) {
    value = protos::Parse<typename MessageOf<T>::Type>(FromHex(json.get<std::string>()));
  } else if constexpr (Optional<T>) {
    value = Read<typename T::value_type>(json);
  } else if constexpr (Map<T>) {
    for (const auto& pair : json) {
      value[Read<typename T::key_type>(pair.at(0))] = Read<typename T::mapped_type>(pair.at(1));
    }
  } else if constexpr (std::ranges::range<T>) {
    for (const auto& element : json)
      value.insert(value.end(), Read<typename T::value_type>(element));
  } else {
    auto visit = [&]<class Member>(const char* name, Member& member) {
      if (json.contains(name)) member = Read<Member>(json[name]);
    };
    value.Fields(visit);
  }
  return value;
}

}  // namespace sandbox::saved_form
