/*
 * Loads assets by path and shares them. LoadAsset looks in `loaded` first and calls the kind's
 * reader only on a miss. TextAsset::Read is such a reader, and Bundle turns bundle and asset names
 * into paths for it.
 */
#include "engine/assets/asset.h"

#include <map>
#include <typeindex>

#include "engine/assets/content.h"
#include "engine/assets/sprite.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"

namespace engine {
namespace {

RunLocal<std::map<std::pair<std::type_index, std::string>, Ref<Asset>>> loaded;

}  // namespace

Ref<Asset> LoadAsset(const std::type_info& kind, std::string_view path, AssetReader read) {
  // The kind is part of the key, so one path can be loaded as two kinds.
  const std::pair<std::type_index, std::string> key(kind, ToLower(path));
  if (const auto found = loaded->find(key); found != loaded->end()) return found->second;
  Ref<Asset> asset = read(std::string(path));
  // Misses are not remembered, so the next request reads again.
  if (!asset) return {};
  if (asset->name.empty()) asset->name = LastPathPart(path);
  loaded->emplace(key, asset);
  return asset;
}

Ref<TextAsset> TextAsset::Read(const std::string& path) {
  // The first ending found wins: "notes.txt" hides "notes.json".
  for (const char* extension : {"", ".txt", ".bytes", ".json", ".xml"}) {
    if (std::optional<std::string> text = Content::Read(path + extension)) {
      const Ref<TextAsset> asset = MakeRef<TextAsset>();
      asset->text = std::move(*text);
      return asset;
    }
  }
  return {};
}

bool Bundle::Exists(std::string_view bundle) {
  return Content::HasFolder(bundle) || !Content::Extensions(bundle).empty() ||
         LoadAsset<Sprite>(bundle);
}

std::string Bundle::AssetPath(std::string_view bundle, std::string_view asset) {
  const std::string inside = std::string(bundle) + "/" + std::string(asset);
  if (!EqualsIgnoreCase(LastPathPart(bundle), asset) || !Content::Extensions(inside).empty()) {
    return inside;
  }
  // Cuts as many characters as `asset` has, relying on the match above.
  return std::string(bundle.substr(0, bundle.size() - asset.size())) + std::string(asset);
}

}  // namespace engine
