/*
 * Takes the likes module through save, clear and save again, then reads user storage directly, so
 * both the module's answers and the stored map are checked.
 */
#include "account/profile/bepraised_data_module_impl.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "engine/base/date_time.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr int64_t kNeighbour = 880001;
constexpr int64_t kStranger = 880002;

class LikesOfTodayJourney : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    player.EnterIsland();
  }
};

// A return to the login clears the module; the likes stored earlier today stay the player's.
TEST_F(LikesOfTodayJourney, TheLikesStoredBeforeAReturnToTheLoginStillHold) {
  const auto likes = GameApp::Resolve<BepraisedDataModuleImpl>();
  likes->SavePraisedDicData(kNeighbour);
  likes->ClearAllData(false);

  EXPECT_FALSE(likes->IsCanPraised(kNeighbour));
  EXPECT_TRUE(likes->IsCanPraised(kStranger));
  // Saving after the clear must add to the stored map: written from an emptied one, it would hold
  // only kStranger, giving size 1 instead of 2.
  likes->SavePraisedDicData(kStranger);
  const auto stored =
      Game::Storage()->UserLoad<std::map<int64_t, DateTime>>(StorageTag::IPraisedDataDic);
  EXPECT_EQ(stored.size(), 2);
  EXPECT_TRUE(stored.contains(kNeighbour));
}

}  // namespace
}  // namespace thornvale
