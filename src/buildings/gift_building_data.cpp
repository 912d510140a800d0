/*
 * Runs the buildings that hand out gifts, from the wait for the next gift to its collection, and
 * prices a speed-up of that wait. Making a GiftBuildingData calls ShowTag, which finds the table
 * row and the seconds left, and then either opens the tag or sets a timer that opens it later.
 * Both requests to the server hold a lock per message until the answer or the refusal comes. The
 * row is found in ShowTag, so the methods that read it count on a cid that the table knows.
 */
#include "buildings/gift_building_data.h"

#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_utils.h"
#include "buildings/tags/building_gift_tag.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/parse.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "net/net_manager.h"
#include "player/expend_discount_data.h"
#include "player/row_costs.h"
#include "player/utility.h"
#include "social/prosperity/prosperity_data.h"
#include "tables/ActivityBlindbox.h"
#include "tables/Currency.h"
#include "tables/Item.h"
#include "ui/common/tip.h"
#include "util/string_extension.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

// What prosperity may add to a gift.
constexpr int kIncreaseProduction = 1;
constexpr int kIncreaseTimes = 3;

// What is not a currency is looked up as an item. A missing row is logged and gives an empty text,
// so the caller gets no icon instead of a failure.
std::string IconOf(const AssetsEntry& asset) {
  if (asset.type == AssetsType::Currency) {
    if (const auto currency = Currency_currency::Get(asset.id)) return currency->ImageUrl;
    Log::Error("currencyCurrency not found! assets.id = {0}", asset.id);
  } else {
    if (const auto item = Item_items::Get(asset.id)) return item->icon;
    Log::Error("itemItems not found! assets.id = {0}", asset.id);
  }
  return "";
}

// Fills the fields that the gift requests share. The island is the one shown at the moment of
// asking.
template <class Request>
Request RequestAbout(const protos::GiftBuildInfo& gift) {
  Request request;
  request.cid = gift.cid;
  request.sid = gift.sid;
  request.instanceId = Injected<IInstanceDataModule>()->InstanceId();
  return request;
}

}  // namespace

AssetsEntry BuildingGiftSpeedupExpend::Cost() const {
  if (_type == BuildingGiftSpeedupType::Prop)
    return GetExpendInfo(*_tabBuildingGift).GetAssetFirst(true);
  return AssetsEntry::OfCurrency(CurrencyType::Di, _tabBuildingGift->diCost);
}

// Only items and currencies can be counted. For other assets there is no value, which
// IsExpendEnough takes as not enough and GetExpendContent shows as an empty text.
std::optional<int64_t> BuildingGiftSpeedupExpend::Owned() const {
  const AssetsEntry cost = Cost();
  if (cost.type != AssetsType::Item && cost.type != AssetsType::Currency) return std::nullopt;
  return DataManager::GetPropCount(cost.type, cost.id);
}

std::string BuildingGiftSpeedupExpend::GetExpendWithCol(int64_t have, int expend) {
  // Only the owned part is coloured: 3 of 5 gives "3/5" with the 3 in the first colour, and 5 of 5
  // takes the second, as an equal amount is enough.
  return Format("{0}/{1}", Game::FormatColor(have, have < expend ? "#FF6B5C" : "#B7DE4E"), expend);
}

std::string BuildingGiftSpeedupExpend::GetExpendContent() const {
  if (_type == BuildingGiftSpeedupType::Diamond) return std::to_string(GetCostAssetCount());
  const auto owned = Owned();
  return owned ? GetExpendWithCol(*owned, GetCostAssetCount()) : "";
}

bool BuildingGiftSpeedupExpend::IsExpendEnough() const {
  // Diamonds are judged through the discount data and not by the plain count, so the two kinds of
  // payment part here.
  if (_type == BuildingGiftSpeedupType::Diamond)
    return Game::Data().ExpendDiscount->isEnoughNeedDiamond(GetCostAssetCount());
  const auto owned = Owned();
  return owned && *owned >= GetCostAssetCount();
}

void BuildingGiftSpeedupExpend::GoToTip() const {
  const AssetsEntry cost = Cost();
  // Diamonds are tested first because their cost is a currency too and would otherwise fall to the
  // last branch.
  if (_type == BuildingGiftSpeedupType::Diamond) {
    Tip::CommonDiamondTip(cost.count);
  } else if (cost.type == AssetsType::Item) {
    Skip::Helper()->SkipWithItemId(cost.id, true, true, false);
  } else if (cost.type == AssetsType::Currency) {
    Skip::Helper()->SkipWithCurrency(CurrencyType{cost.id});
  }
}

GiftBuildingData::GiftBuildingData(Ref<protos::GiftBuildInfo> info)
    : protoBuildInfo(std::move(info)) {
  ShowTag();
}

void GiftBuildingData::ShowTag() {
  localGiftBuildInfo = BuildingGift_MainCity::Get(protoBuildInfo->cid);
  // This is the time left at this moment. It does not run down by itself, and the timer gets it as
  // its length.
  countdownTime = GetCountDownTime();
  if (!localGiftBuildInfo) return;
  // The tag opens at once when the wait is over, and also during it if it can be sped up.
  // Otherwise 90 seconds left mean a timer of 90 seconds.
  if (countdownTime < 1 || AbleSpeedup()) return OpenTag();
  OpenTagDelay();
}

void GiftBuildingData::OpenTag() {
  // A building stored by the player has no place on the map to carry a tag.
  if (!localGiftBuildInfo || IsInPacket()) return;
  const std::string& sid = protoBuildInfo->sid;
  const Handle<BuildingEvent> building = BuildingUtils::GetBuildingEventBySid(sid);
  // A gift without end is never used up, so the need for repair counts only for one with a limit.
  const bool usedUp = GetRewardTimesTotal() != kUnlimited && IsNeedRepair();
  if (!building) {
    if (usedUp) Log::Warning("The used-up gift building {0} is not on the map", sid);
    return;
  }
  if (!usedUp)
    BuildingGiftTagLogic::ShowBuildingGiftTag(building->GetNode(), sid, Ref<GiftBuildingData>(this),
                                              building);
  // The rope shows while gifts are to be had. The animation takes the opposite flag, the same one
  // as during the wait in OpenTagDelay.
  building->OpenOrHidenRope(!usedUp);
  building->GiftBuildingPlaySpine(usedUp);
  if (usedUp) {
    // A used-up building gives up a tag still standing from before and shows the repair hint in
    // its place.
    ClearTag();
    building->ShowRepairRedTip();
  }
}

void GiftBuildingData::OpenTagDelay() {
  const Handle<BuildingEvent> building = BuildingUtils::GetBuildingEventBySid(protoBuildInfo->sid);
  if (!building) return;
  building->GiftBuildingPlaySpine(true);
  building->OpenOrHidenRope(false);
  // The old timer is closed before its id is overwritten. Otherwise it would still fire, and
  // nothing could close it.
  Timer::CloseOneTimer(cdTimerId);
  cdTimerId = Timer::OpenOneTimerWithSecond(static_cast<float>(countdownTime),
                                            {this, &GiftBuildingData::OnCountdownEnd});
}

void GiftBuildingData::OnCountdownEnd() {
  // The timer has fired, so its id is cleared and dispose has no old one to close.
  countdownTime = cdTimerId = 0;
  // The old tag goes before OpenTag, which shows a new one or, for a used-up building, none.
  ClearTag();
  OpenTag();
  Game::Event().Dispatch(LocalMessageType::BuildingGiftStateChangePlaySpine, protoBuildInfo->sid);
}

void GiftBuildingData::ClearTag() {
  // The id is set to 0 before the tag is hidden, so a second call finds nothing to hide.
  if (entitySerialId > 0) BuildingGiftTagLogic::HideBuildingTag(std::exchange(entitySerialId, 0));
}

void GiftBuildingData::dispose() {
  ClearTag();
  // A timer left running would call back into a building that has been disposed of.
  Timer::CloseOneTimer(std::exchange(cdTimerId, 0));
  _msgCache.clear();
}

// Worked out anew from the server's timestamp, which is in milliseconds, at each call. Less than 1
// means that the wait is over.
int GiftBuildingData::GetCountDownTime() const {
  return TimeUtil::GetSecond(CreateDateTimeFromJavaMillis(protoBuildInfo->timestamp));
}

// A gift without end stays so whatever prosperity adds to its times, where adding a gain to its -1
// would use it up for good.
int GiftBuildingData::GetRewardTimesTotal() const {
  if (localGiftBuildInfo->Count == kUnlimited) return kUnlimited;
  // A Count of 5 with a gain of 2 gives 7 gifts.
  return localGiftBuildInfo->Count + GetProsperityGainVal(kIncreaseTimes);
}

bool GiftBuildingData::HasRepairsLeft() const {
  const int allowed = localGiftBuildInfo->repairCount;
  // With 2 repairs allowed, one done leaves another, and two done leave none. A row that allows 0
  // never has any left.
  return allowed == kUnlimited || protoBuildInfo->repairCount < allowed;
}

bool GiftBuildingData::HasGiftsToCome() const {
  if (HasRepairsLeft()) return true;
  // Prosperity's gain counts only where the row allows repairs. With a Count of 5, a gain of 2 and
  // 5 collected, such a building has gifts to come, as 5 is below 7, while one without repairs has
  // none.
  const int total =
      localGiftBuildInfo->repairCount > 0 ? GetRewardTimesTotal() : localGiftBuildInfo->Count;
  return total == kUnlimited || GetCollectTimes() < total;
}

int GiftBuildingData::GetProsperityGainVal(int gainType) const {
  const auto prosperity =
      Game::Data().Get<ProsperityData>()->GetByRepairBuildId(localGiftBuildInfo->id);
  // A building that prosperity does not know gains 0, so the sums that use this stay as the row
  // has them.
  return prosperity ? prosperity->GetEffectVal(gainType) : 0;
}

int GiftBuildingData::GetRewardCount() const {
  // Only the first reward is counted, with prosperity's gain already in it.
  const std::vector<AssetsEntry> rewards = GetMultipleReward();
  return rewards.empty() ? 0 : rewards.front().count;
}

std::vector<AssetsEntry> GiftBuildingData::GetMultipleReward() const {
  std::vector<AssetsEntry> rewards = CovertToMultAssets(localGiftBuildInfo->Reward);
  // The gain is added in full to each reward and not shared out: 10 and 4 with a gain of 2 become
  // 12 and 6.
  for (AssetsEntry& reward : rewards) reward.count += GetProsperityGainVal(kIncreaseProduction);
  return rewards;
}

std::string GiftBuildingData::GetGiftIcon() const {
  const BuildingGift_MainCity& row = *localGiftBuildInfo;
  // A reward text that does not read still keeps a place in the list, as an asset that no row
  // names, so its icon is logged as missing rather than taken from an empty list.
  if (!row.Reward.empty()) return IconOf(CovertToMultAssets(row.Reward).at(0));
  // Without a reward text the blind box gives the icon, and with neither there is none, which is
  // not logged.
  if (row.BlindBoxID.empty()) return "";
  if (const auto box = ActivityBlindbox_Data::Get(ParseInt(row.BlindBoxID))) return box->Icon;
  Log::Error("itemItems not found! assets.id = {0}", row.BlindBoxID);
  return "";
}

Ref<BuildingGiftSpeedupExpend> GiftBuildingData::GetSpeedupExpend(
    BuildingGiftSpeedupType type) const {
  return MakeRef<BuildingGiftSpeedupExpend>(type, localGiftBuildInfo);
}

bool GiftBuildingData::IsInMainScene() { return Utility::IsMajorCityScene(); }

bool GiftBuildingData::IsInPacket() const {
  const auto building = BuildingDataModule()->GetBuilding(protoBuildInfo->sid);
  // A building without a record counts as not stored.
  return building && building->isIdle;
}

// Takes the lock for one kind of message. True means that the caller now holds it and must release
// it on success and on refusal alike, or later clicks get only the tip.
bool GiftBuildingData::BeginRequest(int msgId) {
  if (SetMsgLock(msgId)) return true;
  Tip::T(Game::Localize("BuildingGiftTag_ClickError"));
  return false;
}

void GiftBuildingData::ReqReceiveGift(Callback<void(Ref<protos::ReceiveGiftBuilding_S>)> onCallback,
                                      Callback<void(int)> onError) {
  using Request = protos::ReceiveGiftBuilding_C;
  if (!BeginRequest(Request::kId)) return;
  const auto received = [this, onCallback](const Ref<Request::Reply>& reply) {
    // The lock is released before the callback runs, so the callback may send the same request
    // again.
    SetMsgUnlock(Request::kId);
    onCallback(reply);
  };
  const auto refused = [this, onError](int error) {
    SetMsgUnlock(Request::kId);
    onError(error);
  };
  NetManager::Post(RequestAbout<Request>(*protoBuildInfo), {this, received}, {this, refused});
}

void GiftBuildingData::ReqProductSpeedup(Ref<BuildingGiftSpeedupExpend> expend,
                                         Callback<> callback) {
  using Request = protos::SpeedUpGiftBuilding_C;
  if (!BeginRequest(Request::kId)) return;
  Request request = RequestAbout<Request>(*protoBuildInfo);
  request.type = expend->GetSpeedupTypeInt();
  const auto spedUp = [this, callback](const Ref<Request::Reply>& reply) {
    SetMsgUnlock(Request::kId);
    // The reply's info replaces the old one whole, and the countdown is worked out from it before
    // the callback, which then sees the new time.
    protoBuildInfo = reply->buildinfo;
    countdownTime = GetCountDownTime();
    callback();
  };
  // A refusal only releases the lock. The callback is not called, so the caller hears of success
  // alone.
  NetManager::Post(request, {this, spedUp}, {this, [this] { SetMsgUnlock(Request::kId); }});
}

}  // namespace thornvale
