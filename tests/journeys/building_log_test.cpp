#include "buildings/object/building_log.h"
#include "buildings/building_event.h"
#include "buildings/building_utils.h"
#include "engine/assets/asset.h"
#include "engine/assets/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "util/node_extensions.h"

namespace thornvale {
namespace {

constexpr int kWatched = 5016079;
constexpr int kBenchCid = 850003;

// The island's bench, passed off as one of the watched kinds.
class BuildingLogJourney : public Journey {
 protected:
  void SetUp() override {
    player.EnterIsland();
    bench = BuildingUtils::GetBuildingEventBySid(
        BuildingUtils::GetSidByCellpos(Vec3i(island::kBench, 0)));
    ASSERT_TRUE(bench);
    // The watched kinds draw their picture on the child "sprite" itself.
    picture = bench->GetNode()->Find("sprite");
    ASSERT_TRUE(picture);
    picture->GetOrAdd<SpriteRenderer>()->SetSprite(LoadAsset<Sprite>("Atlas/BuildingIcon/bench"));
  }

  void SetUpAs(int cid) {
    bench->Cid = cid;
    BuildingLog::SetBuilding(bench);
  }

  Handle<BuildingEvent> bench;
  Handle<Node> picture;
};

TEST_F(BuildingLogJourney, AWatchedBuildingBlinksItsPictureOnceAndLosesTheLogAsAnotherKind) {
  ExpectError(Format("BuildingLog.Update() Cid={0}, {1},", kWatched, bench->Sid));
  SetUpAs(kWatched);
  EXPECT_TRUE(bench->GetNode()->Get<BuildingLog>());
  player.Step();
  EXPECT_THAT(player.Errors(), testing::Contains(testing::HasSubstr(", Sliced")))
      << "the draw mode";
  player.Wait(0.7);
  EXPECT_FALSE(picture->ActiveSelf());
  player.Wait(0.5);
  EXPECT_TRUE(picture->ActiveSelf());
  // Nothing changes from here on, so the picture stays.
  player.Wait(1.2);
  EXPECT_TRUE(picture->ActiveSelf());

  SetUpAs(kBenchCid);
  player.Step();
  EXPECT_FALSE(bench->GetNode()->Get<BuildingLog>());
}

TEST_F(BuildingLogJourney, ANewSpriteBlinksThePictureAgain) {
  ExpectError(Format("BuildingLog.Update() Cid={0}", kWatched));
  SetUpAs(kWatched);
  player.Wait(1.2);
  const Handle<SpriteRenderer> renderer = picture->Get<SpriteRenderer>();
  renderer->SetSprite(nullptr);
  player.Wait(0.7);
  EXPECT_FALSE(picture->ActiveSelf());
  player.Wait(0.5);
  EXPECT_TRUE(picture->ActiveSelf());
}

// The picture's renderer may be replaced while it blinks; the picture still comes back.
TEST_F(BuildingLogJourney, APictureWhoseRendererGoesWhileItBlinksComesBack) {
  ExpectError(Format("BuildingLog.Update() Cid={0}", kWatched));
  SetUpAs(kWatched);
  player.Wait(0.2);
  RemoveComponent<SpriteRenderer>(picture);
  player.Wait(1.2);
  EXPECT_TRUE(picture->ActiveSelf());
}

}  // namespace
}  // namespace thornvale
