#include "engine/assets/texture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A picture drawn only smaller is not kept whole beside its smaller copy; one drawn as it is stays.
TEST(TextureTest, ADerivedTextureKeepsItsSourcePixelsOnlyWhereTheyWereHeld) {
  const auto fourByFour = [] {
    Bitmap bitmap(4, 4);
    for (Pixel& pixel : bitmap.pixels) pixel = {200, 100, 50, 255};
    return bitmap;
  };
  const Ref<Texture> unseen = MakeRef<Texture>(4, 4, fourByFour);
  EXPECT_EQ(unseen->Halved()->Pixels().width, 2);
  EXPECT_EQ(unseen->Grey()->Pixels().At(0, 0).a, 255);
  EXPECT_FALSE(unseen->IsRasterized());
  const Ref<Texture> far = MakeRef<Texture>(4, 4, fourByFour);
  EXPECT_EQ(far->Halved()->Halved()->Pixels().width, 1);
  EXPECT_FALSE(far->IsRasterized());
  EXPECT_FALSE(far->Halved()->IsRasterized());

  const Ref<Texture> drawn = MakeRef<Texture>(4, 4, fourByFour);
  EXPECT_EQ(drawn->Pixels().width, 4);
  EXPECT_EQ(drawn->Halved()->Pixels().width, 2);
  EXPECT_TRUE(drawn->IsRasterized());
}

}  // namespace
}  // namespace engine
