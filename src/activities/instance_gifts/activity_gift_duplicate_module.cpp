/*
 * Keeps the state of the gifts sold with instances: the biology gifts, each on its own countdown,
 * and the three-and-one gift, which is bought stage by stage. Server records arrive through the
 * UpdateData methods and events, and are held in duplicateGiftDic and giftBean. Asking which
 * biology gifts are open also starts, resumes or reopens their countdowns; end times are kept in
 * the user's storage, so they carry on from there. A finished countdown closes the views that show
 * it and announces a refresh. A confirmed purchase prepares a reward box in boxani, which later
 * events or a short delay put on screen.
 */
#include "activities/gifts/activity_gift_duplicate_module.h"

#include <algorithm>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/limit_time_activity_mag.h"
#include "buildings/tags/build_business_shop_tag.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/base/date_time.h"
#include "instances/duplicate_run.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/assets_extension.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity.h"
#include "protos/offer_records.h"
#include "protos/purchase.h"
#include "protos/system.h"
#include "tables/GroundLock.h"
#include "tables/Instance.h"
#include "tables/LimitTimeActivity.h"
#include "tables/ShopMall.h"
#include "ui/base_ui_view.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"
#include "world/regions/region_data_module.h"

namespace thornvale {
namespace {

constexpr int kBiologySource = 2;
constexpr int kStageSource = 4;
constexpr int kBiologyType = 1;
constexpr int kAlwaysUnlockedRegion = 10000;
constexpr char kLastEnd[] = "lastendtime";
constexpr float kStaleRefreshSeconds = 0.5f;
constexpr float kBoxDelaySeconds = 1;
constexpr int64_t kMillisecondsPerSecond = 1000;

// The server clock is handled as milliseconds throughout, whatever its getter is called, so 90,500
// becomes 90 here. Stored end times are in these whole seconds.
int64_t NowSeconds() { return TimeUtil::GetServerSeconds() / kMillisecondsPerSecond; }

// Reduces a time to its local calendar day, so two times on the same day compare equal whatever
// their hour.
int64_t LocalDate(int64_t unixSeconds) {
  return DateTime::FromUnixMilliseconds(unixSeconds * kMillisecondsPerSecond)
      .ToLocalTime()
      .Date()
      .Ticks();
}

// A price that cannot be parsed counts as 0 and so sorts first among rows with the same PaiXu.
float PriceOf(const ShopMall_DuplicateActivity& row) {
  return engine::TryParseFloat(row.price).value_or(0);
}

// PaiXu decides before price: a row with PaiXu 1 at 9.99 comes before one with PaiXu 2 at 0.99.
bool ByOrderThenPrice(const Ref<ShopMall_DuplicateActivity>& a,
                      const Ref<ShopMall_DuplicateActivity>& b) {
  if (a->PaiXu != b->PaiXu) return a->PaiXu < b->PaiXu;
  return PriceOf(*a) < PriceOf(*b);
}

std::vector<Ref<ShopMall_DuplicateActivity>> RowsOf(int instanceID, int source) {
  std::vector<Ref<ShopMall_DuplicateActivity>> rows;
  for (const auto& row : ShopMall_DuplicateActivity::All()) {
    // Only rows with isShow equal to 0 are offered.
    if (row->DuplicateID == instanceID && row->Source == source && row->isShow == 0)
      rows.push_back(row);
  }
  std::ranges::stable_sort(rows, ByOrderThenPrice);
  return rows;
}

int CurrentInstance() {
  const auto instances = GameApp::Resolve<IInstanceDataModule>();
  return instances ? instances->InstanceId() : 0;
}

ActivityState StateOf(ActivityType type) {
  return Injected<ILimitTimeActivityImp>()->GetActivityState(type, 0);
}

}  // namespace

void ActivityGiftDuplicateService::UpdateData(const Ref<protos::Instance3In1GiftBean>& updateData,
                                              bool) {
  // Passes the record on as an event; the module's own subscription stores it. A null record is
  // dropped.
  if (updateData) Broadcast(LocalMessageType::UpdateThreeAndOneServeDate, updateData);
}

void ActivityGiftDuplicateModule::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(protos::ConfirmPayOrder_C::kId, {this, &ActivityGiftDuplicateModule::OnPurchased});
  // Called for its side effect, with the result unused: listing the biology gifts starts or
  // reopens the countdowns that are due.
  BindEvent(protos::getRefreshTimestamp_C::kId, {this, [this] { IsOpen(1); }});
  BindEvent(
      UpdateThreeAndOneServeDate,
      {this, [this](const EventObject& event) {
         if (event.m_eventData.Is<Ref<protos::Instance3In1GiftBean>>())
           UpdateThreeAndOneServeDateCallBack(event.Data<Ref<protos::Instance3In1GiftBean>>());
       }});
  BindEvent(ShowActivity3and1GiftEndBox, {this, [this] {
                                            // An empty boxani means no reward is waiting, either
                                            // because none was prepared or because it has already
                                            // been collected.
                                            if (!boxani) return;
                                            Log::Debug("领取结束");
                                            Broadcast(ShowBoxAnimator, boxani);
                                          }});
  BindEvent(ShowActivity3and1GiftEndBoxNoJouneryPto,
            {this, [this] {
               // Shows the box at this event only for packs without a journey photo; those with
               // one wait for the event above.
               if (!curBuyGiftIsHaveJouneryPhotos && boxani) Broadcast(ShowBoxAnimator, boxani);
             }});
}

// The stage reward of an instance gift comes with the store's confirmation of its purchase.
void ActivityGiftDuplicateModule::OnPurchased(const EventObject& event) {
  const auto& package = event.Data<NetResponsePackage>();
  const auto reply = package.GetData<protos::ConfirmPayOrder_S>();
  if (!reply || package.HasError() || !reply->result) return;
  // Confirmations arrive for every kind of purchase, so ids that are not in the instance gift
  // table are left alone.
  if (!ShopMall_DuplicateActivity::Get(reply->purchaseId)) return;
  OpenRankRewardView(ProtoToAssets(reply->assets));
}

std::vector<Ref<ShopMall_DuplicateData>> ActivityGiftDuplicateModule::DuplicateDatas() {
  return ShopMall_DuplicateData::All();
}

std::vector<Ref<ShopMall_DuplicateActivity>> ActivityGiftDuplicateModule::DuplicatData() {
  return ShopMall_DuplicateActivity::All();
}

bool ActivityGiftDuplicateModule::HasGiftPackBiology() {
  return BuildBusinessShopTagLogic::timerId() > 0;
}

// An instance without packs of its own shows those of its main instance.
std::vector<Ref<ShopMall_DuplicateActivity>> ActivityGiftDuplicateModule::GetDuplicateActivityData(
    int instanceID, int ignoresourcType) {
  auto rows = RowsOf(instanceID, ignoresourcType);
  if (!rows.empty()) return rows;
  // Reached only when the instance has no visible rows for this source. An unknown instance yields
  // the empty list.
  const auto instance = Instance_Data::Get(instanceID);
  return instance ? RowsOf(instance->MainInstance, ignoresourcType) : rows;
}

// Region 10000 counts as unlocked; its tiles come after those of the listed regions.
std::vector<Ref<GroundLock_tile>> ActivityGiftDuplicateModule::GetAllUnLockRegional(
    int instanceID) {
  std::vector<int> regions = Injected<IRegionDataModule>()->GetAllUnlockRegions();
  if (std::ranges::find(regions, kAlwaysUnlockedRegion) == regions.end())
    regions.push_back(kAlwaysUnlockedRegion);
  std::vector<Ref<GroundLock_tile>> tiles;
  for (const int region : regions) {
    // The tiles are scanned once for each region, so the result is grouped in the order of the
    // region list rather than in table order.
    for (const auto& tile : GroundLock_tile::All()) {
      if (tile->InstanceId == instanceID && tile->RegionId == region) tiles.push_back(tile);
    }
  }
  return tiles;
}

int ActivityGiftDuplicateModule::GetMainInctance() const {
  const auto instance = Instance_Data::Get(_instanceID);
  if (!instance) {
    Log::Debug("未找到主副本ID  请检查配置表：Instance_Data  ID：{0}", _instanceID);
    return 0;
  }
  return instance->MainInstance;
}

// The last matching row sets the level needed, and reaching it exactly is enough. Without a row or
// a user the activity counts as locked.
bool ActivityGiftDuplicateModule::IsUnlock(int activityType, int instanceid) {
  Ref<LimitTimeActivity_LimitTime> last;
  for (const auto& row : LimitTimeActivity_LimitTime::All()) {
    if (row->tpye == activityType && row->instanceId == instanceid) last = row;
  }
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  return last && user && user->Level >= last->UnLockLv;
}

// The biology entry is open while a biology gift is; any other entry is the three-and-one gift's.
bool ActivityGiftDuplicateModule::IsOpen(int param) const {
  // This branch does more than answer, since building the list can open countdown timers and write
  // their end times to storage.
  if (param == 1) return !OpenBiologyGiftList().rows.empty();
  return Injected<ILimitTimeActivityMag>()->LimitTimeActivityIsOpen(ActivityType::ThreeAndOneGift,
                                                                    0) &&
         ThreeAndOneIsNotBuyFinish();
}

bool ActivityGiftDuplicateModule::ThreeAndOneIsNotBuyFinish() const {
  // Stage -1 means that every stage has been bought. Before any server record has arrived the
  // answer is false as well.
  return giftBean && giftBean->curStageId != -1;
}

int ActivityGiftDuplicateModule::GetGiftCanBuyNum(int shopMallId) const {
  const auto row = ShopMall_Purchase::Get(shopMallId);
  if (!row) return 0;
  // A row with BuyNum 0 still allows one purchase. Purchases are summed over all held activities:
  // with BuyNum 3 and one bought under each of two activities, 1 is left. The result can fall
  // below zero, so callers compare with a range rather than with 0 alone.
  int left = std::max(row->BuyNum, 1);
  for (const auto& [activity, gifts] : duplicateGiftDic) {
    for (const auto& gift : gifts) {
      if (gift->purchaseId == shopMallId) left -= gift->buyNum;
    }
  }
  return left;
}

std::vector<int> ActivityGiftDuplicateModule::GiftPackBiologyIsOpenList() const {
  return OpenBiologyGiftList().ids;
}

// Goes from the unlocked tiles to the gifts they trigger, keeping those that match a visible row,
// can still be bought, belong to a running instance and have a live countdown.
OpenBiologyGifts ActivityGiftDuplicateModule::OpenBiologyGiftList() const {
  const int instance = CurrentInstance();
  const auto candidates = GetDuplicateActivityData(instance, kBiologySource);
  struct Open {
    int id;
    Ref<ShopMall_DuplicateActivity> row;
    int minutes;
  };
  std::vector<Open> open;
  for (const auto& tile : GetAllUnLockRegional(instance)) {
    if (tile->RegionalTriggerGift.empty() || tile->RegionalTriggerGift == "-1") continue;
    // The field holds id_minutes pairs: 3001_30|3002_60 offers pack 3001 for 30 minutes and pack
    // 3002 for 60.
    for (const std::string& piece : Split(tile->RegionalTriggerGift, '|')) {
      const auto parts = Split(piece, '_');
      // A piece that is not a pair ends the reading of this tile; the gifts taken from earlier
      // pieces stay.
      if (parts.size() != 2) break;
      const int id = TryParseInt(parts[0]).value_or(0);
      const int minutes = TryParseInt(parts[1]).value_or(0);
      for (const auto& row : candidates) {
        if (row->BiologyType != kBiologyType || row->ID != id || GetGiftCanBuyNum(id) <= 0)
          continue;
        const auto info =
            Injected<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::Duplicate, instance);
        // An island whose run is over sells nothing, though its extension may still be offered.
        if (!info || !info->activityDataInfo || !IsDuplicateRunning(*info)) continue;
        const std::string did = std::to_string(info->activityDataInfo->icon);
        // Asked last, because it can start the countdown: a gift that fails an earlier check must
        // not begin to run. A result of 0 means it is closed for now.
        if (GetPagGiftTimeId(did, instance, row->ID, minutes) > 0)
          open.push_back({id, row, minutes});
      }
    }
  }
  // Gifts were gathered in tile order, so they are put into display order before the lists are
  // split.
  std::ranges::stable_sort(
      open, [](const Open& a, const Open& b) { return ByOrderThenPrice(a.row, b.row); });
  // The three lists run in parallel: entry i of each one describes the same gift.
  OpenBiologyGifts lists;
  for (const Open& gift : open) {
    lists.ids.push_back(gift.id);
    lists.rows.push_back(gift.row);
    lists.minutes.push_back(gift.minutes);
  }
  return lists;
}

// The uid and the instance are added as numbers, then the pack and the activity's id follow.
std::string ActivityGiftDuplicateModule::CountdownKey(const std::string& did, int instanceId,
                                                      int shopMallId) {
  const auto users = GameApp::Resolve<IUserDataModule>();
  const auto self = users ? users->GetSelfUser() : nullptr;
  const std::string owner =
      self ? std::to_string(static_cast<int64_t>(self->Uid) + static_cast<int64_t>(instanceId))
           : "";
  // For uid 1000, instance 5, pack 3001 and did 7 the key is 100530017. Stored countdowns are
  // found by this text, so a change in its form would lose those already running.
  return owner + std::to_string(shopMallId) + did;
}

void ActivityGiftDuplicateModule::StarPagGiftTime(
    const std::string& did, int instanceId,
    const std::vector<Ref<ShopMall_DuplicateActivity>>& temp,
    const std::vector<int>& pigGiftTimeNums) const {
  // Pairs rows with minutes by position and stops at the shorter list. The returned ids are not
  // needed, as the timers stay in pigGiftTimeDic.
  for (size_t i = 0; i < temp.size() && i < pigGiftTimeNums.size(); ++i)
    GetPagGiftTimeId(did, instanceId, temp[i]->ID, pigGiftTimeNums[i]);
}

int ActivityGiftDuplicateModule::OpenCountdown(const std::string& tableKey, const std::string& key,
                                               int seconds) const {
  // The timer has no owner; its callback holds a reference that keeps the module alive until it
  // fires. It passes on the storage key, so the entry under tableKey remains and is found closed
  // at the next lookup.
  const int timer = Timer::OpenOneTimerWithSecond(
      static_cast<float>(seconds),
      {kNoOwner, [module = Ref<const ActivityGiftDuplicateModule>(this), key](const Payload&) {
         module->JudgeTimer(key);
       }});
  pigGiftTimeDic[tableKey] = timer;
  return timer;
}

// Returns the id of the gift's running timer, opening one if needed, or 0 when the gift is closed.
// Two keys are in play: tableKey finds the timer in memory, while CountdownKey names the end time
// in storage.
int ActivityGiftDuplicateModule::GetPagGiftTimeId(const std::string& did, int instanceId,
                                                  int shopMallId, int pigGiftTimeNum) const {
  const std::string tableKey =
      did + "_" + std::to_string(instanceId) + "_" + std::to_string(shopMallId);
  if (const auto held = pigGiftTimeDic.find(tableKey); held != pigGiftTimeDic.end()) {
    // A live timer is reused, so repeated calls do not restart the countdown.
    if (Timer::IsTimerOpen(held->second)) return held->second;
    // The held timer has closed, so its entry is removed and a refresh is announced half a second
    // later. The lookup then goes on and may open a new timer.
    RemovePigGiftTimer(tableKey);
    Timer::OpenOneTimerWithSecond(
        kStaleRefreshSeconds,
        {kNoOwner, [](const Payload&) { Broadcast(LocalMessageType::RefreshPigGiftTime); }});
  }
  const std::string key = CountdownKey(did, instanceId, shopMallId);
  const auto storage = Game::Storage();
  // Three states share this value: -1 for never started, 0 for ended, as JudgeTimer writes it, and
  // otherwise the end time in seconds.
  const int64_t end = storage->UserLoad<int64_t>(key, -1);
  const int seconds = pigGiftTimeNum * 60;
  if (end < 0) {
    if (seconds < 1) return 0;
    const int timer = OpenCountdown(tableKey, key, seconds);
    storage->UserSave(key, NowSeconds() + seconds);
    // The second copy outlives the countdown. JudgeTimer sets the first to 0, and the reopening
    // check still needs to know on which day the last run ended.
    storage->UserSave(key + kLastEnd, NowSeconds() + seconds);
    return timer;
  }
  // Resumes a countdown that has no live timer here, using only the time left: an end of 1000 at
  // time 400 opens 600 seconds, whatever length the table gives.
  if (end > 0 && end - NowSeconds() >= 1)
    return OpenCountdown(tableKey, key, static_cast<int>(end - NowSeconds()));
  return AGainRefreshPigGiftTime(did, instanceId, key, shopMallId, pigGiftTimeNum);
}

// A biology gift whose countdown ended reopens on a later local day while purchases remain.
int ActivityGiftDuplicateModule::AGainRefreshPigGiftTime(const std::string& did, int instanceId,
                                                         const std::string& key, int shopMallId,
                                                         int pigGiftTimeNum) const {
  if (GetGiftCanBuyNum(shopMallId) < 1) {
    Log::Debug("粉猪再次开启逻辑    没有购买次数了");
    return 0;
  }
  const auto storage = Game::Storage();
  const int64_t lastEnd = storage->UserLoad<int64_t>(key + kLastEnd, -1);
  if (lastEnd == -1) {
    Log::Debug("粉猪再次开启逻辑    以前没开始过 应该不会走");
    return 0;
  }
  // Compares calendar days, not elapsed hours. A run ending at 23:50 can reopen just after
  // midnight, while one ending at 00:10 waits almost a full day.
  if (LocalDate(NowSeconds()) == LocalDate(lastEnd)) {
    Log::Debug("粉猪再次开启逻辑    判断是否隔天 同一天不开启");
    return 0;
  }
  const int seconds = pigGiftTimeNum * 60;
  if (seconds <= 0) return 0;
  const std::string tableKey =
      did + "_" + std::to_string(instanceId) + "_" + std::to_string(shopMallId);
  const int timer = OpenCountdown(tableKey, key, seconds);
  // Both times are renewed, so the next end is again compared with the day of this run.
  storage->UserSave(key, NowSeconds() + seconds);
  storage->UserSave(key + kLastEnd, NowSeconds() + seconds);
  return timer;
}

void ActivityGiftDuplicateModule::UpDataPigGiftTimer(const std::string& did, int instanceId,
                                                     int shopMallId, int pigGiftTimeNum) {
  GetPagGiftTimeId(did, instanceId, shopMallId, pigGiftTimeNum);
}

// Takes the key of pigGiftTimeDic, not the storage key that JudgeTimer receives. An unknown key
// does nothing.
void ActivityGiftDuplicateModule::RemovePigGiftTimer(const std::string& key) const {
  const auto found = pigGiftTimeDic.find(key);
  if (found == pigGiftTimeDic.end()) return;
  Timer::CloseOneTimer(found->second);
  pigGiftTimeDic.erase(found);
}

void ActivityGiftDuplicateModule::JudgeTimer(const std::string& key) const {
  for (const char* view : {"OperatingCenterView", "ActivityGiftDuplicateView"}) {
    if (Game::UI()->IsOpened(view)) BaseUIView::CloseView(view);
  }
  // Zero marks the countdown as ended, which differs from the -1 of one that never ran. It is
  // written before the broadcast, so a listener that asks again sees the gift as ended and goes
  // through the reopening check.
  Game::Storage()->UserSave(key, 0);
  Broadcast(LocalMessageType::RefreshPigGiftTime, key);
}

// Merges server records into the held lists. A new activity brings its whole list; for a known one
// only the bought count of a matching purchase is updated, and new purchases are added. Gifts that
// an update does not mention stay, and an empty update announces nothing.
void ActivityGiftDuplicateModule::UpdateData(
    const std::vector<Ref<protos::IAPActivityBean>>& updateData, bool) {
  for (const auto& record : updateData) {
    const int key = static_cast<int>(record->activityId);
    auto held = duplicateGiftDic.find(key);
    if (held == duplicateGiftDic.end()) {
      duplicateGiftDic[key] = record->iapGiftList;
      continue;
    }
    for (const auto& incoming : record->iapGiftList) {
      const auto same = std::ranges::find_if(
          held->second, [&](const auto& gift) { return gift->purchaseId == incoming->purchaseId; });
      if (same != held->second.end()) {
        (*same)->buyNum = incoming->buyNum;
      } else {
        held->second.push_back(incoming);
      }
    }
  }
  if (!updateData.empty()) Broadcast(LocalMessageType::IAPActivityRefresh, updateData);
}

void ActivityGiftDuplicateModule::UpdateThreeAndOneServeDateCallBack(
    const Ref<protos::Instance3In1GiftBean>& data) {
  // An empty message keeps the previous record and announces nothing.
  if (!data) {
    Log::Debug("更新消息为空");
    return;
  }
  giftBean = data;
  // The closing timer is set only while a stage is left to buy and the activity is running; the
  // icon refresh below is sent in either case.
  if (giftBean->curStageId != -1 &&
      StateOf(ActivityType::ThreeAndOneGift) == ActivityState::Starting) {
    const auto info =
        Injected<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::ThreeAndOneGift, 0);
    if (info && info->activityDataInfo) StarEndTimes(info->activityDataInfo->endTime, false);
  }
  Broadcast(LocalMessageType::RefreshThreeAndOneGiftIcon);
}

void ActivityGiftDuplicateModule::StarEndTimes(int64_t times, bool IsStar) {
  if (IsStar) return;
  // Each record from the server sets the timer anew, so the old one is closed first; otherwise the
  // closing tip could appear more than once.
  Timer::CloseOneTimer(timeID);
  timeID = 0;
  // Both times are in milliseconds and the remainder is dropped: an end at 95,500 seen at 90,000
  // gives 5 seconds. Less than a full second left opens no timer.
  const int64_t seconds = (times - TimeUtil::GetServerSeconds()) / kMillisecondsPerSecond;
  if (seconds <= 0) return;
  timeID = Timer::OpenOneTimerWithSecond(static_cast<float>(seconds),
                                         {this, [](const Payload&) {
                                            Broadcast(LocalMessageType::FestivalActivityPayFinish);
                                            Tip::T(Game::Localize("ACTIVITY_IS_CLOSE"));
                                          }});
}

// Asks the server to refresh the three-and-one activity, naming it by its type and batch. Nothing
// is sent while no activity info is held.
void ActivityGiftDuplicateModule::RefActivity() const {
  const auto info =
      Injected<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::ThreeAndOneGift, 0);
  if (!info) return;
  protos::RefreshActivity_C request;
  auto param = MakeRef<protos::ActivityParam>();
  param->activityType = info->ActivityData().activityType;
  param->batch = info->ActivityData().patType;
  request.param.push_back(param);
  NetManager::Post(request);
}

// Returns the held record of one purchase in an activity, or null when either id is unknown.
Ref<protos::IAPActivityGiftBean> ActivityGiftDuplicateModule::GetIAPActivityGiftList(
    int activityid, int purchaseid) const {
  const auto held = duplicateGiftDic.find(activityid);
  if (held == duplicateGiftDic.end()) return nullptr;
  const auto found = std::ranges::find_if(
      held->second, [purchaseid](const auto& gift) { return gift->purchaseId == purchaseid; });
  return found == held->second.end() ? nullptr : *found;
}

int ActivityGiftDuplicateModule::GetNetAvtiveGiftData() const {
  // The result -1 stands both for no server data yet and for all stages bought.
  return giftBean ? giftBean->curStageId : -1;
}

bool ActivityGiftDuplicateModule::IsPayBuyID(int payid) const {
  return giftBean &&
         std::ranges::find(giftBean->alreadyPayId, payid) != giftBean->alreadyPayId.end();
}

const std::vector<int>* ActivityGiftDuplicateModule::GetPayList() const {
  // The pointer leads into the current giftBean, so it should not be kept past the next server
  // update, which replaces that record. Null means that no record has arrived.
  return giftBean ? &giftBean->alreadyPayId : nullptr;
}

// Selects the packs of the stage now on sale, in PaiXu order, and as a side effect stores that
// stage's reward in StageReward. The result is empty without server data, once all stages are
// bought, or when no row matches.
std::vector<Ref<ShopMall_DuplicateActivity>> ActivityGiftDuplicateModule::ScreenAvtiveGiftData() {
  if (!giftBean) {
    Log::Debug("giftBean  服务器数据为空");
    return {};
  }
  if (giftBean->curStageId == -1) {
    Log::Debug("已经买完");
    return {};
  }
  std::vector<Ref<ShopMall_DuplicateActivity>> stage;
  for (const auto& row : ShopMall_DuplicateActivity::All()) {
    if (row->StageID.empty() || row->DuplicateID != giftBean->instanceId ||
        row->Source != kStageSource)
      continue;
    // A StageID that is not a number gives no value and so matches no stage.
    if (TryParseInt(row->StageID) == giftBean->curStageId) stage.push_back(row);
  }
  if (stage.empty()) {
    Log::Debug("ScreenAvtiveGiftData 筛选数量为0");
    return {};
  }
  std::ranges::stable_sort(stage, {}, &ShopMall_DuplicateActivity::PaiXu);
  // Not every row of a stage has to carry the reward; the first one in sorted order that does
  // supplies it.
  const auto rewarded =
      std::ranges::find_if(stage, [](const auto& row) { return !row->StageReward.empty(); });
  if (rewarded != stage.end()) StageReward = (*rewarded)->StageReward;
  return stage;
}

// The reward box waits for a journey photo's confirmation when the pack grants one; otherwise it
// comes a second later, or, while a reward view is open, with its button.
void ActivityGiftDuplicateModule::OpenRankRewardView(const std::vector<AssetsEntry>& m_eventDatas) {
  // Drops any earlier box first, so a purchase without assets cannot bring back the previous
  // reward.
  boxani = {};
  if (m_eventDatas.empty()) return;
  // Only prepares the box. The assets are copied into the callback because it runs after this call
  // has returned.
  boxani = {this, [this, assets = m_eventDatas] {
              OpenView("RewardView",
                       RewardModule(assets,
                                    {this,
                                     [this] {
                                       // The record is read when the reward view finishes, not at
                                       // purchase, so an update received in between counts. All
                                       // stages bought sends the finish event; a stage left, or no
                                       // record, sends the change of state.
                                       Broadcast(ThreeAndOneIsNotBuyFinish() || !giftBean
                                                     ? LocalMessageType::ThreeAndOneChangeState
                                                     : LocalMessageType::ThreeAndOnePayFInish);
                                       // Cleared once the reward has been shown, so that a late
                                       // box event finds nothing to show again.
                                       boxani = {};
                                     }},
                                    true));
            }};
  if (curBuyGiftIsHaveJouneryPhotos) return;
  DelayedCall(kBoxDelaySeconds, {this, [this] {
                                   // Both conditions are checked after the delay. If a reward view
                                   // is open by then, boxani stays in place for the box events in
                                   // subscribeEvents.
                                   if (!Game::UI()->IsOpened("RewardView") && boxani)
                                     Broadcast(LocalMessageType::ShowBoxAnimator, boxani);
                                 }});
}

}  // namespace thornvale
