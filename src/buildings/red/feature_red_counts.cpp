#include <algorithm>

#include "account/mail/mail_data_module.h"
#include "buildings/building_data_module.h"
#include "buildings/red/mine_red_manager.h"
#include "characters/elves_mutual.h"
#include "characters/mutual/airport_mutual.h"
#include "core/game.h"
#include "core/time_util.h"
#include "engine/base/parse.h"
#include "heroes/character_data_module.h"
#include "instances/instance_data_module.h"
#include "protos/instance.h"
#include "services/guide/guide_service.h"
#include "tables/Ground.h"
#include "util/time_ex.h"
#include "world/regions/unlock_util.h"

// The buildings that stand for a feature or an activity.
namespace thornvale::MineRedManager {
namespace {

Ref<Ground_tile> TileOf(const std::string& sid) {
  const auto building = BuildingDataModule()->GetBuildingBySid(sid);
  return building ? Ground_tile::Get(building->cid) : nullptr;
}

}  // namespace

int FactoryElvesMutual(const std::string& sid) {
  return Injected<IElvesMutualImp>()->BuildMutual.contains(sid);
}

int AirportElvesMutual(const std::string& sid) {
  return Injected<IAirportMutualDataModule>()->AirportMutualBubbleData.contains(sid);
}

int AirportMutualReward(const std::string&) {
  return std::ssize(Injected<AirportMutualRewardModule>()->rewardDatas);
}

int AirportMutualRemainNum(const std::string&) {
  return Injected<AirportMutualRewardModule>()->mutualRemainNum;
}

int InstanceDeleteTime(const std::string& sid) {
  const auto tile = TileOf(sid);
  const std::optional<int> instanceId = tile ? TryParseInt(tile->TapBehaviourParam) : std::nullopt;
  if (!instanceId) return 0;
  const auto& deletions = Injected<IInstanceDataModule>()->GetinstanceDeleyeTime();
  const auto deletion = deletions.find(*instanceId);
  if (deletion == deletions.end() || deletion->second->endTime <= 0) return 0;
  return TimeUtil::GetSecond(CreateDateTimeFromJavaMillis(deletion->second->endTime));
}

int ElvesBudingRed(const std::string& sid) {
  const auto tile = TileOf(sid);
  return tile && !Injected<ICharacterDataModule>()->GetPlayerDataByCidNotLevel(
                     tile->InstanceBuildingCharacterId);
}

int MaillBuildingRed(const std::string&) {
  const auto guides = Game::Guide();
  if (!guides->CheckGuideIsCompleted(guides->GetGUIDE_BEGINNER_DEFAULT_GROUP_NAME())) return 0;
  return std::ranges::any_of(Injected<IMailDataModule>()->GetAllMailList(), [](const auto& mail) {
    return HasUnclaimedAssets(*mail) || !mail->HasRead();
  });
}

}  // namespace thornvale::MineRedManager
