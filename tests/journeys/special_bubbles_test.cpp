#include "buildings/tips/special_building_bubbles.h"
#include "core/game_app.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "instances/balloon/ballon_duplicate_data_module.h"
#include "protos/mail.h"
#include "sandbox/mail.h"
#include "sandbox/rules/assets.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

using SpecialBubblesJourney = Journey;

// The mail building's bubble marks mail that waits, read or not, as long as a gift is untaken.
TEST_F(SpecialBubblesJourney, TheMailBuildingsMarkFollowsMailThatWaits) {
  player.EnterIsland();
  const Handle<Node> bubble = Node::CreateRect("RedTipNodeMaillBuilding");
  const Handle<Node> mark = Node::CreateRect("haveMaill", bubble);
  const auto node = bubble->Add<RedTipNodeMaillBuilding>();
  node->RefresData(nullptr);
  EXPECT_FALSE(mark->ActiveSelf());

  server.Arrange([](sandbox::Player& farmer) {
    auto mail = MakeRef<protos::Mail>();
    mail->tp = 2;
    mail->title = R"({"2":"Seeds"})";
    mail->content = "For the new island.";
    mail->time = farmer.Now();
    mail->assets = sandbox::ToMessages({sandbox::Coins(30)});
    sandbox::SendMail(farmer, mail);
  });
  player.Sync();
  player.WaitUntilQuiet();
  node->RefresData(nullptr);
  EXPECT_TRUE(mark->ActiveSelf());
  bubble->Destroy();
}

// Below two seconds the balloon's wait counts as none: no timer, a full ring and no ticking.
TEST_F(SpecialBubblesJourney, ADayCountdownOfNoTimeLeavesTheRingFull) {
  player.EnterIsland();
  // The login's flights set a refresh ahead; without them the wait is none.
  GameApp::Resolve<BallonDuplicateDataModule>()->ClearAllData(false);
  const Handle<Node> bubble = Node::CreateRect("RedNode_BallonDuplicate");
  const auto ring = Node::CreateRect("timeCircle", bubble)->Add<Image>();
  Node::CreateRect("timeText", bubble)->Add<Text>();
  const auto node = bubble->Add<RedNode_BallonDuplicate>();
  EXPECT_EQ(node->GetCountDownTime(), 0);
  node->SetCountDown();
  EXPECT_FLOAT_EQ(ring->FillAmount(), 1);
  player.Wait(2);
  EXPECT_FLOAT_EQ(ring->FillAmount(), 1);
  bubble->Destroy();
}

// Without the festival's progress for its building, the bubble shows neither face.
TEST_F(SpecialBubblesJourney, AFestivalBuildingWithoutProgressShowsNoFace) {
  player.EnterIsland();
  const Handle<Node> bubble = Node::CreateRect("RedTipNodeValentineBuilding");
  const Handle<Node> enable = Node::CreateRect("enable", bubble);
  const Handle<Node> disable = Node::CreateRect("disable", bubble);
  const auto node = bubble->Add<RedTipNodeValentineBuilding>();
  node->RefresData(nullptr);
  EXPECT_FALSE(enable->ActiveSelf());
  EXPECT_FALSE(disable->ActiveSelf());
  EXPECT_FALSE(node->IsReward());
  EXPECT_EQ(node->HasEnoughNextResource(), 0);
  bubble->Destroy();
}

}  // namespace
}  // namespace thornvale
