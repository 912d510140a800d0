/*
 * Keeps a table of the island's monsters by sid. A full reply rebuilds it, new buildings add to
 * it, a hit replaces one record and a defeat erases one. New and struck monsters are also written
 * into the island's cached reply, so that a later read of the cache shows the same damage. The
 * requests only post a message; the table changes when the events arrive.
 */
#include "activities/wheels/monster_hp_turn_table_data_module_impl.h"

#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "net/prediction/data_cache_provider.h"
#include "protos/farm.h"
#include "tables/BuildingGift.h"

namespace thornvale {
namespace {

// One id serves twice: as the event under which the reply arrives and as the key of the cached
// reply.
constexpr int kMonstersReply = protos::TryGetMonsterBuildingsInfo_C::kId;

int CurrentInstance() { return Injected<IInstanceDataModule>()->InstanceId(); }

}  // namespace

void MonsterHpTurnTableDataModuleImpl::SetUp() {
  SystemDataModule::SetUp();
  _allMonsterBuildDatas.clear();
}

void MonsterHpTurnTableDataModuleImpl::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(kMonstersReply, {this, &MonsterHpTurnTableDataModuleImpl::OnBuildings});
  BindEvent(CC_MONSTERBUILD_UPDATE, {this, &MonsterHpTurnTableDataModuleImpl::OnNewBuildings});
  BindEvent(CC_MONSTERBUILD_HURT_UPDATE, {this, &MonsterHpTurnTableDataModuleImpl::OnHurt});
  BindEvent(CC_MONSTERBUILD_HURT_REMOVE, {this, &MonsterHpTurnTableDataModuleImpl::OnDefeat});
}

Ref<MonsterBuildData> MonsterHpTurnTableDataModuleImpl::GetMonsterBuildDataBySid(
    const std::string& sid) const {
  const Ref<MonsterBuildData>* found = _allMonsterBuildDatas.Find(sid);
  return found ? *found : nullptr;
}

// The island's data brings the monsters anyway; asking again keeps the table current after a
// rebuild of the map.
void MonsterHpTurnTableDataModuleImpl::RequestMonsterBuildings() {
  protos::TryGetMonsterBuildingsInfo_C request;
  request.instanceId = CurrentInstance();
  NetManager::Post(request);
}

void MonsterHpTurnTableDataModuleImpl::RequestMonsterBuildingHurt(const std::string& sid) {
  protos::TryShootMonsterBuilding_C request;
  request.sid = sid;
  request.instanceId = CurrentInstance();
  NetManager::Post(request);
}

// cameraSize starts at 0 and buildingevent empty; a tap on the monster's lock fills them later.
Ref<MonsterBuildData> MonsterHpTurnTableDataModuleImpl::Fresh(
    const Ref<protos::MonsterBuildingInfo>& info) {
  const auto data = MakeRef<MonsterBuildData>();
  data->protoBuildInfo = info;
  data->localBuildData = BuildingGift_MonsterBuild::Get(info->cid);
  return data;
}

// The first of two records with one sid wins.
void MonsterHpTurnTableDataModuleImpl::OnBuildings(const EventObject& event) {
  const auto reply =
      event.Data<NetResponsePackage>().GetData<protos::TryGetMonsterBuildingsInfo_S>();
  if (!reply) return;
  // The reply stands for the whole island, so monsters that it does not name are dropped.
  _allMonsterBuildDatas.clear();
  for (const auto& info : reply->monsterBuildInfos) {
    if (info && !_allMonsterBuildDatas.Find(info->sid))
      _allMonsterBuildDatas.insert_or_assign(info->sid, Fresh(info));
  }
}

// A building that comes again keeps the damage it has taken.
void MonsterHpTurnTableDataModuleImpl::OnNewBuildings(const EventObject& event) {
  if (!event.m_eventData.Is<std::vector<Ref<protos::MonsterBuildingInfo>>>()) return;
  for (const auto& info : event.m_eventData.Get<std::vector<Ref<protos::MonsterBuildingInfo>>>()) {
    // Records announced from building updates carry no damage, so taking one for a known sid would
    // set its hurtHp back.
    if (!info || _allMonsterBuildDatas.Find(info->sid)) continue;
    _allMonsterBuildDatas.insert_or_assign(info->sid, Fresh(info));
    UpdateCacheData(info);
  }
}

void MonsterHpTurnTableDataModuleImpl::OnHurt(const EventObject& event) {
  const auto reply = event.m_eventData.As<protos::TryShootMonsterBuilding_S>();
  if (!reply || !reply->monsterinfo || !_allMonsterBuildDatas.Find(reply->monsterinfo->sid)) return;
  // A new object takes the place of the old one, so a holder of the earlier Ref, such as a view
  // opened with it, keeps its cameraSize but also the old damage.
  _allMonsterBuildDatas.insert_or_assign(reply->monsterinfo->sid, Fresh(reply->monsterinfo));
  UpdateCacheData(reply->monsterinfo);
}

void MonsterHpTurnTableDataModuleImpl::OnDefeat(const EventObject& event) {
  const auto reply = event.m_eventData.As<protos::TryShootMonsterBuilding_S>();
  if (!reply || !reply->monsterinfo || !_allMonsterBuildDatas.Find(reply->monsterinfo->sid)) return;
  _allMonsterBuildDatas.erase(reply->monsterinfo->sid);
  // Refreshed after the erase, so that the count is made anew without this monster.
  RedManager::Instance().Refresh(RedConst::battleTurntable_building);
}

void MonsterHpTurnTableDataModuleImpl::UpdateCacheData(
    const Ref<protos::MonsterBuildingInfo>& info) {
  DataCacheProvider& cache = DataCacheProvider::Instance();
  const int island = CurrentInstance();
  const auto stored = cache.GetCacheData(island, kMonstersReply);
  // With no cached reply there is nothing to amend; one made from a single monster would pass for
  // the whole island.
  if (!stored) return;
  const auto reply = protos::Parse<protos::TryGetMonsterBuildingsInfo_S>(*stored);
  bool replaced = false;
  for (auto& entry : reply->monsterBuildInfos) {
    if (!entry || entry->sid != info->sid) continue;
    entry = info;
    replaced = true;
  }
  // A monster that the reply did not hold yet is added: records a and b with an update for c
  // become a, b, c.
  if (!replaced) reply->monsterBuildInfos.push_back(info);
  cache.SetCacheData(island, kMonstersReply, protos::Serialize(*reply));
}

}  // namespace thornvale
