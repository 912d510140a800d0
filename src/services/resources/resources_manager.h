#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/assets/scenes.h"
#include "services/resources/asset_kind.h"

namespace thornvale {

// The older loader, for materials, settings and templates. It reads straight from the content, so
// it works before the hot update too; only sprites go through the resources service.
class ResourcesManager {
 public:
  // None, and reported as missing, when there is no such asset.
  template <class T = Node>
  static LoadedAsset<T> PackOrPreafbLoader(std::string_view path) {
    return AssetAs<T>(Load(AssetKind::Of<T>(), std::string(path)));
  }

  // Gives one load back. An entry is forgotten at the release after its last.
  static void UnloadAssets(const std::string& key);
  // Forgets every entry whose path contains this one.
  static void UnloadAssetBundle(std::string_view path);
  static void Unload(std::span<const std::string> paths);
  static bool HasEntry(const std::string& key);

  // Starts loading "BaseScenes/<name>" or "LevelScenes/<name>"; none for any other path.
  static Ref<SceneLoad> SceneLoader(std::string_view path);

 private:
  static Ref<Asset> Load(AssetKind kind, const std::string& path);
  static Ref<Asset> BaseLoader(AssetKind kind, const std::string& path);
};

}  // namespace thornvale
