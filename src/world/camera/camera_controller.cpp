#include "world/camera_controller.h"

#include <algorithm>
#include <limits>

#include "buildings/building_utils.h"
#include "core/client_state.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/serializable_data.h"
#include "edit/edit_mode_manager.h"
#include "engine/anim/tween.h"
#include "engine/assets/setting.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/input/gesture.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "guide/guide_data_manager.h"
#include "instances/instance_data_module.h"
#include "player/utility.h"
#include "sdk/analytics/app_freeze.h"
#include "services/guide/guide_service.h"
#include "services/input/gesture_service.h"
#include "services/platform/sdk_service.h"
#include "tables/Instance.h"
#include "tasks/main_task_module.h"
#include "util/text_forms.h"
#include "util/world_util.h"
#include "world/camera/camera_utility.h"
#include "world/world_controller.h"

namespace thornvale {
namespace {

using Mode = CConst::EditMode;

constexpr char kScaleSpeedSetting[] = "Setting/CameraScaleSpeedSetting";
// Where the camera starts while the guide's local mode owns the player's data.
constexpr Vec3 kGuideStart{-55, 34.5f, -6.8f};
// A swipe glides on at no more than this per axis, and is let run to no more than twice it.
constexpr float kGlideMost = 40;
constexpr float kSpeedMost = 80;
constexpr float kStill = 1;
// How near the guide's target the camera must be let go.
constexpr float kGuideSlack = 0.5f;
constexpr float kGuideReturnTime = 0.3f;
// The pointer this near an edge of the view pulls the camera along.
constexpr float kEdgeSlack = 0.5f;
constexpr float kFollowTime = 0.3f;

RunLocal<std::vector<Handle<Component>>> ShideOrShowComponents;

Curve LoadScaleCurve() {
  const std::optional<Setting> setting = Setting::Load(kScaleSpeedSetting);
  return setting ? setting->Get<Curve>("curve") : Curve();
}

bool IsZero(Vec2 point) { return glm::dot(point, point) < 1e-10f; }
bool IsZero(Vec3 speed) { return speed == Vec3(0); }

Ref<IGestureService> Gestures() { return GameApp::Resolve<IGestureService>(); }

bool CameraIsHeld() {
  return Gestures()->IsLockScreen(LockType::All) || Gestures()->IsLockScreen(LockType::OnlyWorld);
}

// Per axis: how far `value` lies beyond [low, high]. A range that the zoom has turned inside out is
// its lower end, where the clamps put the camera, so that the rebound does not swing between them.
float Beyond(float value, float low, float high) {
  high = std::max(high, low);
  if (value > high) return value - high;
  if (value < low) return value - low;
  return 0;
}

}  // namespace

Handle<CameraController> CameraController::Instance() {
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return nullptr;
  if (const Handle<CameraController> controller = camera->Get<CameraController>())
    return controller;
  return camera->GetNode()->Add<CameraController>();
}

Handle<Camera> CameraController::MainCamera() const {
  if (!_mainCamera) _mainCamera = GetNode()->Get<Camera>();
  if (!_mainCamera) throw std::runtime_error("main camera is null.");
  return _mainCamera;
}

void CameraController::Awake() {
  baseObject::Awake();
  if (!ClientState::IsCurrent(ClientState::STATE_BATTLE)) CamaraMoveFlag = true;
}

float CameraController::Size() const { return MainCamera()->orthographicSize; }

float CameraController::Aspect() const {
  return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

void CameraController::InitCamara(bool isPreLoginView) {
  SetDefaultCameraParam(isPreLoginView);
  _initialized = true;
  for (const LocalMessageType id :
       {LocalMessageType::EVENT_OPEN_VIEW, LocalMessageType::EVENT_SCALE_GESTURE,
        LocalMessageType::OnStartDragBuildingWhenOneBuildingEdit,
        LocalMessageType::OnEndDragBuildingWhenOneBuildingEdit,
        LocalMessageType::CC_GUIDE_START_CAMERA, LocalMessageType::CC_GUIDE_STOP_CAMERA}) {
    // Each island scene that loads sets the camera up again.
    UnBindEvent(id);
    BindEvent(id);
  }
  _scaleCurve = LoadScaleCurve();
}

void CameraController::SetDefaultCameraParam(bool isPreLoginView) {
  CameraMoveSpeed = CConst::CameraMoveSpeed;
  const Rect margins = CameraUtility::GetCameraElasticityRange();
  DAMPING_DISTANCE_LEFT = margins.x;
  DAMPING_DISTANCE_RIGHT = margins.x + margins.width;
  DAMPING_DISTANCE_UP = margins.y + margins.height;
  DAMPING_DISTANCE_DOWN = margins.y;
  DAMPING_SPEED = CameraUtility::GetCameraElasticityTime();
  const Rect edges = CameraUtility::GetCameraRange();
  EDGE_XMIN = edges.x;
  EDGE_XMAX = edges.x + edges.width;
  EDGE_YMIN = edges.y;
  EDGE_YMAX = edges.y + edges.height;
  const Vec2 zoom = CameraUtility::GetCameraScaleRange();
  Zoom_Min = zoom.x;
  Zoom_Max = zoom.y;
  Zoom_Speed = CConst::CameraZoomSpeed;
  const Vec2 elasticity = CameraUtility::GetCameraScaleElasticityRange();
  Zoom_Elasticity_Min = elasticity.x;
  Zoom_Elasticity_Max = elasticity.y;
  Zoom_Elasticity_Time = CameraUtility::GetCameraScaleElasticityTime();

  const float initial = CameraUtility::GetCameraInitScale();
  _widestRangeZoom = initial;
  const bool zoomedOut =
      isPreLoginView && GameApp::Resolve<IInstanceDataModule>()->ExistMajorCity();
  MainCamera()->orthographicSize =
      zoomedOut
          ? std::min(initial + SerializableData::GetFloat(GetNode(), "addScaleSize", 1), Zoom_Max)
          : initial;
  GetNode()->SetPosition(GuideDataManager::Instance().CheckLocalTaskInfo()
                             ? CameraUtility::GetCameraInitPosition()
                             : kGuideStart);
  Log::Debug("{0}.SetDefaultCameraParam() position={1}, size={2}", "CameraController",
             V3ToStr(GetNode()->Position()), Size());
}

// Only the columns that parse.
void CameraController::SetCameraConfig(const Ref<Instance_Camera>& row) {
  if (const auto margins = Utility::GetExcelParam(4, row->CameraElasticityRange)) {
    DAMPING_DISTANCE_LEFT = (*margins)[0];
    DAMPING_DISTANCE_UP = (*margins)[1];
    DAMPING_DISTANCE_RIGHT = (*margins)[2];
    DAMPING_DISTANCE_DOWN = (*margins)[3];
  }
  DAMPING_SPEED = row->CameraElasticityTime;
  if (const auto edges = Utility::GetExcelParam(4, row->CameraRange)) {
    EDGE_XMIN = (*edges)[0];
    EDGE_YMAX = (*edges)[1];
    EDGE_XMAX = (*edges)[2];
    EDGE_YMIN = (*edges)[3];
  }
  if (const auto zoom = Utility::GetExcelParam(2, row->CameraScaleRange)) {
    Zoom_Min = (*zoom)[0];
    Zoom_Max = (*zoom)[1];
  }
  Zoom_Speed = CConst::CameraZoomSpeed;
  if (const auto elasticity = Utility::GetExcelParam(2, row->CamereScaleElasticityRange)) {
    Zoom_Elasticity_Min = (*elasticity)[0];
    Zoom_Elasticity_Max = (*elasticity)[1];
  }
  Zoom_Elasticity_Time = row->CamreaScaleElasticityTime;
  _widestRangeZoom = row->InitCameraScale;
  prevMousePos = Vec2(0);
}

void CameraController::SetCamaraParam(const CameraParam& par) {
  DAMPING_DISTANCE_LEFT = par.DAMPING_DISTANCE_LEFT;
  DAMPING_DISTANCE_RIGHT = par.DAMPING_DISTANCE_RIGHT;
  DAMPING_DISTANCE_UP = par.DAMPING_DISTANCE_UP;
  DAMPING_DISTANCE_DOWN = par.DAMPING_DISTANCE_DOWN;
  EDGE_XMIN = par.EDGE_XMIN;
  EDGE_XMAX = par.EDGE_XMAX;
  EDGE_YMIN = par.EDGE_YMIN;
  EDGE_YMAX = par.EDGE_YMAX;
  Zoom_Min = par.Zoom_Min;
  Zoom_Max = par.Zoom_Max;
  Zoom_Elasticity_Min = par.Zoom_Elasticity_Min;
  Zoom_Elasticity_Max = par.Zoom_Elasticity_Max;
  _widestRangeZoom = 0;
  prevMousePos = Vec2(0);
}

void CameraController::SetPos(Vec3 pos) {
  GetNode()->SetPosition(pos);
  Log::Debug("{0}.SetPos() position={1}, size={2}", "CameraController", V3ToStr(pos), Size());
}

float CameraController::MainCameraRatio() const {
  return CameraUtility::GetCameraInitScale() / Size();
}

void CameraController::AddHideOrShowBehaviour(Handle<Component> behaviour) {
  if (behaviour) ShideOrShowComponents->push_back(std::move(behaviour));
}

void CameraController::RmHideOrShowBehaviour(Handle<Component> behaviour) {
  std::erase(*ShideOrShowComponents, behaviour);
}

void CameraController::handleEvent(const EventObject& event) {
  switch (event.Type()) {
    case LocalMessageType::EVENT_OPEN_VIEW:
      touchDownFlag = false;
      return;
    case LocalMessageType::EVENT_SCALE_GESTURE:
      if (CamaraMoveFlag && !CanMoveInGuide) {
        if (const Ref<PinchRecognizer> pinch = event.m_eventData.As<PinchRecognizer>())
          Pinch(*pinch);
      }
      return;
    case LocalMessageType::OnStartDragBuildingWhenOneBuildingEdit:
      CamaraMoveFlag = false;
      return;
    case LocalMessageType::OnEndDragBuildingWhenOneBuildingEdit:
      CamaraMoveFlag = true;
      Speed = Vec3(0);
      return;
    case LocalMessageType::CC_GUIDE_START_CAMERA:
      CamaraMoveFlag = true;
      return;
    case LocalMessageType::CC_GUIDE_STOP_CAMERA:
      CamaraMoveFlag = CanMoveInGuide;
      return;
    default:
      return;
  }
}

// A camera that no island has set up has no edges to keep to.
void CameraController::Update() {
  if (!_initialized) return;
  Log::Guard([this] {
    FollowEditMode();
    AnnounceRest();
    if (!ShideOrShowComponents->empty()) SwitchBehaviours();
  });
}

void CameraController::FollowEditMode() {
  switch (EditModeManager::Instance().CurrentMode()) {
    case Mode::Normal:
    case Mode::ReadyEdit:
    case Mode::ChooseBaseTile:
    case Mode::BatchBuilding:
    case Mode::EraserBuilding:
      if (CamaraMoveFlag && !ClientState::IsCurrent(ClientState::STATE_MergeGame)) DragStep();
      return;
    case Mode::ReadyEdit_OneBuilding:
    case Mode::BatchBuilding_OneBuilding:
    case Mode::OneBuilding:
    case Mode::BackBuilding:
      if (CamaraMoveFlag) {
        DragStep();
      } else {
        prevMousePos = Vec2(0);
      }
      return;
    case Mode::Ground:
    case Mode::RemoveRoad:
      prevMousePos = Vec2(0);
      return;
    case Mode::Road:
      if (CamaraMoveFlag) DragStep();
      return;
  }
}

void CameraController::UpdateCameraRange() {
  const Vec3 p = GetNode()->Position();
  const float s = Size();
  const float a = Aspect();
  cameraRange = {p.x - 2 * s * a, p.y - 2 * s, 4 * s * a, 4 * s};
}

void CameraController::SwitchBehaviours() {
  UpdateCameraRange();
  for (const Handle<Component>& behaviour : *ShideOrShowComponents) {
    if (!behaviour) continue;
    const Vec3 at = behaviour->GetNode()->Position();
    const bool near = at.x >= cameraRange.x && at.x < cameraRange.x + cameraRange.width &&
                      at.y >= cameraRange.y && at.y < cameraRange.y + cameraRange.height;
    if (behaviour->Enabled() != near) behaviour->SetEnabled(near);
  }
}

// One frame of the finger on the camera: a press stops it, a move takes it along, a release lets
// it glide on, and then it is kept within its edges.
void CameraController::DragStep() {
  const std::vector<Touch>& touches = Input::Touches();
  if (touches.size() >= 2) {
    touchDownFlag = _tapping = false;
    Speed = Vec3(0);
    return;
  }
  if (CameraIsHeld()) {
    touchDownFlag = false;
    return;
  }
  // Only a finger that came down on the world drags it, even if an earlier one's lift went unseen.
  if (touches.empty()) touchDownFlag = _tapping = false;
  const bool oneTouch = touches.size() == 1;
  const TouchPhase phase = oneTouch ? touches.front().phase : TouchPhase::Canceled;
  if (oneTouch && phase == TouchPhase::Began && Gestures()->ReturnIsTouchOnUGUi()) {
    touchDownFlag = false;
    if (!Gestures()->CurEventSystem().Enabled()) return;
    // A press that reaches nothing leaves an open tip as it is: one that landed on the tackle's
    // Go as a bubble behind went from there shut the tip, and the Go with it.
    if (!Gestures()->CurEventSystem().PressIsStray())
      Game::Event().Dispatch(LocalMessageType::OnTapUGUIEvent);
  }
  if (oneTouch && phase == TouchPhase::Began && !Gestures()->ReturnIsTouchOnUGUi()) {
    if (!BeginDrag()) return;
    SpeedDecay();
  } else if (oneTouch && phase == TouchPhase::Moved && touchDownFlag) {
    if (!ContinueDrag()) return;
  } else if (oneTouch && phase == TouchPhase::Stationary && touchDownFlag) {
    HoldStill();
  } else if (oneTouch && phase == TouchPhase::Ended) {
    const bool dragged = std::exchange(touchDownFlag, false);
    if (PullBackToGuide()) return;
    Release(dragged);
  } else {
    SpeedDecay();
  }
  MoveCamera(tempSpeed);
  CheckOutRange();
}

bool CameraController::BeginDrag() {
  Game::Event().Dispatch(LocalMessageType::NoIdleFckGift);
  touchDownFlag = _tapping = true;
  prevMousePos = dragPos = Input::PointerPosition();
  Speed = Vec3(0);
  _dragSpeed.Clear();
  if (!Gestures()->CurEventSystem().Enabled()) {
    AE_AppFreeze record;
    record.AppFreezeType = "滑动屏幕摄像机位置没有变化";
    record.CellPos = Format("{0}_{1}", dragPos.x, dragPos.y);
    record.mainTaskId = GameApp::Resolve<IMainTaskModule>()->endAddTaskId;
    Game::Sdk()->AnalyticsTrigger(record);
    return false;
  }
  if (Gestures()->CurEventSystem().IsPointerOverObject())
    Game::Event().Dispatch(LocalMessageType::OnTapUIEvent);
  return true;
}

// The first moved frame only takes the pointer; from the next the camera goes with the finger.
bool CameraController::ContinueDrag() {
  const Vec2 pointer = Input::PointerPosition();
  if (IsZero(prevMousePos)) {
    if (!Gestures()->ReturnIsTouchOnUGUi()) {
      prevMousePos = pointer;
      Speed = Vec3(0);
    }
    return false;
  }
  // A frame in which no time passed carries the finger's way over to the next one.
  const float dt = Clock::DeltaTime();
  if (dt <= 0) return false;
  offSet = WorldUtil::Screen2WorldPos(pointer) - WorldUtil::Screen2WorldPos(prevMousePos);
  prevMousePos = pointer;
  if (glm::distance(pointer, dragPos) > TapReach()) _tapping = false;
  Speed = tempSpeed = offSet / dt;
  _dragSpeed.Add(offSet, dt);
  return true;
}

// A finger that rests holds the ground under it: the camera glides only once it lifts. A mouse
// that is held still sends nothing, as a finger on glass never quite does.
void CameraController::HoldStill() {
  _dragSpeed.Add(Vec3(0), Clock::DeltaTime());
  Speed = tempSpeed = Vec3(0);
}

// A drag glides on at the finger's speed of its last moments. A tap that shook a little is no
// swipe, and leaves nothing to glide on.
void CameraController::Release(bool dragged) {
  if (std::exchange(_tapping, false)) {
    Speed = Vec3(0);
  } else if (dragged) {
    Speed = _dragSpeed.Speed();
  }
  _dragSpeed.Clear();
  SpeedDecay();
}

// How far in pixels a finger may stray and still tap: up to where the tap fails or a pan begins.
float CameraController::TapReach() const {
  float units = std::numeric_limits<float>::max();
  if (const Ref<TapRecognizer> tap = Gestures()->GetGesture<TapRecognizer>())
    units = std::min(units, tap->thresholdUnits);
  if (const Ref<PanRecognizer> pan = Gestures()->GetGesture<PanRecognizer>())
    units = std::min(units, pan->thresholdUnits);
  return units == std::numeric_limits<float>::max() ? 0 : units * GestureRecognizer::kPixelsPerUnit;
}

// The camera glides on from a swipe, or follows a finger that drags. A finger that is still
// tapping moves it a few pixels, which is no reason to refuse what the tap asks for.
bool CameraController::Coasts() const { return !IsZero(tempSpeed) && !_tapping; }

// While the guide lets the player look around, a release far from its target glides back to it.
bool CameraController::PullBackToGuide() {
  const Vec3 at = GetNode()->Position();
  if (!CanMoveInGuide || IsZero(_moveToPos) || _camismoving ||
      (std::abs(at.x - _moveToPos.x) <= kGuideSlack &&
       std::abs(at.y - _moveToPos.y) <= kGuideSlack))
    return false;
  Speed = Vec3(0);
  SmoothMove(_moveToPos, kGuideReturnTime, {}, true);
  return true;
}

void CameraController::SpeedDecay() {
  Speed *= std::pow(decelerationRate, Clock::DeltaTime());
  SetSpeedMax();
  if (glm::length(tempSpeed) < kStill) {
    Speed = tempSpeed = Vec3(0);
    // A finger that is down keeps its place, so that a move which one slow frame takes whole
    // still takes the camera along.
    prevMousePos = touchDownFlag ? Input::PointerPosition() : Vec2(0);
  }
}

void CameraController::SetSpeedMax() {
  Speed = {std::clamp(Speed.x, -kSpeedMost, kSpeedMost),
           std::clamp(Speed.y, -kSpeedMost, kSpeedMost), 0};
  tempSpeed = {std::clamp(Speed.x, -kGlideMost, kGlideMost),
               std::clamp(Speed.y, -kGlideMost, kGlideMost), 0};
}

void CameraController::MoveCamera(Vec3 speed) {
  if (IsZero(Speed) || _camismoving) return;
  const Handle<WorldController> world = WorldController::Instance();
  if (!world || world->isRoadMove) return;
  if (tween) tween->Kill();
  isMoveing = false;
  CheckPos(speed);
}

void CameraController::CheckPos(Vec3 speed) {
  const float step = Clock::DeltaTime() * CameraMoveSpeed;
  float xmin, xmax, ymin, ymax;
  GetMaxCamaraRange(xmin, xmax, ymin, ymax);
  const Vec3 old = GetNode()->LocalPosition();
  const Vec3 moved(std::max(std::min(old.x - speed.x * step, xmax), xmin),
                   std::max(std::min(old.y - speed.y * step, ymax), ymin), old.z - speed.z * step);
  GetNode()->SetLocalPosition(moved);
  if (moved != old) _movedSinceRest = true;
  Game::Event().Dispatch(LocalMessageType::OnMainCamaraMove, moved - old);
}

// Once a drag, its glide, its rebound from an edge or a glide to a place is over, and no finger
// holds the camera, the island hears that the camera stands still.
void CameraController::AnnounceRest() {
  if (!_movedSinceRest || touchDownFlag || !IsZero(tempSpeed) || isMoveing || _camismoving) return;
  _movedSinceRest = false;
  Game::Event().Dispatch(LocalMessageType::Camera_Move_End);
}

void CameraController::CheckOutRange() {
  Vec3 back;
  if (!IsOutRange(back)) return;
  Speed = tempSpeed = Vec3(0);
  EdgeRebound();
}

bool CameraController::IsOutRange(Vec3& back) const {
  float xmin, xmax, ymin, ymax;
  GetCamaraRange(xmin, xmax, ymin, ymax);
  const Vec3 at = GetNode()->Position();
  back = {Beyond(at.x, xmin, xmax), Beyond(at.y, ymin, ymax), 0};
  return back.x != 0 || back.y != 0;
}

void CameraController::EdgeRebound() {
  Vec3 back;
  if (isMoveing || !IsOutRange(back)) return;
  if (tween) tween->Kill();
  isMoveing = true;
  Game::Event().Dispatch(LocalMessageType::OnMainCamaraMove, -back);
  const Vec3 target = GetNode()->Position() - back;
  const float duration = DAMPING_SPEED > 0 ? glm::length(back) / DAMPING_SPEED : 0;
  Log::Debug("{0}.EdgeRebound() position={1}, size={2}, endValue={3}, duration={4}",
             "CameraController", V3ToStr(GetNode()->Position()), Size(), V3ToStr(target), duration);
  tween =
      TweenMove(GetNode(), target, duration)
          ->OnComplete({this,
                        [this] {
                          Log::Debug("{0}.EdgeRebound() position={1}, size={2}, OnComplete()",
                                     "CameraController", V3ToStr(GetNode()->Position()), Size());
                        }})
          // A glide that kills the rebound must not leave the camera thinking it still rebounds.
          ->OnKill({this, [this] { isMoveing = false; }});
}

void CameraController::Pinch(const PinchRecognizer& pinch) {
  if (pinch.State() == GestureState::Executing) {
    const float s = Size();
    const float span = Zoom_Max - Zoom_Min;
    const float c = _scaleCurve.Evaluate(span != 0 ? (s - Zoom_Min) / span : 0);
    const float inverse = 1 / pinch.ScaleMultiplier();
    CamaraZoom4Target((inverse + (1 - inverse) * Zoom_Speed * c) * s);
  } else if (pinch.State() == GestureState::Ended) {
    if (Size() < Zoom_Elasticity_Min) {
      SmoothScale(Zoom_Elasticity_Min, Zoom_Elasticity_Time);
    } else if (Size() > Zoom_Elasticity_Max) {
      SmoothScale(Zoom_Elasticity_Max, Zoom_Elasticity_Time);
    }
  }
}

void CameraController::CamaraZoom4Target(float target) {
  MainCamera()->orthographicSize = std::clamp(target, Zoom_Min, Zoom_Max);
  CheckPos(Vec3(0));
  Game::Event().Dispatch(LocalMessageType::OnMainCameraScaleChanged, Size());
}

void CameraController::CamaraZoom4TargetSlow(float target, float duration, Callback<> cb) {
  KillTweens(MainCamera());
  const float size = std::clamp(target, Zoom_Min, Zoom_Max);
  Log::Debug("{0}.CamaraZoom4TargetSlow() position={1}, size={2}, duration={3}", "CameraController",
             V3ToStr(GetNode()->Position()), Size(), duration);
  const Handle<Camera> camera = MainCamera();
  TweenValue(Size(), size, duration,
             {camera, [camera](float value) { camera->orthographicSize = value; }})
      ->SetTarget(camera)
      ->OnUpdate(
          {this,
           [size] { Game::Event().Dispatch(LocalMessageType::OnMainCameraScaleChanged, size); }})
      ->OnComplete(
          {this, [this, cb] {
             Log::Debug("{0}.CamaraZoom4TargetSlow() position={1}, size={2}, OnComplete(1)",
                        "CameraController", V3ToStr(GetNode()->Position()), Size());
             MoveCamera({0, 0.001f, 0});
             if (cb) cb();
             Game::Event().Dispatch(LocalMessageType::OnMainCamaraMove);
             Log::Debug("{0}.CamaraZoom4TargetSlow() position={1}, size={2}, OnComplete(2)",
                        "CameraController", V3ToStr(GetNode()->Position()), Size());
           }});
}

void CameraController::SmoothScale(float orthographicSize, float duration, Callback<> eventFinish) {
  CamaraZoom4TargetSlow(orthographicSize, duration, std::move(eventFinish));
}

bool CameraController::CheckZoom(Vec3 worldPos) const {
  float xmin, xmax, ymin, ymax;
  GetCamaraRange(xmin, xmax, ymin, ymax);
  return worldPos.x < xmin || worldPos.x > xmax || worldPos.y < ymin || worldPos.y > ymax;
}

void CameraController::SmoothMove(Vec3i cell, float duration, Callback<> eventFinish) {
  SmoothMove(WorldUtil::CellPos2WorldPosNotOffset(cell), duration, std::move(eventFinish), true);
}

// Dropped, callback and all, while a swipe still glides and no guide runs. `isAdjust` keeps the
// target within the edges; the building that is clicked is the one at the asked position.
bool CameraController::SmoothMove(Vec3 worldPos, float duration, Callback<> eventFinish,
                                  bool isAdjust) {
  if (Coasts() && !Game::Guide()->HasGoingGuide()) return false;
  // A tap's shake must not carry the camera off once the glide is over.
  if (_tapping) Speed = tempSpeed = Vec3(0);
  _moveToPos = worldPos;
  KillTweens(GetNode());
  Game::Event().Dispatch(LocalMessageType::OnGuideCameraMove);
  Vec3 target(worldPos.x, worldPos.y, GetNode()->Position().z);
  if (isAdjust) {
    float xmin, xmax, ymin, ymax;
    GetCamaraRange(xmin, xmax, ymin, ymax);
    target.x = std::max(std::min(target.x, xmax), xmin);
    target.y = std::max(std::min(target.y, ymax), ymin);
  }
  if (target == GetNode()->Position()) {
    BuildingUtils::SetBuildingTapState(worldPos);
    if (eventFinish) eventFinish();
    return true;
  }
  if (duration <= 0) {
    GetNode()->SetPosition(target);
    Log::Debug("{0}.SmoothMove() position={1}, size={2}, duration={3}", "CameraController",
               V3ToStr(target), Size(), duration);
    BuildingUtils::SetBuildingTapState(worldPos);
    if (eventFinish) eventFinish();
    return true;
  }
  Glide(target, duration, {this, [worldPos, eventFinish, this] {
                             BuildingUtils::SetBuildingTapState(worldPos);
                             if (eventFinish) eventFinish();
                             Log::Debug("{0}.SmoothMove() position={1}, size={2} OnComplete(2)",
                                        "CameraController", V3ToStr(GetNode()->Position()), Size());
                           }});
  return true;
}

// All input waits for the end of a glide, however it ends.
void CameraController::Glide(Vec3 target, float duration, Callback<> arrive) {
  _camismoving = _movedSinceRest = true;
  Gestures()->LockScreen(LockType::All, 0);
  Log::Debug("{0}.SmoothMove() position={1}, size={2}, duration={3}", "CameraController",
             V3ToStr(target), Size(), duration);
  TweenMove(GetNode(), target, duration)
      ->SetEase(Ease::Linear)
      ->OnComplete({this,
                    [this, target, arrive] {
                      Log::Debug("{0}.SmoothMove() position={1}, size={2} OnComplete(1)",
                                 "CameraController", V3ToStr(target), Size());
                      arrive();
                    }})
      ->OnKill({this, [this, target] {
                  Log::Debug("{0}.SmoothMove() position={1}, size={2} OnKill(1)",
                             "CameraController", V3ToStr(target), Size());
                  Gestures()->UnlockScreen(LockType::All);
                  CamaraMoveFlag = true;
                  _camismoving = false;
                  Log::Debug("{0}.SmoothMove() position={1}, size={2} OnKill(2)",
                             "CameraController", V3ToStr(target), Size());
                }});
}

bool CameraController::MoveCameraToIncludePosition() {
  if (_camismoving) return false;
  const Vec3 pointer = WorldUtil::Screen2WorldPos(Input::PointerPosition());
  const Vec3 at = GetNode()->Position();
  const float dx = pointer.x - at.x;
  const float dy = pointer.y - at.y;
  const float s = Size();
  if (s * Aspect() - std::abs(dx) > kEdgeSlack && s - std::abs(dy) > kEdgeSlack) return false;
  SmoothMove(Vec3(at.x + dx / 2, at.y + dy / 2, at.z), kFollowTime, {}, true);
  return true;
}

// An island is no rectangle: closer than its first view the range widens no further, or the
// smaller view could be taken out over the sea at the corners of its edges.
void CameraController::GetCamaraRange(float& xmin, float& xmax, float& ymin, float& ymax) const {
  const float s = std::max(Size(), _widestRangeZoom);
  const float a = Aspect();
  xmin = EDGE_XMIN + s * a;
  xmax = EDGE_XMAX - s * a;
  ymin = EDGE_YMIN + s - _coveredBottom;
  ymax = EDGE_YMAX - s;
}

void CameraController::GetMaxCamaraRange(float& xmin, float& xmax, float& ymin, float& ymax) const {
  GetCamaraRange(xmin, xmax, ymin, ymax);
  xmin -= DAMPING_DISTANCE_LEFT;
  xmax += DAMPING_DISTANCE_RIGHT;
  ymin -= DAMPING_DISTANCE_DOWN;
  ymax += DAMPING_DISTANCE_UP;
}

Rect CameraController::GetMaxRect() const {
  float xmin, xmax, ymin, ymax;
  GetCamaraRange(xmin, xmax, ymin, ymax);
  return {xmin, ymin, xmax - xmin, ymax - ymin};
}

Rect CameraController::GetCameraRange() const {
  const Vec3 at = GetNode()->Position();
  const float s = Size();
  const float a = Aspect();
  return {at.x - s * a, at.y - s, 2 * s * a, 2 * s};
}

Task<> CameraController::ShakeCamera(float duration, float magnitude) {
  const Handle<Node> camera = Camera::Main()->GetNode();
  const Vec3 rest = camera->LocalPosition();
  for (float elapsed = 0; elapsed < duration; elapsed += Clock::DeltaTime()) {
    camera->SetLocalPosition(rest + Vec3(Random::Range(-1.0f, 1.0f) * magnitude,
                                         Random::Range(-1.0f, 1.0f) * magnitude, 0));
    co_await NextFrame();
  }
  camera->SetLocalPosition(rest);
}

}  // namespace thornvale
