/*
 * Compares the player's own level with a configured minimum, which itself is enough; without a
 * user module or a user the answer is false.
 */
#include "core/common_data_manager.h"

#include "config/common_cfg.h"
#include "core/game_app.h"
#include "player/user_data_module.h"

namespace thornvale {

bool CommonDataManager::CheckPatFaceLevel() {
  const auto users = GameApp::Resolve<IUserDataModule>();
  const Ref<UserData> self = users ? users->GetSelfUser() : nullptr;
  return self && self->Level >= CommonCfg::Instance().GetInt("PatFaceLevelDown");
}

}  // namespace thornvale
