/*
 * Builds the list of gold props packs from the purchase table, picks one for an asset that the
 * player lacks, and tracks the single offer that the server made active. The server's record
 * arrives through UpdateData and SyncMsg, which replace the active id and its end time and
 * announce the change. A purchase ends in OnBought, which clears that offer and stores the time of
 * buying and a count for the running term. The matching reads both stored values back to decide
 * whether the cheapest pack goes first.
 */
#include "activities/gifts/gold_props_gift_data.h"

#include <algorithm>

#include "activities/limit_time_activity.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "core/time_util.h"
#include "engine/base/parse.h"
#include "net/net_manager.h"
#include "player/expend_info.h"
#include "player/user_data_module.h"
#include "protos/offer_records.h"
#include "protos/shop.h"
#include "services/platform/sdk_service.h"
#include "tables/ShopMall.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

// The payment source of the gold props' packs.
constexpr int kGoldItemSource = 20;
constexpr int kNoBuyWindowSeconds = 3 * 24 * 60 * 60;

// The user's id leads the key, so accounts on one device keep separate records; with no user
// module the tag's name stands alone.
std::string UserKey(StorageTag tag) {
  const auto user = GameApp::Resolve<IUserDataModule>();
  return (user ? std::to_string(user->UiD) : std::string()) + std::string(EnumName(tag));
}

// The term of the running island activity, with its island; both 0 when none runs.
std::pair<int, int> RunningTerm() {
  const auto activities = Injected<ILimitTimeActivityImp>();
  const int instance = activities->GetInstanceId();
  return {instance, instance > 0 ? activities->GetOpenInstanceSid(instance) : 0};
}

// The term is part of the key, so the purchase count starts from 0 again with each new term.
std::string TermKey(int term) {
  return UserKey(StorageTag::GoldPropsGiftBuyNum) + std::to_string(term);
}

}  // namespace

GoldPropsGiftInfo::GoldPropsGiftInfo(Ref<ShopMall_Purchase> tab)
    : _tab(std::move(tab)), _propInfos(CovertToMultAssets(_tab->reward)) {}

int GoldPropsGiftInfo::GetId() const { return _tab->ID; }
int GoldPropsGiftInfo::GetDiscount() const { return _tab->Discount; }
// The table holds the price as text; one that can't be parsed counts as 0 and so ranks as the
// cheapest.
float GoldPropsGiftInfo::GetTabprice() const {
  return engine::TryParseFloat(_tab->price).value_or(0);
}
int GoldPropsGiftInfo::GetPropsCount() const {
  return _propInfos.empty() ? 0 : _propInfos.front().count;
}
std::string GoldPropsGiftInfo::GetSkuPrice() const { return Game::Sdk()->GetSkuPrice(GetId()); }
std::string GoldPropsGiftInfo::GetBeforeDiscountSkuPrice() const {
  return Game::Sdk()->GetBeforeDiscountSkuPrice(GetId());
}
bool GoldPropsGiftInfo::IsSpecialOffer() const { return _tab->SpecialOffers >= 1; }

bool GoldPropsGiftInfo::HasPro(const AssetsEntry& asset) const {
  return std::ranges::any_of(_propInfos, [&](const auto& prop) { return prop.id == asset.id; });
}

// Props are matched by their id alone.
bool GoldPropsGiftInfo::MatchLevel(const AssetsEntry& asset, int& count) const {
  // Stops at the first prop that is large enough, in reward order: for a lack of 5, props of 3 and
  // 10 with the right id give a count of 10. On false, count is left untouched.
  for (const AssetsEntry& prop : _propInfos) {
    if (prop.id == asset.id && prop.count >= asset.count) {
      count = prop.count;
      return true;
    }
  }
  return false;
}

void GoldPropsGiftData::OnInitialize() {
  _giftId = 0;
  InitGift();
}

// Clearing first lets the list be built again without doubling its packs.
void GoldPropsGiftData::InitGift() {
  _giftList.clear();
  for (const auto& row : ShopMall_Purchase::All()) {
    if (row->Source == kGoldItemSource) _giftList.push_back(MakeRef<GoldPropsGiftInfo>(row));
  }
}

void GoldPropsGiftData::SyncMsg(const protos::GoldItemShopBean& updateData) {
  _giftId = updateData.shopId;
  _expireTime = updateData.endTime;
  DispatchEvent(LocalMessageType::UPDATE_GOLD_PROPS_GIFT);
}

// Only sends the request; the active offer here changes when SyncMsg delivers a record.
void GoldPropsGiftData::ReqTriggerGift(const Ref<GoldPropsGiftInfo>& gift) {
  if (!gift) return;
  protos::TriggerGoldItem_C request;
  request.shopId = gift->GetId();
  NetManager::Post(request);
}

void GoldPropsGiftData::ReqBuyGift(const Ref<GoldPropsGiftInfo>& gift) {
  if (gift) Game::Sdk()->Purchase(gift->GetId(), {this, &GoldPropsGiftData::OnBought});
}

void GoldPropsGiftData::OnBought() {
  _giftId = 0;
  _expireTime = 0;
  DispatchEvent(LocalMessageType::UPDATE_GOLD_PROPS_GIFT);
  // The time is stored for every purchase, but the count below only while an island activity has a
  // term.
  Game::Storage()->UserSave(UserKey(StorageTag::GoldPropsGiftBuyTime), TimeUtil::GetNowTimeStamp());
  const auto [instance, term] = RunningTerm();
  if (instance <= 0 || term <= 0) return;
  const std::string key = TermKey(term);
  Game::Storage()->UserSave(key, Game::Storage()->UserLoad<int>(key, 0) + 1);
}

float GoldPropsGiftData::GetTimerEndSecond() const {
  if (_giftId < 1) return 0;
  const int64_t left = TimeUtil::SecondsUntil(_expireTime);
  return static_cast<float>(std::max<int64_t>(left, 0));
}

// An expired offer gives null although its id is still set, and so does an id that isn't in the
// list.
Ref<GoldPropsGiftInfo> GoldPropsGiftData::GetActiveGiftInfo() const {
  return _giftId >= 1 && GetTimerEndSecond() > 0 ? GetGiftInfo(_giftId) : nullptr;
}

Ref<GoldPropsGiftInfo> GoldPropsGiftData::GetGiftInfo(int giftId) const {
  const auto found =
      std::ranges::find_if(_giftList, [&](const auto& gift) { return gift->GetId() == giftId; });
  return found == _giftList.end() ? nullptr : *found;
}

// The entry that lacks the most; the first of equals.
AssetsEntry GoldPropsGiftData::GetLackAsset(const ExpendInfo& expend) {
  // Starting from a count of 0 with a strict comparison, lacks of 3, 8 and 8 give the first 8.
  // With nothing lacking, the entry keeps id 0 and count 0, which GetMatchGift takes as no match.
  AssetsEntry most{AssetsType::Currency, 0, 0};
  for (const AssetsEntry& lack : expend.GetLackAssets()) {
    if (lack.count > most.count) most = lack;
  }
  return most;
}

Ref<GoldPropsGiftInfo> GoldPropsGiftData::GetMatchGift(const ExpendInfo& expend) const {
  const AssetsEntry lack = GetLackAsset(expend);
  return lack.id == 0 && lack.count == 0 ? nullptr : GetMatchGift(lack);
}

// The cheapest pack while the player may be tempted, else the smallest that covers the lack, else
// the richest that holds the prop at all.
Ref<GoldPropsGiftInfo> GoldPropsGiftData::GetMatchGift(const AssetsEntry& lackAsset) const {
  // For a lack of 5 and ordinary packs of 3, 10 and 20, the loop settles on 10. Special offers are
  // passed over there, yet can still be returned as the cheapest or the richest, which need only
  // hold the prop, whatever its amount.
  const Ref<GoldPropsGiftInfo> fallback = getEndDayGiftData(lackAsset);
  if (const auto cheap = get1DayAndNoBuy3DayGiftData(lackAsset)) return cheap;
  Ref<GoldPropsGiftInfo> best;
  int bestLevel = 0;
  for (const auto& gift : _giftList) {
    int level = 0;
    if (gift->IsSpecialOffer() || !gift->MatchLevel(lackAsset, level)) continue;
    if (!best || level < bestLevel) {
      best = gift;
      bestLevel = level;
    }
  }
  return best ? best : fallback;
}

Ref<GoldPropsGiftInfo> GoldPropsGiftData::getEndDayGiftData(const AssetsEntry& lackAsset) const {
  Ref<GoldPropsGiftInfo> richest;
  for (const auto& gift : _giftList) {
    // Of packs with equal prices the last in table order wins, here and in Cheapest.
    if (gift->HasPro(lackAsset) && (!richest || gift->GetTabprice() >= richest->GetTabprice()))
      richest = gift;
  }
  return richest;
}

Ref<GoldPropsGiftInfo> GoldPropsGiftData::Cheapest(const AssetsEntry& lackAsset) const {
  Ref<GoldPropsGiftInfo> cheapest;
  for (const auto& gift : _giftList) {
    if (gift->HasPro(lackAsset) && (!cheapest || gift->GetTabprice() <= cheapest->GetTabprice()))
      cheapest = gift;
  }
  return cheapest;
}

// Null means that the cheapest pack isn't to be pushed now, and the caller goes on to match by
// amount. A purchase 100000 seconds ago is inside the window of 259200 and gives null. One 300000
// seconds ago gives the cheapest pack again, unless two or more were bought in the running term,
// when first is null and is returned. A player with no stored purchase time gets the cheapest pack
// either way.
Ref<GoldPropsGiftInfo> GoldPropsGiftData::get1DayAndNoBuy3DayGiftData(
    const AssetsEntry& lackAsset) const {
  const int lastBuy = Game::Storage()->UserLoad<int>(UserKey(StorageTag::GoldPropsGiftBuyTime), 0);
  const Ref<GoldPropsGiftInfo> first = lastBuy < 1 ? Cheapest(lackAsset) : nullptr;
  if (lastBuy >= 1 && TimeUtil::GetNowTimeStamp() - lastBuy < kNoBuyWindowSeconds) return nullptr;
  const auto [instance, term] = RunningTerm();
  if (instance > 0 && term > 0 && Game::Storage()->UserLoad<int>(TermKey(term), 0) > 1)
    return first;
  return Cheapest(lackAsset);
}

// An empty record leaves the current offer as it is.
void GoldPropsGiftDataModuleImpl::UpdateData(const Ref<protos::GoldItemShopBean>& record, bool) {
  if (record) Game::Data().Get<GoldPropsGiftData>()->SyncMsg(*record);
}

}  // namespace thornvale
