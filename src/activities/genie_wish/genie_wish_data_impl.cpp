/*
 * Keeps the client's picture of the genie's wishes and decides when they are open. Activity events
 * choose the batch, held in templeSeverActivityInfo, and Adopt copies its gift group and score
 * item; the item count and the gift queries then read those fields. Server replies fill the pool
 * of waiting gifts, while island energy comes in through GenieWishService, is stored by key and is
 * announced again for the views. Requests are only posted here, so the pool changes when the reply
 * arrives and not when the player asks.
 */
#include "activities/genie_wish/genie_wish_data_impl.h"

#include <algorithm>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "buildings/building_manager.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/container.h"
#include "core/game.h"
#include "core/log.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity.h"
#include "protos/activity_records.h"
#include "protos/elf_gift.h"
#include "protos/login.h"
#include "protos/offer_records.h"
#include "tables/ElvesSanctuary.h"
#include "tables/Instance.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kWishView[] = "GenieWishView_0";
constexpr char kPlainWishView[] = "GenieWishView";
constexpr char kSequenceTag[] = "Show ElfGift View";
constexpr int kDuplicateIsland = 3;

bool IsElfGift(const protos::ActivityInfo& entry) {
  return entry.activityType == static_cast<int>(ActivityType::ElfGift);
}

// Activity 40 is also the elves' gift: a run is the genie's when its group holds wishes.
bool IsWishTerm(const protos::ActivityInfo& entry) {
  // The table is asked as well as the type, because a run of the elves' gift whose group has no
  // row in ElvesSanctuary_GiftData must not be taken for wishes.
  return IsElfGift(entry) &&
         std::ranges::any_of(ElvesSanctuary_GiftData::All(),
                             [&](const auto& row) { return row->Gid == entry.giftGroupId; });
}

// Looks at the activity registered now, not at the adopted batch, so the answer can change before
// Adopt has run.
bool WishesRun() {
  const auto activity =
      Injected<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::ElfGift, 0);
  return activity && activity->activityDataInfo && IsWishTerm(*activity->activityDataInfo);
}

ActivityState Phase() {
  return Injected<ILimitTimeActivityImp>()->GetActivityState(ActivityType::ElfGift, 0);
}

}  // namespace

// Stores nothing: the bean travels by event to OnEnergy, and a null one is dropped here.
void GenieWishService::UpdateData(const Ref<protos::ElvesGiftBean>& bean, bool) {
  if (bean) Broadcast(LocalMessageType::ElvesGiftDataUpdate, bean);
}

void GenieWishDataImpl::Loaded() {
  SystemDataModule::Loaded();
  // The red type is registered with a count that is always 0. ClearAllData must name the same type
  // and sid to remove it.
  RedManager::Instance().RegisterRedType(RedConst::Main_ui_SpiritTemple_rednum,
                                         {this, [](const std::string&) { return 0; }},
                                         RedManager::kNoSid);
}

void GenieWishDataImpl::ClearAllData(bool) {
  RedManager::Instance().UnRegister(RedConst::Main_ui_SpiritTemple_rednum, RedManager::kNoSid);
}

void GenieWishDataImpl::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(LoginSuccessful, {this, &GenieWishDataImpl::BuildGiftTables});
  BindEvent(ITEM_CHANGED, {this, &GenieWishDataImpl::RefreshCount});
  BindEvent(ActivityDataGetEnd, {this, &GenieWishDataImpl::OnActivityData});
  BindEvent(LimitActivityStateChange, {this, &GenieWishDataImpl::OnStateChange});
  BindEvent(ElvesGiftDataUpdate, {this, &GenieWishDataImpl::OnEnergy});
  BindEvent(protos::GetAllActivity_C::kId, {this, &GenieWishDataImpl::OnAllActivities});
  BindEvent(protos::TryGetElvesGiftReward_C::kId, {this, &GenieWishDataImpl::OnCollect});
  BindEvent(protos::exchangeElvesGiftData_C::kId, {this, &GenieWishDataImpl::OnWish});
}

// The items of the group named now; a later term's group is read at the next login.
void GenieWishDataImpl::BuildGiftTables() {
  _giftDataDict.clear();
  _giftItemList.clear();
  // Rows of every group are kept, so GetElvesGiftDataList can follow a group adopted later, while
  // _giftItemList holds the items of a single group.
  for (const auto& row : ElvesSanctuary_GiftData::All()) _giftDataDict[row->Gid].push_back(row);
  const auto* group = _giftDataDict.Find(_giftGroupId);
  if (!group) return;
  for (const auto& row : *group) {
    // An item can stand in several rows, and the list takes it once: rows with items 5, 7, 5 give
    // 5, 7.
    if (std::ranges::count(_giftItemList, row->ItemId) == 0) _giftItemList.push_back(row->ItemId);
  }
}

// The whole entry is kept because its icon tells one batch from the next. The score item may
// change here, so callers run RefreshCount afterwards.
void GenieWishDataImpl::Adopt(const Ref<protos::ActivityInfo>& entry) {
  templeSeverActivityInfo = entry;
  _termIds = entry->termIds;
  _giftGroupId = entry->giftGroupId;
  _scoreID = entry->scoreID;
}

void GenieWishDataImpl::RefreshCount() {
  _newTotalExp = Injected<IItemDataModule>()->getItemNumById(_scoreID);
}

void GenieWishDataImpl::OnActivityData(const EventObject& event) {
  const auto login = event.m_eventData.GetOr<Ref<protos::LoginResponseData>>();
  if (!login) return;
  for (const auto& entry : login->ActivityData) {
    // Should several entries hold wishes, the last one in the list is kept.
    if (entry && IsWishTerm(*entry)) Adopt(entry);
  }
  RefreshCount();
  // A login while the wishes are closed leaves the field as it was. The icon reads it to decide
  // whether to open the view by itself once the activity runs.
  if (IsOpen(0)) _isLoginOpenState = Phase();
}

// A new term is known by its batch; while the activity is open its pool is asked for at once.
void GenieWishDataImpl::OnAllActivities(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetAllActivity_S>();
  if (!reply) return;
  for (const auto& entry : reply->ActivityInfos) {
    if (!entry || !IsWishTerm(*entry)) continue;
    // The same icon means the batch is already held, and adopting it again would repeat the
    // request below. With nothing held yet, any run of wishes is adopted.
    if (templeSeverActivityInfo && templeSeverActivityInfo->icon == entry->icon) continue;
    Adopt(entry);
    RefreshCount();
    // A view still waiting to open belonged to the batch just replaced, so the wait is dropped
    // with it.
    _isWaitOpenElfGift = false;
    // The empty request is answered in OnWish, which puts the reply's assets in place of the old
    // pool.
    if (IsOpen(0)) NetManager::Post(protos::exchangeElvesGiftData_C{});
  }
}

void GenieWishDataImpl::OnStateChange(const EventObject& event) {
  const auto activity = event.m_eventData.GetOr<Ref<ActivityInfo>>();
  if (!activity || !activity->activityDataInfo || !IsWishTerm(*activity->activityDataInfo)) return;
  const Ref<protos::ActivityInfo> entry = activity->ActivityData().severinfo;
  // Goes on only for a batch other than the one held; a state change within the same batch alters
  // nothing here.
  if (!templeSeverActivityInfo || !entry || entry->icon == templeSeverActivityInfo->icon) return;
  const auto ui = Game::UI();
  for (const char* view : {kPlainWishView, kWishView}) {
    if (ui->IsOpened(view)) BaseUIView::CloseView("OperatingCenterView");
  }
  // In any other phase the old batch stays, and since the icons then still differ, a later event
  // in the starting phase can adopt the new one.
  if (Phase() == ActivityState::Starting) Adopt(entry);
  _isWaitOpenElfGift = false;
  RefreshCount();
  if (IsOpen(0)) _isLoginOpenState = Phase();
}

void GenieWishDataImpl::OnEnergy(const EventObject& event) {
  const auto bean = event.m_eventData.GetOr<Ref<protos::ElvesGiftBean>>();
  if (!bean) return;
  // The format has to match WishKey, or curVi and maxVi would find nothing. A newer bean for the
  // same island and activity replaces the older one.
  dicElvesGiftBean.insert_or_assign(Format("{0}_{1}", bean->instanceId, bean->aid), bean);
  // Sent after the bean is stored, because listeners such as the icon read curVi and maxVi as they
  // handle it.
  Broadcast(LocalMessageType::ElvesGiftDataRefresh);
}

void GenieWishDataImpl::OnWish(const EventObject& event) {
  // Replies that come after the wishes have closed are ignored, and an error below leaves the pool
  // untouched.
  if (!IsOpen(0)) return;
  const auto& package = event.Data<NetResponsePackage>();
  if (package.HasError()) {
    return Log::Error("{0}.handleEvent() exchangeElvesGiftData_C error:{1}", getName(),
                      package.ErrorCode);
  }
  // The reply carries the pool as it now stands, so it replaces the old one: with 3 of an item
  // held and 5 in the reply, GetItemCount gives 5, not 8.
  if (const auto reply = package.GetData<protos::exchangeElvesGiftData_S>())
    _assets = reply->assets;
}

// A refused collection keeps the pool: its gifts still wait on the server.
void GenieWishDataImpl::OnCollect(const EventObject& event) {
  if (!event.Data<NetResponsePackage>().HasError()) _assets.clear();
}

// An island with no bean yet counts as 0 here and in maxVi, which the icon draws as an empty ring.
int GenieWishDataImpl::curVi(const std::string& key) const {
  const auto* bean = dicElvesGiftBean.Find(key);
  return bean ? (*bean)->curCostVi : 0;
}

int GenieWishDataImpl::maxVi(const std::string& key) const {
  const auto* bean = dicElvesGiftBean.Find(key);
  return bean ? (*bean)->maxVi : 0;
}

// Only an island whose InstanceType is kDuplicateIsland takes the activity id of its main
// instance. Any other, or one missing from the table, gets 0: island 12 of another type gives
// "12_0".
std::string GenieWishDataImpl::WishKey(int instanceId) {
  const auto island = Instance_Data::Get(instanceId);
  const int activity =
      island && island->InstanceType == kDuplicateIsland
          ? Injected<ILimitTimeActivityImp>()->GetServerActivityID(island->MainInstance)
          : 0;
  return Format("{0}_{1}", instanceId, activity);
}

// Leaves the pool alone; OnCollect empties it once the server has agreed. Without a user the level
// sent is 0.
void GenieWishDataImpl::RequestElvesGiftReward() {
  protos::TryGetElvesGiftReward_C request;
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  request.curLevel = user ? user->ExpLevel : 0;
  request.reqTime = 0;
  request.costNum = 1;
  NetManager::Post(request);
}

void GenieWishDataImpl::RequestElvesGiftExchange(const protos::exchangeElvesGiftData_C& request) {
  NetManager::Post(request);
}

bool GenieWishDataImpl::IsUnlock(ActivityType activityType) const {
  return Injected<ILimitTimeActivityImp>()->LimitTimeActivityIsOpen(activityType, false);
}

// Not the plain opposite of IsOpen, which also asks for the unlock: while wishes run for a player
// who has not unlocked them, both are false.
bool GenieWishDataImpl::WishesAreOver() const {
  return Phase() == ActivityState::Close || !WishesRun();
}

bool GenieWishDataImpl::IsOpen(int) const {
  return Phase() != ActivityState::Close && IsUnlock(ActivityType::ElfGift) && WishesRun();
}

// Without a sequence the building manager opens the view at once; with one, a tagged step is put
// into the UI sequence. The step names kWishView if the user data module resolves, else
// kPlainWishView.
void GenieWishDataImpl::OpenView(bool sequence, const Payload& param) {
  if (!sequence) return BuildingManager::OpenElfView(param);
  const bool withPlayer = static_cast<bool>(GameApp::Resolve<IUserDataModule>());
  ShowUIFormChunkSetting step(withPlayer ? kWishView : kPlainWishView, param);
  step.Tagged(kSequenceTag);
  Game::Sequence()->Insert(step);
}

bool GenieWishDataImpl::IsElfGiftItem(int itemId) const {
  return std::ranges::count(_giftItemList, itemId) > 0;
}

// True means the view was asked to open, so a caller can try another way on false.
bool GenieWishDataImpl::SkipElfGiftByItemId(int itemid) {
  if (!IsOpen(0) || !IsElfGiftItem(itemid)) return false;
  OpenView(false, false);
  return true;
}

std::vector<Ref<ElvesSanctuary_GiftData>> GenieWishDataImpl::GetElvesGiftDataList(int level) const {
  if (level == 0) {
    const auto user = Injected<IUserDataModule>()->GetSelfUser();
    // Without a user the level stays 0 and is matched against the rows like any other.
    level = user ? user->Level : 0;
  }
  std::vector<Ref<ElvesSanctuary_GiftData>> rows;
  const auto* group = _giftDataDict.Find(_giftGroupId);
  // A group without rows gives an empty list, not an error.
  if (!group) return rows;
  for (const auto& row : *group) {
    if (Between(row->Level, level)) rows.push_back(row);
  }
  return rows;
}

int GenieWishDataImpl::GetItemCount(int itemId) const {
  // Takes the number of the first entry with this id and does not add up several; null entries are
  // skipped and an absent item counts 0.
  const auto found = std::ranges::find_if(
      _assets, [&](const auto& asset) { return asset && asset->AssetsCid == itemId; });
  return found == _assets.end() ? 0 : (*found)->AssetsNum;
}

bool GenieWishDataImpl::IsReceivable() const {
  return std::ranges::any_of(_assets,
                             [](const auto& asset) { return asset && asset->AssetsNum >= 1; });
}

}  // namespace thornvale
