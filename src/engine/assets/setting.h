#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/fields.h"
#include "engine/base/math.h"
#include "engine/base/named_enum.h"
#include "engine/scene/node.h"

namespace engine {

// An element or attribute of an XML content file. An element's attributes and child elements are
// both its `children`, so a record may be written either way.
struct Setting {
  std::string name;
  std::string text;
  std::vector<Setting> children;
  std::string where;  // "file:line"
  bool isElement = false;

  // The root element. Throws ContentError for malformed XML.
  static Setting Parse(std::string_view xml, const std::string& origin);
  // The same of a content file; none when there is no such file.
  static std::optional<Setting> Load(std::string_view path);

  const Setting* Child(std::string_view childName) const;
  // The child read as a T, or `fallback` without it.
  template <class T>
  T Get(std::string_view childName, T fallback = {}) const;
  [[noreturn]] void Fail(std::string_view problem) const;
};

// Reads a setting into a value; throws ContentError when it does not fit. `self` is the node that
// node paths start from. Understood are
//   bool, numbers, text, named enums, std::optional
//   vectors and Rect   "1 2", "1 2 3" (one number fills a vector)
//   Color              "#rrggbb", "#rrggbbaa" or "r g b a" in 0..1
//   Ref<an asset>      its path
//   Handle<T>          a path from the node ("." is itself), a name in the template, or the path of
//                      another template
//   std::vector        items parted by ';', or one child element each
//   records            by their Fields
// and any type with a static Parse(text), or for which
// `void ParseSetting(const Setting&, T&)` is declared beside it.
template <class T>
void ReadSetting(const Setting& setting, T& value, Handle<Node> self = {});

void ParseSetting(const Setting& setting, bool& value);
void ParseSetting(const Setting& setting, std::string& value);
void ParseSetting(const Setting& setting, Vec2& value);
void ParseSetting(const Setting& setting, Vec3& value);
void ParseSetting(const Setting& setting, Vec4& value);
void ParseSetting(const Setting& setting, Vec2i& value);
void ParseSetting(const Setting& setting, Vec3i& value);
void ParseSetting(const Setting& setting, Color& value);
void ParseSetting(const Setting& setting, Rect& value);
// The blank-separated numbers of the text; fails unless there are from `least` to `most`.
std::vector<double> ParseNumbers(const Setting& setting, size_t least, size_t most);

namespace detail {

std::vector<Setting> ItemsOf(const Setting& list);
Handle<Node> ResolveNode(const Setting& setting, Handle<Node> self);
int64_t ParseWhole(const Setting& setting);

template <class T, template <class...> class Kind>
inline constexpr bool kIsA = false;
template <template <class...> class Kind, class... Args>
inline constexpr bool kIsA<Kind<Args...>, Kind> = true;

template <class T>
void ReadHandle(const Setting& setting, Handle<T>& value, Handle<Node> self) {
  value = {};
  if (setting.text.empty()) return;
  value = ResolveNode(setting, self)->template Get<T>();
  if (!value) setting.Fail("the node lacks the component that this needs");
}

template <class T>
void ReadRef(const Setting& setting, Ref<T>& value, Handle<Node> self) {
  if constexpr (requires { T::Read(setting.text); }) {
    value = setting.text.empty() ? Ref<T>() : LoadAsset<T>(setting.text);
    if (!value && !setting.text.empty()) setting.Fail("there is no such asset");
  } else if constexpr (
      HasFields<T> && requires { new T(); } && requires(T* made) { Ref<T>(made); }) {
    value = MakeRef<T>();
    ReadSetting(setting, *value, self);
  } else {
    setting.Fail("this cannot be set from content");
  }
}

// Visits a record's fields and reads the one that a setting names.
struct FieldReader {
  const Setting& setting;
  Handle<Node> self;
  bool found = false;

  template <class T>
  void operator()(std::string_view name, T& member) {
    if (found || name != setting.name) return;
    found = true;
    ReadSetting(setting, member, self);
  }
};

}  // namespace detail

template <class T>
void ReadSetting(const Setting& setting, T& value, [[maybe_unused]] Handle<Node> self) {
  if constexpr (requires { ParseSetting(setting, value); }) {
    ParseSetting(setting, value);
  } else if constexpr (requires { value = T::Parse(setting.text); }) {
    try {
      value = T::Parse(setting.text);
    } catch (const FormatError& error) {
      setting.Fail(error.what());
    }
  } else if constexpr (std::is_integral_v<T>) {
    value = static_cast<T>(detail::ParseWhole(setting));
  } else if constexpr (std::is_floating_point_v<T>) {
    value = static_cast<T>(ParseNumbers(setting, 1, 1)[0]);
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (NamedEnum<T>) {
      if (const std::optional<T> named = ParseEnum<T>(setting.text, true)) {
        value = *named;
        return;
      }
    }
    value = static_cast<T>(detail::ParseWhole(setting));
  } else if constexpr (detail::kIsA<T, Handle>) {
    detail::ReadHandle(setting, value, self);
  } else if constexpr (detail::kIsA<T, Ref>) {
    detail::ReadRef(setting, value, self);
  } else if constexpr (detail::kIsA<T, std::optional>) {
    ReadSetting(setting, value.emplace(), self);
  } else if constexpr (detail::kIsA<T, std::vector>) {
    value.clear();
    for (const Setting& item : detail::ItemsOf(setting)) {
      typename T::value_type read{};
      ReadSetting(item, read, self);
      value.push_back(std::move(read));
    }
  } else if constexpr (HasFields<T>) {
    for (const Setting& child : setting.children) {
      detail::FieldReader reader{child, self};
      value.Fields(reader);
      if (!reader.found) child.Fail("there is no such setting");
    }
  } else {
    setting.Fail("this cannot be set from content");
  }
}

template <class T>
T Setting::Get(std::string_view childName, T fallback) const {
  if (const Setting* child = Child(childName)) ReadSetting(*child, fallback);
  return fallback;
}

}  // namespace engine
