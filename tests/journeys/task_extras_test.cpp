#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "characters/farm_elf_talker.h"
#include "core/game_app.h"
#include "engine/render/renderer.h"
#include "instances/instance_data_module.h"
#include "sandbox/characters.h"
#include "sandbox/tasks.h"
#include "services/entities/entity_service.h"
#include "tasks/main_task_module.h"
#include "tests/support/journey.h"
#include "tests/support/plots.h"

namespace thornvale {
namespace {

constexpr int kBrambleHollow = 213002;
constexpr int kHollowsTask = 10011049;
constexpr int kAmberFinished = 30002;
constexpr int kMoss = 18020;
constexpr int kBerry = 18021;
constexpr char kIslandCards[] =
    "InstanceEntryView/DuplicateRoot_0_Explore_Adventure/DuplicateRoot1GoParent";

// The islands' page's card of the island of that name.
std::string CardOf(JourneyPlayer& player, const std::string& name) {
  for (int place = 0; place < player.Count(std::string(kIslandCards) + "/*"); ++place) {
    const std::string card = Format("{0}/*[{1}]", kIslandCards, place);
    if (player.Reads(card + "/Name") == name) return card;
  }
  ADD_FAILURE() << "no card of " << name;
  return kIslandCards;
}

// Whether the character of the farm is drawn on the island on show.
bool Drawn(int card) {
  const int* serial = FarmElfAIController::Instance().ModelDic().Find(card);
  if (!serial) return false;
  const Handle<Entity> entity = GameApp::Resolve<IEntityService>()->GetEntity(*serial);
  if (!entity) return false;
  for (const Handle<engine::Renderer>& renderer :
       entity->GetNode()->GetAllInChildren<engine::Renderer>(Include::Inactive)) {
    if (renderer->Enabled()) return true;
  }
  return false;
}

// Bramble Hollow's task comes with the first landing; Moss and Berry, who wait there, are away
// while it runs and are back once its wheat is planted.
TEST_F(Journey, MossAndBerryStepAsideOnBrambleHollowWhileItsTaskRuns) {
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::GiveStartingFarmCharacters(farmer);
    sandbox::CompleteTask(farmer, kAmberFinished);
  });
  player.EnterIsland();
  server.SetLevel(3);
  player.Sync();
  player.WaitUntilQuiet();
  EXPECT_TRUE(Drawn(kMoss) && Drawn(kBerry)) << "at home";

  player.Tap("CommonView/DuplicateShowBtn");
  player.WaitFor("InstanceEntryView");
  // Amber Reef is done, so its chest is paid first.
  player.WaitFor("RewardView", 30);
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView");
  player.Wait(2);
  player.Shot("the islands with bramble hollow");
  player.Tap(CardOf(player, "Bramble Hollow") + "/Btn");
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
  ASSERT_EQ(GameApp::Resolve<IInstanceDataModule>()->InstanceId(), kBrambleHollow);
  ASSERT_TRUE(GameApp::Resolve<IMainTaskModule>()->GetMainTaskById(kHollowsTask));
  player.Shot("bramble hollow while its task runs");
  EXPECT_FALSE(Drawn(kMoss));
  EXPECT_FALSE(Drawn(kBerry));
  // Moss, who chats now and then, says nothing while unseen.
  const Handle<FarmElf_Talker> talker =
      FarmElfAIController::Instance().GetHeroByCid(kMoss)->GetNode()->Get<FarmElf_Talker>();
  ASSERT_TRUE(talker);
  for (int look = 0; look < 40; ++look) {
    EXPECT_FALSE(talker->IsSpeaking()) << "after " << look * 0.5 << " s";
    if (talker->IsSpeaking()) break;
    player.Wait(0.5);
  }

  plots::SowThree(player);
  player.Wait(3);
  player.WaitUntilQuiet();
  EXPECT_TRUE(GameApp::Resolve<IMainTaskModule>()->IsCompleteTask(kHollowsTask));
  player.Shot("bramble hollow with its task done");
  EXPECT_TRUE(Drawn(kMoss));
  EXPECT_TRUE(Drawn(kBerry));
}

}  // namespace
}  // namespace thornvale
