#include <string>

#include "buildings/tags/elf_tags.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "sandbox/characters.h"
#include "services/entities/entity_service_extension.h"
#include "services/entities/entity_util_keys.h"
#include "tasks/main_task.h"
#include "tasks/main_task_storage.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr int kSky = 18022;
constexpr char kTag[] = "FarmElfAskForTaskTag";

class ElfAskJourney : public Journey {
 protected:
  void SetUp() override {
    server.Arrange(sandbox::GiveStartingFarmCharacters);
    player.EnterIsland();
  }

  static Handle<FarmElf_AI> Sky() {
    const auto common = FarmElfAIController::Instance().GetHeroByCid(kSky);
    return common ? common->FarmAi() : nullptr;
  }
};

// A task that counts no item, as a dialog task does, gives the elf nothing to ask for.
TEST_F(ElfAskJourney, ATaskThatCountsNoItemShowsNoAsk) {
  constexpr int kDialogTask = 50010001;
  ExpectError("counts no item");
  const auto data = MakeRef<FarmAskForTaskTagData>(Sky()->GetNode(), ViewLayer::Tags);
  data->Sid = kSky;
  data->MainTask = MakeRef<MainTask>(MainTaskStorage{.TaskId = kDialogTask}, nullptr, nullptr);
  ASSERT_TRUE(data->MainTask->TotalCount().empty());
  ShowEntity<FarmAskForTaskTagLogic>(EntityUtilKeys::KeyFarmAskForTaskTag, data);
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees(kTag));
}

}  // namespace
}  // namespace thornvale
