/*
 * Turns a sprite's name into a path by the table of short names, then loads it out of an atlas if
 * the path names one, or else as a sprite of its own. The table is shared by all callers and read
 * when first needed. The direct and the waiting load take the same steps and differ only in how
 * they get the asset.
 */
#include "services/resources/resource_service_extension.h"

#include <nlohmann/json.hpp>

#include "core/game_app.h"
#include "engine/assets/sprite.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "services/missing_content.h"
#include "services/resources/resources_service.h"
#include "services/resources/string_parse_helper.h"

namespace thornvale {
namespace {

using ShortNames = std::unordered_map<std::string, std::string>;

// Absent until it is read, and after a file that does not decode.
RunLocal<std::optional<ShortNames>> allCacheSpriteShortName;

Ref<IResourcesService> Resources() { return GameApp::Resolve<IResourcesService>(); }

const std::optional<ShortNames>& AllCacheSpriteShortName() {
  // A table that did not decode stays absent, so each later lookup reads the file again.
  if (!*allCacheSpriteShortName) ResourceServiceExtension::Reload();
  return *allCacheSpriteShortName;
}

std::string SpritePath(std::string_view textureName) {
  const std::optional<ShortNames>& table = AllCacheSpriteShortName();
  // Loading throws without a table, whereas IsSpritePathRegistered answers false.
  if (!table) throw NullReference("The table of sprite names does not decode.");
  const std::string name = Trim(textureName);
  const auto listed = table->find(name);
  // A name that is not in the table is taken to be a path already.
  return listed == table->end() ? name : listed->second;
}

Ref<Sprite> LoadOneSprite(const Ref<Atlas>& atlas, const StringParseHelper::AtlasPath& path) {
  // A missing atlas is passed on as null without a report from here; only a sprite missing from an
  // atlas that did load is reported below.
  if (!atlas) return nullptr;
  const Ref<Sprite> sprite = atlas->GetSprite(path.sprite);
  if (!sprite) MissingContent::Report("asset", path.atlas + "." + path.sprite);
  return sprite;
}

}  // namespace

void ResourceServiceExtension::Reload() {
  const std::string text = Resources()->LoadDataStr(SpriteBridgePath);
  if (text.empty()) throw NullReference("Load sprite bridge error  . it not loaded.");
  try {
    *allCacheSpriteShortName = nlohmann::json::parse(text).get<ShortNames>();
  } catch (const nlohmann::json::exception&) {
    // Bad JSON and JSON of another shape both end here and drop the earlier table. Empty text
    // throws before that and leaves it in place.
    allCacheSpriteShortName->reset();
  }
}

bool ResourceServiceExtension::IsSpritePathRegistered(std::string_view imageUrl) {
  // Answered before the table is touched, so an empty name never causes a read.
  if (imageUrl.empty()) return false;
  const std::optional<ShortNames>& table = AllCacheSpriteShortName();
  return table && table->contains(Trim(imageUrl));
}

Ref<Sprite> ResourceServiceExtension::LoadSprite(std::string_view textureName) {
  const std::string path = SpritePath(textureName);
  const auto inAtlas = StringParseHelper::StringToAtlas(path);
  if (!inAtlas) return Resources()->LoadAsset<Sprite>(path);
  return LoadOneSprite(Resources()->LoadAsset<Atlas>(inAtlas->atlas), *inAtlas);
}

Task<Ref<Sprite>> ResourceServiceExtension::LoadSpriteAsync(std::string textureName) {
  const std::string path = SpritePath(textureName);
  const auto inAtlas = StringParseHelper::StringToAtlas(path);
  if (!inAtlas) co_return co_await Resources()->LoadAssetsAsync<Sprite>(path);
  co_return LoadOneSprite(co_await Resources()->LoadAssetsAsync<Atlas>(inAtlas->atlas), *inAtlas);
}

}  // namespace thornvale
