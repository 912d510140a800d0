#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/scene/screen.h"
#include "instances/duplicates/time_limit_duplicate_show_view.h"
#include "instances/instance_data_module.h"
#include "protos/activity.h"
#include "protos/duplicate.h"
#include "tables/LimitTimeActivity.h"
#include "tests/support/journey.h"
#include "tests/support/lantern_cove.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kHome = 100000;
constexpr int kWillow = 102001;
constexpr int kAmber = 103001;
constexpr int kBramble = 213002;
constexpr int kThorn = 104001;
constexpr int kLighthouse = 401003;
constexpr char kView[] = "TimeLimitDuplicateShowView";
constexpr char kCells[] = "TimeLimitDuplicateShowView/Scroll View/DuplicateRoot/*";

std::string Cell(int index) { return std::string(kCells) + "[" + std::to_string(index) + "]"; }

// Lantern Cove runs beside the main line's islands.
class DuplicateShowJourney : public lantern_cove::CoveJourney {
 protected:
  Ref<TimeLimitDuplicateShowView> Open(const Payload& focus = {}) {
    const auto view = OpenView<TimeLimitDuplicateShowView>(focus);
    player.WaitFor(Cell(0) + "/Root/Name");
    player.Wait(1);
    player.WaitUntilQuiet();
    return view;
  }
  std::vector<int> Ids(const TimeLimitDuplicateShowView& view) {
    std::vector<int> ids;
    for (const auto& entry : view.Entries()) ids.push_back(entry.Id);
    return ids;
  }
  // The cove's activity now waits for a task that the player has not done, so the client sees it
  // closed while the duplicate runs.
  void LockTheCovesActivity() {
    for (const auto& activity : GameApp::Resolve<ILimitTimeActivityImp>()->GetActivityInfoList()) {
      if (activity->ActivityData().instanceId == lantern_cove::kCove) {
        activity->ActivityData().activityData->UnLockTask = 999999;
        activity->ActivityData().activityData->ShowLv = 99;
      }
    }
  }
};

// On a display with a notch at its left the row starts clear of it.
TEST_F(DuplicateShowJourney, TheRowStartsClearOfTheNotch) {
  constexpr float kNotch = 96;
  Game::UI()->CalibrationCanvas(Rect{0, 0, kNotch, 1080});
  Open();
  player.Shot("duplicate show beside a notch");
  EXPECT_FLOAT_EQ(player.Find("TimeLimitDuplicateShowView/Scroll View")->AnchorMin().x,
                  kNotch / Screen::Size().x);
}

// Home, then the cove and its two maps, then the main line, the locked islands last; the cove is
// focused and selected, and its go button sails there.
TEST_F(DuplicateShowJourney, TheRowListsEveryIslandAndTheFocusedOneSailsThere) {
  const auto view = Open(std::string("401001"));
  player.Shot("duplicate show");
  EXPECT_EQ(Ids(*view), (std::vector<int>{kHome, lantern_cove::kCove, kWillow, kThorn,
                                          lantern_cove::kReef, kLighthouse, kAmber, kBramble}));
  EXPECT_EQ(player.Reads(Cell(0) + "/Root/Name"), "Thornvale");
  EXPECT_TRUE(player.Sees(Cell(0) + "/Root/Sign")) << "the player stands at home";
  EXPECT_FALSE(player.Sees(Cell(0) + "/Root/Btn"));
  EXPECT_FALSE(player.Sees(Cell(0) + "/Root/PathP"));
  EXPECT_EQ(player.Reads(Cell(1) + "/Root/Name"), "Lantern Cove");
  EXPECT_TRUE(player.Sees(Cell(1) + "/Root/Activities"));
  EXPECT_TRUE(player.Sees(Cell(1) + "/Root/SelectImg")) << "the focus selects the cove";
  EXPECT_TRUE(player.Sees(Cell(1) + "/Root/ActivityTimer"));
  EXPECT_FALSE(player.Sees(Cell(2) + "/Root/Btn")) << "only the selected island shows its go";
  EXPECT_EQ(player.Reads(Cell(4) + "/Root/DisBtn/Text"), "Finish Lantern Cove first")
      << "the reef waits for the cove";

  player.Tap(Cell(4) + "/Root/DisBtn");
  EXPECT_TRUE(player.SeesText("Finish Lantern Cove first"));
  player.Tap(Cell(4) + "/Root/bg");
  player.Wait(1);
  EXPECT_FALSE(player.Sees(Cell(4) + "/Root/SelectImg")) << "a locked island is not selected";

  player.Tap(Cell(1) + "/Root/Btn");
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
  EXPECT_EQ(GameApp::Resolve<IInstanceDataModule>()->InstanceId(), lantern_cove::kCove);
  EXPECT_EQ(server.Profile()->instanceId, lantern_cove::kCove);
  EXPECT_FALSE(player.Sees(kView));
}

// A tap selects an island and shows its go button; without a focus nothing is selected.
TEST_F(DuplicateShowJourney, ATapSelectsAnIsland) {
  Open();
  EXPECT_FALSE(player.Sees(Cell(1) + "/Root/SelectImg"));
  player.Tap(Cell(2) + "/Root/bg");
  player.Wait(1);
  EXPECT_TRUE(player.Sees(Cell(2) + "/Root/SelectImg"));
  player.Tap(Cell(2) + "/Root/Btn");
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Profile()->instanceId, kWillow);
}

// While the duplicates and the activities disagree, the activities are asked for once; the
// reply rebuilds the row, which does not ask again.
TEST_F(DuplicateShowJourney, ALastingDisagreementAsksForTheActivitiesOnce) {
  LockTheCovesActivity();
  server.Forget();
  const auto view = Open();
  player.Wait(2);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GetAllActivity_C>(), 1);
  EXPECT_EQ(Ids(*view).size(), 8u) << "the rebuilt row";

  view->CloseView();
  server.Forget();
  Open();
  EXPECT_EQ(server.Count<protos::GetAllActivity_C>(), 1) << "a new opening asks again";
}

}  // namespace
}  // namespace thornvale
