#include <algorithm>

#include "account/mail/mail_data_module.h"
#include "activities/festival/christmas_data_module.h"
#include "activities/festival/festival_activity_data_module.h"
#include "activities/gatherer_camp/gatherer_camp_module.h"
#include "activities/gifts/grid/grid_gift_data_module.h"
#include "activities/limit_time_activity.h"
#include "activities/lucky_oar/lucky_oar_data_impl.h"
#include "activities/ranking/ranking_center_module.h"
#include "activities/wheels/monster_hp_turn_table_data_module.h"
#include "activities/wheels/turn_table_data_module2.h"
#include "buildings/building_data_module.h"
#include "buildings/red/mine_red_manager.h"
#include "characters/elves_mutual.h"
#include "characters/mutual/airport_mutual.h"
#include "core/constants/c_const_enums.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "engine/base/parse.h"
#include "heroes/character_data_module.h"
#include "instances/balloon/ballon_duplicate_data_module.h"
#include "instances/instance_data_module.h"
#include "modes/merge/merge_game_red_tip.h"
#include "player/item_data_module.h"
#include "protos/activity_records.h"
#include "protos/farm.h"
#include "protos/instance.h"
#include "protos/map_records.h"
#include "services/guide/guide_service.h"
#include "tables/BuildingGift.h"
#include "tables/Ground.h"
#include "ui/ui_service.h"
#include "util/time_ex.h"
#include "world/regions/region_data_module.h"
#include "world/regions/unlock_util.h"

// The buildings that stand for a feature or an activity.
namespace thornvale::MineRedManager {
namespace {

constexpr int kNoCalendarPause = -1;
constexpr const char* kTurnTableGiftActivity = "24";
constexpr int kHolidayGiftWaits = 2;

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

int HolidayBuildingRed(const std::string&) {
  return Injected<GridGiftDataModule>()->HasActivity22Tips() ? kHolidayGiftWaits : 0;
}

int ChristmasBuildingRed(const std::string&) {
  return Injected<ChristmasDataModule>()->GetActivityEndTime() > 0;
}

int MaigicPotRed(const std::string&) {
  const Injected<IRankingCenterModule> rankings;
  return rankings->IsOpen() ? rankings->GetBuildingPopupState() : 0;
}

int GathererCampRedState(const std::string&) {
  return Injected<IGathererCampModule>()->GetGathererCampState(0);
}

int TreasureGiftPodRed(const std::string&) { return Game::DataItem()->HasNewTreasure(); }

int ValentineBuildingRed(const std::string& sid) {
  const auto festival = Injected<IFestivalActivityDataModule>()->GetFestivalBeanBySid(sid);
  if (!festival || sid.empty() || festival->curSid != sid) return 0;
  const auto activity =
      Injected<ILimitTimeActivityImp>()->GetActivityInfoForThemeByGroundId(festival->groupId);
  return activity && activity->activityDataInfo->endTime > TimeUtil::GetNowTimeStampMillisecond();
}

int MaillBuildingRed(const std::string&) {
  const auto guides = Game::Guide();
  if (!guides->CheckGuideIsCompleted(guides->GetGUIDE_BEGINNER_DEFAULT_GROUP_NAME())) return 0;
  return std::ranges::any_of(Injected<IMailDataModule>()->GetAllMailList(), [](const auto& mail) {
    return HasUnclaimedAssets(*mail) || !mail->HasRead();
  });
}

int BallonDuplicateHasRedItem(const std::string&) {
  if (!UnlockUtil::IsOpen(UnlockConst::UnlockID::AirPort)) return 0;
  return Injected<BallonDuplicateDataModule>()->WaitsForRenewal() ? kMarked : 0;
}

int MergeGameRed(const std::string&) {
  const auto tip = MergeGameRedTip::Ins();
  return tip && tip->IsShow;
}

int LuckyOarHasRedHud(const std::string&) {
  return !Injected<ILuckyOarDataImpl>()->IsActivityOpenAndLevelEnough();
}

int BattleTurntablHasRedHud(const std::string& sid) {
  if (Game::UI()->IsOpened("MonsterHpTurnTableView")) return 0;
  const auto monster = Injected<IMonsterHpTurnTableDataModule>()->GetMonsterBuildDataBySid(sid);
  return monster && monster->protoBuildInfo->hurtHp < monster->localBuildData->Hp;
}

int ActivityCenterRed(const std::string&) {
  const Vec3i cell =
      BuildingDataModule()->GetCellPosByCid(static_cast<int>(CConst::BuildingIds::ActivityCenter));
  if (!Injected<IRegionDataModule>()->IsUnlockRegion(cell)) return 0;
  const auto storage = Game::Storage();
  const int pausedUntil = storage->UserLoad(StorageTag::ActivityCalendar, kNoCalendarPause);
  if (pausedUntil == kNoCalendarPause) return 1;
  if (pausedUntil >= TimeUtil::GetNowTimeStamp()) return 0;
  storage->UserSave(StorageTag::ActivityCalendar, kNoCalendarPause);
  return 1;
}

int TurnTableRed(const std::string&) {
  return Injected<GridGiftDataModule>()->GetRedNum(kTurnTableGiftActivity) > 0 ||
         Injected<ITurnTableDataModule2>()->HasTurn();
}

}  // namespace thornvale::MineRedManager
