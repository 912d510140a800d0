#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/ref.h"

namespace engine {

// Content that is there but wrong. The message begins with file and line where they are known.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Something loaded from content and shared. A kind of asset has
//   static Ref<Kind> Read(const std::string& path);
// which is given a path without extension and answers none when there is no such file.
class Asset : public RefCounted {
 public:
  std::string name;  // The last part of its path, unless Read named it.
};

using AssetReader = Ref<Asset> (*)(const std::string& path);
Ref<Asset> LoadAsset(const std::type_info& kind, std::string_view path, AssetReader read);

// The asset at a path such as "Atlas/Icon/wheat", read once in a run; none when there is none.
template <class T>
Ref<T> LoadAsset(std::string_view path) {
  return RefCast<T>(
      LoadAsset(typeid(T), path, [](const std::string& at) -> Ref<Asset> { return T::Read(at); }));
}

// A file as it is. The path may leave out ".txt", ".bytes", ".json" or ".xml".
class TextAsset : public Asset {
 public:
  static Ref<TextAsset> Read(const std::string& path);

  std::string text;
};

// A bundle is a name for a folder of assets, or for the one asset at that path.
class Bundle {
 public:
  static bool Exists(std::string_view bundle);
  // The path to load: ("atlas/icon", "Icon") is "atlas/Icon"; ("prefab/ui", "Shop") is
  // "prefab/ui/Shop".
  static std::string AssetPath(std::string_view bundle, std::string_view asset);
};

}  // namespace engine
