#pragma once

#include <ranges>
#include <string>
#include <string_view>

#include "util/json.h"

// Plain records and lists as JSON for the work flows. A list is written as the value of a record's
// `data` member, and only the list's own text is kept.
namespace thornvale::WorkFlowJson {

template <class T>
struct Pack {
  T data{};
  void Fields(auto& visit) { visit("data", data); }
};

template <class T>
concept List = std::ranges::range<T> && !std::convertible_to<T, std::string_view>;

inline constexpr std::string_view kPackStart = R"({"data":)";

template <class T>
std::string ToJson(const T& value) {
  if constexpr (json::Nullable<T>) {
    if (!value) return "null";
  }
  if constexpr (List<T>) {
    const std::string packed = JSON::Encode(Pack<T>{value});
    if (packed.size() < kPackStart.size() + 1) return {};
    return packed.substr(kPackStart.size(), packed.size() - kPackStart.size() - 1);
  } else {
    return JSON::Encode(value);
  }
}

template <class T>
T FromJson(std::string_view text) {
  if (text == "null") return T{};
  if constexpr (List<T>) {
    return JSON::Decode<Pack<T>>(std::string(kPackStart) + std::string(text) + "}").data;
  } else {
    return JSON::Decode<T>(text);
  }
}

}  // namespace thornvale::WorkFlowJson
