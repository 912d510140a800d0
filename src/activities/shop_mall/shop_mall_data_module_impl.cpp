/*
 * Serves the shop's purchase records, the timed offer of a new present and the gifts tied to
 * buildings of the current island. Purchase records live in memory and are filled by UpdateData. A
 * new present is matched against what the player lacks, opened as a popup, and its cool-down is
 * then recorded in memory and in user storage, from which OnLoginCallBack restores it. Instance
 * gifts are kept in storage only, so each change loads the whole list, edits it and writes it
 * back.
 */
#include "activities/shop_mall/shop_mall_data_module_impl.h"

#include <algorithm>

#include "activities/operating/operating_center_view_data.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/tags/build_business_shop_tag.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/offer_records.h"
#include "services/guide/guide_service.h"
#include "tables/GiftBag.h"
#include "tables/ShopMall.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

// Serves as the end time when no cool-down is kept, and as the stored next time of a kind that is
// not to be offered again.
constexpr int kNoCoolDown = -1;

using InstanceGifts = std::vector<InstanceGiftParams>;

InstanceGifts LoadInstanceGifts() {
  return Game::Storage()->UserLoad<InstanceGifts>(StorageTag::InstanceGiftParams);
}

void SaveInstanceGifts(const InstanceGifts& gifts) {
  Game::Storage()->UserSave(StorageTag::InstanceGiftParams, gifts);
}

// Needs the player's user record to be present, since it is dereferenced directly.
int CurrentInstance() { return Injected<IUserDataModule>()->GetSelfUser()->InstanceId; }

// The current island's instance gifts, whose building column names that building.
Ref<ShopMall_DuplicateActivity> FindInstanceGift(int buildingCid,
                                                 std::string ShopMall_DuplicateActivity::* column) {
  // The columns hold text, so the id is compared as text: building 12 matches "12", but not "012"
  // or a list that contains 12.
  const std::string cid = std::to_string(buildingCid);
  const int instance = CurrentInstance();
  for (const auto& row : ShopMall_DuplicateActivity::All()) {
    if (row->DuplicateID == instance && (*row).*column == cid) return row;
  }
  return nullptr;
}

// One separator governs the whole item text: a single '&' makes it an AND gift split at '&',
// otherwise it is split at '|'. A lone entry has neither and becomes an OR gift of one item.
NewPresentGift ReadGift(const GiftBag_NewPresent& row) {
  NewPresentGift gift{.ID = row.ID, .Btype = row.Btype};
  gift.ShopMallID = row.ShopMallID;
  gift.ShopMallSpecialID = row.SpeicalShopMallID;
  gift.ActivityId = row.ActivityId;
  const bool all = row.ItemId.find('&') != std::string::npos;
  gift.operation = all ? NewPresentGift::Operation::AND : NewPresentGift::Operation::OR;
  for (const std::string& entry : engine::Split(row.ItemId, all ? '&' : '|')) {
    const AssetsEntry asset = CovertToAssets(entry);
    gift.Items.push_back({asset.id, asset.count});
  }
  return gift;
}

}  // namespace

bool NewPresentGift::CheckNeedItems(const PresentNeedItems& need) const {
  const auto offers = [this](int itemId, int needed) {
    // An item answers the need when its count does not exceed the missing count. With 3 missing, a
    // pack of 2 or 3 passes and a pack of 4 does not.
    return std::ranges::any_of(
        Items, [&](const Item& item) { return item.Itemid == itemId && item.Num <= needed; });
  };
  switch (operation) {
    case Operation::OR:
      return std::ranges::any_of(
          need.items, [&](const auto& entry) { return offers(entry.first, entry.second); });
    case Operation::AND: {
      // The last needed item that the gift holds decides.
      bool verdict = false;
      // Needed items that the gift lacks leave the verdict untouched, so a gift that holds none of
      // them ends as false.
      for (const auto& [itemId, needed] : need.items) {
        for (const Item& item : Items) {
          if (item.Itemid != itemId) continue;
          verdict = item.Num <= needed;
          if (!verdict) break;
        }
      }
      return verdict;
    }
  }
  return false;
}

Ref<protos::ShopMall> ShopMallDataModuleImpl::Get(int cid) const {
  const auto found = dic.find(cid);
  return found == dic.end() ? nullptr : found->second;
}

// Merges by row id into objects owned by the map, without dropping rows that the list leaves out.
// The login sync and later updates are treated alike, so the flag is ignored.
void ShopMallDataModuleImpl::UpdateData(const std::vector<Ref<protos::ShopMall>>& records, bool) {
  for (const auto& record : records) {
    Ref<protos::ShopMall>& kept = dic[record->cid];
    if (!kept) kept = MakeRef<protos::ShopMall>();
    kept->cid = record->cid;
    kept->hadBuyTimes = record->hadBuyTimes;
    kept->lastBuyTimes = record->lastBuyTimes;
  }
}

// The timer is closed so that it cannot fire after the data is cleared. The stored end time is
// left in place, and OnLoginCallBack reads it back.
void ShopMallDataModuleImpl::ClearAllData(bool) {
  dic.clear();
  Timer::CloseOneTimer(_coolDownTime);
  _coolDownTime = 0;
  _endTime = kNoCoolDown;
}

// Rows are tried in table order and only those of the need's kind are read; a ShipOrder need looks
// at rows with Btype 2. The empty gift returned at the end has no items, which is what IsNull
// tests.
NewPresentGift ShopMallDataModuleImpl::GetNeedPresent(const PresentNeedItems& need) const {
  for (const auto& row : GiftBag_NewPresent::All()) {
    if (row->Btype != static_cast<int>(need.type)) continue;
    NewPresentGift gift = ReadGift(*row);
    if (gift.CheckNeedItems(need)) return gift;
  }
  return {};
}

// A kind's present is offered once a day at most, never again once bought, and not while a guide
// holds the screen; a running offer is shown with the time that it has left. This is what first
// opens the present: without it, the popup and the HUD's button would wait for an offer never made.
void ShopMallDataModuleImpl::OpenNewPresentGift(const PresentNeedItems& needs) {
  if (needs.items.empty() || Game::Guide()->HasGoingGuide()) return;
  const NewPresentGift gift = GetNeedPresent(needs);
  // The popup is opened by shop row, so a gift without a valid row in the purchase table is
  // dropped here.
  if (gift.IsNull() || gift.ShopMallID < 1 || !ShopMall_Purchase::Get(gift.ShopMallID)) return;
  const int btype = static_cast<int>(needs.type);
  // The next allowed time is stored per kind and defaults to 0, which lets a kind never offered
  // before pass.
  const int next = Game::Storage()->UserLoad<int>("NewPresentView" + std::to_string(btype), 0);
  const bool running = _endTime > TimeUtil::GetNowTimeStamp();
  // A running cool-down skips this test. Otherwise -1 blocks for good, and a later time blocks
  // until it is reached: with next at 5000, the call returns at 4999 and goes on at 5000.
  if (!running && (next == kNoCoolDown || next > TimeUtil::GetNowTimeStamp())) return;
  OpenView("NewPresentView", NewPresentParams{.GiftId = gift.ShopMallID, .Btype = btype});
}

// A stored end time that has already passed needs no cleaning up, because it is compared with the
// clock wherever it is used.
void ShopMallDataModuleImpl::OnLoginCallBack() {
  _endTime = Game::Storage()->UserLoad<int>(StorageTag::NewPresentGiftCoolDown, kNoCoolDown);
}

// Also works as a plain query: a negative leftTime starts nothing and gives the seconds left or
// -1. While a cool-down runs, the new length is ignored; with the end at 1000 and the clock at
// 940, the result is 60 whatever was asked.
int ShopMallDataModuleImpl::RecordNewPresentCoolDownTime(int leftTime,
                                                         const NewPresentParams& params) {
  const int now = TimeUtil::GetNowTimeStamp();
  if (_endTime >= now) return _endTime - now;
  if (leftTime < 0) return kNoCoolDown;
  _endTime = now + leftTime;
  // Stored as an absolute time, so the cool-down goes on counting while the game is closed.
  Game::Storage()->UserSave(StorageTag::NewPresentGiftCoolDown, _endTime);
  return ReadNewPresentTime(params);
}

int ShopMallDataModuleImpl::ReadNewPresentTime(const NewPresentParams& params) {
  const int left = _endTime - TimeUtil::GetNowTimeStamp();
  // A length of 0 ends here, without a timer.
  if (left <= 0) return left;
  // The old timer is closed first, so that two of them never run the handler for one cool-down.
  Timer::CloseOneTimer(_coolDownTime);
  _coolDownTime = Timer::OpenOneTimerWithSecond(
      static_cast<float>(left), {this, &ShopMallDataModuleImpl::OnCoolDownHandler}, params);
  return left;
}

// The kind comes from the parameters handed over with the timer. The end time in memory may stay,
// since it has passed by now and no longer counts as running.
void ShopMallDataModuleImpl::OnCoolDownHandler(const Payload& params) {
  Game::Storage()->UserSave(StorageTag::NewPresentGiftCoolDown, kNoCoolDown);
  SaveNewPresent(params.Get<NewPresentParams>().Btype);
}

// A bought present forgets its cool-down for good, so that a restart does not offer it again.
void ShopMallDataModuleImpl::ForceCloseCoolDown() {
  Timer::CloseOneTimer(_coolDownTime);
  _coolDownTime = 0;
  // Lies below the current time, so the next check finds no offer running.
  _endTime = kNoCoolDown;
  Game::Storage()->UserSave(StorageTag::NewPresentGiftCoolDown, kNoCoolDown);
  Game::Storage()->UserSave(StorageTag::NewPresentSaveGift, NewPresentParams{});
}

bool ShopMallDataModuleImpl::HasInstanceGiftByRepairBuilding(int buildingCid) const {
  return FindInstanceGift(buildingCid, &ShopMall_DuplicateActivity::CusParam) != nullptr;
}

bool ShopMallDataModuleImpl::HasInstanceGiftByBusinessBuilding(int buildingCid) const {
  return FindInstanceGift(buildingCid, &ShopMall_DuplicateActivity::GiftPackBiology) != nullptr;
}

// Goes from the repaired building to its gift row, and from that row's other building column to
// the business building. It stops without effect when there is no row, the column is not a number,
// or no such building is found.
void ShopMallDataModuleImpl::RepairBuildCheckBusinessGift(int buildingCid) {
  const auto gift = FindInstanceGift(buildingCid, &ShopMall_DuplicateActivity::CusParam);
  if (!gift) return;
  const auto business = engine::TryParseInt(gift->GiftPackBiology);
  if (!business) return;
  const auto building = BuildingDataModule()->GetBuildingByCid(*business, false);
  if (building) BuildBusinessShopTagLogic::RemoveBuildBusiness(building->sid);
}

// One entry is kept per building and island. Saving the same pair again replaces the entry, while
// the same building on another island gets its own.
void ShopMallDataModuleImpl::SaveInstanceGiftParam(const InstanceGiftParams& params) {
  InstanceGifts gifts = LoadInstanceGifts();
  const auto same = std::ranges::find_if(gifts, [&](const InstanceGiftParams& kept) {
    return kept.BuildCid == params.BuildCid && kept.InstanceID == params.InstanceID;
  });
  if (same == gifts.end()) {
    gifts.push_back(params);
  } else {
    *same = params;
  }
  SaveInstanceGifts(gifts);
}

std::optional<InstanceGiftParams> ShopMallDataModuleImpl::GetInstanceGiftParamsByBuildCid(
    int buildingCid) const {
  const int instance = CurrentInstance();
  for (const InstanceGiftParams& kept : LoadInstanceGifts()) {
    if (kept.BuildCid == buildingCid && kept.InstanceID == instance) return kept;
  }
  return std::nullopt;
}

// The search covers the gifts of all islands, unlike the one by building, and the first entry with
// the id wins.
std::optional<InstanceGiftParams> ShopMallDataModuleImpl::GetInstanceGiftParamsByGiftId(
    int giftId) const {
  for (const InstanceGiftParams& kept : LoadInstanceGifts()) {
    if (kept.Giftid == giftId) return kept;
  }
  return std::nullopt;
}

// Marks each entry with that id, on whichever island it was saved. An unknown id changes no entry.
void ShopMallDataModuleImpl::SaveInstanceGiftParamsByGiftId(int giftId) {
  InstanceGifts gifts = LoadInstanceGifts();
  for (InstanceGiftParams& kept : gifts) {
    if (kept.Giftid == giftId) kept.HasBuy = true;
  }
  SaveInstanceGifts(gifts);
}

// With 0 the view gets the building and shows its gift alone. Otherwise the building stays unset
// and the operating center opens on its page for these gifts.
void ShopMallDataModuleImpl::OpenInstanceGiftByClick(int buildingCid, int showAll) {
  InstanceGiftParams params{.InstanceID = CurrentInstance(),
                            .sourceType = GiftSourceType::GiftPackBiology};
  if (!showAll) {
    params.BuildCid = buildingCid;
    OpenView("ActivityGiftDuplicateView", params);
    return;
  }
  OpenView("OperatingCenterView",
           OperatingCenterViewData{.itemtype = OperatingItemType::ActivityGiftDuplicate_Biology,
                                   .uiData = params});
}

}  // namespace thornvale
