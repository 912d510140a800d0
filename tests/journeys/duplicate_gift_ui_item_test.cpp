/*
 * Drives a single chest cell through three gift states and reads back its button, its claimed
 * mark, its scale and its score text. The one-row table and Gift share the id 11, and SetUp
 * arranges the table before the island is entered and the cell is spawned.
 */
#include "instances/duplicates/duplicate_gift_ui_item.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "protos/duplicate.h"
#include "services/resources/resources_service.h"
#include "tables/TimeLimitDuplicate.h"
#include "tests/support/journey.h"
#include "tests/support/replace_table.h"

namespace thornvale {
namespace {

constexpr char kCell[] = "Prefab/UI/TimeLimitDuplicateAward/TimeLimitDuplicateRewardItem";

// Only the state varies: in the test 2 can be claimed, 0 is already claimed and 1 is neither.
Ref<protos::DuplicateGiftItem> Gift(int state) {
  const auto gift = MakeRef<protos::DuplicateGiftItem>();
  gift->giftID = 11;
  gift->giftState = state;
  gift->giftAward = "0_1_50";
  return gift;
}

class DuplicateGiftJourney : public Journey {
 protected:
  void SetUp() override {
    player.prepare = [] {
      ReplaceTable<TimeLimitDuplicate_ProgressReward>(
          "id,DupID,Integral,Reward,BoxIcon,BoxIconOpen", {"11,200001,1200,0_1_50,🎁,📦"});
    };
    player.EnterIsland();
    cell = Injected<IResourcesService>()->SpawnAsset(kCell)->GetOrAdd<DuplicateGiftUIItem>();
  }
  void TearDown() override {
    // The fixture spawned the cell itself, so it removes it before the journey is torn down.
    cell->GetNode()->Destroy();
    Journey::TearDown();
  }
  bool Claimable() { return cell->GetNode()->FindDeep<Button>("Button")->interactable; }
  bool Claimed() { return cell->GetNode()->FindDeep("Recived")->ActiveSelf(); }
  float Scale() { return cell->GetNode()->FindDeep("Button")->LocalScale().x; }

  Handle<DuplicateGiftUIItem> cell;
};

TEST_F(DuplicateGiftJourney, AChestPulsesWhileItCanBeClaimedAndRestsOnceClaimed) {
  cell->SetData(Gift(2), 200001, 1000);
  EXPECT_TRUE(Claimable());
  EXPECT_FALSE(Claimed());
  EXPECT_EQ(cell->GetNode()->FindDeep<Text>("Text")->GetText(), "1.2K");
  player.Wait(0.4);
  EXPECT_GT(Scale(), 1) << "it pulses";

  cell->SetData(Gift(0), 200001, 1000);
  EXPECT_FALSE(Claimable());
  EXPECT_TRUE(Claimed());
  // The same pause as for the pulse, so a pulse still running would show in the scale.
  player.Wait(0.4);
  EXPECT_FLOAT_EQ(Scale(), 1) << "the pulse has stopped";

  cell->SetData(Gift(1), 200001, 1000);
  EXPECT_FALSE(Claimable());
  EXPECT_FALSE(Claimed());
  cell->SetValurAndCurTxt(0);
  EXPECT_EQ(cell->GetNode()->FindDeep<Text>("Text")->GetText(), "1.2K") << "no score, no change";
  // Unlike 0, a score of 800 must change the text; its exact wording is left open.
  cell->SetValurAndCurTxt(800);
  EXPECT_NE(cell->GetNode()->FindDeep<Text>("Text")->GetText(), "1.2K");
}

}  // namespace
}  // namespace thornvale
