#include "activities/scura/time_limit_activity_module.h"

#include "activities/limit_time_activity.h"
#include "core/container.h"
#include "core/game.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "tables/Instance.h"

namespace thornvale {
namespace {

constexpr int kFirstDuplicate = 201001;

std::string LevelTooLow(int level) { return Game::Localize("sikula_dengjijiesuopiaozi", level); }

}  // namespace

bool TimeLimitActivityModule::IsUnlockInstance(int instanceId, int& unlockLevel,
                                               std::string& content) const {
  const int level = Injected<IUserDataModule>()->GetSelfUser()->Level;
  content = Game::Localize("tip_skipinstance");
  if (instanceId == 0) {
    const int running = Injected<ILimitTimeActivityImp>()->GetInstanceId();
    if (const Ref<Instance_Data> row = Instance_Data::Get(running ? running : kFirstDuplicate)) {
      unlockLevel = row->Level;
    }
    if (running != 0) {
      if (level >= unlockLevel) return true;
      content = LevelTooLow(unlockLevel);
      return false;
    }
  } else if (const Ref<Instance_Data> row = Instance_Data::Get(instanceId)) {
    unlockLevel = row->Level;
    if (level >= unlockLevel) return true;
    content = LevelTooLow(unlockLevel);
    return false;
  }
  content =
      level < unlockLevel ? LevelTooLow(unlockLevel) : Game::Localize("fubenkongdang_piaozi1");
  return false;
}

}  // namespace thornvale
