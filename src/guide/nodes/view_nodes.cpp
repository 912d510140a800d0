#include "guide/nodes/view_nodes.h"

#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/log.h"
#include "engine/base/parse.h"
#include "engine/scene/node.h"
#include "guide/guide_data_manager.h"
#include "player/utility.h"
#include "tables/Guide2.h"
#include "tasks/main_task_module.h"
#include "ui/guide_lock.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_data_binder.h"
#include "ui/ui_service.h"
#include "ui/view_tools.h"
#include "world/gesture_service.h"

namespace thornvale {
namespace {

// The views whose widgets a guide locks, when its row names none.
constexpr const char* kHudViews[] = {"hud_main", "FeaturesView", "CommonView",
                                     "HudGiftAndActivityView", "MainTaskView"};

}  // namespace

void WorkNode_Action_UIShow2::OnStart() {
  WorkNode_Action_UI2::OnStart();
  const Ref<const Guide2_GuideData> row = TableData();
  OpenViewUGUI(row->UIName, Payload(Guide2_GuideData::Get(row->ID)));
}

void WorkNode_Action_UIClose2::OnStart() {
  WorkNode_Action_UI2::OnStart();
  const Ref<const Guide2_GuideData> row = TableData();
  if (row && !row->UIName.empty()) return CloseViewUGUI(row->UIName);
  Game::Sequence()->ClearAllUnUsed();
  Game::UI()->CloseAllViewIgnoreHudAndLevelUpPanel(true);
}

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
  if (!Utility::IsSelfCityScene()) return WorkFlowStatus::Success;
  if (selectBinder.empty()) FindObjWithInteractionId();
  for (const Handle<Node>& node : selectBinder) {
    if (!node) continue;
    SetValue(node, IsActivity());
    for (const auto& [name, below] : ViewTools::collectAllGameObjects(node)) {
      if (below != node) SetValue(below, IsActivity());
    }
  }
  return WorkFlowStatus::Success;
}

void WorkNode_Action_UIEnableInteraction2::FindObjWithInteractionId() {
  const Ref<const Guide2_GuideData> row = TableData();
  if (!row || row->InteractionID_UIName.empty()) {
    for (const char* view : kHudViews) {
      if (const GuideViewLookup found = GetUGUIView(view)) FindGoBySelectBinderData(found.object);
    }
  } else if (const GuideViewLookup found = GetUGUIView(row->InteractionID_UIName)) {
    FindGoBySelectBinderData(found.object);
  }
}

void WorkNode_Action_UIEnableInteraction2::FindGoBySelectBinderData(Handle<Node> root) {
  Handle<UIDataBinder> binder = root->Get<UIDataBinder>();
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
  Listen(LocalMessageType::CC_ADD_TASK_WITH_LOGIC);
  std::vector<int> ids;
  for (const std::string& text : SplitString(row->TaskID, '|')) {
    const std::optional<int> id = TryParseInt(text);
    if (!id) Log::Error("task id error in guide. ,str:{0} id:{1}", row->TaskID, row->ID);
    ids.push_back(id.value_or(0));
  }
  Log::Debug(ids.size() == 1 ? " start enter TryTakeTask taskIds.Length == 1"
                             : " start enter TryTakeTask taskIds.Length > 1");
  // In the device's own mode the tasks are made on the device, however many there are.
  if (GuideDataManager::Instance().CheckLocalTaskInfo()) {
    Injected<IMainTaskModule>()->TriggerTakeTaskWithGuide(ids);
  } else {
    for (const int id : ids) GuideDataManager::Instance().GetTaskInfo(id);
  }
}

void WorkNode_Action_TouchTask2::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::CC_ADD_TASK_WITH_LOGIC)) status = WorkFlowStatus::Success;
}

void WorkNode_Action_TouchTask2::OnReset() {
  WorkNode_Action_FunctionBase2::OnReset();
  StopListening(LocalMessageType::CC_ADD_TASK_WITH_LOGIC);
  if (std::exchange(_locked, false)) Injected<IGestureService>()->UnlockScreen(LockType::OnlyWorld);
}

}  // namespace thornvale
