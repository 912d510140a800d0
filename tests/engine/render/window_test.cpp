/*
 * Compares what a Window shows after Present with a full drawing of the same DrawList by
 * Rasterize, pixel for pixel. ListOf turns a Scene into such a list through AddQuad, so a test
 * describes a frame by the world's offset and two colours. The window lives through a whole test
 * and its result depends on the frames before, so the order of the steps matters. What Present
 * returns is checked too: false is expected when nothing visible changed since the last call.
 */
#include "engine/render/window.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/damage.h"
#include "engine/runtime.h"

namespace engine {
namespace {

// Large enough for a strip of a few squares of damage to be a small share of it.
constexpr int kWidth = 480;
constexpr int kHeight = 320;

// A picture whose every pixel differs from its neighbours, so that a shift by one shows.
Bitmap Stripes(int width, int height) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The casts wrap at 256, so x 7 gives red 259 - 256 = 3. Columns 0, 5, 10 and so on have
      // alpha 90, so what lies beneath the picture counts in the result as well.
      bitmap.At(x, y) = {static_cast<uint8_t>(x * 37), static_cast<uint8_t>(y * 53),
                         static_cast<uint8_t>((x + y) * 11),
                         static_cast<uint8_t>(x % 5 ? 255 : 90)};
    }
  }
  return bitmap;
}

struct Box {
  float left, top, right, bottom;
};

void AddQuad(DrawList& list, const Ref<Texture>& texture, Box box, Pixel color) {
  const float l = box.left, t = box.top, r = box.right, b = box.bottom;
  const DrawList::Point a{l, t, color, 0, 0}, bb{r, t, color, 1, 0}, c{r, b, color, 1, 1},
      d{l, b, color, 0, 1};
  // The batch notes where its six points will begin, so it must be added before them; afterwards
  // points.size() would be past them.
  list.batches.push_back({.texture = texture,
                          .clip = {0, 0, kWidth, kHeight},
                          .additive = false,
                          .first = list.points.size(),
                          .count = 6});
  // Two triangles that share the diagonal from the left top to the right bottom corner.
  list.points.insert(list.points.end(), {a, bb, c, a, c, d});
}

// A world of a large scaled picture and a small square, placed at `world`, under an interface of
// one button that stays.
struct Scene {
  Vec2 world{0, 0};
  Pixel button{40, 200, 90, 255};
  Pixel square{250, 250, 250, 200};
};

class WindowTest : public testing::Test {
 protected:
  WindowTest() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

  DrawList ListOf(const Scene& scene) const {
    DrawList list{.width = kWidth, .height = kHeight, .background = {10, 20, 30, 255}};
    // Gives corners with the world's offset already added: for a world at {7, -5} the square runs
    // from {107, 75} to {147, 115}. The button does not go through here and so stays in its place.
    const auto at = [&](float x, float y, float width, float height) {
      const Vec2 corner = scene.world + Vec2(x, y);
      return Box{corner.x, corner.y, corner.x + width, corner.y + height};
    };
    list.placements.push_back(Affine::Translation(scene.world));
    AddQuad(list, land, at(-30, -20, 600, 400), {255, 255, 255, 255});
    AddQuad(list, nullptr, at(100, 80, 40, 40), scene.square);
    list.placements.emplace_back();
    AddQuad(list, button, {16, 260, 116, 300}, scene.button);
    return list;
  }

  // Members are destroyed in reverse, so the textures and the window let go before the runtime
  // ends.
  Runtime runtime{{.width = kWidth, .height = kHeight}};
  Window window{"test", kWidth, kHeight};
  Ref<Texture> land = MakeRef<Texture>(Stripes(23, 17));
  Ref<Texture> button = MakeRef<Texture>(Stripes(9, 4));
};

// Each step shows what the rasterizer draws of the same list, however little the window painted.
TEST_F(WindowTest, ShowsWhatTheRasterizerDrawsWhileOnlyWhatChangedIsPainted) {
  struct Step {
    const char* what;
    Scene scene;
    // What Present must return for the step, which depends on the step before it.
    bool presented = true;
  };
  // Offsets of -39.4 and -39.3 must land on the same pixels once snapped, so the second of them
  // presents nothing. In the last step the square lies at y -120 to -80, wholly above the screen.
  const Step steps[] = {
      {"the first frame", {}},
      {"the same again", {}, false},
      {"the button lit", {.button = {250, 220, 60, 255}}},
      {"the world dragged right and up", {.world = {7, -5}, .button = {250, 220, 60, 255}}},
      {"and back beyond", {.world = {-41, 33}, .button = {250, 220, 60, 255}}},
      {"the world moved and its square faded",
       {.world = {-40, 30}, .square = {100, 100, 100, 100}}},
      {"by part of a pixel", {.world = {-39.4f, 30}, .square = {100, 100, 100, 100}}},
      {"by less, to the same pixels",
       {.world = {-39.3f, 30}, .square = {100, 100, 100, 100}},
       false},
      {"further than the screen", {.world = {300, -200}}},
  };
  for (const Step& step : steps) {
    DrawList list = ListOf(step.scene);
    // The window and the rasterizer get the same snapped list, so rounding cannot make them
    // differ.
    SnapToPixels(list);
    EXPECT_EQ(window.Present(list), step.presented) << step.what;
    EXPECT_TRUE(window.Shown().pixels == Rasterize(list).pixels) << step.what;
  }
}

// Whether the world stands or moves.
TEST_F(WindowTest, PaintsAgainWhatATextureThatChangedDraws) {
  int turn = 0;
  // Replaces the pixels within the same texture object, so lists made earlier draw the new ones.
  // The growing turn shifts red by 60, 120, 180 and so on, so that a replacement differs from the
  // one before.
  const auto change = [&](const Ref<Texture>& texture, int width, int height) {
    Bitmap changed = Stripes(width, height);
    ++turn;
    for (Pixel& pixel : changed.pixels) pixel.r = static_cast<uint8_t>(pixel.r + 60 * turn);
    texture->Replace(changed);
  };
  const Scene moving[] = {{}, {.world = {5, 0}}, {.world = {9, 2}}, {.world = {14, 2}}};
  for (const Scene& scene : moving) {
    const DrawList list = ListOf(scene);
    window.Present(list);
    // Changes the ground after it was shown, so the next frame has both a moved world and a new
    // picture to deal with.
    change(land, 23, 17);
  }
  const DrawList list = ListOf({.world = {20, 2}});
  EXPECT_TRUE(window.Present(list));
  EXPECT_TRUE(window.Shown().pixels == Rasterize(list).pixels) << "the world moved";
  change(button, 9, 4);
  // The list is the very one just shown; only the button's pixels differ, and that alone must
  // cause a new presentation. The third call has nothing new.
  EXPECT_TRUE(window.Present(list));
  EXPECT_TRUE(window.Shown().pixels == Rasterize(list).pixels) << "the world stood";
  EXPECT_FALSE(window.Present(list));
}

}  // namespace
}  // namespace engine
