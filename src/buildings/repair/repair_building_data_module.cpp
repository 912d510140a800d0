/*
 * Keeps the repairs and the entity ids of the tags shown for their ruins. Records from the server
 * are split on arrival: finished ones wait as a sid in a list, the rest go by sid into a map.
 * Refreshes, set off by the bound events, then show a tag for timed records whose ruin is on the
 * map and send completions for the finished list. Completion calls back into RemoveBuildingData,
 * so that list shrinks while it is walked.
 */
#include "buildings/repair/repair_building_data_module.h"

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_manager.h"
#include "buildings/repair/repari_building_net_helper.h"
#include "buildings/tags/building_repair_tag.h"
#include "core/game.h"
#include "core/time_util.h"
#include "net/net_response_package.h"
#include "protos/building.h"
#include "services/entities/entity_service.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

// An unknown sid is looked up at cell zero, so callers must test the handle before use.
Handle<BuildingEvent> RuinOf(const std::string& sid) {
  const auto record = BuildingDataModule()->GetBuilding(sid);
  return BuildingManager::GetBuildingEventByCellPos(record ? record->Cell() : Vec3i(0));
}

}  // namespace

int RepairBuildingDataModuleImpl::SecondsLeft(const protos::TBuildingRepairNewBean& record) {
  return TimeUtil::GetSecond(CreateDateTimeFromJavaMillis(record.timestamp));
}

bool RepairBuildingDataModuleImpl::IsFinished(const protos::TBuildingRepairNewBean& record) {
  // A timestamp of 0 counts as over only in state 2; in state 3 the same record is not finished.
  return record.buildingState == kRepairing && (record.timestamp < 1 || SecondsLeft(record) < 1);
}

void RepairBuildingDataModuleImpl::subscribeEvents(EventSystem&) {
  using Self = RepairBuildingDataModuleImpl;
  const auto refresh = [this] { RefreshRepairBuildingTag(false); };
  BindEvent(protos::BuildingRepairTime_C::kId, {this, &Self::OnRepairTime});
  BindEvent(LocalMessageType::EVENT_REPAIRE_LOCAL_HANDLE, {this, &Self::OnLocalHandle});
  BindEvent(LocalMessageType::EVENT_UPDATE, {this, refresh});
  BindEvent(LocalMessageType::EVENT_REMOVE, {this, refresh});
  BindEvent(LocalMessageType::InstanceStateLoadingComplete, {this, refresh});
  // A ruin that the server takes away takes its repair and its tag with it.
  BindEvent(LocalMessageType::EVENT_REMOVE,
            {this,
             [this](const EventObject& event) {
               for (const auto& sid : event.Data<std::vector<std::string>>()) Drop(sid);
             }},
            BuildingDataModule());
}

void RepairBuildingDataModuleImpl::Drop(const std::string& sid) {
  // The tag is hidden first, because RemoveBuildingData erases the entity id that this needs.
  if (const auto tag = _tagEntities.GetOr(sid)) Injected<IEntityService>()->HideEntity(tag);
  RemoveBuildingData(sid);
}

void RepairBuildingDataModuleImpl::ClearAllData(bool) {
  buidlignDatas.clear();
  finishBuildingDatas.clear();
  _tagEntities.clear();
}

void RepairBuildingDataModuleImpl::UpdateData(
    const std::vector<Ref<protos::TBuildingRepairNewBean>>& records, bool) {
  for (const auto& record : records) {
    if (IsFinished(*record)) {
      // The same sid can be pushed twice; RemoveBuildingData erases every copy.
      finishBuildingDatas.push_back(record->sid);
    } else {
      buidlignDatas[record->sid] = record;
    }
  }
}

void RepairBuildingDataModuleImpl::OnRepairTime(const EventObject& event) {
  const auto& package = event.Data<NetResponsePackage>();
  if (package.HasError()) return;
  const auto reply = package.GetData<protos::BuildingRepairTime_S>();
  if (!reply) return;
  // The reference lets a new record land straight in the map. It stays there even when its time is
  // over, since finishBuildingDatas is filled in UpdateData alone.
  auto& record = buidlignDatas[reply->sid];
  if (!record) {
    record = MakeRef<protos::TBuildingRepairNewBean>();
    record->sid = reply->sid;
  }
  record->assets = reply->assets;
  record->buildingState = reply->buildingState;
  record->timestamp = reply->timestamp;
  RefreshRepairBuildingTag(false);
  Game::Event().Dispatch(LocalMessageType::BuildRepairItemRefresh);
}

void RepairBuildingDataModuleImpl::OnLocalHandle(const EventObject& event) {
  const auto sid = event.m_eventData.GetOr<std::string>();
  auto& record = buidlignDatas[sid];
  if (!record) {
    record = MakeRef<protos::TBuildingRepairNewBean>();
    record->sid = sid;
  }
  // With 0 no tag is shown, yet the entry marks the ruin as taken when FindNextRuin looks for
  // another.
  record->timestamp = 0;
  RefreshRepairBuildingTag(false);
}

void RepairBuildingDataModuleImpl::RemoveBuildingData(const std::string& sid) {
  buidlignDatas.erase(sid);
  std::erase(finishBuildingDatas, sid);
  _tagEntities.erase(sid);
}

void RepairBuildingDataModuleImpl::RefreshRepairBuildingTag(bool isFormLogin) {
  ShowMissingTags();
  CompleteFinished(isFormLogin);
}

void RepairBuildingDataModuleImpl::ShowMissingTags() {
  for (const auto& [sid, record] : buidlignDatas) {
    const Handle<BuildingEvent> ruin = RuinOf(sid);
    // A ruin that is not on the map yet is left for a later refresh.
    if (!ruin) continue;
    const auto row = BuildingLockCfg::Instance().GetById(ruin->Cid);
    if (!row || record->timestamp < 1 || IsShowRepairTag(sid)) continue;
    RegisterRepairTag(sid, BuildingRepairTagLogic::Show(ruin, row, record));
  }
}

// Each completion takes its sid out of the list, so the walk goes from the end and checks.
void RepairBuildingDataModuleImpl::CompleteFinished(bool isFormLogin) {
  for (int i = static_cast<int>(finishBuildingDatas.size()) - 1; i >= 0; --i) {
    // With A, B, A in the list, completing the last A leaves just B; index 1 is then past the end
    // and is skipped, and index 0 completes B.
    if (i >= std::ssize(finishBuildingDatas)) continue;
    const Handle<BuildingEvent> ruin = RuinOf(finishBuildingDatas[i]);
    if (!ruin) continue;
    // Raised before the call, because in local mode the completion lowers it again before it
    // returns.
    if (isFormLogin) RepariBuildingMergeNetHelper::_isReqRepair = true;
    RepariBuildingMergeNetHelper::ComplateRepair(ruin->GetModel(), {}, {}, {}, {},
                                                 RepariBuildingMergeNetHelper::kComplete);
  }
}

void RepairBuildingDataModuleImpl::ReleaseAllTag() {
  if (_tagEntities.empty()) return;
  for (const auto& [sid, entity] : _tagEntities) Injected<IEntityService>()->HideEntity(entity);
  // The records stay, so with the ids gone the next refresh can show the tags anew.
  _tagEntities.clear();
}

}  // namespace thornvale
