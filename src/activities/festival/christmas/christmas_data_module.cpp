/*
 * Keeps the client's one record of the Christmas festival and turns changes in it into view
 * events. Requests go out as the activity opens or its data arrives; the first record is stored
 * silently, while later updates and reward replies are compared with the held one and raise at
 * most one event. _waiting holds back a second reward or purchase request until an answer or
 * failure comes, and _handlerState remembers which kind of request the change belongs to. The
 * stage lists grouped in Loaded answer the questions about order and completion.
 */
#include "activities/festival/christmas_data_module.h"

#include <stdexcept>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/limit_time_activity_mag.h"
#include "buildings/building_data_module.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/time_util.h"
#include "devtools/is_gm.h"
#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "protos/activity_records.h"
#include "protos/festival.h"
#include "services/platform/sdk_service.h"
#include "tables/FestivalActivity.h"
#include "world/world.h"

namespace thornvale {
namespace {

void RefreshRed() { RedManager::Instance().Refresh(RedConst::christmas_building, ""); }

}  // namespace

void ChristmasSeverData::UpdateData(const protos::FestivalGiftBean& bean) {
  groupId = bean.groupId;
  unlockStageId = bean.unlockStage;
  // The server sends a number; only 1 counts as collected.
  isGet = bean.isGet == 1;
}

// Rows keep the table's order within their group. IsLastStageId and IsUpgradeComplete take the
// last row as the final stage, so that order matters. Clearing first keeps a second load from
// doubling the lists.
void ChristmasDataModule::Loaded() {
  _rewardDict.clear();
  for (const auto& row : FestivalActivity_RewardGroups::All())
    _rewardDict[row->GroupId].push_back(row);
}

void ChristmasDataModule::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(protos::TryFestivalGiftDatas_C::kId, {this, &ChristmasDataModule::OnData});
  BindEvent(protos::TryGetFestivalReward_C::kId, {this, &ChristmasDataModule::OnReward});
  BindEvent(ActivityDataGetEnd, {this, [this](const EventObject&) { RequestIfUnlocked(); }});
  // A level-up may open the activity, so it asks again, but only while no record is held.
  BindEvent(EVENT_ACCOUNT_LEVEL_UP, {this, [this](const EventObject&) {
                                       if (!_festivalSeverData) RequestIfUnlocked();
                                     }});
  BindEvent(LimitActivityStateChange, {this, &ChristmasDataModule::OnStateChange});
  BindEvent(ITEM_CHANGED, {this, [](const EventObject&) { RefreshRed(); }});
  // A failed purchase brings no record, so the wait has to end here or later requests would be
  // refused.
  BindEvent(PayFaile, {this, [this](const EventObject&) { _waiting = false; }});
  GameApp::Resolve<ILimitTimeActivityImp>()->RegistActivity(
      kType, {this, &ChristmasDataModule::OnChristmasChangeState}, 0);
}

void ChristmasDataModule::unSubscribeEvents(EventSystem& events) {
  SystemDataModule::unSubscribeEvents(events);
  // This registration is held by the activity service and not by the event system, so the base
  // call doesn't cover it. Type, callback and id match those given in subscribeEvents.
  GameApp::Resolve<ILimitTimeActivityImp>()->UnRegisterActivity(
      kType, {this, &ChristmasDataModule::OnChristmasChangeState}, 0);
}

// The stage hook of the developer switch: raises the held stage without asking the server.
void ChristmasDataModule::Update(float, float) {
  if (IsGM::Get() && Input::KeyWentUp(Key::Q)) RaiseStageForTesting();
}

void ChristmasDataModule::RaiseStageForTesting() {
  if (!_festivalSeverData) return;
  // Changes the local record only; the next record from the server overwrites it. Adding one
  // reaches the next stage where the row ids are consecutive.
  ++_festivalSeverData->unlockStageId;
  Broadcast(LocalMessageType::ChristmasView_UpOne);
}

void ChristmasDataModule::ClearAllData(bool) {
  // Drops what belongs to the session. The stage lists come from the tables and stay.
  _festivalSeverData.reset();
  _waiting = false;
}

int ChristmasDataModule::GetActivityEndTime() const {
  const auto info = GameApp::Resolve<ILimitTimeActivityImp>()->GetActivityInfo(kType, 0);
  return info ? TimeUtil::GetSecond(info->ActivityData().endTime) : 0;
}

bool ChristmasDataModule::IsUnlock(ActivityType activityType) const {
  return GameApp::Resolve<ILimitTimeActivityMag>()->LimitTimeActivityIsOpen(activityType, 0);
}

// The callback runs only when a reply comes, and not at all while the activity is locked. The
// reply's record is stored by OnData, so the lambda ignores it.
void ChristmasDataModule::TryRequestFestivalData(Callback<> callback) {
  if (!IsUnlock(kType)) return;
  NetManager::Post(protos::TryFestivalGiftDatas_C{},
                   {kNoOwner, [callback](const Ref<protos::TryFestivalGiftDatas_S>&) {
                      if (callback) callback();
                    }});
}

void ChristmasDataModule::RequestIfUnlocked() {
  if (!IsUnlock(kType)) return;
  TryRequestFestivalData({});
  RefreshRed();
}

const std::vector<Ref<FestivalActivity_RewardGroups>>& ChristmasDataModule::GetRewardList(
    int groupId) const {
  // Group 0 stands for the held record's group. Both a missing record and a group without rows
  // throw, so a returned list has at least one row. The reference points into _rewardDict and
  // lasts until Loaded clears it.
  if (groupId == 0) {
    if (!_festivalSeverData)
      throw std::runtime_error(getName() + ".GetRewardList() _festivalSeverData is null");
    groupId = _festivalSeverData->groupId;
  }
  const auto found = _rewardDict.find(groupId);
  if (found == _rewardDict.end() || found->second.empty())
    throw std::runtime_error(Format("{0}.GetRewardList() groupId={1}", getName(), groupId));
  return found->second;
}

bool ChristmasDataModule::IsLastStageId(int stageId) const {
  // Throws without a record, through GetRewardList; IsUpgradeComplete answers false in that case.
  return GetRewardList(0).back()->ID == stageId;
}

// Counts from 1: a row with StageIndex 2 gives 3. Stage 0 means the held record's stage, and where
// that is missing or zero, or the row is unknown, the answer is 1.
int ChristmasDataModule::GetStageIndex(int stageId) const {
  if (stageId == 0) {
    if (!_festivalSeverData || _festivalSeverData->unlockStageId == 0) return 1;
    stageId = _festivalSeverData->unlockStageId;
  }
  const auto row = FestivalActivity_RewardGroups::Get(stageId);
  if (!row) {
    Log::Error("{0}.GetStageIndex() stageId={1}", getName(), stageId);
    return 1;
  }
  return row->StageIndex + 1;
}

bool ChristmasDataModule::IsUpgradeComplete() const {
  if (!_festivalSeverData) return false;
  // Searches the lists itself because GetRewardList would throw for an unknown group, and here
  // that just means not complete.
  const auto found = _rewardDict.find(_festivalSeverData->groupId);
  return found != _rewardDict.end() && !found->second.empty() &&
         found->second.back()->ID == _festivalSeverData->unlockStageId;
}

bool ChristmasDataModule::IsCanGetBigReward() const {
  // IsUpgradeComplete is false without a record, so the right side is reached only when there is
  // one.
  return IsUpgradeComplete() && !_festivalSeverData->isGet;
}

int ChristmasDataModule::GetPurchaseId() const {
  if (!_festivalSeverData) return 0;
  // Back to counting from 0, to index the list of ids separated by bars. With "11|12|13" and a
  // stage whose StageIndex is 1, GetStageIndex gives 2, done is 1 and the result is 12. A record
  // still at stage 0 takes the first entry.
  const int done = GetStageIndex(_festivalSeverData->unlockStageId) - 1;
  const std::string text = _localFestivalData ? _localFestivalData->PurchaseId : "";
  const auto parts = Split(text, '|');
  if (done < static_cast<int>(parts.size())) {
    if (const auto id = TryParseInt(parts[done])) return *id;
  }
  // Reached when the list is too short or the entry is not a number; the caller gets 0, as it does
  // without a record.
  Log::Error("{0}.GetPurchaseId() stageId={1}, stageId={2}, purchaseId={3}", getName(),
             _festivalSeverData->unlockStageId, done, text);
  return 0;
}

void ChristmasDataModule::PostReward(const Ref<FestivalActivity_RewardGroups>& rewardData,
                                     ChristmasHandlerState handlerState) {
  // One request at a time, shared with PostPay. A call during the wait is dropped, not queued, and
  // leaves the earlier _handlerState in place.
  if (_waiting) return;
  _waiting = true;
  _handlerState = handlerState;
  protos::TryGetFestivalReward_C request;
  // Without a row the request carries -1 in place of a stage id.
  request.stageId = rewardData ? rewardData->ID : -1;
  NetManager::Post(request);
}

// A purchase simply succeeds; the record comes after it in the server's updates.
void ChristmasDataModule::PostPay(int purchaseId, ChristmasHandlerState handlerState) {
  if (_waiting) return;
  _waiting = true;
  _handlerState = handlerState;
  // The success callback does nothing, so _waiting stays set after it. FestivalRewardSRefresh
  // clears it when the record arrives, and PayFaile if the purchase fails.
  GameApp::Resolve<ISdkService>()->Purchase(purchaseId, Callback<>{this, [] {}});
}

void ChristmasDataModule::UpdateData(const Ref<protos::FestivalGiftBean>& record, bool) {
  if (!record) return;
  // Only a record that follows another can show a change; the first one is stored without an
  // event.
  if (_festivalSeverData) return FestivalRewardSRefresh(*record);
  InitData(*record);
}

void ChristmasDataModule::InitData(const protos::FestivalGiftBean& bean) {
  if (bean.groupId == 0) return Log::Error("{0}.InitData() groupId is zero", getName());
  if (_festivalSeverData) {
    _festivalSeverData->UpdateData(bean);
  } else {
    _festivalSeverData.emplace(bean);
  }
  // Looked up on each call, since the record may name another group than before.
  _localFestivalData = FestivalActivity_Data::Get(bean.groupId);
  if (!_localFestivalData)
    Log::Error("{0}.InitData() groupId={1}", TypeName(typeid(*this)), bean.groupId);
}

// A record that the update and the reply both bring changes nothing the second time, so each
// request raises its event once and the views never run ahead of the server. The building is
// placed again each time: the reply comes after every update, the building's own included.
void ChristmasDataModule::FestivalRewardSRefresh(const protos::FestivalGiftBean& bean) {
  if (bean.groupId == 0)
    return Log::Error("{0}.FestivalRewardSRefresh() groupId is zero", getName());
  // A copy, because the next line overwrites the record it is compared with.
  const ChristmasSeverData before = *_festivalSeverData;
  _festivalSeverData->UpdateData(bean);
  _waiting = false;
  const bool stageMoved = before.unlockStageId != _festivalSeverData->unlockStageId;
  const bool collected = !before.isGet && _festivalSeverData->isGet;
  // If the stage goes from 4 to 5, stageMoved is true and an event follows. The same record again
  // compares 5 with 5 and raises none.
  if (stageMoved || collected) RaiseChange(stageMoved, collected);
  RefreshBuilding();
}

void ChristmasDataModule::RaiseChange(bool stageMoved, bool collected) {
  // Reading the state also resets it, so a later change that no request here asked for is
  // announced as a single step.
  const ChristmasHandlerState state = std::exchange(_handlerState, ChristmasHandlerState::None);
  // Collecting takes precedence: if the stage moved in the same record, only this event is sent.
  if (collected) return Broadcast(LocalMessageType::ChristmasRewardView_CollectAll);
  if (!stageMoved) return;
  if (state == ChristmasHandlerState::UpAllState)
    return Broadcast(LocalMessageType::ChristmasRewardView_UpAll);
  Broadcast(LocalMessageType::ChristmasView_UpOne);
}

// The building is placed again, so that it shows its new level.
void ChristmasDataModule::RefreshBuilding() const {
  const auto world = World::Current();
  if (!_localFestivalData || !world) return;
  const auto building = GameApp::Resolve<IBuildingDataModule>()->GetBuildingByCid(
      _localFestivalData->BuildingId, true);
  if (building) world->ChangeBuildingTile(building);
}

void ChristmasDataModule::OnData(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::TryFestivalGiftDatas_S>();
  // Goes straight to InitData, so a full data reply replaces the held record without raising a
  // view event.
  if (reply && reply->festivalGiftBean) InitData(*reply->festivalGiftBean);
}

void ChristmasDataModule::OnReward(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto& package = event.Data<NetResponsePackage>();
  // Cleared before the reply is examined, so that an answer without a record also lets the next
  // request through.
  _waiting = false;
  const auto reply = package.GetData<protos::TryGetFestivalReward_S>();
  if (!reply || !reply->festivalGiftBean) return;
  if (_festivalSeverData) return FestivalRewardSRefresh(*reply->festivalGiftBean);
  InitData(*reply->festivalGiftBean);
}

void ChristmasDataModule::OnStateChange(const EventObject& event) {
  const auto info = event.m_eventData.As<ActivityInfo>();
  // Other activity types are ignored, and so is this one while it isn't open.
  if (!info || info->ActivityData().activityType != static_cast<int>(kType) || !IsUnlock(kType))
    return;
  const ActivityState state = info->GetActivityState();
  if (state == ActivityState::Close && _festivalSeverData) RefreshRed();
  if (state == ActivityState::Starting) RequestIfUnlocked();
}

void ChristmasDataModule::OnChristmasChangeState(ActivityState state) {
  // Any state but Close asks for the record; RequestIfUnlocked still checks that the activity is
  // open.
  if (state != ActivityState::Close) RequestIfUnlocked();
}

}  // namespace thornvale
