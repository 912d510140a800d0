/*
 * Splits one login reply into the separate replies it carries and passes them to the rest of the
 * game. HandOnLoginBatch walks through the parts in a fixed order and skips those that are null.
 * Within a part, HandOn and HandOnEach write to DataCacheProvider under an island and a request
 * id, then announce through NetManager; some data goes to a module or an event instead. Log::Guard
 * around listeners and modules lets the walk carry on when one of them throws.
 */
#include "launch/login_batch.h"
#include "buildings/building_feeds.h"

#include "activities/come_back/leave_return_reward_data_module.h"
#include "activities/gatherer_camp/gatherer_camp_module.h"
#include "activities/invitation/invitation_data_impl.h"
#include "activities/lucky_oar/lucky_oar_data_impl.h"
#include "buildings/building_manager.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "core/log.h"
#include "devtools/is_gm.h"
#include "engine/base/ordered_map.h"
#include "farm/warehouse/warehouse_report.h"
#include "instances/instance_data_module.h"
#include "instances/time_limit_duplicate_data_module.h"
#include "launch/request_data.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "net/packed_messages.h"
#include "net/prediction/data_cache_provider.h"
#include "protos/login_data.h"
#include "world/regions/ground_lock_cfg.h"

namespace thornvale {
namespace {

constexpr int kHome = RequestData::kHomeIsland;
constexpr int kNoIsland = 0;

// The island is passed along with the request id, so replies to the same request can be kept for
// several islands.
void Store(int island, int requestId, Bytes reply) {
  DataCacheProvider::Instance().SetCacheData(island, requestId, std::move(reply));
}

void Announce(int requestId, const Ref<protos::Message>& reply) {
  // Announcing calls code that may throw. The guard ends here, around a single reply, so the
  // caller goes on to its next one.
  if (reply) Log::Guard([&] { NetManager::Announce(requestId, *reply); });
}

// A null reply is neither cached nor announced. The cache is written first, so a listener that
// reads it during the announcement finds the new reply there.
void HandOn(int requestId, const Ref<protos::Message>& reply, int island = kHome) {
  if (reply) Store(island, requestId, protos::Serialize(*reply));
  Announce(requestId, reply);
}

template <class T>
void HandOnEach(int requestId, const std::vector<Ref<T>>& replies, int island = kHome) {
  // The whole list is cached as one entry, even when it is empty, while the announcements go out
  // one by one. With three replies there is one cache write and three announcements.
  Store(island, requestId, PackList(replies));
  for (const auto& reply : replies) Announce(requestId, reply);
}

Task<> AnnounceInASecond(int requestId, Ref<protos::Message> reply) {
  co_await Delay(1);
  Announce(requestId, reply);
}

void HandOnBase(const protos::BaseDataBean& base) {
  HandOn(protos::CommonDataLoginReq_C::kId, base.commonDataLoginReq);
  HandOn(protos::GetAllRecordData_C::kId, base.getAllRecordData);
  HandOn(protos::GetBroadcast_C::kId, base.getBroadcast);
  constexpr int kRegions = protos::GetUnlockRegion_C::kId;
  for (const auto& regions : base.getUnlockRegion) {
    // Regions are cached one island at a time, each packed as a list of one, because the entries
    // carry their own instanceId. The event after the loop gets the whole list at once, and is
    // sent even if the list is empty.
    Store(regions->instanceId, kRegions, PackMessages({regions}));
  }
  Log::Guard([&] { EventSystem::Instance().Dispatch(kRegions, base.getUnlockRegion); });
}

void HandOnActivities(const protos::ActivityDataBean& data) {
  HandOn(protos::GetAllActivityCalendar_C::kId, data.getAllActivityCalendar);
  HandOnEach(protos::GetDuplicateAward_C::kId, data.getDuplicateAwardList);
  HandOn(protos::getElvesSanctuaryLastGetNum_C::kId, data.getElvesSanctuaryLastGetNum);
  HandOn(protos::getElvesPetSanctuaryLastGetNum_C::kId, data.getElvesPetSanctuaryLastGetNum);
  HandOn(protos::TryGetScoreExchangeData_C::kId, data.tryGetScoreExchangeData);
  HandOn(protos::TryGetScrapsPaperData_C::kId, data.tryGetScrapsPaperData);
  HandOn(protos::TryGetBattlePassData_C::kId, data.tryGetBattlePassData);
  HandOn(protos::TryGetActivityBpData_C::kId, data.tryGetActivityBpData);
  HandOn(protos::TryGetLotteryTicketData_C::kId, data.tryGetLotteryTicketData);
  HandOn(protos::TryGetAllGridsData_C::kId, data.tryGetAllGridsData);
  // This reply is only announced; nothing is written to the cache for it.
  Announce(protos::GetQuenloLibraryTask_C::kId, data.getQuenloLibraryTask);
  HandOn(protos::GetDailyTask_C::kId, data.getDailyTask);
  HandOn(protos::getAllReward_C::kId, data.getAllReward);
  Log::Guard([&] {
    // An empty list leaves the module's finish data untouched instead of passing it an empty
    // update.
    if (data.rewardBeanList.empty()) return;
    GameApp::Resolve<TimeLimitDuplicateDataModule>()->UpdateFinishData(data.rewardBeanList, true);
  });
  Log::Guard([&] {
    if (!data.tryGetQuantData) return;
    GameApp::Resolve<ILuckyOarDataImpl>()->RefreshLuckyOarData(data.tryGetQuantData);
  });
}

// Regroups a reply that mixes islands, so that each island gets a cache entry with just its own
// gifts. Gifts with instanceId 1, 1 and 2 become two entries, one with two gifts and one with a
// single gift. The event still carries the reply undivided.
void HandOnGiftBuildings(const protos::TryGetGiftBuildingInfo_S& all) {
  OrderedMap<int, protos::TryGetGiftBuildingInfo_S> byIsland;
  for (const auto& gift : all.giftBuildInfos)
    byIsland[gift->instanceId].giftBuildInfos.push_back(gift);
  for (const auto& [island, gifts] : byIsland) {
    Store(island, protos::TryGetGiftBuildingInfo_C::kId, protos::Serialize(gifts));
  }
  EventSystem::Instance().Dispatch(LocalMessageType::LoginGiftBuildingDataInit,
                                   NetResponsePackage::Of(all));
}

void HandOnFactories(const protos::FactoryBuildingNewGetDates_S& factories) {
  constexpr int kId = protos::FactoryBuildingNewGetDates_C::kId;
  Store(kHome, kId, protos::Serialize(factories));
  // The building manager takes in the factories before the announcement, so listeners run after it
  // has been updated. If it throws, the guard in HandOnBuildings catches the exception and the
  // announcement is skipped.
  BuildingManager::Instance().SeverDataHandler(NetResponsePackage::Of(factories));
  NetManager::Announce(kId, factories);
}

void HandOnPastures(const std::vector<Ref<protos::FlowerBuildingNewGetData_S>>& pastures) {
  constexpr int kId = protos::FlowerBuildingNewGetData_C::kId;
  Store(kHome, kId, PackList(pastures));
  for (const auto& pasture : pastures) {
    // The guard is inside the loop, so a pasture that fails in the building manager is still
    // announced and the next ones are still handled.
    Log::Guard([&] { BuildingManager::Instance().OnFlowerGetDataSuccess(pasture); });
    Announce(kId, pasture);
  }
}

void HandOnBuildings(const protos::BuildingDataBean& data) {
  // These buildings are cached under the island that the instance module names as current; the
  // other HandOn calls here use the default, home.
  HandOn(protos::RefeshBuildingByRect_C::kId, data.refeshBuildingByRect,
         GameApp::Resolve<IInstanceDataModule>()->InstanceId());
  HandOn(protos::RefreshInfoWhenBuildingLoaded_C::kId, data.refreshInfoWhenBuildingLoaded);
  if (const auto gifts = data.tryGetGiftBuildingInfo)
    Log::Guard([&] { HandOnGiftBuildings(*gifts); });
  if (const auto all = data.factoryBuildingNewGetDates) Log::Guard([&] { HandOnFactories(*all); });
  HandOnPastures(data.flowerBuildingNewGetData);
  HandOn(protos::GetCollectBuilding_C::kId, data.getCollectBuilding);
  HandOn(protos::GetElvesMutualDates_C::kId, data.getElvesMutualDates);
  HandOn(protos::getProsperGiftData_C::kId, data.getProsperGiftData);
  HandOn(protos::RefreshResourceArea_C::kId, data.refreshResourceArea);
}

void HandOnTimes(const protos::TimeDataBean& data) {
  HandOn(protos::RequestRemainMutualNum_C::kId, data.requestRemainMutualNum);
  HandOn(protos::GetRandomDropTime_C::kId, data.getRandomDropTime);
  // Nothing may be added below this return unless it too depends on the plant growth reply.
  if (!data.getAllPlantGrowthInfo) return;
  Store(kHome, protos::GetAllPlantGrowthInfo_C::kId,
        protos::Serialize(*data.getAllPlantGrowthInfo));
  // The reply is cached at once but announced a second later. The task is not awaited, so the
  // remaining parts of the batch do not wait for it; its parameter holds a reference that keeps
  // the reply alive during the delay.
  AnnounceInASecond(protos::GetAllPlantGrowthInfo_C::kId, data.getAllPlantGrowthInfo);
}

void HandOnAds(const protos::AdDataBean& data) {
  HandOn(protos::GetADAllInfo_C::kId, data.getADAllInfo);
  HandOn(protos::GetAdGiftInfo_C::kId, data.getAdGiftInfo);
  HandOn(protos::GetDailyAdSignInfo_C::kId, data.getDailyAdSignInfo);
}

void HandOnGiftPacks(const protos::GiftPackDataBean& data) {
  // Gift packs are cached under island 0 instead of home, so a reader has to ask for them with
  // that same value.
  HandOnEach(protos::GetIAPStorer_C::kId, data.giftPackage, kNoIsland);
  HandOn(protos::GetPurchasedPayId_C::kId, data.getPurchasePayId);
  HandOn(protos::GetMonthCardData_C::kId, data.getMonthCardData);
  HandOn(protos::getAllIcebreakingGiftDataNew_C::kId, data.getAllIcebreakingGiftDataNew);
  if (const auto invitations = data.inviteRewardData) {
    Log::Guard([&] { GameApp::Resolve<InvitationDataImpl>()->SetInvitationData(invitations); });
  }
  if (const auto gift = data.returnGiftData) {
    // The module's field is set directly; no cache entry is written and no request id is announced
    // for this gift.
    Log::Guard([&] { GameApp::Resolve<LeaveReturnRewardDataModule>()->returnGiftData = gift; });
  }
}

// These need the activities and offers to be known.
void HandOnEventBuildings(const protos::BuildingDataBean& data) {
  for (const BuildingFeeds::Feed& feed : BuildingFeeds::Instance().All()) {
    // Feeds without a fromLogin function are passed over. The others pick their reply out of the
    // batch, and Announce drops it if it is null.
    if (feed.fromLogin) Announce(feed.switchReply, feed.fromLogin(data));
  }
  Log::Guard([&] {
    GameApp::Resolve<IGathererCampModule>()->SetGathererCampBeans(data.gathererCampList);
  });
}

}  // namespace

// The order of the parts matters. Building data is used twice: the ordinary buildings follow the
// activities, and the event buildings wait until the gift packs have been handed on as well. A new
// part that reads what another one stores belongs after it.
void HandOnLoginBatch(const protos::LoginReqData_S& batch) {
  if (batch.baseDataBean) {
    if (IsGM::Get() && batch.saveInitRegion) {
      // Done before HandOnBase, so the ground locks are synchronised by the time the unlocked
      // regions are announced.
      Log::Guard([&] { GroundLockCfg::Instance().SyncDataFromServer(batch.saveInitRegion); });
    }
    HandOnBase(*batch.baseDataBean);
  }
  if (batch.signDataBean) {
    HandOn(protos::GetSignWithSevenDayInfo_C::kId, batch.signDataBean->getSignWithSevenDayInfo);
  }
  if (batch.activityDataBean) HandOnActivities(*batch.activityDataBean);
  if (batch.buildingDataBean) HandOnBuildings(*batch.buildingDataBean);
  if (batch.timeDataBean) HandOnTimes(*batch.timeDataBean);
  if (batch.adDataBean) HandOnAds(*batch.adDataBean);
  if (batch.giftPackDataBean) HandOnGiftPacks(*batch.giftPackDataBean);
  if (batch.buildingDataBean) HandOnEventBuildings(*batch.buildingDataBean);
  // Comes last, once the batch has been handed on, and has its own guard so that a failing report
  // cannot break the login.
  Log::Guard([] { ReportWarehouse(false); });
}

}  // namespace thornvale
