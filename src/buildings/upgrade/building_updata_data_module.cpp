#include "buildings/upgrade/building_updata_data_module.h"

#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "buildings/skins/build_skin_pop_up_data.h"
#include "buildings/tags/building_update_tag.h"
#include "core/game.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "net/request_failure.h"
#include "player/user_data_module.h"
#include "protos/factory.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_util_keys.h"
#include "services/guide/guide_service.h"
#include "services/resources/ui_util_keys.h"
#include "tables/BuildUpdate.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "util/string_extension.h"
#include "util/time_ex.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr float kFinishDelaySeconds = 1;

std::string Me() { return "BuildingUpdataDataModuleImp"; }

void ShowSkinPopUp(Ref<BuildSkinPopUpData> data) {
  Game::Sequence()->Insert(ShowUIFormChunkSetting(UiUtilKeys::KeySkinPopUp, std::move(data)));
}

// An upgrade's end that comes once the player has sailed away finds no building on the island
// shown, which is no fault: the building stands at home, drawn from the server's records on the
// way back.
bool SailedAway() { return !Injected<IInstanceDataModule>()->ExistMajorCity(); }

}  // namespace

bool BuildingUpdata::ContainAssets(int cid) const {
  return std::ranges::any_of(Assets, [cid](const auto& asset) { return asset->AssetsCid == cid; });
}

bool BuildingUpdataDataModuleImp::IsInUpgrade(const std::string& buildingSid) const {
  const auto upgrade = Get(buildingSid);
  return upgrade && upgrade->BuildState == BuildingUpdata::kUpgrading;
}

bool BuildingUpdataDataModuleImp::IsRepairing(const std::string& sid) const {
  const auto upgrade = Get(sid);
  return upgrade && upgrade->TimerID > 0 && Timer::IsTimerOpen(upgrade->TimerID);
}

bool BuildingUpdataDataModuleImp::CanRequest(const std::string& sid) const {
  const auto upgrade = Get(sid);
  return upgrade && upgrade->Cid != kCottageCid && upgrade->MaxTime < 1;
}

Ref<BuildUpdate_data> BuildingUpdataDataModuleImp::GetBuildingUpdateConfigByCidAndLevel(int cid,
                                                                                        int level) {
  for (const auto& row : BuildUpdate_data::All()) {
    if (row->bulidId == cid && row->level == level) return row;
  }
  return nullptr;
}

void BuildingUpdataDataModuleImp::subscribeEvents(EventSystem&) {
  BindEvent(protos::FactoryBuildingUpTime_C::kId, {this, &BuildingUpdataDataModuleImp::OnStarted});
  BindEvent(protos::FactoryBuildingUpgrade_C::kId,
            {this, &BuildingUpdataDataModuleImp::OnFinished});
  BindEvent(LocalMessageType::BuildingUpdateQuick, {this, [this](const EventObject& event) {
                                                      QuickBuildUpdate(event.Data<std::string>());
                                                    }});
  // A building that the server takes away takes its upgrade with it.
  BindEvent(LocalMessageType::EVENT_REMOVE,
            {this,
             [this](const EventObject& event) {
               for (const auto& sid : event.Data<std::vector<std::string>>()) Drop(sid);
             }},
            BuildingDataModule());
}

void BuildingUpdataDataModuleImp::Drop(const std::string& sid) {
  if (const auto upgrade = Get(sid)) Timer::CloseOneTimer(upgrade->TimerID);
  if (const auto tag = _allBuildingUpdateTag.GetOr(sid))
    Injected<IEntityService>()->HideEntity(tag);
  StopRetrying(sid);
  Forget(sid);
}

void BuildingUpdataDataModuleImp::ClearAllData(bool) {
  _allBuildUpdatas.clear();
  _allBuildingUpdateTag.clear();
  // A new login asks again for what the old one left unanswered.
  _finishesAsked.clear();
  _endedHere.clear();
}

void BuildingUpdataDataModuleImp::UpdateData(
    const std::vector<Ref<protos::BuildingUpdate>>& updates, bool) {
  for (const auto& update : updates) {
    if (update->buildingState != BuildingUpdata::kUpgrading &&
        update->buildingState != BuildingUpdata::kWaiting) {
      continue;
    }
    _allBuildUpdatas[update->sid] = MakeRef<BuildingUpdata>(*update);
  }
}

void BuildingUpdataDataModuleImp::SetBuildUpdatesInit() {
  for (const auto& [sid, upgrade] : _allBuildUpdatas) {
    if (upgrade->BuildState == BuildingUpdata::kUpgrading) SetTimer(sid);
  }
}

void BuildingUpdataDataModuleImp::ReleaseAllTag() {
  for (const auto& [sid, tag] : _allBuildingUpdateTag) Injected<IEntityService>()->HideEntity(tag);
}

void BuildingUpdataDataModuleImp::OnStarted(const EventObject& event) {
  const auto& package = event.Data<NetResponsePackage>();
  if (package.HasError()) return;
  const auto reply = package.GetData<protos::FactoryBuildingUpTime_S>();
  if (!reply) return;
  UpdateAllBuildUpdatas(reply->buildingUpdate);
  Game::Event().Dispatch(LocalMessageType::BuildUpItemRefresh);
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_BUILDUPDATE);
}

void BuildingUpdataDataModuleImp::UpdateAllBuildUpdatas(const Ref<protos::BuildingUpdate>& data) {
  if (!data) return Log::Debug("BuildingUpdate data is null");
  _allBuildUpdatas[data->sid] = MakeRef<BuildingUpdata>(*data);
  if (data->cid == kCottageCid || data->buildingState == BuildingUpdata::kUpgrading) {
    SetTimer(data->sid);
  }
}

void BuildingUpdataDataModuleImp::SetTimer(const std::string& sid) {
  const auto upgrade = Get(sid);
  if (!upgrade) return;
  const int secondsLeft = TimeUtil::GetSecond(CreateDateTimeFromJavaMillis(upgrade->UpdataEndTime));
  const auto building = BuildingUtils::GetBuildingEventBySid(sid);
  if (!building) return;
  // A tag shown again replaces the old one, which would otherwise be left over the building.
  if (const auto earlier = _allBuildingUpdateTag.GetOr(sid)) {
    Injected<IEntityService>()->HideEntity(earlier);
  }
  _allBuildingUpdateTag[sid] = BuildingUpdateTagLogic::Show(building, upgrade);
  if (secondsLeft <= 0) {
    if (CanRequest(sid)) ReqUpdateFinish(sid, false);
    return;
  }
  upgrade->TimerID = Timer::OpenOneTimerWithSecond(
      static_cast<float>(secondsLeft),
      {this, [this, sid](const Payload& previous) { OnTimerEnd(sid, previous.Get<int>()); }},
      upgrade->TimerID);
}

void BuildingUpdataDataModuleImp::OnTimerEnd(const std::string& sid, int previousTimer) {
  Timer::CloseOneTimer(previousTimer);
  DelayedCall(kFinishDelaySeconds, {this, [this, sid] {
                                      if (CanRequest(sid)) ReqUpdateFinish(sid, false);
                                    }});
}

// The tag plays the end for a moment after the answer: a second tap then finds no upgrade left
// to finish, and asking the server for one would only be refused.
void BuildingUpdataDataModuleImp::QuickBuildUpdate(const std::string& sid) {
  if (_finishesAsked.contains(sid)) return;
  const auto upgrade = Get(sid);
  if (!upgrade) return;
  Timer::CloseOneTimer(upgrade->TimerID);
  ReqUpdateFinish(sid, !GuideRuns());
}

// A second finish asked while one is on its way, at a quick tap or at the end of the countdown,
// would ask for what the first has finished, which the server refuses.
void BuildingUpdataDataModuleImp::ReqUpdateFinish(const std::string& sid, bool ispay) {
  if (_finishesAsked.contains(sid)) return;
  if (!ispay && !_upgradeDict.contains(sid)) _upgradeDict[sid] = false;
  _ReqUpdateFinish(sid, ispay);
}

void BuildingUpdataDataModuleImp::_ReqUpdateFinish(const std::string& sid, bool ispay) {
  _finishesAsked.insert(sid);
  protos::FactoryBuildingUpgrade_C request;
  request.sid = ParseInt(sid);
  request.IsPay = ispay;
  NetManager::Post(request,
                   {this,
                    [this, sid](const auto&) {
                      _finishesAsked.erase(sid);
                      StopRetrying(sid);
                    }},
                   {this, [this, sid](int errorCode) {
                      _finishesAsked.erase(sid);
                      OnFinishRefused(sid, errorCode);
                    }});
  const int timeout =
      Timer::OpenOneTimerWithSecond(kReplySeconds, {this, [this, sid] { OnReplyLate(sid); }});
  if (mAllBuildingTimeoutTimerDic.contains(timeout)) return;
  mAllBuildingTimeoutTimerDic[timeout] = sid;
  Log::Debug("{0}._ReqUpdateFinish() sid={1} timeout timer {2}", Me(), sid, timeout);
}

void BuildingUpdataDataModuleImp::OnFinishRefused(const std::string& sid, int errorCode) {
  if (IsOverOnTheServer(errorCode)) {
    // The server has no upgrade left to finish: the one shown here ends as it has there.
    StopRetrying(sid);
    return EndHere(sid);
  }
  // Any other refusal is an answer: the upgrade must not then be finished as if no word had come.
  RemoveTimerId(sid);
  if (!_upgradeDict.contains(sid)) return;
  const bool storedPay = _upgradeDict.at(sid);
  LogRequestFailure(errorCode, "{0}._ReqUpdateFinish() sid={1}, pay={2} errorCode={3}", Me(), sid,
                    storedPay, errorCode);
  // A server that keeps refusing would otherwise be asked for ever, as fast as it answers.
  if (++_finishRetries[sid] > kFinishRetries) return StopRetrying(sid);
  _ReqUpdateFinish(sid, storedPay);
}

void BuildingUpdataDataModuleImp::StopRetrying(const std::string& sid) {
  _upgradeDict.erase(sid);
  _finishRetries.erase(sid);
}

void BuildingUpdataDataModuleImp::OnReplyLate(const std::string& sid) {
  _finishesAsked.erase(sid);
  if (IsInUpgrade(sid)) _endedHere.insert(sid);
  EndHere(sid);
}

void BuildingUpdataDataModuleImp::EndHere(const std::string& sid) {
  if (!IsInUpgrade(sid)) return;
  protos::BuildingUpdate ended;
  ended.sid = sid;
  Game::Event().Dispatch(LocalMessageType::BuildingUpdateEnd, ended);
  Forget(sid);
  const auto building = ModelOf(sid);
  if (!building) {
    if (SailedAway()) return;
    return Log::Error("{0}.handleEvent() sid={1}, buildingEvent is null", Me(), sid);
  }
  ShowSkinReward(building, building->cid * 10 + building->level, building->level, false);
}

void BuildingUpdataDataModuleImp::RedrawFromRecord(const std::string& sid) {
  const auto record = BuildingDataModule()->GetBuilding(sid);
  if (!record || !BuildingUtils::GetBuildingEventBySid(sid)) return;
  World::Current()->ClearAndUpdateBuilding(World::Cells{record->Cell()});
}

// A building that the editor holds, or that waits in the box, is off the map for now: its record
// stands for it.
Ref<BuildingModel> BuildingUpdataDataModuleImp::ModelOf(const std::string& sid) {
  if (const auto building = BuildingUtils::GetBuildingEventBySid(sid)) return building->GetModel();
  const auto record = BuildingDataModule()->GetBuilding(sid);
  return record ? MakeRef<BuildingModel>(sid, record->Cell(), record->isTurn) : nullptr;
}

void BuildingUpdataDataModuleImp::Forget(const std::string& sid) {
  _allBuildUpdatas.erase(sid);
  _allBuildingUpdateTag.erase(sid);
  RemoveTimerId(sid);
}

void BuildingUpdataDataModuleImp::RemoveTimerId(const std::string& sid) {
  for (auto it = mAllBuildingTimeoutTimerDic.begin(); it != mAllBuildingTimeoutTimerDic.end();) {
    if (it->second != sid) {
      ++it;
      continue;
    }
    Timer::CloseOneTimer(it->first);
    Log::Debug("{0}.RemoveTimerId() timer {1}", Me(), it->first);
    it = mAllBuildingTimeoutTimerDic.erase(it);
  }
}

void BuildingUpdataDataModuleImp::OnFinished(const EventObject& event) {
  const auto& package = event.Data<NetResponsePackage>();
  Log::Debug("{0}.handleEvent() {1}", Me(), protos::FactoryBuildingUpgrade_C::kId);
  if (package.HasError()) {
    // A finish that the server had done already is no fault: the upgrade simply ends here too.
    if (IsOverOnTheServer(package.ErrorCode)) return;
    return Log::Error("{0}.handleEvent() errorCode:{1}", Me(), package.ErrorCode);
  }
  const auto reply = package.GetData<protos::FactoryBuildingUpgrade_S>();
  if (!reply) return Log::Error("{0}.handleEvent() upgrade is null", Me());
  if (!reply->buildingUpdate) {
    return Log::Error("{0}.handleEvent() upgrade.buildingUpdate is null", Me());
  }
  const protos::BuildingUpdate update = *reply->buildingUpdate;
  Forget(update.sid);
  Game::Event().Dispatch(LocalMessageType::BuildingUpdateEnd, update);
  // An upgrade ended here before this reply left the building drawn at its old level, and the
  // cottage of an old era has no elves to celebrate the new one, whose box they bring.
  if (_endedHere.erase(update.sid) > 0) RedrawFromRecord(update.sid);
  const auto building = ModelOf(update.sid);
  if (!building) {
    if (SailedAway()) return;
    return Log::Error("{0}.handleEvent() sid={1}, buildingEvent is null", Me(), update.sid);
  }
  if (const auto user = Injected<IUserDataModule>()->GetSelfUser()) {
    Game::Event().Dispatch(LocalMessageType::EVENT_UPDATE_ACCOUNT, user);
  }
  ShowSkinReward(building, building->cid * 10 + update.buildingLevel, update.buildingLevel, true);
}

void BuildingUpdataDataModuleImp::ShowSkinReward(const Ref<BuildingModel>& building, int rowId,
                                                 int level, bool fallBack) {
  auto row = BuildUpdate_data::Get(rowId);
  if (!row && fallBack && rowId >= 1) row = BuildUpdate_data::Get(--rowId);
  if (!row) return Log::Error("{0}.handleEvent() updateID={1}, updateData is null", Me(), rowId);
  if (row->reward.empty() || GuideRuns()) return;
  const auto rewards = CoverToMultassetsT(row->reward);
  if (rewards.empty()) return;
  auto data = MakeRef<BuildSkinPopUpData>();
  data->id = rewards.front().id;
  data->num = 1;
  data->sid = building->sid;
  data->cid = building->cid;
  data->updateId = rowId;
  data->level = level;
  data->modelData = building;
  ShowSkinPopUp(std::move(data));
}

}  // namespace thornvale
