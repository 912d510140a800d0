/*
 * Replaces the server's name with the localized table name for ids from 10001 to 999999 that have
 * a row.
 */
#include "social/npc_names.h"

#include "core/game.h"
#include "services/localization/localization_service.h"
#include "social/other_build_farm_data_module.h"
#include "tables/FriendNpc.h"

namespace thornvale {
namespace {

constexpr int64_t kFirstNpcId = 10001;

}  // namespace

std::string ShownUserName(int64_t uid, const std::string& name) {
  // Checked before the cast to int, which could otherwise cut a large uid down to an NPC's id.
  if (uid < kFirstNpcId || uid > IOtherBuildFarmDataModule::kLastNpcId) return name;
  const Ref<FriendNpc_Data> npc = FriendNpc_Data::Get(static_cast<int>(uid));
  return npc ? Game::LocalizationService()->GetRawString(npc->Name) : name;
}

}  // namespace thornvale
