#include "guide/nodes/mask_nodes.h"

#include "core/game.h"
#include "core/log.h"
#include "engine/base/format.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/control.h"
#include "guide/nodes/work_node_action_world_map2.h"
#include "guide/pointers/hole_mask.h"
#include "guide/views/work_node_view_hole_mask2.h"
#include "guide/work_flow_utils.h"
#include "services/input/gesture_service.h"
#include "tables/Guide2.h"
#include "ui/ui_data_binder.h"
#include "ui/ui_service.h"
#include "util/world_util.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr char kCommonMaskView[] = "WorkNodeView_CommonMask2";
constexpr char kHoleMaskView[] = "WorkNodeView_HoleMask2";
constexpr char kTaskWindowView[] = "MainTaskWindowView";
// The hand and the words that go with a hole point at what the hole shows.
constexpr const char* kLessonViews[] = {"WorkNodeView_ArrowGuide2", "WorkNodeView_StoryTipView2"};
constexpr int kGroundHole = 1;

bool IsHeld(const Handle<Node>& node) {
  const Handle<engine::Control> control = node->Get<engine::Control>();
  return control && !control->IsInteractable();
}

}  // namespace

void WorkNode_Action_CommonMask2Open::OnStart() {
  WorkNode_Action_UI2::OnStart();
  if (const auto view = RefCast<WorkNodeView_CommonMask2>(OpenViewUGUI(kCommonMaskView))) {
    view->SetAlpha(FormatColor(TableData()->CommonMaskAlpha));
  }
}

WorkFlowStatus WorkNode_Action_CommonMask2Close::OnUpdate() {
  CloseViewUGUI(kCommonMaskView);
  return WorkFlowStatus::Success;
}

WorkFlowStatus WorkNode_Action_HoleMask2Close::OnUpdate() {
  CloseViewUGUI(kHoleMaskView);
  return WorkFlowStatus::Success;
}

bool WorkNode_Action_HoleMask2Open::IsGroundHole() const {
  return TableData()->HoleMaskType == kGroundHole;
}

void WorkNode_Action_HoleMask2Open::OnStart() {
  WorkNode_Action_UI2::OnStart();
  if (ShowMask() && IsGroundHole()) HoldWorldTaps(true);
}

// The node itself taps the building that a ground hole shows. The island, which the hole lets the
// same release through to, would tap it a second time, so it hears no taps while the node waits.
void WorkNode_Action_HoleMask2Open::HoldWorldTaps(bool hold) {
  if (std::exchange(_holdsWorldTaps, hold) == hold) return;
  const Ref<IGestureService> gestures = Injected<IGestureService>();
  if (hold) {
    gestures->LockScreen(LockType::OnlyWorld);
  } else {
    gestures->UnlockScreen(LockType::OnlyWorld);
  }
}

bool WorkNode_Action_HoleMask2Open::ShowMask() {
  mView = RefCast<WorkNodeView_HoleMask2>(OpenViewUGUI(kHoleMaskView));
  _gaveWay = false;
  if (!mView) return false;
  const Ref<const Guide2_GuideData> row = TableData();
  if (IsGroundHole()) {
    HandleGroundCell(mView, row->HoleMaskID);
  } else {
    HandleUI(mView, row->HoleMaskID);
  }
  mView->SetAlpha(FormatColor(row->HoleMaskAlpha));
  return true;
}

Vec3i WorkNode_Action_HoleMask2Open::GetCellPosByBuildingId(int buildID) {
  return WorkFlowUtils::GetCellPosByBuildingId(buildID);
}

// The building's picture as the camera shows it, in the canvas's units: the hole stands on what
// the player sees at any zoom.
std::tuple<Vec2, float, float> WorkNode_Action_HoleMask2Open::CalculateCutByCellPos(Vec3i cell) {
  const GuideBuildingAt at = WorkNode_Action_WorldMap2::CalculateWorld(cell);
  const Handle<Node> holder = at.gameObject ? at.gameObject->Find("sprite") : nullptr;
  const Handle<SpriteRenderer> picture = holder ? holder->GetInChildren<SpriteRenderer>() : nullptr;
  const std::optional<Rect> bounds = picture ? picture->LocalBounds() : std::nullopt;
  const Handle<Camera> camera = Camera::Main();
  if (!bounds || !camera) return {Vec2(0), 0.f, 0.f};
  const Handle<Node> canvas = Game::UI()->Canvas();
  const auto toCanvas = [&](Vec2 local) {
    const Vec3 world = picture->GetNode()->LocalToWorld(Vec3(local, 0));
    return engine::ScreenToLocal(canvas, Vec2(camera->WorldToScreen(world)));
  };
  const Vec2 low = toCanvas(bounds->min()), high = toCanvas(bounds->max());
  const Vec2 size = glm::abs(high - low);
  return {(low + high) / 2.f, size.x, size.y};
}

void WorkNode_Action_HoleMask2Open::HandleGroundCell(const Ref<WorkNodeView_HoleMask2>& view,
                                                     int holeID) {
  const auto [cutPos, cutWidth, cutHeight] = CalculateCutByCellPos(GetCellPosByBuildingId(holeID));
  view->CutMaskHole(true, cutPos, cutWidth, cutHeight, TableData()->SwitchMaskDuration);
  PutAwayTaskWindowOver(
      Rect{cutPos.x - cutWidth / 2, cutPos.y - cutHeight / 2, cutWidth, cutHeight});
}

// The window that a new task pops beside the strip stays while a guide runs, and its corner may
// reach into the hole over the building, lit there above the mask's shade. It is put away, as the
// guided tap in the hole would put it away.
void WorkNode_Action_HoleMask2Open::PutAwayTaskWindowOver(Rect hole) {
  const Handle<Node> window = GetUGUIView(kTaskWindowView).object;
  const Handle<Node> panel = window ? window->Find("Window/Panel/TipCommon_1") : nullptr;
  if (!panel || !panel->ActiveInTree()) return;
  const Handle<Node> canvas = Game::UI()->Canvas();
  const Rect onScreen = engine::ScreenRect(panel);
  const Rect inCanvas = Rect::FromMinMax(engine::ScreenToLocal(canvas, onScreen.min()),
                                         engine::ScreenToLocal(canvas, onScreen.max()));
  if (inCanvas.Overlaps(hole)) Game::UI()->CloseView(kTaskWindowView);
}

void WorkNode_Action_HoleMask2Open::HandleUI(const Ref<WorkNodeView_HoleMask2>& view, int holeID) {
  const Handle<Node> object = GetUGUIView(TableData()->HoleMaskUIName).object;
  const Handle<UIDataBinder> binder = object ? object->Get<UIDataBinder>() : nullptr;
  const Handle<Node> node = binder ? binder->FindByID(holeID) : nullptr;
  _target = node;
  if (!node) return;
  const Vec2 size = WorkNodeView_HoleMask2::CalculateUI_PosAndSize(node)->second;
  view->CutMaskHole(true, node, size.x, size.y, TableData()->SwitchMaskDuration);
}

bool WorkNode_Action_HoleMask2Open::TapReachesBuilding(Vec2 screenPoint) const {
  const Handle<World> world = World::Current();
  return world && world->OnTapBuilding(WorldUtil::Screen2WorldPos(screenPoint));
}

// The tap goes to the control drawn where it lands, as anywhere on the island: a bubble over the
// building in the hole takes it alone. A control that the guide holds still takes nothing, so the
// tap is the building's. Tapped as well, the building opened its panel over the
// bubble's question, and the lesson then held the taps beside both. What the tap clicked is asked
// first: the question that the bubble opens at once stands where the tap landed by now.
bool WorkNode_Action_HoleMask2Open::ControlInTheHoleTakes(Vec2 screenPoint) const {
  engine::PointerDispatcher& pointers = engine::PointerDispatcher::Current();
  const Handle<Node> clicked = pointers.ClickedInThisFrame();
  if (clicked && !clicked->IsWithin(mView->gameobject)) return !IsHeld(clicked);
  for (const engine::Hit& hit : pointers.HitTest(screenPoint)) {
    if (!hit.object || hit.object->IsWithin(mView->gameobject)) continue;
    const Handle<Node> handler =
        engine::PointerDispatcher::FindHandler<engine::PointerClickHandler>(hit.object);
    return handler && !IsHeld(handler);
  }
  return false;
}

// Only the panels above the interface's own bar count: a hole over the bar's buttons shows them.
bool WorkNode_Action_HoleMask2Open::IsHoleCovered() const {
  const Handle<Node> hole = mView->Hole();
  if (!hole || hole->Size().x >= WorkNodeView_HoleMask2::DEFAULT_SIZE_DELTA) return false;
  const Ref<IUIService> ui = Game::UI();
  const Vec2 middle = engine::ScreenRect(hole).center();
  for (const engine::Hit& hit : engine::PointerDispatcher::Current().HitTest(middle)) {
    if (!hit.object || hit.object->IsWithin(mView->gameobject)) continue;
    if (_target && hit.object->IsWithin(_target)) return false;
    return hit.object->IsWithin(ui->DialogNode()) || hit.object->IsWithin(ui->PopupNode()) ||
           hit.object->IsWithin(ui->BlockerNode());
  }
  return false;
}

void WorkNode_Action_HoleMask2Open::GiveWayWhileCovered() {
  const bool covered = IsHoleCovered();
  if (covered != _gaveWay) {
    if (mView->gameobject) mView->gameobject->SetActive(!covered);
    ShowLessonViews(!covered);
  }
  _gaveWay = covered;
}

// The lesson's hand and words give way with the mask: over the panel they hid its own buttons.
void WorkNode_Action_HoleMask2Open::ShowLessonViews(bool show) {
  for (const char* key : kLessonViews) {
    if (const Handle<Node> view = GetUGUIView(key).object) view->SetActive(show);
  }
}

// A mask that never opened leaves nothing to tap, so the step goes on. One closed by a tap beside
// its hole comes back: gone, it would leave a new player on an island whose buttons the guide
// holds still, with no sign of the one tap that moves the guide on. The tap beside the hole still
// passes a step whose conditions are met. A panel that covers the hole is given way to instead,
// since the mask coming back over it would leave no way to close it.
WorkFlowStatus WorkNode_Action_HoleMask2Open::OnUpdate() {
  if (!mView) {
    Log::Warning(Format("The guide's hole mask did not open. id:{0}", ID()));
    return WorkFlowStatus::Success;
  }
  if (!mView->IsOpen() && !ShowMask()) return Finish();
  // The guided tap opens its panel over the hole in the frame that it comes: what counts is
  // whether the hole was in reach before it.
  const bool wasCovered = _gaveWay;
  GiveWayWhileCovered();
  if (wasCovered) return WorkFlowStatus::Running;
  const std::optional<Vec2> released = OnUpdateInputPosition();
  if (!released || !mView->IncludeRect(*released)) return WorkFlowStatus::Running;
  if (IsGroundHole() && (ControlInTheHoleTakes(*released) || !TapReachesBuilding(*released))) {
    return WorkFlowStatus::Running;
  }
  HoleMask::ExecuteEventFunctions();
  return Finish();
}

WorkFlowStatus WorkNode_Action_HoleMask2Open::Finish() {
  HoldWorldTaps(false);
  return WorkFlowStatus::Success;
}

void WorkNode_Action_HoleMask2Open::OnReset() {
  WorkNode_Action_UI2::OnReset();
  HoldWorldTaps(false);
  // A later step may point with the same hand, which opening it again would leave hidden.
  if (std::exchange(_gaveWay, false)) ShowLessonViews(true);
  mView = nullptr;
  _target = nullptr;
}

}  // namespace thornvale
