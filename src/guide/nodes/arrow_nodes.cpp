/*
 * Runs the guide steps that put up the arrow or the hand and take the arrow away again. The
 * arrow's step builds its setting from the table row and starts a coroutine, which picks one
 * placement by the row's ids, hands it to ArrowHelper and then dispatches the guide's messages.
 * The step reports success while that coroutine may still be waiting, so stopping or destroying
 * the node ends it. Opening and closing share the camera flag, the hole mask view and a count of
 * interface locks.
 */
#include "guide/nodes/arrow_nodes.h"

#include "core/game.h"
#include "core/log.h"
#include "engine/base/format.h"
#include "engine/base/run_local.h"
#include "guide/views/work_node_view_hole_mask2.h"
#include "hud/guide_adjustment.h"
#include "navigation/skip.h"
#include "services/input/gesture_service.h"
#include "tables/Guide2.h"
#include "tasks/views/main_task_view.h"
#include "ui/guide_lock.h"
#include "ui/ui_data_binder.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

constexpr char kMainTaskView[] = "MainTaskView";
constexpr char kHoleMaskView[] = "WorkNodeView_HoleMask2";
// The building unlock tag is an object of the map, not a view: the arrow finds it without one.
constexpr std::string_view kUnlockTagPath = "Prefab/Farm/Tags/BuildingUnLockTag";
constexpr double kTaskScrollSeconds = 0.3;

void LetCameraMove(bool canMove) {
  if (const auto camera = CameraController::Instance()) camera->CanMoveInGuide = canMove;
}

void DispatchAll(std::initializer_list<LocalMessageType> events) {
  for (const LocalMessageType event : events) WorkNode_Action_FunctionBase2::DispatchEvent(event);
}

// Lets the components that implement IGuideAdjustment adjust themselves. A null node is accepted,
// so a failed binder lookup can be passed straight in.
void AdjustForGuide(Handle<Node> node) {
  if (!node) return;
  for (Component* component : node->RawComponents()) {
    if (auto* adjustment = dynamic_cast<IGuideAdjustment*>(component)) adjustment->Adjust();
  }
}

// The last binder of the view's own registry with an id from 1 and a live node.
std::optional<int> LastLiveBinder(Handle<Node> view) {
  const Handle<UIDataBinder> binder = view ? view->Get<UIDataBinder>() : nullptr;
  if (!binder) return std::nullopt;
  std::optional<int> last;
  for (const Binder& bound : binder->Binders()) {
    // There is no break, so registry order decides and not the size of the id: live binders 4, 9,
    // 2 give 2.
    if (bound.mID >= 1 && bound.mObj) last = bound.mID;
  }
  return last;
}

// The interface locks that a drag between two buildings took, which closing the arrow gives back:
// only these, so that no other feature's lock is let go.
RunLocal<int> arrowLocks;

// Each lock is counted here, so that CloseArrowAndHole can pair it with one unlock.
void LockInterfaceForArrow() {
  Injected<IGestureService>()->LockScreen(LockType::OnlyUI);
  ++*arrowLocks;
}

// Runs from the arrow step's OnStop and from the closing step, so it can come twice for one arrow.
// The counter keeps the second run from unlocking again; one call gives back one lock at most.
void CloseArrowAndHole() {
  LetCameraMove(false);
  WorkNode_Action_UI2::CloseViewUGUI(ArrowHelper::kViewKey);
  WorkNode_Action_UI2::CloseViewUGUI(kHoleMaskView);
  if (*arrowLocks > 0) {
    --*arrowLocks;
    Injected<IGestureService>()->UnlockScreen(LockType::OnlyUI);
  }
}

}  // namespace

// These tests overlap: a row with a UI source and a UI target passes Is_To_UI_Only as well. They
// tell the cases apart only when the two-ended ones are asked first, as Point does.
bool WorkNode_Action_ArrowGuide2Open::Is_UI_To_UI() const {
  return TableData()->ArrowGuideFromID_UI != 0 && TableData()->ArrowGuideToID_UI != 0;
}
bool WorkNode_Action_ArrowGuide2Open::Is_UI_To_Ground() const {
  return TableData()->ArrowGuideFromID_UI != 0 && TableData()->ArrowGuideToID_3D != 0;
}
bool WorkNode_Action_ArrowGuide2Open::Is_Ground_To_Ground() const {
  return TableData()->ArrowGuideFromID_3D != 0 && TableData()->ArrowGuideToID_3D != 0;
}
bool WorkNode_Action_ArrowGuide2Open::Is_To_Ground_Only() const {
  return TableData()->ArrowGuideToID_3D != 0;
}
bool WorkNode_Action_ArrowGuide2Open::Is_To_UI_Only() const {
  return TableData()->ArrowGuideToID_UI != 0;
}
bool WorkNode_Action_ArrowGuide2Open::Is_To_GameObject3D_Only() const {
  return !TableData()->ArrowGuideToGameObjectName_3D.empty();
}

// "12|-5.5" gives (12, -5.5). One bad half drops both: "12|a" gives the zero vector, as does a
// text with one part or three.
Vec2 WorkNode_Action_ArrowGuide2Open::GetOffsetFromTableData() const {
  const std::vector<std::string> parts = SplitString(TableData()->ArrowOffset, '|');
  if (parts.size() != 2) return Vec2(0);
  const auto x = TryToFloat(parts[0]), y = TryToFloat(parts[1]);
  return x && y ? Vec2(*x, *y) : Vec2(0);
}

Vec3i WorkNode_Action_ArrowGuide2Open::ParseCellVector3(const std::string& text) {
  const std::vector<std::string> parts = SplitString(text, ',');
  Vec3i cell(0);
  // Axes without a part stay 0 and parts after the third are ignored. The cast cuts toward zero,
  // so "3.9,-2.7" gives (3, -2, 0).
  for (size_t axis = 0; axis < 3 && axis < parts.size(); ++axis) {
    cell[static_cast<int>(axis)] = static_cast<int>(ToFloat(parts[axis]));
  }
  return cell;
}

void WorkNode_Action_ArrowGuide2Open::OnStart() {
  WorkNode_Action_UI2::OnStart();
  const Ref<const Guide2_GuideData> row = TableData();
  _setting = ArrowSetting::Create(static_cast<ArrowType>(row->ArrowType),
                                  static_cast<ArrowDir>(row->ArrowDirection),
                                  static_cast<ArrowAnchors>(row->ArrowGuideDirection));
  _setting.SetOffset(GetOffsetFromTableData());
  // Point runs up to its first wait inside this call, so _setting has to be complete before it.
  _routines.Start(Point());
}

// Runs at once to its first wait: only the main task view's case waits, for its list to scroll.
Task<> WorkNode_Action_ArrowGuide2Open::Point() {
  const Ref<const Guide2_GuideData> row = TableData();
  // Only the ground and UI cases can report a failure. The others leave this true, and so does a
  // row that matches no case, which still sends the messages below.
  bool pointed = true;
  // The order is part of the logic: the single-target tests look at the target alone and would
  // also take the two-ended rows if they were asked earlier.
  if (Is_UI_To_UI()) {
    ArrowHelper::Handle_UI_To_UI(row->ArrowGuideUIName, row->ArrowGuideFromID_UI,
                                 row->ArrowGuideToID_UI, _setting);
  } else if (Is_UI_To_Ground()) {
    // A cell text in the row chooses the variant that is given a position besides the target id.
    if (row->MapMoveToCell.empty()) {
      ArrowHelper::Handle_UI_To_Ground(row->ArrowGuideUIName, row->ArrowGuideFromID_UI,
                                       row->ArrowGuideToID_3D, _setting);
    } else {
      ArrowHelper::Handle_UI_To_GroundByPos(row->ArrowGuideUIName, row->ArrowGuideFromID_UI,
                                            row->ArrowGuideToID_3D,
                                            ParseCellVector3(row->MapMoveToCell), _setting);
    }
  } else if (Is_Ground_To_Ground()) {
    // Only this case locks the interface. The lock outlasts the step's success and is given back
    // when the arrow is closed.
    LockInterfaceForArrow();
    ArrowHelper::Handle_Ground_To_Ground(row->ArrowGuideFromID_3D, _setting);
  } else if (Is_To_Ground_Only()) {
    pointed = PointAtGround();
  } else if (Is_To_UI_Only()) {
    pointed = co_await PointAtUI();
  } else if (Is_To_GameObject3D_Only()) {
    ArrowHelper::Handle_To_GameObject3D_Only(row->ArrowGuideToGameObjectName_3D, _setting);
    LetCameraMove(true);
  }
  // After a failed placement no message goes out, so the listeners are not told of an arrow that
  // never came up.
  if (pointed) {
    DispatchAll({LocalMessageType::CC_GUIDE_STOP_CAMERA, LocalMessageType::ClearAllWork,
                 LocalMessageType::BuildingUnLock});
  }
}

bool WorkNode_Action_ArrowGuide2Open::PointAtGround() {
  const Ref<const Guide2_GuideData> row = TableData();
  const int cid = row->ArrowGuideToID_3D;
  // Is_To_Ground_Only accepts ids other than 0, so a negative one such as -1 gets this far. It
  // ends with a log entry and no arrow, and the camera flag stays untouched.
  if (cid < 1) {
    Log::Error(row->MapMoveToCell.empty()
                   ? Format("新手引导 Is_To_Ground_Only 配置错误 ArrowGuideToID_3D = {0}", cid)
                   : Format("新手引导 Is_To_Ground_Only 配置错误 ArrowGuideToID_3D = {0} "
                            "MapMoveToCell = {1}",
                            cid, row->MapMoveToCell));
    return false;
  }
  if (row->MapMoveToCell.empty()) {
    ArrowHelper::Handle_To_Ground_Only(cid, _setting, false, false);
  } else {
    ArrowHelper::Handle_To_Ground_OnlyByCellPos(cid, ParseCellVector3(row->MapMoveToCell), _setting,
                                                false);
  }
  LetCameraMove(true);
  return true;
}

bool WorkNode_Action_ArrowGuide2Open::IsForcedTaskGuide() const {
  return TableData()->Group == MainTaskView::expFoceGuideGroup &&
         TableData()->ArrowGuideUIName == kMainTaskView;
}

std::optional<int> WorkNode_Action_ArrowGuide2Open::LastTaskBinder() const {
  return LastLiveBinder(GetUGUIView(kMainTaskView).object);
}

Task<bool> WorkNode_Action_ArrowGuide2Open::PointAtUI() {
  const Ref<const Guide2_GuideData> row = TableData();
  _binderId = row->ArrowGuideToID_UI;
  if (IsForcedTaskGuide() && GetUGUIView(kMainTaskView)) {
    // In a forced task guide the last live binder replaces the row's id. Without one the row's id
    // stands: 5 is still used, while -1 ends the step with the error below.
    if (const std::optional<int> last = LastTaskBinder()) _binderId = *last;
    if (_binderId < 1) {
      Log::Error("taskview have no binder id===");
      co_return false;
    }
  }
  const std::string& viewName = row->ArrowGuideUIName;
  // Waits only for a closed view whose name GetVmByName finds. Another closed view goes on to the
  // check below, which decides between the unlock tag and an error.
  if (!viewName.empty() && !Game::UI()->IsOpened(viewName) && Game::UI()->GetVmByName(viewName))
    co_await WaitForTheViewAgain(viewName);
  if (!viewName.empty()) {
    if (Game::UI()->IsOpened(viewName)) {
      const Handle<UIDataBinder> binder = FindViewBinder(GetUGUIView(viewName).object);
      // Comes before the arrow is placed, so that the arrow is set against the widget as adjusted.
      AdjustForGuide(binder ? binder->FindByID(_binderId) : nullptr);
    } else if (kUnlockTagPath.find(viewName) == std::string_view::npos) {
      // Reached when the name is no part of kUnlockTagPath. "BuildingUnLockTag" is a part of it
      // and passes with no view open.
      Log::Error("新手引导 UI面板没有打开 TableData = " + viewName);
      co_return false;
    }
  }
  if (viewName == kMainTaskView) {
    // The arrow must wait for the list: placed before the skip and the 0.3 s pause, it would point
    // at where the task was before scrolling.
    co_await Skip::Helper()->SkipToMainTask(_binderId);
    co_await Delay(kTaskScrollSeconds);
  }
  ArrowHelper::Handle_To_UI_Only(viewName, _binderId, _setting);
  // False means that no hole was cut, and then the player may move the camera. With a hole the
  // flag is left as it is.
  if (!HandleUI()) LetCameraMove(true);
  co_return true;
}

// A view that the steps before let open may have been closed again before the arrow came: the arrow
// waits until the player opens it once more. Opened anew while the guide runs, the view has its
// widgets locked again, so what the arrow points at is freed.
Task<> WorkNode_Action_ArrowGuide2Open::WaitForTheViewAgain(std::string viewName) {
  // The lambda holds viewName by reference. That works because the name is passed by value and so
  // lives in this coroutine's frame through the wait; a reference parameter could outlive its
  // string.
  co_await WaitUntil([&viewName] { return Game::UI()->IsOpened(viewName); });
  // Looked up after the wait, because the binder has to belong to the view as it is open now.
  // _binderId was settled by PointAtUI before it waited.
  const Handle<UIDataBinder> binder = FindViewBinder(GetUGUIView(viewName).object);
  if (binder) SetWidgetsAvailable(binder->FindByID(_binderId), true);
}

bool WorkNode_Action_ArrowGuide2Open::HandleUI() {
  const Ref<const Guide2_GuideData> row = TableData();
  const Handle<Node> view = GetUGUIView(row->ArrowGuideUIName).object;
  // A view parked under PendNode counts as not shown, and the mask is not even opened for it.
  if (!view || view->Parent() == Game::UI()->PendNode()) return false;
  const auto mask = RefCast<WorkNodeView_HoleMask2>(OpenViewUGUI(kHoleMaskView));
  const Handle<UIDataBinder> binder = FindViewBinder(view);
  if (!binder) {
    Log::Debug("find binder data is null. " + view->name);
    return false;
  }
  Handle<Node> target = binder->FindByID(row->ArrowGuideToID_UI);
  // The row's own id is tried first here. Only when it finds no node does a forced task guide fall
  // back to the last live binder.
  if (!target && IsForcedTaskGuide()) {
    const std::optional<int> last = LastLiveBinder(view);
    if (!last) {
      if (row->ArrowGuideToID_UI < 1) Log::Error("taskview have no binder id===");
      return false;
    }
    target = binder->FindByID(*last);
  }
  if (!target || !mask) return false;
  const Vec2 size = WorkNodeView_HoleMask2::CalculateUI_PosAndSize(target)->second;
  mask->CutMaskHole(row->ArrowHole == 0, target, size.x, size.y, row->SwitchMaskDuration);
  return true;
}

// The pointing may outlast the step, until its flow stops.
void WorkNode_Action_ArrowGuide2Open::OnStop() {
  // Has to come before the closing below: a Point still waiting for its view or for the scroll
  // could otherwise put the arrow up after it was taken down.
  _routines.StopAll();
  WorkNode_Action_UI2::OnStop();
  CloseArrowAndHole();
}

void WorkNode_Action_ArrowGuide2Open::OnDestroy() {
  // The coroutine works on this object's _setting and _binderId, so it must not outlive the node.
  _routines.StopAll();
  WorkNode_Action_UI2::OnDestroy();
}

WorkFlowStatus WorkNode_Action_ArrowGuide2Close::OnUpdate() {
  CloseArrowAndHole();
  // CC_GUIDE_START_CAMERA answers the CC_GUIDE_STOP_CAMERA that Point sent once the arrow was
  // placed; the other two messages are the same on both sides.
  DispatchAll({LocalMessageType::CC_GUIDE_START_CAMERA, LocalMessageType::ClearAllWork,
               LocalMessageType::BuildingUnLock});
  return WorkFlowStatus::Success;
}

// Unlike the arrow's tests, these take positive ids only. A row from UI -1 to UI 5 is two-ended
// for the arrow, but here it falls through to Is_To_UI_Only.
bool WorkNode_Action_HandGuide2Open::Is_UI_To_UI() const {
  return TableData()->ArrowGuideFromID_UI >= 1 && TableData()->ArrowGuideToID_UI > 0;
}
bool WorkNode_Action_HandGuide2Open::Is_UI_To_Ground() const {
  return TableData()->ArrowGuideFromID_UI >= 1 && TableData()->ArrowGuideToID_3D > 0;
}
bool WorkNode_Action_HandGuide2Open::Is_Ground_To_Ground() const {
  return TableData()->ArrowGuideFromID_3D >= 1 && TableData()->ArrowGuideToID_3D > 0;
}
bool WorkNode_Action_HandGuide2Open::Is_To_Ground_Only() const {
  return TableData()->ArrowGuideToID_3D > 0;
}
bool WorkNode_Action_HandGuide2Open::Is_To_UI_Only() const {
  return TableData()->ArrowGuideToID_UI > 0;
}
bool WorkNode_Action_HandGuide2Open::Is_To_GameObject3D_Only() const {
  return !TableData()->ArrowGuideToGameObjectName_3D.empty();
}

void WorkNode_Action_HandGuide2Open::OnStart() {
  WorkNode_Action_UI2::OnStart();
  const Ref<const Guide2_GuideData> row = TableData();
  const auto anchor = static_cast<ArrowAnchors>(row->ArrowGuideDirection);
  // Same order as in Point, and for the same overlap. There is no coroutine, hole or camera flag
  // here: the hand is placed before OnStart returns, and a row that matches no case places
  // nothing.
  if (Is_UI_To_UI()) {
    HandHelper::Handle_UI_To_UI(row->ArrowGuideUIName, row->ArrowGuideFromID_UI,
                                row->ArrowGuideToID_UI);
  } else if (Is_UI_To_Ground()) {
    HandHelper::Handle_UI_To_Ground(row->ArrowGuideUIName, row->ArrowGuideFromID_UI,
                                    row->ArrowGuideToID_3D);
  } else if (Is_Ground_To_Ground()) {
    HandHelper::Handle_Ground_To_Ground(row->ArrowGuideFromID_3D);
  } else if (Is_To_Ground_Only()) {
    HandHelper::Handle_To_Ground_Only(row->ArrowGuideToID_3D, anchor, 0);
  } else if (Is_To_UI_Only()) {
    HandHelper::Handle_To_UI_Only(row->ArrowGuideUIName, row->ArrowGuideToID_UI, anchor, 0);
  } else if (Is_To_GameObject3D_Only()) {
    HandHelper::Handle_To_GameObject3D_Only(row->ArrowGuideToGameObjectName_3D);
  }
}

}  // namespace thornvale
