/*
 * Shows beach items as entities and remembers them in a map from the item's sid to the entity's
 * id. Init fills the map and binds the events; updates then add objects, removals only drop their
 * entries, and entering the farm scene starts the timer that asks the server for more. Finding a
 * free cell may move an item's shared data, so the object, taps and lookups agree on where it
 * lies.
 */
#include "world/beach/beach_controller.h"

#include <algorithm>

#include "core/client_state.h"
#include "core/constants/c_const.h"
#include "core/timer.h"
#include "engine/base/random.h"
#include "player/utility.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "tables/KillTime.h"
#include "world/beach/beach_data_module.h"
#include "world/beach/beach_net_helper.h"
#include "world/beach/beach_object_logic.h"
#include "world/on_tap_down.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr float kRefreshSeconds = 900;
constexpr int kMoveAttempts = 10;

Ref<IBeachDataModule> Beach() { return GameApp::Resolve<IBeachDataModule>(); }

Handle<BeachObjectLogic> LogicOf(int entityId) {
  const Handle<Entity> entity = GameApp::Resolve<IEntityService>()->GetEntity(entityId);
  return entity ? entity->Get<BeachObjectLogic>() : nullptr;
}

}  // namespace

void BeachController::Init() {
  if (!Utility::IsMajorCityScene()) return;
  // Entity ids left from an earlier run would make the refresh below pass over their items.
  InMapBeachObjects.clear();
  BindEvent(LocalMessageType::EVENT_UPDATE, Sender(Beach().get()));
  BindEvent(LocalMessageType::EVENT_REMOVE, Sender(Beach().get()));
  BindEvent(LocalMessageType::CC_ENTER_FARMSCENE);
  RefeshBeachItems();
}

void BeachController::Dispose() {
  Timer::CloseOneTimer(_refreshBeachDispose);
  _refreshBeachDispose = 0;
  const Ref<IEntityService> entities = GameApp::Resolve<IEntityService>();
  for (const auto& [sid, entityId] : InMapBeachObjects) {
    // An object hides itself once collected, perhaps before its removal arrives here, so the
    // entity may be gone already.
    if (entities->HasEntity(entityId)) entities->HideEntity(entityId);
  }
  InMapBeachObjects.clear();
  UnBindAllEvents();
}

void BeachController::handleEvent(const EventObject& event) {
  if (!ClientState::IsCurrent(ClientState::STATE_BUILDFARM)) return;
  switch (static_cast<LocalMessageType>(event.m_eventId)) {
    case LocalMessageType::EVENT_UPDATE:
      return RefeshBeachItems();
    case LocalMessageType::EVENT_REMOVE:
      if (event.m_eventData.Is<std::vector<int>>()) {
        for (const int sid : event.Data<std::vector<int>>()) Forget(sid);
      }
      return;
    case LocalMessageType::CC_ENTER_FARMSCENE:
      // Entering again restarts the 900 seconds, 15 minutes, instead of running a second timer
      // beside the first.
      Timer::CloseOneTimer(_refreshBeachDispose);
      _refreshBeachDispose = Timer::OpenOneTimerWithSecond(
          kRefreshSeconds, {kNoOwner, [] { BeachNetHelper::RefeshBeach(false); }}, {}, true);
      return;
    default:
      return;
  }
}

void BeachController::Forget(int sid) { InMapBeachObjects.erase(sid); }

void BeachController::RefeshBeachItems() {
  // Loops over a copy, so changes to the module's own map cannot upset it; the BeachData inside
  // are shared. An item that finds no cell gets no entry and is tried again at the next refresh.
  for (const auto& [sid, data] : IBeachDataModule::Items(Beach()->GetAllDatas())) {
    if (!InMapBeachObjects.Find(sid)) GenerateBeachItem(*data);
  }
}

void BeachController::GenerateBeachItem(BeachData& data) {
  if (!CheckRepeatCellPos(data) && !ChangePosition(data)) return;
  BeachModel model;
  model._sid = data.sid;
  const Ref<KillTime_Level> row = model.cfgData();
  if (!row) return;
  const int entity = ShowEntity<BeachObjectLogic>(row->prefabPath, MakeRef<BeachObjectData>(model));
  InMapBeachObjects[data.sid] = entity;
}

// Without a world only the other shown items count. One whose data is gone no longer holds its
// cell, and the item never blocks itself.
bool BeachController::CheckRepeatCellPos(const BeachData& data) const {
  const Handle<World> world = World::Current();
  if (world && !world->CheckOtherBuilding(data.x, data.y)) return false;
  return std::ranges::none_of(InMapBeachObjects, [&](const auto& shown) {
    const Ref<BeachData> other = Beach()->Get(shown.first);
    return other && other->sid != data.sid && other->x == data.x && other->y == data.y;
  });
}

// The steps add up: from (5, 5), steps of (1, 0) and (0, 1) try (6, 5) and then (6, 6). After ten
// taken cells it gives up, and the data keeps the last one tried.
bool BeachController::ChangePosition(BeachData& data) const {
  for (int attempt = 0; attempt < kMoveAttempts; ++attempt) {
    // The last neighbour, up and to the right, is never drawn.
    const int step = Random::Range(0, static_cast<int>(CConst::AutoBuildingPos.size()) - 1);
    data.x += CConst::AutoBuildingPos.at(step).x;
    data.y += CConst::AutoBuildingPos.at(step).y;
    if (CheckRepeatCellPos(data)) return true;
  }
  return false;
}

bool BeachController::GetBeachObjCellPos(int cid, Vec3i& cell) const {
  for (const auto& [sid, entityId] : InMapBeachObjects) {
    const Handle<BeachObjectLogic> logic = LogicOf(entityId);
    const Ref<BeachData> data = logic ? logic->Model().serverData() : nullptr;
    if (data && data->cid == cid) {
      cell = data->Cell();
      return true;
    }
  }
  cell = Vec3i(0);
  return false;
}

void BeachController::TapDownBeachObjFromPos(Vec3i cell) {
  for (const auto& [sid, entityId] : InMapBeachObjects) {
    const Ref<BeachData> data = Beach()->Get(sid);
    // Only x and y are compared. The search ends at the first item on the cell, even when its
    // entity is gone.
    if (!data || data->x != cell.x || data->y != cell.y) continue;
    if (const Handle<BeachObjectLogic> logic = LogicOf(entityId)) logic->OnMouseDownCallBack();
    return;
  }
}

}  // namespace thornvale
