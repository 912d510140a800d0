#include "core/constants/color_id.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "protos/prosperity.h"
#include "protos/purchase.h"
#include "sandbox/rules/profile.h"
#include "services/input/gesture_service.h"
#include "tests/support/journey.h"
#include "tests/support/store_sheet.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kFund[] = "ProsperityFundViewModule";
// Below the level at which the guide leads to prosperity's own view.
constexpr int kLevel = 5;
constexpr int kFirstNodeCoins = 100;
constexpr int kSecondNodeCoins = 200;
constexpr int kFirstPaidDiamonds = 10;

std::string Node(int id) {
  return std::string(kFund) + "/ItemsRoot/Viewport/Content/Node" + std::to_string(id);
}

class ProsperityFundJourney : public Journey {
 protected:
  void SetUp() override {
    player.EnterIsland();
    server.SetLevel(kLevel);
    player.Restart();
    player.WaitUntilQuiet();
  }

  int ServerScore() {
    return server.Look([](sandbox::Player& farmer) { return sandbox::Profile(farmer).prosperNum; });
  }

  // The operating center does not offer the fund, so its page is opened as the center would.
  void OpenTheFund() {
    OpenView(kFund);
    player.WaitFor(std::string(kFund) + "/Front/PayBtn");
    player.Wait(1);
    player.WaitUntil("the wall has moved",
                     [] { return !Injected<IGestureService>()->IsLockScreen(LockType::All); });
  }
};

// The island's buildings are worth 19 at the start: the nodes at 5 and 15 are reached.
TEST_F(ProsperityFundJourney, ReachedRewardsAreCollectedOnceAndThePaidOnesOnceTheFundIsBought) {
  const int score = ServerScore();
  ASSERT_GE(score, 15);
  ASSERT_LT(score, 30);
  OpenTheFund();
  player.Shot("prosperity fund");
  EXPECT_EQ(player.Reads(std::string(kFund) + "/Front/node1/num"), std::to_string(score));
  EXPECT_EQ(player.Reads(std::string(kFund) + "/PayTex"), "$9.99");
  EXPECT_TRUE(player.Sees(Node(1) + "/bottomBtn/Collect"));
  EXPECT_TRUE(player.Sees(Node(1) + "/topBtn/Lock")) << "the paid side waits for the purchase";
  EXPECT_TRUE(player.Sees(Node(3) + "/bottomBtn/Lock"));
  // The score that opens a node is outlined in blue while it is not reached.
  EXPECT_EQ(player.Find(Node(3) + "/centerHideIndex")->Get<Text>()->outlineColor,
            Color::Parse(ColorId::C243BA2));
  EXPECT_EQ(player.Find(Node(1) + "/centerShowIndex")->Get<Text>()->outlineColor,
            Color::Parse(ColorId::CAE571A));
  // A reward that waits says what it is above its icon.
  player.Tap(Node(1) + "/topBtn/Icon");
  player.Wait(0.3);
  ASSERT_TRUE(player.Sees("TipCommon"));
  EXPECT_EQ(player.Reads("TipCommon/Bg/TitleRoot/Title"), "Diamonds");
  player.Shot("prosperity reward tip");
  player.Tap(Node(3) + "/centerHideIndex");
  player.WaitUntilGone("TipCommon");

  const int coins = server.Coins();
  player.Tap(std::string(kFund) + "/Front/ReceiveBtn");
  player.WaitFor("RewardView");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Coins(), coins + kFirstNodeCoins + kSecondNodeCoins);
  EXPECT_TRUE(player.Sees(Node(2) + "/bottomBtn/AlreadyReceive"));
  // Drawn grey with nothing left, and a tap then sends nothing.
  EXPECT_EQ(player.Find(std::string(kFund) + "/Front/ReceiveBtn")->Get<Image>()->material,
            Material::Grey());
  player.Tap(std::string(kFund) + "/Front/ReceiveBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::tryGetAllProsperFundReward_C>(), 1);

  player.Tap(std::string(kFund) + "/Front/PayBtn");
  PayInTheStoreSheet(player);
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 1);
  EXPECT_TRUE(player.Sees(std::string(kFund) + "/StaticPay"));
  EXPECT_TRUE(player.Sees(Node(1) + "/topBtn/Collect"));

  const int diamonds = server.Diamonds();
  player.Tap(Node(1) + "/topBtn/Icon");
  player.WaitFor("RewardView");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  player.Tap(Node(1) + "/topBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::tryGetProsperFundReward_C>(), 1);
  EXPECT_EQ(server.Diamonds(), diamonds + kFirstPaidDiamonds);
  EXPECT_TRUE(player.Sees(Node(1) + "/topBtn/AlreadyReceive"));

  player.OpenBy(std::string(kFund) + "/Tip", "ActRankInstructionView");
  player.Shot("how the fund works");
}

}  // namespace
}  // namespace thornvale
