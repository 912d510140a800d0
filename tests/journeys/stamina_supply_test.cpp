/*
 * Plays the energy supply page against the sandbox server: videos give energy until the day's
 * three are used, then diamonds buy more. What the page reads is checked beside the server's own
 * energy, diamonds and request counts. A restart at the end shows that the used-up count outlasts
 * the client.
 */
#include "protos/ads.h"
#include "tests/support/journey.h"
#include "tests/support/store_sheet.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kPage[] = "ViSupplyView";
constexpr char kVideo[] = "PopupTipTwoBtn";
constexpr int kLevel = 4;
constexpr int kVideosADay = 3;
constexpr int kVideoEnergy = 20;
constexpr int kDiamondEnergy = 50;
constexpr int kDiamondPrice = 30;

// The index picks the offer under itemParent: 0 is the video, 1 the diamond purchase and 2 the one
// priced in money.
std::string Cell(int index, const std::string& path) {
  return std::string(kPage) + "/itemParent/*[" + std::to_string(index) + "]/" + path;
}

class StaminaSupplyJourney : public Journey {
 protected:
  // As the ad gifts' page opens it on its tab.
  void OpenThePage() {
    OpenView(kPage);
    player.WaitFor(kPage);
    player.Wait(1);
  }
  // Needs the page open and a video left today, since with none left the confirming popup it waits
  // for does not come.
  void WatchAVideo() {
    player.Tap(Cell(0, "adButton"));
    player.WaitFor(kVideo);
    player.Tap(std::string(kVideo) + "/ConfirmBtn");
    player.WaitUntilQuiet();
  }
};

TEST_F(StaminaSupplyJourney, VideosSupplyEnergyUpToTheDailyCapAndDiamondsPayForMore) {
  server.SetLevel(kLevel);
  server.Set(sandbox::Diamonds(100));
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenThePage();
  player.Shot("stamina supply");
  // The energy bought lands on the top bar, which the page leaves in view.
  EXPECT_TRUE(player.Sees("hud_main/EnIcon"));
  EXPECT_EQ(player.Reads(Cell(0, "adRemainText")), "Left today: <color=#54AC76>3</color>");
  EXPECT_EQ(player.Reads(Cell(2, "payButton/numText")), "$1.99");

  const int energy = server.Energy();
  WatchAVideo();
  EXPECT_EQ(server.Energy(), energy + kVideoEnergy);
  // Checked before the loop below, while a single request has been sent.
  EXPECT_EQ(server.Only<protos::TryViAdAdSign_C>()->viSupplyId, 1);
  EXPECT_EQ(player.Reads(Cell(0, "adRemainText")), "Left today: <color=#54AC76>2</color>");
  // Starts at 1 because one video is already watched: two more passes make three.
  for (int i = 1; i < kVideosADay; ++i) WatchAVideo();
  EXPECT_EQ(player.Reads(Cell(0, "adRemainText")), "Left today: <color=red>0</color>");
  player.Tap(Cell(0, "adButton"));
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kVideo));
  EXPECT_TRUE(player.SeesText("No more videos today: come back tomorrow"));
  // The fourth tap must send nothing, so the count stays at 3.
  EXPECT_EQ(server.Count<protos::TryViAdAdSign_C>(), kVideosADay);

  const int diamonds = server.Diamonds();
  // Read afresh, as the later videos have raised the energy since the first reading.
  const int before = server.Energy();
  player.Tap(Cell(1, "diamondButton"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), diamonds - kDiamondPrice);
  EXPECT_EQ(server.Energy(), before + kDiamondEnergy);

  // The count is the server's, and comes back after a restart.
  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenThePage();
  EXPECT_EQ(player.Reads(Cell(0, "adRemainText")), "Left today: <color=red>0</color>");
}

}  // namespace
}  // namespace thornvale
