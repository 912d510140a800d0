/*
 * Checks the rectangle packer by itself and then the atlas built with it. The first test follows
 * the free space from one insertion to the next, so its steps depend on their order; the second
 * compares texture coordinates and then pixels.
 */
#include "util/dynamic_texture_packer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/texture.h"

namespace thornvale {
namespace {

using testing::ElementsAre;
using testing::Optional;
using enum FreeRectChoiceHeuristic;

TEST(TexturePacker, KeepsTheMaximalFreeRectangles) {
  DynamicTexturePacker packer(100, 100, false);
  EXPECT_EQ(packer.Insert(30, 40, RectBottomLeftRule), (Rect{0, 0, 30, 40}));
  // The free rectangles overlap: one spans the full width above the item, the other the full
  // height beside it.
  EXPECT_THAT(packer.freeRectangles, ElementsAre(Rect{0, 40, 100, 60}, Rect{30, 0, 70, 100}));

  std::vector<Rect> items = {{0, 0, 80, 80}, {0, 0, 30, 60}, {0, 0, 70, 100}};
  packer.Insert(items, RectContactPointRule);
  // Items that found a place leave the list. The 80 by 80 one is too high for the upper space and
  // too wide for the right one; the other two fill the sheet.
  EXPECT_THAT(items, ElementsAre(Rect{0, 0, 80, 80}));
  EXPECT_EQ(packer.Occupancy(), 1);

  // Turning is now allowed, so an item of 10 by 100 lies down in a sheet of 100 by 10.
  packer.Init(100, 10, true);
  EXPECT_EQ(packer.Insert(10, 100, RectBestShortSideFit), (Rect{0, 0, 100, 10}));
}

TEST(TexturePacker, GrowsTheAtlasUntilThePaddingFits) {
  const Pixel red = {255, 0, 0, 255};
  const auto tile = MakeRef<Texture>(Bitmap(32, 32, red));
  // The empty entry gets an empty rectangle, which keeps results and textures in step.
  const Ref<Texture> textures[] = {tile, nullptr, tile};
  Texture atlas(Bitmap(1, 1));

  EXPECT_FALSE(DynamicTexturePacker::PackTextures(atlas, textures, 8, 8, 0, 8));
  // Two tiles with padding need 34 + 34 = 68, more than 64, so the atlas grows to 128: 32 / 128 =
  // 0.25, and the second starts at 34 / 128.
  EXPECT_THAT(DynamicTexturePacker::PackTextures(atlas, textures, 64, 64, 2, 64),
              Optional(ElementsAre(Rect{0, 0, 0.25, 0.25}, Rect(), Rect{0, 0.265625, 0.25, 0.25})));
  // Rectangles count from the bottom and pixel rows from the top, so the first tile ends in row
  // 127; the row just above it is padding.
  EXPECT_EQ(atlas.Pixels().At(0, 127), red);
  EXPECT_EQ(atlas.Pixels().At(0, 127 - 32), Pixel());
}

}  // namespace
}  // namespace thornvale
