#include <map>

#include "engine/input/input.h"
#include "engine/render/clear_corners.h"
#include "engine/render/damage.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/screen.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

using engine::Bitmap;
using engine::Coverage;
using engine::Damage;
using engine::DrawList;
using engine::Texture;

DrawList SnappedScreen() {
  DrawList list = engine::DrawScreen(engine::Screen::Width(), engine::Screen::Height());
  engine::SnapToPixels(list);
  return list;
}

// A frame as the window shows it, with the pictures that it drew at the time.
struct Shown {
  Shown() : Shown(SnappedScreen()) {}
  explicit Shown(DrawList drawn) : list(std::move(drawn)), picture(engine::Rasterize(list)) {
    for (const DrawList::Batch& batch : list.batches) {
      if (batch.texture && !pictures.contains(batch.texture.get()))
        pictures.emplace(batch.texture.get(), batch.texture->Pixels());
    }
  }

  DrawList list;
  Bitmap picture;
  std::map<const Texture*, Bitmap> pictures;
  std::map<const Texture*, Coverage> coverages;
};

// The pixels that differ between two frames, the first shifted by the world's move, and that the
// damage between them leaves out.
int Missed(const Bitmap& before, const Bitmap& after, const Damage& damage,
           engine::Vec2i moved = {0, 0}) {
  int missed = 0;
  for (int y = 0; y < after.height; ++y) {
    for (int x = 0; x < after.width; ++x) {
      const int fromX = x - moved.x, fromY = y - moved.y;
      const bool kept = fromX >= 0 && fromX < before.width && fromY >= 0 && fromY < before.height;
      if (kept && before.At(fromX, fromY) == after.At(x, y)) continue;
      const bool covered = std::ranges::any_of(damage.Rects(), [&](const DrawList::Clip& rect) {
        return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
      });
      if (!covered) ++missed;
    }
  }
  return missed;
}

// What the window paints again to show `after` where it showed `before`, its pixels moved so.
Damage DamageBetween(Shown& before, const Shown& after, engine::Vec2i moved = {0, 0}) {
  const auto unchanged = [&](const Texture& texture) {
    const auto it = before.pictures.find(&texture);
    const auto now = after.pictures.find(&texture);
    return it != before.pictures.end() && now != after.pictures.end() &&
           it->second.width == now->second.width && it->second.pixels == now->second.pixels;
  };
  const auto coverage = [&](const Texture& texture) -> const Coverage* {
    if (!unchanged(texture)) return nullptr;
    auto it = before.coverages.find(&texture);
    if (it == before.coverages.end()) {
      it = before.coverages.emplace(&texture, Coverage::Of(before.pictures.at(&texture))).first;
    }
    return &it->second;
  };
  return Damage(before.list, after.list, unchanged, coverage, moved);
}

// While the shallows wash and the clouds drift, each frame paints again all that differs from the
// last one, though of a large picture only where it is not clear.
TEST_F(Journey, EachFrameOfTheIslandPaintsAgainAllThatChanged) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  Shown before;
  constexpr double kPastAWashStep = 0.11;
  for (int frame = 0; frame < 3; ++frame) {
    player.Step(kPastAWashStep);
    Shown after;
    const Damage damage = DamageBetween(before, after);
    EXPECT_FALSE(damage.IsEmpty()) << "frame " << frame;
    EXPECT_LT(damage.Share(), 0.6f) << "frame " << frame;
    EXPECT_EQ(Missed(before.picture, after.picture, damage), 0) << "frame " << frame;
    before = std::move(after);
  }
}

// As a finger drags the island, the last frame moved along keeps all but the strip that comes into
// view and what did not move with the world. What the world's cameras paint beneath the interface
// keeps yet more, as the interface is painted whole over it.
TEST_F(Journey, EachFrameOfAPanKeepsWhatMovedWithTheWorld) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  engine::Vec2 finger(1320, 340);
  player.Press(ScreenPoint{finger.x, finger.y});
  for (int frame = 0; frame < 3; ++frame) {
    finger.x += 20;
    engine::Input::InjectMove(finger);
    player.Step();
  }
  Shown before;
  for (int frame = 0; frame < 3; ++frame) {
    finger.x -= 25;
    engine::Input::InjectMove(finger);
    player.Step();
    Shown after;
    const std::optional<engine::Vec2i> moved = engine::MovedBetween(before.list, after.list);
    ASSERT_TRUE(moved) << "frame " << frame;
    const Damage damage = DamageBetween(before, after, *moved);
    EXPECT_LT(damage.Share(), 0.6f) << "frame " << frame;
    EXPECT_EQ(Missed(before.picture, after.picture, damage, *moved), 0) << "frame " << frame;

    const size_t cameras = engine::MovingCameras(before.list, after.list);
    ASSERT_LT(cameras, after.list.placements.size()) << "the interface's camera moved";
    Shown worldBefore(engine::Leading(before.list, cameras));
    const Shown worldAfter(engine::Leading(after.list, cameras));
    const Damage beneath = DamageBetween(worldBefore, worldAfter, *moved);
    EXPECT_LT(beneath.Share(), damage.Share()) << "frame " << frame;
    EXPECT_EQ(Missed(worldBefore.picture, worldAfter.picture, beneath, *moved), 0)
        << "frame " << frame;
    before = std::move(after);
  }
  player.Lift();
}

}  // namespace
}  // namespace thornvale
