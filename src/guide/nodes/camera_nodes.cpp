/*
 * Moves the guide's camera to a building, a cell or a ruin tag, switches scene objects and their
 * colliders, and slides the HUD's gift bar. A camera step starts its move in OnStart and stays
 * running until the completion callback sets the status that OnUpdate returns. The other steps act
 * on a text of the table row, and OnReset makes the waiting steps wait again.
 */
#include "guide/nodes/camera_nodes.h"

#include <cmath>
#include <stdexcept>

#include "buildings/building_manager.h"
#include "buildings/tags/building_unlock_tag.h"
#include "core/game.h"
#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "engine/input/collider.h"
#include "engine/scene/node.h"
#include "hud/views/hud_gift_and_activity_view.h"
#include "services/guide/guide_service.h"
#include "tables/GroundLock.h"
#include "tables/Guide2.h"
#include "util/world_util.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

constexpr float kUsualMoveSeconds = 0.5f;
constexpr float kRuinMoveSeconds = 1;
constexpr char kRuinTags[] = "RuinsTagNode";

}  // namespace

void GuideCameraMove::OnReset() {
  WorkNode_Action_WorldMap2::OnReset();
  mMaskStatus = WorkFlowStatus::Running;
}

Callback<> GuideCameraMove::Arrived() {
  return {this, [this] { mMaskStatus = WorkFlowStatus::Success; }};
}

float GuideCameraMove::Duration() const {
  const float seconds = TableData()->MapMoveDuration;
  return seconds == 0 ? kUsualMoveSeconds : std::abs(seconds);
}

void WorkNode_Action_MoveToBuilding2::OnStart() {
  WorkNode_Action_WorldMap2::OnStart();
  const Vec3i cell = GetCellPosByBuildingId();
  const Handle<Node> building = BuildingManager::GetBuildingGoByCellPos(cell);
  // With no building object the camera glides to the bare cell. The row's duration counts only on
  // this path, as the two framing calls below take none.
  if (!building) return CameraController::Instance()->SmoothMove(cell, Duration(), Arrived());
  if (const Handle<Node> point = building->Find("movepos")) {
    BuildingManager::CameraToBuildingMovePoint(point, Arrived());
  } else {
    BuildingManager::CameraToBuildingCenter(cell, building, Arrived());
  }
}

void WorkNode_Action_MoveToGroundCell2::OnStart() {
  WorkNode_Action_WorldMap2::OnStart();
  const std::string& cell = TableData()->MapMoveToCell;
  // Without a cell no move starts and no callback would come, so the arrival is reported here and
  // the step can end.
  if (cell.empty()) return Arrive();
  CameraController::Instance()->SmoothMove(ParseCellVector3(cell), Duration(),
                                           {this, &WorkNode_Action_MoveToGroundCell2::Arrive});
}

void WorkNode_Action_MoveToGroundCell2::Arrive() {
  if (Game::Guide()->HasGoingGuide()) BuildingUnLockTagLogic::CloseAll();
  mMaskStatus = WorkFlowStatus::Success;
}

Vec3i WorkNode_Action_MoveToGroundCell2::ParseCellVector3(const std::string& text) {
  const std::vector<std::string> parts = SplitString(text, ',');
  // Stricter than the arrow step's parser: "4,7" throws here instead of leaving the third axis 0.
  // "4.8,7,0" gives (4, 7, 0), and parts after the third are ignored.
  if (parts.size() < 3) throw std::invalid_argument("a cell is three numbers: " + text);
  return {static_cast<int>(ParseFloat(parts[0])), static_cast<int>(ParseFloat(parts[1])),
          static_cast<int>(ParseFloat(parts[2]))};
}

void WorkNode_Action_MoveToBoss2::OnStart() {
  WorkNode_Action_WorldMap2::OnStart();
  const int lockId = TableData()->GroundLockID;
  const Ref<GroundLock_tile> lock = GroundLock_tile::Get(lockId);
  if (!lock) throw std::out_of_range(Format("no ground lock {0}", lockId));
  ParseInt(SplitString(lock->LockParam, '|').front());
  const Handle<Node> tags = Node::FindInScene(kRuinTags);
  if (!tags) return;
  for (const Handle<Node>& tag : tags->Children()) {
    // Tags are matched by a node name that is the lock's id: "12" fits lock 12. A name that is no
    // number gives an empty result, which equals no id, so it is passed over.
    if (TryParseInt(tag->name) != lockId) continue;
    const Vec3i cell = WorldUtil::WorldPos2CellPos(tag->Position());
    CameraController::Instance()->SmoothMove(cell, kRuinMoveSeconds, Arrived());
    return;
  }
}

void WorkNode_Action_EnableOrDisEnableCollider2::OnStart() {
  WorkNode_Action_FunctionBase2::OnStart();
  const std::string& text = TableData()->ColliderEnableOrDisEnable;
  if (text.empty()) return;
  const std::vector<std::string> parts = SplitString(text, '_');
  if (parts.size() < 2) throw std::invalid_argument("a collider row is a name and 1 or 0: " + text);
  // "Gate_1" switches Gate's colliders on; a second part other than "1" switches them off. The
  // name ends at the first underscore, so it cannot hold one itself.
  if (const Handle<Node> object = Node::FindInScene(parts[0])) SetCollider(object, parts[1] == "1");
}

void WorkNode_Action_EnableOrDisEnableCollider2::SetCollider(Handle<Node> object, bool value) {
  for (const Handle<Collider>& collider : object->GetAll<Collider>()) collider->SetEnabled(value);
}

WorkFlowStatus WorkNode_Action_GameObjectIsActive2::OnUpdate() {
  const std::string& text = TableData()->GameObjectIsActive;
  // The search for the separator also makes sure that parts[1] exists below.
  if (text.empty() || text.find(flag) == std::string::npos) return WorkFlowStatus::Success;
  const std::vector<std::string> parts = SplitString(text, flag);
  const std::string& name = parts[0];
  const bool active = parts[1] == "1";
  const size_t slash = name.rfind('/');
  if (slash == std::string::npos) {
    if (const Handle<Node> object = Node::FindInScene(name)) object->SetActive(active);
    return WorkFlowStatus::Success;
  }
  // "Map/Door_0" finds Map and hides its child Door. The parent is found by the path up to the
  // last slash, and only the first child of that name is switched.
  const Handle<Node> parent = Node::FindInScene(name.substr(0, slash));
  if (!parent || parent->ChildCount() == 0) return WorkFlowStatus::Success;
  const std::string child = name.substr(slash + 1);
  for (const Handle<Node>& each : parent->Children()) {
    if (each->name == child) {
      each->SetActive(active);
      break;
    }
  }
  return WorkFlowStatus::Success;
}

void WorkNode_Action_OpenHudGiftSlider::OnReset() {
  WorkNode_Action_FunctionBase2::OnReset();
  // Set before the call, so that a callback which comes at once is not overwritten by Running.
  _workFlowStatus = WorkFlowStatus::Running;
  // The slide starts on reset, not in OnStart. Open() is virtual, so the closing step runs this
  // same code with false.
  HudGiftAndActivityView::ChangedSlider(
      Open(), TableData()->UIName, {this, [this] { _workFlowStatus = WorkFlowStatus::Success; }});
}

}  // namespace thornvale
