/*
 * Keeps loaded assets in one table, by path and with a count of loads, which the static methods
 * share. Sprites go past the table to ResourceServiceExtension; the other kinds enter it through
 * BaseLoader and leave it by single releases or by a match on part of the path.
 */
#include "services/resources/resources_manager.h"

#include "core/log.h"
#include "engine/assets/sprite.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "services/missing_content.h"
#include "services/resources/resource_service_extension.h"

namespace thornvale {
namespace {

struct ResourceInfo {
  Ref<Asset> Assets;
  int RefCount = 0;
};

RunLocal<std::unordered_map<std::string, ResourceInfo>> resourcesDatas;

}  // namespace

void ResourcesManager::UnloadAssets(const std::string& key) {
  const auto entry = resourcesDatas->find(key);
  // After one load the count is 1: the first release makes it 0 and keeps the entry, the second
  // makes it -1 and erases it. An unknown key changes nothing.
  if (entry != resourcesDatas->end() && --entry->second.RefCount < 0) resourcesDatas->erase(entry);
}

void ResourcesManager::UnloadAssetBundle(std::string_view path) {
  std::erase_if(*resourcesDatas, [&](const auto& entry) { return Contains(entry.first, path); });
}

void ResourcesManager::Unload(std::span<const std::string> paths) {
  for (const std::string& path : paths) UnloadAssetBundle(path);
}

bool ResourcesManager::HasEntry(const std::string& key) { return resourcesDatas->contains(key); }

Ref<SceneLoad> ResourcesManager::SceneLoader(std::string_view path) {
  for (const std::string_view folder : {"BaseScenes/", "LevelScenes/"}) {
    if (Contains(path, folder)) return Scenes::Load(Replace(path, folder, ""));
  }
  return nullptr;
}

Ref<Asset> ResourcesManager::Load(AssetKind kind, const std::string& path) {
  if (*kind.type != typeid(Sprite)) return BaseLoader(kind, path);
  try {
    return ResourceServiceExtension::LoadSprite(path);
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    return nullptr;
  }
}

Ref<Asset> ResourcesManager::BaseLoader(AssetKind kind, const std::string& path) {
  // A load that gives none is stored too, so the next call does not try the content again, but
  // counts and reports the missing asset once more.
  if (!HasEntry(path)) resourcesDatas->emplace(path, ResourceInfo{kind.load(path)});
  ResourceInfo& info = resourcesDatas->at(path);
  ++info.RefCount;
  if (!info.Assets) MissingContent::Report("asset", path);
  return info.Assets;
}

}  // namespace thornvale
