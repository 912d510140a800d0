#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "characters/pack/buy_elves_building_view.h"
#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "services/resources/resource_service_extension.h"
#include "services/resources/resources_service.h"
#include "tables/Character.h"
#include "tables/CharacterStatic.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using HeroPictures = UiTest;

constexpr int kFern = 18023;  // An elf on the island, and a hero whom a pack brings for good.

// A colour as the eye tells it apart: four bits a channel.
uint32_t Shade(const engine::Pixel& pixel) {
  return (pixel.r >> 4) << 8 | (pixel.g >> 4) << 4 | pixel.b >> 4;
}

bool Opaque(const engine::Pixel& pixel) { return pixel.a >= 250; }

std::set<uint32_t> Palette(engine::Texture& picture) {
  std::set<uint32_t> shades;
  for (const engine::Pixel& pixel : picture.Pixels().pixels) {
    if (Opaque(pixel)) shades.insert(Shade(pixel));
  }
  return shades;
}

// How much of a picture's solid part is painted in the palette's shades.
double ShareIn(engine::Texture& picture, const std::set<uint32_t>& palette) {
  int solid = 0, inside = 0;
  for (const engine::Pixel& pixel : picture.Pixels().pixels) {
    if (!Opaque(pixel)) continue;
    ++solid;
    inside += palette.contains(Shade(pixel));
  }
  return solid == 0 ? 0 : static_cast<double>(inside) / solid;
}

Ref<engine::Sprite> FigureOf(const CharacterStatic_Data& card) {
  if (card.ModelID.empty()) return nullptr;
  const std::string path = "Prefab/Role/" + card.ModelID;
  const auto resources = Injected<IResourcesService>();
  if (!resources->TryLoadAsset<Node>(path)) return nullptr;
  const Handle<Node> model = resources->SpawnAsset(path);
  const auto figure = model->FindDeep<engine::SpriteRenderer>("Figure");
  return figure ? figure->GetSprite() : nullptr;
}

// A hero who also walks the island wears that figure in the list of heroes and on its cards, so
// that the player knows the hero met there; Fern's cards and her pack showed another elf,
// white-haired as Bramble is.
TEST_F(HeroPictures, AHeroWhoWalksTheIslandWearsItsFigureOnItsCardsAndItsPack) {
  int heroes = 0;
  for (const auto& card : CharacterStatic_Data::All()) {
    if (card->RoleImage.empty()) continue;
    const Ref<engine::Sprite> figure = FigureOf(*card);
    if (!figure) continue;
    ++heroes;
    const std::set<uint32_t> palette = Palette(*figure->texture);
    std::set<std::string> pictures = {card->RoleImage};
    for (const auto& level : Character_PropertyData::All()) {
      if (level->CardID != card->ID) continue;
      pictures.insert(level->SquareIcon);
      pictures.insert(level->Icon);
    }
    for (const std::string& name : pictures) {
      const Ref<engine::Sprite> picture = ResourceServiceExtension::LoadSprite(name);
      ASSERT_TRUE(picture) << name;
      EXPECT_GT(ShareIn(*picture->texture, palette), 0.9)
          << card->ID << "'s picture " << name << " is not its figure";
    }
  }
  EXPECT_GE(heroes, 1);

  StartDataModules();
  const auto pack = OpenView<BuyElvesBuildingView>(kFern);
  Frames(2);
  const auto picture = pack->Find<Image>("ElfImage");
  ASSERT_TRUE(picture && picture->sprite);
  const Ref<engine::Sprite> figure = FigureOf(*CharacterStatic_Data::Get(kFern));
  EXPECT_GT(ShareIn(*picture->sprite->texture, Palette(*figure->texture)), 0.9);
}

}  // namespace
}  // namespace thornvale
