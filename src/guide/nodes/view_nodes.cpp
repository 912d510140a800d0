/*
 * Opens, closes and locks parts of the interface for the guide, takes its main tasks and shows its
 * animations. Most steps act on the view that their guide row names and finish at once; the part
 * switch waits until its view exists, the task step until a task is added, and the animation until
 * a tap or a drag. What a step finds or holds, such as nodes, buttons or the screen lock, lives
 * until OnReset, which lets it go so that the next run looks again.
 */
#include "guide/nodes/view_nodes.h"

#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/log.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/base/parse.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "guide/guide_data_manager.h"
#include "guide/views/work_node_view_ui_animation2.h"
#include "player/utility.h"
#include "services/input/gesture_service.h"
#include "tables/Guide2.h"
#include "tasks/main_task_module.h"
#include "ui/guide_lock.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_data_binder.h"
#include "ui/ui_service.h"
#include "ui/view_tools.h"

namespace thornvale {
namespace {

// The views whose widgets a guide locks, when its row names none.
constexpr const char* kHudViews[] = {"hud_main", "FeaturesView", "CommonView",
                                     "HudGiftAndActivityView", "MainTaskView"};

// The animation's buttons wait this long, so that a tap meant for what came before misses them.
constexpr float kButtonsAfter = 2;
// One way of the fade: the button goes from clear to full in 0.7 seconds and back in another 0.7,
// so a whole pulse takes 1.4.
constexpr float kButtonPulse = 0.7f;

}  // namespace

void WorkNode_Action_UIShow2::OnStart() {
  WorkNode_Action_UI2::OnStart();
  const Ref<const Guide2_GuideData> row = TableData();
  OpenViewUGUI(row->UIName, Payload(Guide2_GuideData::Get(row->ID)));
}

void WorkNode_Action_UIClose2::OnStart() {
  WorkNode_Action_UI2::OnStart();
  const Ref<const Guide2_GuideData> row = TableData();
  // A named view is closed alone. Without a name, the unused sequences are cleared and then
  // everything except the HUD and the level-up panel is closed.
  if (row && !row->UIName.empty()) return CloseViewUGUI(row->UIName);
  Game::Sequence()->ClearAllUnUsed();
  Game::UI()->CloseAllViewIgnoreHudAndLevelUpPanel(true);
}

// Polls until the view is there. The stored object marks the work as done, so the part is switched
// once for each run, and OnReset clears the mark.
WorkFlowStatus WorkNode_Action_UIActivePart2::OnUpdate() {
  if (!gameObject) {
    const Ref<const Guide2_GuideData> row = TableData();
    const GuideViewLookup view = GetUGUIView(row->ActivePart_UIName);
    if (!view) return WorkFlowStatus::Running;
    gameObject = view.object;
    view.object->Get<UIDataBinder>()->FindByID(row->ActivePartID_UI)->SetActive(Shown());
  }
  return WorkFlowStatus::Success;
}

void WorkNode_Action_UIActivePart2::OnReset() {
  WorkNode_Action_UI2::OnReset();
  gameObject = nullptr;
}

// The interaction switch.

WorkFlowStatus WorkNode_Action_UIEnableInteraction2::OnUpdate() {
  // Outside the player's own city there is nothing to lock, and the step passes without touching a
  // widget.
  if (!Utility::IsSelfCityScene()) return WorkFlowStatus::Success;
  if (selectBinder.empty()) FindObjWithInteractionId();
  for (const Handle<Node>& node : selectBinder) {
    // Empty entries are expected: FindGoBySelectBinderData stores null for an id that is no
    // number, and a node may be gone since it was found.
    if (!node) continue;
    SetValue(node, IsActivity());
    for (const auto& [name, below] : ViewTools::collectAllGameObjects(node)) {
      // The collected objects can include the node itself, which has just been set above.
      if (below != node) SetValue(below, IsActivity());
    }
  }
  return WorkFlowStatus::Success;
}

void WorkNode_Action_UIEnableInteraction2::FindObjWithInteractionId() {
  const Ref<const Guide2_GuideData> row = TableData();
  if (!row || row->InteractionID_UIName.empty()) {
    for (const char* view : kHudViews) {
      // A HUD view that is not there at the moment is passed over; the others are still locked or
      // unlocked.
      if (const GuideViewLookup found = GetUGUIView(view)) FindGoBySelectBinderData(found.object);
    }
  } else if (const GuideViewLookup found = GetUGUIView(row->InteractionID_UIName)) {
    FindGoBySelectBinderData(found.object);
  }
}

void WorkNode_Action_UIEnableInteraction2::FindGoBySelectBinderData(Handle<Node> root) {
  Handle<UIDataBinder> binder = root->Get<UIDataBinder>();
  // The binder may sit below the root, even on an inactive child. If there is none, it is logged
  // and this view adds nothing.
  if (!binder) binder = root->GetInChildren<UIDataBinder>(Include::Inactive);
  if (!binder) {
    Log::Error("find binder data is null. {0}", root->name);
    return;
  }
  const Ref<const Guide2_GuideData> row = TableData();
  if (!row || row->InteractionID_UI.empty()) {
    for (const Binder& bound : binder->Binders()) selectBinder.push_back(bound.mObj);
    for (const Binder& bound : binder->DynamicBinders()) selectBinder.push_back(bound.mObj);
    return;
  }
  // For example "12|x|15" gives the node of 12, a null and the node of 15. An empty column takes
  // every bound object instead, fixed and dynamic.
  for (const std::string& id : SplitString(row->InteractionID_UI, '|')) {
    const std::optional<int> number = TryParseInt(id);
    selectBinder.push_back(number ? binder->FindByID(*number) : nullptr);
  }
}

void WorkNode_Action_UIEnableInteraction2::SetValue(const Handle<Node>& node,
                                                    bool isAvailable) const {
  const Ref<const Guide2_GuideData> row = TableData();
  const bool namedView = row && !row->InteractionID_UIName.empty();
  // During a forced guide the HUD is never unlocked here.
  const bool isOpen = namedView ? isAvailable : isAvailable && !CConst::IsForceGuide();
  const char* name = IsActivity() ? "WorkNode_Action_UIEnableInteraction2"
                                  : "WorkNode_Action_UIDisEnableInteraction2";
  if (row) {
    Log::Debug("{0}.SetValue() isAvailable={1}, isOpen={2}, TableData={3}", name, isAvailable,
               isOpen, row->ID);
  } else {
    Log::Debug("{0}.SetValue() isAvailable={1}, isOpen={2}", name, isAvailable, isOpen);
  }
  SetWidgetsAvailable(node, isOpen);
}

void WorkNode_Action_UIEnableInteraction2::OnReset() {
  WorkNode_Action_UI2::OnReset();
  selectBinder.clear();
}

// Taking the guide's main tasks.

void WorkNode_Action_TouchTask2::OnStart() {
  WorkNode_Action_FunctionBase2::OnStart();
  status = WorkFlowStatus::Running;
  // Runs after Running is set, because an empty TaskID sets Success inside. The world is locked in
  // that case too, until OnReset.
  TryTakeTask();
  Injected<IGestureService>()->LockScreen(LockType::OnlyWorld);
  _locked = true;
}

void WorkNode_Action_TouchTask2::TryTakeTask() {
  Log::Debug(" start enter TryTakeTask");
  const Ref<const Guide2_GuideData> row = TableData();
  if (row->TaskID.empty()) {
    Log::Debug(" start enter TryTakeTask but taskstr is null");
    status = WorkFlowStatus::Success;
    return;
  }
  // Listening starts before any task is asked for, so a task that is added during the call is not
  // missed.
  Listen(LocalMessageType::CC_ADD_TASK_WITH_LOGIC);
  std::vector<int> ids;
  // "101|102" gives the ids 101 and 102. A part that is no number is logged and stands in the list
  // as 0.
  for (const std::string& text : SplitString(row->TaskID, '|')) {
    const std::optional<int> id = TryParseInt(text);
    if (!id) Log::Error("task id error in guide. ,str:{0} id:{1}", row->TaskID, row->ID);
    ids.push_back(id.value_or(0));
  }
  Log::Debug(ids.size() == 1 ? " start enter TryTakeTask taskIds.Length == 1"
                             : " start enter TryTakeTask taskIds.Length > 1");
  // In the device's own mode the tasks are made on the device, however many there are: the
  // first farming stays off the server until its summary, and a server take of several would
  // leave the server holding tasks that the device never made.
  if (GuideDataManager::Instance().CheckLocalTaskInfo()) {
    Injected<IMainTaskModule>()->TriggerTakeTaskWithGuide(ids);
  } else {
    for (const int id : ids) GuideDataManager::Instance().GetTaskInfo(id);
  }
}

void WorkNode_Action_TouchTask2::handleEvent(const EventObject& event) {
  // The event's content is not looked at: the first task added ends the step, even when several
  // were asked for.
  if (event.Is(LocalMessageType::CC_ADD_TASK_WITH_LOGIC)) status = WorkFlowStatus::Success;
}

void WorkNode_Action_TouchTask2::OnReset() {
  WorkNode_Action_FunctionBase2::OnReset();
  StopListening(LocalMessageType::CC_ADD_TASK_WITH_LOGIC);
  // Unlocks only what this node locked, and once: a reset without a start, or a second reset,
  // finds false and leaves the lock of others alone.
  if (std::exchange(_locked, false)) Injected<IGestureService>()->UnlockScreen(LockType::OnlyWorld);
}

// The guide's animations.

void WorkNode_Action_UIShow2OpenAnimationCommon::OnStart() {
  WorkNode_Action_UI2::OnStart();
  CreateView();
  DispatchEvent(LocalMessageType::CC_GUIDE_FEED_START);
}

std::pair<Ref<WorkNodeView_UIAnimation2>, Handle<Node>>
WorkNode_Action_UIShow2OpenAnimationCommon::CreateView() {
  const Ref<IUIService> ui = Game::UI();
  constexpr const char* kView = WorkNodeView_UIAnimation2::kKey;
  // An open view is reused as it is, without playing the animation again, and the first child of
  // its root is returned. Either part of the result can be null, so callers check before use.
  if (ui->IsOpened(kView)) {
    const auto view = RefCast<WorkNodeView_UIAnimation2>(ui->GetVmByName(kView));
    const Handle<Node> root = view ? view->transform : nullptr;
    return {view, root && root->ChildCount() > 0 ? root->Child(0) : nullptr};
  }
  const Ref<const Guide2_GuideData> row = TableData();
  const auto view = RefCast<WorkNodeView_UIAnimation2>(OpenViewUGUI(kView));
  if (!view) return {};
  const Handle<Node> child = view->SetChild(row->UIAnimation_UIName);
  view->PlayAnimation(row->UIAnimation_AnimationName);
  return {view, child};
}

void WorkNode_Action_UIShow2OpenAnimation::OnStart() {
  WorkNode_Action_UIShow2OpenAnimationCommon::OnStart();
  DispatchEvent(LocalMessageType::EVENT_GUIDE_START_ACTION, ID());
  Listen(LocalMessageType::CC_MoveDragOut);
  // The parent's OnStart has already opened the view, so this call normally takes the reuse path
  // and only fetches the view and its child.
  const auto [view, child] = CreateView();
  ui = view;
  mStatus = WorkFlowStatus::Running;
  if (child) {
    bgButton = child->Get<Button>();
    // The background button may sit on the child or on the child's first child. It is disabled
    // until ShowButtons, as is the one named "Button" below.
    if (!bgButton && child->ChildCount() > 0) bgButton = child->Child(0)->Get<Button>();
    if (bgButton) {
      bgButton->interactable = false;
      bgButton->onClick.Add({this, &WorkNode_Action_UIShow2OpenAnimation::Dismiss});
    }
    if (child->ChildCount() > 0) {
      // Looked for under the first child, then directly under the child. Without it the step can
      // still end through the background button or the drag event.
      Handle<Node> button = child->Child(0)->Find("Button");
      if (!button) button = child->Find("Button");
      if (button) {
        btn = button->Get<Button>();
        if (btn) {
          btn->interactable = false;
          btn->onClick.Add({this, &WorkNode_Action_UIShow2OpenAnimation::Dismiss});
        }
        canvasGroup = button->Get<CanvasGroup>();
        if (canvasGroup) canvasGroup->alpha = 0;
      }
    }
  }
  time_ = kButtonsAfter;
  isShowBtn = false;
}

WorkFlowStatus WorkNode_Action_UIShow2OpenAnimation::OnUpdate() {
  time_ -= Clock::DeltaTime();
  // With frames of 0.5 seconds the time goes 1.5, 1, 0.5, 0, so the fourth update shows the
  // buttons and may take input in that same call.
  if (time_ > 0) return mStatus;
  if (!isShowBtn) ShowButtons();
  if (btn && btn->interactable && OnUpdateInputPosition()) {
    CloseViewUGUI(WorkNodeView_UIAnimation2::kKey);
    mStatus = WorkFlowStatus::Success;
  }
  return mStatus;
}

void WorkNode_Action_UIShow2OpenAnimation::ShowButtons() {
  // Set first and checked in OnUpdate, so that the endless fade is started only once and not again
  // in each frame.
  isShowBtn = true;
  if (canvasGroup) TweenFade(canvasGroup, 1, kButtonPulse)->SetLoops(-1, LoopType::Yoyo);
  if (btn) btn->interactable = true;
  if (bgButton) bgButton->interactable = true;
}

// Shared by both buttons. Only this way out sends CC_GUIDE_FEED_START; the drag event and the
// input check in OnUpdate just close the view.
void WorkNode_Action_UIShow2OpenAnimation::Dismiss() {
  DispatchEvent(LocalMessageType::CC_GUIDE_FEED_START);
  CloseViewUGUI(WorkNodeView_UIAnimation2::kKey);
  mStatus = WorkFlowStatus::Success;
}

void WorkNode_Action_UIShow2OpenAnimation::handleEvent(const EventObject& event) {
  if (!event.Is(LocalMessageType::CC_MoveDragOut)) return;
  CloseViewUGUI(WorkNodeView_UIAnimation2::kKey);
  mStatus = WorkFlowStatus::Success;
}

void WorkNode_Action_UIShow2OpenAnimation::OnReset() {
  WorkNode_Action_UIShow2OpenAnimationCommon::OnReset();
  // Pairs with the Listen in OnStart, so that a drag after the step has ended no longer closes the
  // view.
  StopListening(LocalMessageType::CC_MoveDragOut);
  mStatus = WorkFlowStatus::Running;
  ui = nullptr;
  bgButton = btn = nullptr;
  canvasGroup = nullptr;
}

void WorkNode_Action_UIShow2CloseAnimationCommon::OnStart() {
  WorkNode_Action_UI2::OnStart();
  // Closes by key and so needs nothing from the node that opened the animation.
  CloseViewUGUI(WorkNodeView_UIAnimation2::kKey);
}

}  // namespace thornvale
