/*
 * Keeps the festival records sent by the server, answers questions about stages, rewards and gift
 * packs from them, and sends the player's requests. Successful replies and synced data end in
 * InitData, which rebuilds the record list and both row dictionaries together, so that the lookups
 * agree on the groups held. RefreshData swaps one record, goes through InitData too, and then
 * redraws the buildings. Activity states and the player's level decide when data is requested.
 * Purchase records arrive by their own event and are kept apart from the stage records.
 */
#include "activities/festival/building/festival_activity_data_impl.h"

#include <algorithm>
#include <stdexcept>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/operating/operating_center_view_data.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/container.h"
#include "core/log.h"
#include "devtools/is_gm.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/item_data_module.h"
#include "player/user_data_module.h"
#include "protos/activity_records.h"
#include "protos/festival.h"
#include "protos/offer_records.h"
#include "services/platform/sdk_service.h"
#include "tables/EnterGame.h"
#include "tables/FestivalActivity.h"
#include "tables/LimitTimeActivity.h"
#include "tasks/main_task_module.h"
#include "util/string_extension.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kFestivalPopupRow = 74;
// The operating center lists the festival until this many of its gifts are bought.
constexpr int kGiftsShown = 3;

// A tag below 2 means the first variant of the group's rows.
int Variant(const protos::QingRenJieDataBean& bean) { return bean.tag < 2 ? 1 : bean.tag; }

bool PassesLevel(const ActivityInfo& activity) {
  const auto row = activity.ActivityData().activityData;
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  return row && user && user->Level >= row->UnLockLv;
}

// An unlock task of 0 means that no task is required. An activity in a state other than Starting
// fails whatever its task's status.
bool PassesTask(const ActivityInfo& activity) {
  if (activity.GetActivityState() != ActivityState::Starting) return false;
  const int task = activity.ActivityData().activityData->UnLockTask;
  return task == 0 || Injected<IMainTaskModule>()->GetTaskStatus(task) == MainTaskStatus::Completed;
}

void RefreshRed() { RedManager::Instance().Refresh(RedConst::valentine_building); }

template <class Row>
void CollectRows(const protos::QingRenJieDataBean& bean,
                 OrderedMap<int, std::vector<Ref<Row>>>& dict) {
  for (const auto& row : Row::All()) {
    // Indexing creates a list for each group in the table, matched or not, so a group without
    // matching rows gives an empty list in ListOf instead of an exception.
    auto& list = dict[row->GroupId];
    // A record of group 5 with tag 0 takes the rows of group 5 whose Tag is 1; with tag 2 it takes
    // those whose Tag is 2. A second record of the same group would append rows again, so each
    // group must come once.
    if (row->Tag == Variant(bean) && row->GroupId == bean.groupId) list.push_back(row);
  }
}

// Group 0 gives an empty list. Any other group missing from the dictionary throws, and before the
// first InitData that is every group, so ask only once records have arrived.
template <class Row>
std::vector<Ref<Row>> ListOf(const OrderedMap<int, std::vector<Ref<Row>>>& dict, int groupId,
                             std::string_view what) {
  if (groupId == 0) return {};
  const auto* list = dict.Find(groupId);
  if (!list)
    throw std::runtime_error(Format("FestivalActivityDataImpl.{0}() groupId={1}", what, groupId));
  return *list;
}

}  // namespace

void FestivalActivityDataImpl::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(protos::TryGetQingRenJieDatas_C::kId,
            {this, &FestivalActivityDataImpl::OnFestivalData});
  BindEvent(protos::TryQingRenJieLevelUp_C::kId, {this, &FestivalActivityDataImpl::OnLevelUp});
  BindEvent(protos::TryGetQingRenJieStageReward_C::kId,
            {this, &FestivalActivityDataImpl::OnStageReward});
  BindEvent(LimitActivityStateChange, {this, &FestivalActivityDataImpl::OnActivityState});
  BindEvent(ActivityDataGetEnd, {this, &FestivalActivityDataImpl::RequestWhenUnlocked});
  // A new level can meet an activity's unlock level, but data is requested here only while no
  // records are held.
  BindEvent(EVENT_ACCOUNT_LEVEL_UP, {this, [this] {
                                       if (_festivalBeanList.empty()) RequestWhenUnlocked();
                                     }});
  BindEvent(ITEM_CHANGED, {this, [] { RefreshRed(); }});
  BindEvent(IAPActivityRefresh, {this, &FestivalActivityDataImpl::OnGiftsBought});
  Injected<ILimitTimeActivityImp>()->RegistActivity(
      ActivityType::FestivalActivity, {this, &FestivalActivityDataImpl::OnActivityChangeState}, 0);
}

void FestivalActivityDataImpl::unSubscribeEvents(EventSystem& events) {
  SyncNetSystemDataModuleListGeneric::unSubscribeEvents(events);
  // Must name the same type, handler and last argument as the registration in subscribeEvents;
  // change the two together.
  Injected<ILimitTimeActivityImp>()->UnRegisterActivity(
      ActivityType::FestivalActivity, {this, &FestivalActivityDataImpl::OnActivityChangeState}, 0);
}

// A developer raises every festival a stage with the Q key, to see the views follow; nothing is
// sent, so it is for the developer switch alone.
void FestivalActivityDataImpl::Update(float, float) {
  if (IsGM::Get() && Input::KeyWentUp(Key::Q)) RaiseStagesForTesting();
}

// Changes the held records in place, leaving the row lists as they are. It counts on stage ids in
// steps of one: 11 becomes 12. The next server record of the group replaces the raised value.
void FestivalActivityDataImpl::RaiseStagesForTesting() {
  for (const auto& bean : _festivalBeanList) bean->curLevelUpId += 1;
  Broadcast(LocalMessageType::ChristmasView_UpOne);
}

Ref<protos::QingRenJieDataBean> FestivalActivityDataImpl::FestivalBean(int groupId) const {
  const auto found =
      std::ranges::find(_festivalBeanList, groupId, &protos::QingRenJieDataBean::groupId);
  return found == _festivalBeanList.end() ? nullptr : *found;
}

// Joins the activity list with the records by group id. An activity whose record has not arrived
// is passed over, so the result can be null while a festival runs.
Ref<protos::QingRenJieDataBean> FestivalActivityDataImpl::RunningFestivalBean() const {
  for (const auto& activity : Injected<ILimitTimeActivityImp>()->GetActivityInfoForTheme()) {
    const auto& info = activity->activityDataInfo;
    if (!info || info->activityType != static_cast<int>(ActivityType::FestivalActivity) ||
        activity->GetActivityState() != ActivityState::Starting)
      continue;
    if (const auto bean = FestivalBean(info->tbGroupId)) return bean;
  }
  return nullptr;
}

// OnActivityState empties the sid of a closed festival, so an empty argument can match such a
// record; check the sid before relying on the result.
Ref<protos::QingRenJieDataBean> FestivalActivityDataImpl::GetFestivalBeanBySid(
    const std::string& sid) const {
  const auto found = std::ranges::find(_festivalBeanList, sid, &protos::QingRenJieDataBean::curSid);
  return found == _festivalBeanList.end() ? nullptr : *found;
}

Ref<FestivalActivity_Config_Stage> FestivalActivityDataImpl::FestivalData(int groupId) const {
  const auto found =
      std::ranges::find(_festivalDataList, groupId, &FestivalActivity_Config_Stage::GroupId);
  return found == _festivalDataList.end() ? nullptr : *found;
}

bool FestivalActivityDataImpl::IsUnlock() const {
  return std::ranges::any_of(Injected<ILimitTimeActivityImp>()->GetActivityInfoForTheme(),
                             [](const Ref<ActivityInfo>& activity) {
                               // The order matters: PassesLevel proves that the table row exists,
                               // and PassesTask reads it unchecked.
                               return PassesLevel(*activity) && PassesTask(*activity);
                             });
}

std::vector<Ref<FestivalActivity_Reward_Stage>> FestivalActivityDataImpl::GetRewardList(
    int groupId) const {
  return ListOf(_rewardDict, groupId, "GetRewardList");
}

std::vector<Ref<FestivalActivity_StageReward_Stage>> FestivalActivityDataImpl::GetStageRewardList(
    int groupId) const {
  return ListOf(_stageRewardDict, groupId, "GetStageRewardList");
}

// Counts the stages already raised, as the position of the current one in the group's list. With
// stage ids 11, 12 and 13, a current id of 12 gives 1. The finished value -1 matches no id, so the
// search runs to the end and gives 3.
int FestivalActivityDataImpl::GetRewardScore(int groupId) const {
  if (groupId == 0) {
    Log::Error("GetRewardScore groupId == 0");
    return 0;
  }
  const auto bean = FestivalBean(groupId);
  if (!bean) return 0;
  const auto stages = GetRewardList(groupId);
  const auto current =
      std::ranges::find(stages, bean->curLevelUpId, &FestivalActivity_Reward_Stage::ID);
  return static_cast<int>(current - stages.begin());
}

// Last means last in table order, not the highest id. An unknown group gives false here, where
// GetRewardList would throw.
bool FestivalActivityDataImpl::IsLastStageId(int groupId, int stageId) const {
  const auto* stages = _rewardDict.Find(groupId);
  return stages && !stages->empty() && stages->back()->ID == stageId;
}

// True while the final stage is still to be raised. A finished record holds -1, which makes this
// false and IsStagesCompleted true.
bool FestivalActivityDataImpl::IsLastStage(int groupId) const {
  const auto bean = FestivalBean(groupId);
  return bean && IsLastStageId(groupId, bean->curLevelUpId);
}

bool FestivalActivityDataImpl::IsStagesCompleted(int groupId) const {
  const auto bean = FestivalBean(groupId);
  return bean && bean->curLevelUpId == -1;
}

bool FestivalActivityDataImpl::IsStageRewardReceived(int groupId, int rewardId) const {
  const auto bean = FestivalBean(groupId);
  return bean && std::ranges::count(bean->stageIdList, rewardId) > 0;
}

// PurchaseId lists packs divided by '|', each an id with an optional '_' and count: "101_2|x|102"
// gives pack 101 with 2 times and pack 102 with 0, while x is dropped because its id does not
// parse.
std::vector<FestivalGiftData> FestivalActivityDataImpl::GetGiftList(int groupId) const {
  std::vector<FestivalGiftData> gifts;
  for (const auto& config : _festivalDataList) {
    if (config->GroupId != groupId) continue;
    for (const std::string& piece : Split(config->PurchaseId, '|')) {
      const std::vector<std::string> parts = Split(piece, '_');
      const auto purchase = parts.empty() ? std::nullopt : TryParseInt(parts[0]);
      if (!purchase) continue;
      const auto times = parts.size() > 1 ? TryParseInt(parts[1]) : std::nullopt;
      gifts.push_back({.purchaseId = *purchase, .purchaseTimes = times.value_or(0)});
    }
  }
  return gifts;
}

FestivalGiftData FestivalActivityDataImpl::GetGiftData(int groupId, int index) const {
  const auto gifts = GetGiftList(groupId);
  if (index >= 0 && index < static_cast<int>(gifts.size())) return gifts[index];
  Log::Error("{0}.GetPurchaseId() index={1}, count={2}", getName(), index, gifts.size());
  return {};
}

// Before any purchase record arrives, every pack counts as purchasable. Afterwards one entry for
// the id rules it out, whatever purchase times the table gives.
bool FestivalActivityDataImpl::IsCanPay(int purchaseId) const {
  return !_iAPActivityBean ||
         std::ranges::none_of(_iAPActivityBean->iapGiftList, [&](const auto& gift) {
           return gift && gift->purchaseId == purchaseId;
         });
}

// The bought state comes later, with the gift records' update.
void FestivalActivityDataImpl::PostPay(int purchaseId) {
  if (!IsCanPay(purchaseId)) return Log::Debug("不可购买");
  Injected<ISdkService>()->Purchase(purchaseId, {kNoOwner, [] { Log::Debug("刷新逻辑"); }});
}

// Searches the whole table, not the held records, so a festival building is recognised before data
// arrives and after the festival closes.
bool FestivalActivityDataImpl::IsFestivalBuilding(int cid) const {
  return std::ranges::any_of(FestivalActivity_Config_Stage::All(),
                             [cid](const auto& row) { return row->BuildingId == cid; });
}

// While locked, nothing is sent and the callback never runs, so a caller must not depend on it.
void FestivalActivityDataImpl::RequestFestivalData(Callback<> callback) {
  if (!IsUnlock()) return;
  NetManager::Post(protos::TryGetQingRenJieDatas_C{},
                   {this, [callback](const Ref<protos::TryGetQingRenJieDatas_S>&) {
                      if (callback) callback();
                    }});
}

// A stage is asked for once until its answer comes: a quick second tap would be refused.
void FestivalActivityDataImpl::RequestFestivalLevelUp(
    const Ref<FestivalActivity_Reward_Stage>& stage) {
  // A missing stage is sent as -1. Only the latest id is remembered: a second request for stage 12
  // is dropped, while one for 13 goes out and takes its place.
  const int id = stage ? stage->ID : -1;
  if (_levelUpAsked == id) return;
  _levelUpAsked = id;
  protos::TryQingRenJieLevelUp_C request;
  request.levelUpId = id;
  NetManager::Post(request);
}

void FestivalActivityDataImpl::RequestFestivalStageReward(
    const Ref<FestivalActivity_StageReward_Stage>& reward) {
  const int id = reward ? reward->ID : -1;
  // Claims have their own remembered id, so a claim and a stage raise can be under way together.
  if (_stageRewardAsked == id) return;
  _stageRewardAsked = id;
  protos::TryGetQingRenJieStageReward_C request;
  request.stageId = id;
  NetManager::Post(request);
}

bool FestivalActivityDataImpl::IsOpen(int) const {
  Log::Debug("Isopen  :{0}", _festivalBeanList.size());
  // The hub lists the festival's packs only while there is a festival to sell them.
  if (!RunningFestivalBean()) return false;
  // Without a purchase record nothing is known to be bought, so the page is listed. With one, two
  // bought packs keep it listed and three take it off.
  if (!_iAPActivityBean) return true;
  return static_cast<int>(_iAPActivityBean->iapGiftList.size()) < kGiftsShown;
}

// The popup is for a player who holds what the stage being raised costs.
bool FestivalActivityDataImpl::IsPopup(const Ref<EnterGame_Popup>& row) {
  if (!row || row->id != kFestivalPopupRow || _festivalBeanList.empty()) return false;
  // Ids below 1 include the finished value -1, so there is no popup when no record has a stage to
  // raise.
  if (std::ranges::all_of(_festivalBeanList,
                          [](const auto& bean) { return bean->curLevelUpId < 1; }))
    return false;
  const auto& first = _festivalBeanList.front();
  const auto* stages = _rewardDict.Find(first->groupId);
  const auto stage =
      stages ? std::ranges::find(*stages, first->curLevelUpId, &FestivalActivity_Reward_Stage::ID)
             : std::vector<Ref<FestivalActivity_Reward_Stage>>::const_iterator{};
  // Without a list, stage is an empty iterator that must not be compared; testing stages first
  // prevents that.
  if (!stages || stage == stages->end()) {
    Log::Error("{0}.IsPopup() stageData is null, curLevelUpId={1}", getName(), first->curLevelUpId);
    return false;
  }
  const AssetsEntry cost = CovertToAssets((*stage)->LevelUpCost);
  return Injected<IItemDataModule>()->getItemNumById(cost.id) >= cost.count;
}

// Reads the row's text parameter as an operating center item type, and falls back to the
// festival's when the row is missing or the text is not a number.
Payload FestivalActivityDataImpl::GetPopupParam(const Ref<EnterGame_Popup>& row) {
  const auto kind = row ? TryParseInt(row->data_params) : std::nullopt;
  return static_cast<OperatingItemType>(
      kind.value_or(static_cast<int>(OperatingItemType::FestivalActivity)));
}

// The first batch fills the lists silently. Later ones are merged record by record, and each valid
// record announces a level-up and redraws the buildings, even if its stage is unchanged.
void FestivalActivityDataImpl::UpdateData(const std::vector<Ref<protos::QingRenJieDataBean>>& beans,
                                          bool) {
  if (_festivalBeanList.empty()) return InitData(beans);
  for (const auto& bean : beans) RefreshData(bean, true);
}

// Clears _festivalBeanList before it reads beans, so passing that member itself would lose every
// record; RefreshData hands in a copy for this reason.
void FestivalActivityDataImpl::InitData(const std::vector<Ref<protos::QingRenJieDataBean>>& beans) {
  _rewardDict.clear();
  _stageRewardDict.clear();
  _festivalBeanList.clear();
  _festivalDataList.clear();
  for (const auto& bean : beans) {
    if (!bean) continue;
    if (bean->groupId == 0) {
      Log::Error("{0}.InitData() groupId is zero", getName());
      continue;
    }
    CollectRows(*bean, _rewardDict);
    CollectRows(*bean, _stageRewardDict);
    if (const auto config = FestivalActivity_Config_Stage::Get(bean->groupId)) {
      _festivalDataList.push_back(config);
    } else {
      // The record is kept even without its table row: stage queries still work, but the festival
      // then has no gifts and no building to redraw.
      Log::Error("{0}.InitData() groupId={1}", getName(), bean->groupId);
    }
    _festivalBeanList.push_back(bean);
  }
}

// A record of a group that is not held is left out: the full list brings new groups.
void FestivalActivityDataImpl::RefreshData(const Ref<protos::QingRenJieDataBean>& bean,
                                           bool levelUp) {
  if (!bean) return;
  if (bean->groupId == 0) return Log::Error("{0}.RefreshData() groupId is zero", getName());
  std::vector<Ref<protos::QingRenJieDataBean>> beans = _festivalBeanList;
  for (auto& held : beans) {
    // Replaced in place, which keeps the order and with it the first record that IsPopup reads.
    // The object is a new one, so a reference taken earlier still shows the old stage.
    if (held->groupId == bean->groupId) held = bean;
  }
  InitData(beans);
  // A claimed stage reward passes false: listeners hear of no level-up, though the buildings are
  // still redrawn.
  if (levelUp) Broadcast(LocalMessageType::FestivalActivity_LevelUp);
  RedrawBuildings();
}

// The building takes the look of its new stage.
void FestivalActivityDataImpl::RedrawBuildings() const {
  const auto world = World::Current();
  if (!world) return;
  for (const auto& config : _festivalDataList) {
    for (const auto& building : BuildingDataModule()->GetBuildingsByCid(config->BuildingId, true))
      world->ChangeBuildingTile(building);
  }
}

// Replaces the whole list without a broadcast or a redraw, unlike the two replies below, which go
// through RefreshData.
void FestivalActivityDataImpl::OnFestivalData(const EventObject& event) {
  const auto& package = event.Data<NetResponsePackage>();
  if (package.HasError()) {
    return Log::Error("{0}.handleEvent() TryGetQingRenJieDatas_C errorCode={1}", getName(),
                      package.ErrorCode);
  }
  if (const auto reply = package.GetData<protos::TryGetQingRenJieDatas_S>())
    InitData(reply->qingRenJieDataBean);
}

void FestivalActivityDataImpl::OnLevelUp(const EventObject& event) {
  // Released before the error check, so that a refused stage can be asked for again.
  _levelUpAsked.reset();
  const auto& package = event.Data<NetResponsePackage>();
  if (package.HasError()) {
    return Log::Error("{0}.handleEvent() TryQingRenJieLevelUp_C errorCode={1}", getName(),
                      package.ErrorCode);
  }
  if (const auto reply = package.GetData<protos::TryQingRenJieLevelUp_S>())
    RefreshData(reply->qingRenJieDataBean, true);
}

void FestivalActivityDataImpl::OnStageReward(const EventObject& event) {
  // Released on refusal as well; otherwise the same reward could not be asked for again until
  // another one had been.
  _stageRewardAsked.reset();
  const auto& package = event.Data<NetResponsePackage>();
  if (package.HasError()) {
    return Log::Error("{0}.handleEvent() TryGetQingRenJieStageReward_C errorCode={1}", getName(),
                      package.ErrorCode);
  }
  if (const auto reply = package.GetData<protos::TryGetQingRenJieStageReward_S>())
    RefreshData(reply->qingRenJieDataBean, false);
}

void FestivalActivityDataImpl::RequestWhenUnlocked() {
  if (!IsUnlock()) return;
  RequestFestivalData({});
  RefreshRed();
}

// A closed festival's building is no longer found by its sid.
void FestivalActivityDataImpl::OnActivityState(const EventObject& event) {
  const auto activity = event.m_eventData.GetOr<Ref<ActivityInfo>>();
  if (!activity) return;
  Log::Debug("LimitActivityStateChange1  activityType  {0}",
             activity->activityDataInfo->activityType);
  if (activity->activityDataInfo->activityType != static_cast<int>(ActivityType::FestivalActivity))
    return;
  const ActivityState state = activity->GetActivityState();
  if (IsUnlock()) {
    if (state == ActivityState::Starting) RequestFestivalData({});
  } else if (state == ActivityState::Close) {
    // Only the sid goes. FestivalBean still finds the record by its group, with its progress.
    for (const auto& bean : _festivalBeanList) {
      if (bean->groupId == activity->activityDataInfo->tbGroupId) bean->curSid.clear();
    }
  }
  Log::Debug("LimitActivityStateChange2  ");
  RefreshRed();
}

void FestivalActivityDataImpl::OnActivityChangeState(ActivityState state) {
  if (state == ActivityState::Close || !IsUnlock()) return;
  RequestFestivalData({});
  RefreshRed();
}

void FestivalActivityDataImpl::OnGiftsBought(const EventObject& event) {
  using Beans = std::vector<Ref<protos::IAPActivityBean>>;
  if (!event.m_eventData.Is<Beans>()) return Log::Debug("iAPActivityBean Null");
  const Beans& beans = event.Data<Beans>();
  for (const auto& activity : Injected<ILimitTimeActivityImp>()->GetActivityInfoForTheme()) {
    const auto bought = std::ranges::find_if(beans, [&](const auto& bean) {
      return bean && bean->activityId == activity->activityDataInfo->icon;
    });
    if (bought == beans.end()) continue;
    // Stored before the broadcast, because the gift view asks IsCanPay while it rebuilds its cards
    // in answer.
    _iAPActivityBean = *bought;
    // The number bought is compared with the number configured: two of three sends
    // FestivalActivityPay, three of three FestivalActivityPayFinish, on which the gift view
    // closes.
    const auto gifts = GetGiftList(activity->activityDataInfo->tbGroupId);
    Broadcast((*bought)->iapGiftList.size() == gifts.size()
                  ? LocalMessageType::FestivalActivityPayFinish
                  : LocalMessageType::FestivalActivityPay);
  }
}

}  // namespace thornvale
