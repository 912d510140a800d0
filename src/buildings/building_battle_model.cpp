/*
 * Works out which boss of a building the player faces and posts the building's unlock. The manager
 * makes a model the first time a building is asked for and hands the same one back until it is
 * cleared. A model reads its boss list from the building's lock row and its progress from the
 * battle record, which may be missing at first and is then looked for on each battle update.
 */
#include "buildings/building_battle_model.h"

#include "battle/boss_battle_data_module.h"
#include "buildings/building_event.h"
#include "buildings/tags/boss_enter_tag.h"
#include "core/event_system.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "tables/BuildingLock.h"
#include "ui/ui_pool.h"
#include "world/regions/building_un_lock.h"

namespace thornvale {

// bossLevelList is split from cfgData, so cfgData has to stay declared before it in the class:
// members are initialised in that order.
BuildingbattleModel::BuildingbattleModel(Ref<BuildingModel> model)
    : sid(model->sid),
      buildingModel(model),
      buildingServerData(model->data),
      cfgData(BuildingLock_tile::Get(model->cid)),
      bossLevelList(Split(cfgData->typeParam, '_')) {
  UpdateServerData();
  BindEvent(LocalMessageType::CC_ON_BUILDING_BATTLE_UPDATE);
}

Handle<BossEnterTag> BuildingbattleModel::Init(Handle<BuildingEvent> building, bool isAlwaysShow) {
  buildingEvent = building;
  UpdateTag(isAlwaysShow);
  return tagInstance;
}

void BuildingbattleModel::UpdateTag(bool isAlwaysShow) {
  // A tag that exists is only refreshed; isAlwaysShow matters just when one is generated, at first
  // or after Dispose.
  if (tagInstance) return tagInstance->UpdateClickState();
  tagInstance = BossEnterTag::GenerateTag(Ref<BuildingbattleModel>(this), isAlwaysShow);
}

void BuildingbattleModel::UpdateServerData() {
  serverData = Injected<IBossBattleDataModule>()->Get(sid);
}

void BuildingbattleModel::Dispose() {
  if (const auto tag = std::exchange(tagInstance, nullptr)) UIPool::UnSpawn(tag->GetNode());
}

void BuildingbattleModel::handleEvent(const EventObject&) {
  // Looks the record up only while none is held.
  if (!serverData) UpdateServerData();
}

int BuildingbattleModel::GetCurrentLevel() const { return serverData ? serverData->levelIndex : 1; }

int BuildingbattleModel::GetCurrentBossId() const {
  if (bossLevelList.empty()) return 0;
  // With "10_20_30", level 2 gives 20. Level 4 is clamped to the third entry and still gives 30,
  // though CanUnLock is by then true, as 3 < 4.
  const std::string& boss =
      bossLevelList[Clamp(GetCurrentLevel(), 1, static_cast<int>(bossLevelList.size())) - 1];
  return boss.empty() ? 0 : ParseInt(boss);
}

void PostBattleUnlock(const Handle<BuildingEvent>& building, Callback<> settled) {
  Handle<BuildingUnLock> unlock = building->GetNode()->Get<BuildingUnLock>();
  if (!unlock) {
    unlock = building->GetNode()->Add<BuildingUnLock>();
    unlock->Init();
  }
  // A refused unlock must leave the building pressable again, not under request until a reload.
  const auto settle = [sid = building->model->sid, settled] {
    BuildingbattleModelManager::Instance().RemoveRequest(sid);
    settled();
  };
  // Both answers settle first, so the request mark is gone before the tag or the success handling
  // is touched.
  unlock->OnPostUnlock({unlock.get(),
                        [unlock, settle](const BuildingUnLock::Reply& reply) {
                          settle();
                          unlock->PostUnlockSuccess(reply);
                        }},
                       {unlock.get(), [unlock, settle] {
                          settle();
                          unlock->RemoveTag();
                        }});
}

Ref<BuildingbattleModel> BuildingbattleModelManager::GetModel(const Ref<BuildingModel>& model) {
  if (!dic.contains(model->sid)) dic.emplace(model->sid, MakeRef<BuildingbattleModel>(model));
  return dic.at(model->sid);
}

void BuildingbattleModelManager::Clear() {
  // Each model bound itself to the battle event when it was built, so it is unsubscribed here
  // before its reference is dropped.
  for (const auto& [sid, model] : std::exchange(dic, {}))
    EventSystem::Instance().UnsubscribeAll(model.get());
}

}  // namespace thornvale
