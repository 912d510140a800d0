/*
 * Reads tiles from their settings file, or makes one of a bare sprite, and picks the rule that
 * suits a cell's neighbours. Compass words become bits, which rules compare with the bits a map
 * gathers.
 */
#include "engine/render/tile_asset.h"

#include <array>

#include "engine/assets/setting.h"
#include "engine/base/text.h"

namespace engine {
namespace {

// The order must match kNeighbourOffsets, as a name's index becomes its bit: "N SE" gives 1 | 8 =
// 9.
constexpr auto kNeighbourNames =
    std::to_array<std::string_view>({"N", "NE", "E", "SE", "S", "SW", "W", "NW"});

Neighbours NeighboursOf(const Setting* setting) {
  if (!setting) return 0;
  Neighbours set = 0;
  for (const std::string& word : Split(setting->text, ' ', EmptyParts::kSkip)) {
    const auto found = std::ranges::find(kNeighbourNames, word);
    if (found == kNeighbourNames.end()) setting->Fail("'" + word + "' is no compass point");
    set |= 1 << (found - kNeighbourNames.begin());
  }
  return set;
}

Ref<RuleTile> ReadRules(const Setting& root) {
  const Ref<RuleTile> tile = MakeRef<RuleTile>();
  for (const Setting& rule : root.children) {
    if (!rule.isElement) continue;
    tile->rules.push_back({NeighboursOf(rule.Child("same")), NeighboursOf(rule.Child("other")),
                           rule.Get<std::vector<Ref<Sprite>>>("sprite"),
                           rule.Get<Handle<Node>>("object"), rule.name == "Overlay"});
  }
  return tile;
}

}  // namespace

Ref<TileAsset> TileAsset::Read(const std::string& path) {
  const std::optional<Setting> root = Setting::Load(path + ".tile");
  Ref<TileAsset> tile = MakeRef<TileAsset>();
  if (!root) {
    tile->sprites = {LoadAsset<Sprite>(path)};
    // With neither a tile file nor a sprite at the path, the result is null.
    return tile->sprites.front() ? tile : nullptr;
  }
  // This swaps the tile for a new one, so it must come before the shared fields are filled in.
  if (root->name == "RuleTile") tile = ReadRules(*root);
  tile->sprites = root->Get<std::vector<Ref<Sprite>>>("sprite");
  tile->color = root->Get<Color>("color");
  tile->object = root->Get<Handle<Node>>("object");
  tile->family = root->Get<std::string>("family");
  return tile;
}

bool TileAsset::IsLike(const TileAsset& other) const {
  // Tiles without a family are like themselves alone.
  return this == &other || (!family.empty() && family == other.family);
}

Ref<RuleTile> RuleTile::Read(const std::string& path) {
  return RefCast<RuleTile>(LoadAsset<TileAsset>(path));
}

const RuleTile::Rule* RuleTile::RuleFor(Neighbours like) const {
  for (const Rule& rule : rules) {
    // Order in the file decides between rules that fit. Overlays are passed over here, since
    // painting adds them separately.
    if (!rule.overlay && rule.Fits(like)) return &rule;
  }
  return nullptr;
}

}  // namespace engine
