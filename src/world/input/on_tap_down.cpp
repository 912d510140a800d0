// The registry of tappable map objects, and the handlers that they carry.
#include "world/on_tap_down.h"

#include <algorithm>
#include <array>

#include "buildings/building_event.h"
#include "buildings/building_utils.h"
#include "core/constants/c_const_enums.h"
#include "core/game.h"
#include "core/log.h"
#include "core/timer.h"
#include "devtools/is_gm.h"
#include "edit/edit_mode_manager.h"
#include "engine/base/run_local.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/render/camera.h"
#include "player/utility.h"
#include "services/guide/guide_service.h"
#include "ui/common/tip.h"
#include "util/world_util.h"
#include "world/input/gesture_service_impl.h"
#include "world/regions/building_un_lock.h"
#include "world/world.h"
#include "world/world_controller.h"

namespace thornvale {
namespace {

// The buttons of the edit mode's cursor answer in every mode, whatever the guide says.
constexpr char kCursorButtons[] = "Cur_Btns";

RunLocal<RegistTapDown::Handlers> firstDict;
RunLocal<RegistTapDown::Handlers> normalDict;

bool RefusedInOneBuildingEdit() {
  const CConst::EditMode mode = EditModeManager::Instance().CurrentMode();
  return mode == CConst::EditMode::ReadyEdit_OneBuilding ||
         mode == CConst::EditMode::BatchBuilding_OneBuilding ||
         mode == CConst::EditMode::OneBuilding;
}

// The tools that paint ground and roads take every tap themselves.
bool PaintsTheGround() {
  const CConst::EditMode mode = EditModeManager::Instance().CurrentMode();
  return mode == CConst::EditMode::Ground || mode == CConst::EditMode::Road ||
         mode == CConst::EditMode::RemoveRoad;
}

void RemoveUnlockTag(const Handle<BuildingEvent>& building) {
  if (!building) return;
  if (const Handle<BuildingUnLock> unlock = building->GetNode()->Get<BuildingUnLock>())
    unlock->RemoveTag();
}

}  // namespace

void RegistTapDown::RegistGameobject(Handle<Node> object, bool isFirst) {
  if (!object) return;
  Handlers& handlers = isFirst ? *firstDict : *normalDict;
  const Handle<OnTapDown> handler = object->Get<OnTapDown>();
  for (const Handle<Node>& collider : GetChildCollider2D(object))
    handlers.insert_or_assign(collider, handler);
  handlers.insert_or_assign(object, handler);
}

void RegistTapDown::UnRegistGameobject(Handle<Node> object) {
  if (!object) return;
  for (Handlers* handlers : {&*firstDict, &*normalDict}) {
    for (const Handle<Node>& collider : GetChildCollider2D(object)) handlers->erase(collider);
    handlers->erase(object);
  }
}

const RegistTapDown::Handlers& RegistTapDown::GetTapGameobjects(bool isFirst) {
  return isFirst ? *firstDict : *normalDict;
}

std::optional<Handle<OnTapDown>> RegistTapDown::TakerAt(const Handle<Camera>& camera,
                                                        Vec2 screenPoint) {
  return FrontTaker(camera, screenPoint, false);
}

std::optional<Handle<OnTapDown>> RegistTapDown::TakerOfATapNowAt(const Handle<Camera>& camera,
                                                                 Vec2 screenPoint) {
  return FrontTaker(camera, screenPoint, true);
}

std::optional<Handle<OnTapDown>> RegistTapDown::FrontTaker(const Handle<Camera>& camera,
                                                           Vec2 screenPoint, bool now) {
  if (!camera || PaintsTheGround()) return std::nullopt;
  const std::vector<Handle<Node>> hits = PickNodes(camera, screenPoint);
  for (const bool first : {true, false}) {
    const Handlers& handlers = GetTapGameobjects(first);
    for (const Handle<Node>& hit : hits) {
      const auto found = handlers.find(hit);
      if (found == handlers.end()) continue;
      if (now && found->second && found->second->LetsTapPass(screenPoint)) continue;
      return found->second;
    }
  }
  return std::nullopt;
}

std::optional<Handle<OnTapDown>> RegistTapDown::HandlerOf(const Handle<Node>& object) {
  if (!object || PaintsTheGround()) return std::nullopt;
  for (const bool first : {true, false}) {
    const Handlers& handlers = GetTapGameobjects(first);
    if (const auto found = handlers.find(object); found != handlers.end()) return found->second;
  }
  return std::nullopt;
}

std::vector<Handle<Node>> RegistTapDown::GetChildCollider2D(Handle<Node> object) {
  std::vector<Handle<Node>> nodes;
  if (!object) return nodes;
  for (const Handle<Collider>& collider : object->GetAllInChildren<Collider>()) {
    if (collider->Enabled() && collider->GetNode()->ActiveInTree())
      nodes.push_back(collider->GetNode());
  }
  return nodes;
}

namespace {

// How high above its feet a spot of a map object is looked for, and how finely, in world units.
constexpr float kHighestSpot = 3;
constexpr float kSpotStep = 0.02f;
// However high the line, it is looked over in no more steps than this.
constexpr int kMostSteps = 150;
// The screen's pixels below a spot where a tap should reach as well: a pointer there bobs about 18
// pixels away from it and back, and a finger falls a little off.
constexpr float kRoomBelow = 24;
// An object that is all covered is looked over again only now and then, as the search is long.
constexpr int kCoveredCalls = 10;

}  // namespace

TapSpot::TapSpot(Handle<Node> object) : _object(std::move(object)), _highest(kHighestSpot) {}

// The line runs from the object's feet to twice the first point's height, so that a first point
// in the middle of a building's picture searches the whole picture.
TapSpot::TapSpot(Handle<Node> object, Vec3 first)
    : _object(std::move(object)), _highest(kHighestSpot), _anyPart(true) {
  if (!_object) return;
  const Vec3 from = first - _object->Position();
  const float rise = std::max(from.y, 0.f);
  _foot = Vec3(from.x, from.y - rise, from.z);
  _highest = std::max(kHighestSpot, 2 * rise);
  _rise = _firstRise = rise;
  _below = kRoomBelow;
}

Vec3 TapSpot::Foot() const { return _object->Position() + _foot; }

bool TapSpot::Takes(const Handle<Node>& taker) const {
  for (Handle<Node> node = taker; node; node = _anyPart ? node->Parent() : nullptr) {
    if (node == _object) return true;
  }
  return false;
}

bool TapSpot::Reaches(float rise, float below) const {
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return false;
  const Vec2 spot(camera->WorldToScreen(Foot() + Vec3(0, rise, 0)));
  return std::ranges::all_of(std::array{spot, spot - Vec2(0, below)}, [&](Vec2 point) {
    if (LandsOnTheInterface(point)) return false;
    const auto taker = RegistTapDown::TakerAt(camera, point);
    return taker && *taker && Takes((*taker)->GetNode());
  });
}

std::optional<float> TapSpot::Uncovered(float below) const {
  const float step = std::max(kSpotStep, _highest / kMostSteps);
  const int steps = static_cast<int>(_highest / step);
  int bestFrom = 0;
  int bestLength = 0;
  int from = -1;
  for (int at = 0; at <= steps + 1; ++at) {
    if (at <= steps && Reaches(at * step, below)) {
      if (from < 0) from = at;
      continue;
    }
    if (from >= 0 && at - from > bestLength) {
      bestFrom = from;
      bestLength = at - from;
    }
    from = -1;
  }
  if (bestLength == 0) return std::nullopt;
  return (bestFrom + (bestLength - 1) / 2.f) * step;
}

std::optional<Vec3> TapSpot::Now() {
  if (!_object) return std::nullopt;
  if (_idle > 0) {
    --_idle;
  } else if (!_rise || !Reaches(*_rise, _below)) {
    Choose();
  }
  return Foot() + Vec3(0, _rise.value_or(0), 0);
}

// A spot with room below it where there is one, else any spot that a tap reaches.
void TapSpot::Choose() {
  for (const float below : {kRoomBelow, 0.f}) {
    if (const std::optional<float> found = Uncovered(below)) {
      _rise = found;
      _below = below;
      return;
    }
  }
  _rise = _firstRise;
  _below = 0;
  _idle = kCoveredCalls;
}

void OnTapDown::RegisterTapDown(Handle<Node> object, bool isFirst, Callback<> mouseDown) {
  if (!object) return;
  const Handle<OnTapDown> handler = object->GetOrAdd<OnTapDown>();
  handler->_mouseDown = std::move(mouseDown);
  handler->_isFirst = isFirst;
}

void OnTapDown::UnRegisterTapDown(Handle<Node> object) {
  const Handle<OnTapDown> handler = object ? object->Get<OnTapDown>() : Handle<OnTapDown>();
  if (!handler) return;
  handler->UnRegist();
  handler->Destroy();
}

void OnTapDown::UnRegist() {
  RegistTapDown::UnRegistGameobject(GetNode());
  _mouseDown = {};
}

void OnTapDown::Start() { RegistTapDown::RegistGameobject(GetNode(), IsFirst()); }

void OnTapDown::PreOnMouseDown() {
  Log::Guard([this] {
    const Handle<Node> parent = GetNode() ? GetNode()->Parent() : Handle<Node>();
    if (!parent) return;
    if (parent->name == kCursorButtons) return PressCursorButton();
    if (Game::Guide()->HasGoingGuide()) {
      if (CheckCanClickByGuide()) OnMyMouseDown();
      return;
    }
    if (!CanTapOnEditMode() && RefusedInOneBuildingEdit()) return;
    OnMyMouseDown();
  });
}

// The cursor's buttons go with the building in hand once it is put down or given back, and what
// stood behind them is then under the pointer: the second click of a double click there, meant for
// the button, must not tap it.
void OnTapDown::PressCursorButton() {
  OnMyMouseDown();
  if (GetNode() && GetNode()->ActiveInTree()) return;
  NoteGoneFromUnderThePointer();
}

void OnTapDown::NoteGoneFromUnderThePointer() {
  PointerDispatcher::Current().NoteGoneFromUnder(AreaUnderThePointer());
}

Rect OnTapDown::AreaUnderThePointer() {
  const Vec2 pointer = Input::PointerPosition();
  constexpr float kReach = PointerDispatcher::kDragThreshold;
  return Rect::FromMinMax(pointer - Vec2(kReach), pointer + Vec2(kReach));
}

void OnTapDown::OnMyMouseDown() {
  OnMyLongMouseDown();
  if (_mouseDown) _mouseDown();
}

void WorldGameObject::OnMyMouseDown() {
  OnTapDown::OnMyMouseDown();
  if (_isCanClick && _clickCb) _clickCb();
}

void BuildingOnTap::SetParent(Handle<BuildingEvent> building) {
  parent = std::move(building);
  if (!GetNode()->Get<Collider>()) GetNode()->Add<PolygonCollider>();
}

void BuildingOnTap::SetEnableTap(bool istap) {
  isTap = istap;
  if (TimerStart < 1) {
    if (!istap)
      TimerStart = Timer::OpenOneTimerWithSecond(TAP_LOCK_TIME, {this, [this] { EndTapLock(); }});
  } else if (istap) {
    Timer::CloseOneTimer(std::exchange(TimerStart, 0));
    RemoveUnlockTag(parent);
  }
}

void BuildingOnTap::EndTapLock() {
  isTap = true;
  TimerStart = 0;
  RemoveUnlockTag(parent);
}

void BuildingOnTap::OnMyMouseDown() {
  if (!parent || !parent->model) return;
  if (isTap) {
    if (const Handle<WorldController> world = WorldController::Instance())
      world->OnTap(WorldUtil::CellPos2WorldPos(parent->model->cellPos));
  } else if (const char* key = BuildingUtils::TapLockedText(parent->model->cid)) {
    Tip::T(Game::Localize(key));
  }
}

void BuildingOnTap::OnMyLongMouseDown() {
  if (Utility::IsOtherCityScene() || !parent || !parent->model) return;
  if (const Handle<WorldController> world = WorldController::Instance())
    world->OnLongPress(WorldUtil::CellPos2WorldPos(parent->model->cellPos));
}

// Only the building that the guide points at, and a tip for any other.
bool BuildingOnTap::CheckCanClickByGuide() {
  if (!Game::Guide()->HasGoingGuide() || IsGM::Get()) return false;
  const std::optional<int> allowed = Game::Guide()->GetAvailableBuildingID();
  if (!allowed || !parent || !parent->model) return true;
  const Handle<World> world = World::Current();
  const int id = world ? world->GetBuildingId(parent->model->cellPos) : -1;
  if (id < 0) return false;
  if (id == *allowed) return true;
  WorldController::TipUnCompleteTask();
  return false;
}

void BuildingOnTap::OnDestroy() {
  if (TimerStart > 0) Timer::CloseOneTimer(std::exchange(TimerStart, 0));
  OnTapDown::OnDestroy();
}

void RepairBuildingGiftOnTap::OnMyMouseDown() {
  const Handle<Node> parent = GetNode()->Parent();
  const Handle<Node> grandparent = parent ? parent->Parent() : Handle<Node>();
  if (grandparent) grandparent->GetOrAdd<BuildingUnLock>()->OnTap();
}

void AutoHideBubble::Start() {
  BindEvent(LocalMessageType::OnEditModeChange);
  OnTapDown::Start();
  _scale = GetNode()->LocalScale();
}

void AutoHideBubble::handleEvent(const EventObject& event) {
  if (!event.Is(LocalMessageType::OnEditModeChange)) return;
  const bool normal = EditModeManager::Instance().CurrentMode() == CConst::EditMode::Normal;
  GetNode()->SetLocalScale(normal ? _scale : Vec3(0));
}

}  // namespace thornvale
