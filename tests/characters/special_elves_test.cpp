#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_miser.h"
#include "characters/farm_elf_talker.h"
#include "characters/farm_elf_walker.h"
#include "characters/sub_world_4_farm_elf.h"
#include "engine/anim/tween.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/scene/node.h"
#include "services/resources/resources_service.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

// A figure's food button shows the first food that the player holds, so the player's data is there.
class SpecialElves : public UiTest {
 protected:
  void SetUp() override { StartDataModules(); }
};

// The miser and the pineapple start trees of their own, which run again when they end, and the
// miser keeps to its home cell; neither starts one on a figure that is no character.
TEST_F(SpecialElves, TheMiserAndThePineappleRunTheirOwnTreesAroundTheirHome) {
  const auto figure = [](const char* name) {
    auto node = Injected<IResourcesService>()->SpawnAsset("Prefab/Role/elf_moss");
    node->name = name;
    return node;
  };
  const Handle<Node> miser = figure("Miser");
  miser->GetOrAdd<FarmElfAI_Common>()->originalPos = {30, 135, 0};
  const Handle<FarmElf_Miser> digger = miser->GetOrAdd<FarmElf_Miser>();
  const Handle<Node> pineapple = figure("Pineapple");
  pineapple->GetOrAdd<FarmElfAI_Common>();
  pineapple->GetOrAdd<FarmElf_Pineapple>();
  const Handle<Node> stranger = figure("Stranger");
  stranger->GetOrAdd<FarmElf_Pineapple>();
  Frames(2);

  for (const auto& [node, tree] : {std::pair{miser, "Miser"}, std::pair{pineapple, "boluo"}}) {
    const Handle<engine::BehaviorTree> running = node->Get<engine::BehaviorTree>();
    ASSERT_TRUE(running) << tree;
    EXPECT_EQ(running->behaviorName, tree);
    EXPECT_TRUE(running->restartWhenComplete);
    EXPECT_TRUE(running->resetValuesOnRestart);
  }
  EXPECT_FALSE(stranger->Get<engine::BehaviorTree>());
  const Vec3 home = SubWorld4FarmElf::GetCenterPos(Vec3i(30, 135, 0));
  for (int i = 0; i < 50; ++i) EXPECT_GT(glm::length(digger->GetRandomPos() - home), 0.01f);
}

// A tapped walker stands where it is, its glide held too, and goes on from there afterwards.
TEST_F(SpecialElves, ATappedWalkerHoldsItsGlideAndGoesOnFromThere) {
  const Handle<Node> node = Injected<IResourcesService>()->SpawnAsset("Prefab/Role/elf_moss");
  const Handle<FarmElf_Walker> walker = node->GetOrAdd<FarmElf_Walker>();
  Frames(2);
  engine::TweenMoveX(node, node->Position().x + 10, 4)->SetEase(engine::Ease::Linear);
  Frames(30);
  walker->OnMyMouseDown();
  const float held = node->Position().x;
  Frames(60);
  EXPECT_EQ(node->Position().x, held);
  Frames(90);
  EXPECT_GT(node->Position().x, held + 0.5f);
}

// The island shows as many bubbles at once as its common value allows (two in the sample
// content), and a character that the guide speaks through says no line of its own meanwhile.
TEST_F(SpecialElves, TalkersKeepToTheIslandsBubblesAndWaitWhileTheyAreSpoken) {
  std::vector<Handle<FarmElf_Talker>> talkers;
  for (const char* name : {"A", "B", "C"}) {
    talkers.push_back(Node::Create(name)->Add<FarmElf_Talker>());
    talkers.back()->talks = {"elf_talk_moss_sun"};
  }
  Frames(1);
  const Handle<FarmElf_Talker> a = talkers[0], b = talkers[1], c = talkers[2];
  ASSERT_TRUE(a->Talk());
  ASSERT_TRUE(b->Talk());
  EXPECT_FALSE(c->CanTalk()) << "two bubbles are shown";
  a->RemoveTalkGo();
  EXPECT_TRUE(c->CanTalk());

  c->SetTalkFlag(true);
  EXPECT_FALSE(c->CanTalk()) << "the guide speaks through it";
  c->SetTalkFlag(false);
  ASSERT_TRUE(c->Talk());
  c->SetTalkFlag(true);
  c->RemoveTalkGo();
  EXPECT_FALSE(c->talkingFlag) << "its bubble gone, it is done speaking";
  b->RemoveTalkGo();
  EXPECT_EQ(FarmElf_Talker::talk_Num, 0);
}

}  // namespace
}  // namespace thornvale
