#include "engine/assets/texture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TextureTest, ReleasedPixelsAreMadeAgainAlikeAndOnlyWhereThereIsASource) {
  int made = 0;
  const Ref<Texture> drawn = MakeRef<Texture>(2, 1, [&made] {
    ++made;
    Bitmap bitmap(2, 1);
    bitmap.At(1, 0) = {10, 20, 30, 255};
    return bitmap;
  });
  EXPECT_EQ(drawn->Pixels().At(1, 0).g, 20);
  drawn->ReleasePixels();
  EXPECT_FALSE(drawn->IsRasterized());
  EXPECT_EQ(drawn->Pixels().At(1, 0).g, 20);
  EXPECT_EQ(made, 2);

  Bitmap only(1, 1);
  only.At(0, 0) = {1, 2, 3, 4};
  const Ref<Texture> given = MakeRef<Texture>(only);
  given->ReleasePixels();
  EXPECT_TRUE(given->IsRasterized()) << "nothing could make them again";
  EXPECT_EQ(given->Pixels().At(0, 0).b, 3);
}

}  // namespace
}  // namespace engine
