/*
 * Ties a bubble over a building to the monster record that the data module keeps under the
 * building's sid. Each draw hands the building to the bubble's component, which keeps its handle
 * for a later tap and decides whether to show. The tap looks the record up again, writes the
 * camera size and the building event into it, and passes it to the wheel's view as the argument.
 */
#include "activities/wheels/views/red_tip_node_battle_turntable_building.h"

#include "activities/wheels/monster_hp_turn_table_data_module.h"
#include "buildings/building_data.h"
#include "buildings/building_event.h"
#include "buildings/building_model.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/base/parse.h"
#include "engine/render/camera.h"
#include "protos/farm.h"
#include "tables/BuildingGift.h"
#include "ui/ui_service.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

constexpr float kMoveSeconds = 0.5f;
constexpr char kTurntableView[] = "MonsterHpTurnTableView";

Ref<MonsterBuildData> MonsterOf(const Handle<Node>& building) {
  const auto event = building ? building->Get<BuildingEvent>() : nullptr;
  const auto model = event ? event->GetModel() : nullptr;
  if (!model || !model->data) return nullptr;
  return GameApp::Resolve<IMonsterHpTurnTableDataModule>()->GetMonsterBuildDataBySid(
      model->data->sid);
}

}  // namespace

void RedTipNodeBattleTurntableBuilding::Draw(const Handle<Node>& bubble,
                                             const Handle<Node>& building, int) {
  if (const auto face = bubble->GetOrAdd<RedTipNodeBattleTurntableBuilding>())
    face->RefresData(building);
}

// Shown while the monster still has hit points, and never over its own wheel.
void RedTipNodeBattleTurntableBuilding::RefresData(Handle<Node> building) {
  _buildingEvent = building;
  // Hidden first, so that each early return below leaves the bubble off.
  GetNode()->SetActive(false);
  if (Game::UI()->IsOpened(kTurntableView)) return;
  const auto monster = MonsterOf(building);
  if (!monster || !monster->protoBuildInfo || !monster->localBuildData) return;
  // hurtHp counts damage taken: with Hp 100 the bubble shows at 99 and hides at 100.
  GetNode()->SetActive(monster->protoBuildInfo->hurtHp < monster->localBuildData->Hp);
}

void RedTipNodeBattleTurntableBuilding::OnClick() {
  const auto monster = MonsterOf(_buildingEvent);
  if (!monster || !_buildingEvent) return;
  const Handle<Node> spot = _buildingEvent->FindDeep("movepos");
  const Vec3 target = (spot ? spot : _buildingEvent)->Position();
  const auto controller = CameraController::Instance();
  const auto camera = controller ? controller->MainCamera() : nullptr;
  const float size =
      monster->localBuildData ? TryParseFloat(monster->localBuildData->CameraSize).value_or(0) : 0;
  if (size > 0 && camera) {
    // The size in use is stored before it is overwritten; swapped, these lines would lose it.
    monster->cameraSize = camera->orthographicSize;
    camera->orthographicSize = size;
  }
  if (!controller) return;
  const Handle<Node> building = _buildingEvent;
  // The building may go during the glide, so its handle is tested again on arrival and the event
  // may be null.
  controller->SmoothMove(target, kMoveSeconds, {this, [monster, building] {
                                                  monster->buildingevent =
                                                      building ? building->Get<BuildingEvent>()
                                                               : nullptr;
                                                  OpenView(kTurntableView, monster);
                                                }});
}

}  // namespace thornvale
