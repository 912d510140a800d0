// Where the task window's target leads.
#include "activities/limit_time_activity.h"
#include "activities/scraps/scraps_data.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "engine/anim/tween.h"
#include "guide/arrow_helper.h"
#include "hud/views/common_view.h"
#include "hud/views/hud_gift_and_activity_view.h"
#include "navigation/skip.h"
#include "services/activities/activity_type.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "tables/Farm.h"
#include "tables/Guide2.h"
#include "tables/Instance.h"
#include "tables/MainTask.h"
#include "tables/ScrapsPaper.h"
#include "tasks/handlers/task_kinds.h"
#include "tasks/main_task_module_impl.h"
#include "tasks/views/main_task_window_view.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "world/camera_controller.h"

namespace thornvale {

// Sent when a target's go-to finds nothing to lead to.
struct AE_TaskNoFindTarget {
  // Both ids default to 0; OnFindBtnClicked2 fills them by name just before the event is sent.
  int mainTaskId = 0;
  int targetId = 0;

  // Hands each member to the visitor under its own name, so a field added to the struct must be
  // added here too or the visitor does not see it.
  void Fields(auto& visit) {
    visit("mainTaskId", mainTaskId);
    visit("targetId", targetId);
  }
};

namespace {

// This and the next two are compared with a task row's TaskType. IsShortcut accepts them only
// together with kShortcutKind.
constexpr int kScrapsCollect = 60;
constexpr int kCollect = 19;
constexpr int kOpenUIFinish = 156;
constexpr int kShortcutKind = 4;
constexpr int kScrapsInstanceType = 3;
constexpr int kScrapsPassTarget = -9;
constexpr int kSpecialTarget = 43040011;
constexpr int kSpecialBuilding = 835101;
constexpr int kInstanceEntryTarget = 201001;
// One name serves to open the view, to look it up again after the delay and to compare with the
// row's UIKey, so all three uses depend on this spelling.
constexpr char kInstanceEntry[] = "InstanceEntryView";
constexpr float kHandDelay = 0.5f;
constexpr float kAnimalMoveSeconds = 0.5f;

// Null stands both for a missing instance row and for one of another type, so callers need a
// single check.
Ref<Instance_Data> ScrapsInstance(const MainTask_Data& row) {
  const Ref<Instance_Data> instance = Instance_Data::Get(row.InstanceID);
  return instance && instance->InstanceType == kScrapsInstanceType ? instance : nullptr;
}

}  // namespace

// False when no guide step is running as well as when the running step has nextId -1. The tap
// handlers ignore a tap in either case while a guide runs.
bool MainTaskWindowView::GuideHasNextStep() const {
  const Ref<const Guide2_GuideData> step = Game::Guide()->GetCurRunningGuideData();
  return step && step->nextId != -1;
}

bool MainTaskWindowView::OverlayAnimates() const {
  return mCommonView && mCommonView->IsPlayingAnimation();
}

// The card is reused from task to task: what one target wired on the card, its round magnifier
// and the small one over the picture goes before the next is drawn, or a tap there led to the
// last target, of another kind, or closed the card and led nowhere.
void MainTaskWindowView::ClearGoTo(Handle<Node> area) {
  // Covers the card area's own button, its round magnifier and the small one. A button on _root is
  // not in this list, which is why SetFindBtn clears that one itself.
  for (const Handle<Node>& node : {area, area->Find("Find"), _taskSkip2}) {
    // Get is used rather than GetOrAddComponent, so a node without a button stays without one, and
    // a missing node is passed over.
    if (const Handle<Button> button = node ? node->Get<Button>() : Handle<Button>{})
      button->onClick.Clear();
  }
}

// Both magnifiers take the tap of the target's go-to: each is a button of its own, which keeps a
// tap from the card's, and a magnifier that ran nothing left the card closing and leading nowhere.
// The round one also tells a running guide of the tap; the small one waits, as the card does.
void MainTaskWindowView::WireMagnifiers(Handle<Node> area, Callback<> goTo) {
  // "Find" must exist under the area and already carry a Button. Only the small magnifier gets one
  // added when it has none.
  SetOnClick(area->Find("Find")->Get<Button>(), goTo);
  const Handle<Button> magnifier = GetOrAddComponent<Button>(_taskSkip2);
  SetOnClick(magnifier, goTo);
  magnifier->interactable = !GuideRuns();
  if (const Handle<Image> graphic = _taskSkip2->Get<Image>()) graphic->raycastTarget = true;
}

// Wires the whole card through _root, unlike SetFindBtn2, which uses the area's button. Old
// listeners are cleared before the early returns, so a met target or one without a go-to keeps no
// tap from the task shown before.
void MainTaskWindowView::SetFindBtn(int index, int id, Handle<Node> area) {
  const Handle<Node> find = area->Find("Find");
  const bool met = _mainTask->GetIsCompletedWithTargetId(id);
  SelfSetActive(find, !met);
  const Handle<Button> rootButton = GetOrAddComponent<Button>(_root);
  rootButton->onClick.Clear();
  ClearGoTo(area);
  if (met) return;
  SelfSetActive(find, _mainTask->HasCanGoto());
  if (!_mainTask->HasCanGoto()) return;
  // The icon lets taps through to the button; "Find" is the button here, and keeps its own.
  if (const Handle<Node> icon = area->Find("Icon")) {
    // Were the icon a raycast target, it would take the tap meant for the card's button.
    if (const Handle<Image> graphic = icon->Get<Image>()) graphic->raycastTarget = false;
  }
  // The id is captured by value, so the tap leads to the target drawn here whatever is drawn
  // later.
  rootButton->onClick.Add({this, [this, id] { OnFindBtnClicked(id); }});
  rootButton->interactable = !GuideRuns();
  WireMagnifiers(area, {this, [this, id] { OnFindBtnClicked(id); }});
  UIDataBinder::DynamicBindProxy(index, gameobject, find);
}

// Starts from a hidden magnifier and no listeners, and shows and wires them only once ResourceGoTo
// returns something to run. A completed target stops before that, so its card keeps no go-to.
void MainTaskWindowView::SetFindBtn2(int index, int id, Handle<Node> area) {
  const Handle<Button> button = GetOrAddComponent<Button>(area);
  ClearGoTo(area);
  const Handle<Node> find = area->Find("Find");
  SelfSetActive(find, false);
  if (_mainTask->GetIsCompletedWithTargetId(id)) return;
  button->interactable = !GuideRuns();
  const Callback<> goTo = ResourceGoTo(id);
  if (!goTo) return;
  SelfSetActive(find, true);
  SetOnClick(button, goTo);
  WireMagnifiers(area, goTo);
  // Only an ordinary go-to binds the small magnifier to this index; shortcut tasks skip the
  // binding.
  if (!IsShortcut(*_mainTask->MainTaskData()))
    UIDataBinder::DynamicBindProxy(index, gameobject, _taskSkip2);
}

// Type and kind must both match. A row with type 60 and kind 4 is a shortcut, while type 60 with
// kind 3 is handled as an ordinary go-to.
bool MainTaskWindowView::IsShortcut(const MainTask_Data& row) {
  const int type = row.TaskType;
  return (type == kScrapsCollect || type == kCollect || type == kOpenUIFinish) &&
         row.TaskKind == kShortcutKind;
}

// What a tap on a resource target runs: a shortcut of its kind, or its go-to when it has one.
Callback<> MainTaskWindowView::ResourceGoTo(int id) {
  // An empty callback means there is nothing to lead to, and SetFindBtn2 then leaves the magnifier
  // hidden. Shortcuts are matched first, so HasCanGoto decides here only for the other tasks.
  const Ref<MainTask_Data> row = _mainTask->MainTaskData();
  if (IsShortcut(*row)) {
    if (row->TaskType == kScrapsCollect) return {this, &MainTaskWindowView::OnShowHandScraps};
    if (row->TaskType == kOpenUIFinish) return {this, &MainTaskWindowView::OnDuplicateReward};
    return {this, [this, id] { OnFindBtnClicked2(id); }};
  }
  if (!_mainTask->HasCanGoto()) return {};
  return {this, [this, id] { OnFindBtnClicked2(id); }};
}

void MainTaskWindowView::OnShowHandScraps() {
  // Each tap handler asks TakesPress first, so a refused press goes no further.
  if (!TakesPress()) return;
  const Ref<Instance_Data> instance = ScrapsInstance(*_mainTask->MainTaskData());
  if (!instance) return;
  const Ref<ScrapsPaper_Config> config = ScrapsPaper_Config::Get(instance->MainInstance);
  if (!config) return;
  const bool passRuns =
      Injected<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::CopyBp, 0) != nullptr;
  // The two branches exclude each other by BpGroupId. A nonzero group needs the activity to be
  // running and points an arrow at the drop target; group 0 needs paper data and goes through the
  // HUD. With neither condition met the tap does nothing.
  if (config->BpGroupId != 0 && passRuns) {
    const Handle<Node> target = CommonView::GetDropTargetObj(kScrapsPassTarget);
    if (!target) return;
    // The callback is owned by the target node, not by this window, and captures that node alone.
    DelayedCall(kHandDelay, {target, [target] {
                               ArrowSetting setting = ArrowSetting::DelayedTimeSetting(3);
                               setting.SetOffset({-20, 50});
                               setting.ArrowDir = static_cast<int>(ArrowDir::DirLeft);
                               ArrowHelper::Handle_To_UI_Only(target, setting, "new BP");
                             }});
  } else if (config->BpGroupId == 0 &&
             Injected<IScrapsDataImpl>()->GetPaperData(instance->MainInstance)) {
    HudGiftAndActivityView::Handle_To_DuplicateActivityContentScrapsIconBtn("ScrapsIconBtn2",
                                                                            instance->MainInstance);
  }
}

void MainTaskWindowView::OnDuplicateReward() {
  if (!TakesPress()) return;
  if (const Ref<Instance_Data> instance = ScrapsInstance(*_mainTask->MainTaskData())) {
    HudGiftAndActivityView::Handle_To_DuplicateActivityContentScrapsIconBtn("DuplicateAwardBtn",
                                                                            instance->MainInstance);
  }
}

void MainTaskWindowView::OnFindBtnClicked(int id) {
  // An animating overlay or a task without a go-to ends the tap here with the window still open.
  if (!TakesPress() || OverlayAnimates() || !_mainTask->HasCanGoto()) return;
  if (!GuideRuns()) {
    _mainTask->GotoTip(id);
    return CloseWindow();
  }
  // Under a guide the tap belongs to the guide: with no next step it is ignored, otherwise the
  // window closes first and the event follows. GotoTip is not called on this path.
  if (!GuideHasNextStep()) return;
  CloseWindow();
  EventSystem::Instance().Dispatch(LocalMessageType::CC_MainTaskFindBtnClicked);
  Log::Warning("{0} OnFindBtnClicked CloseWindow", "MainTaskWindowView");
}

void MainTaskWindowView::OnFindBtnClicked2(int id) {
  if (!TakesPress() || OverlayAnimates() || !_mainTask->HasCanGoto()) return;
  if (GuideRuns()) {
    if (!GuideHasNextStep()) return;
    CloseWindow();
    return EventSystem::Instance().Dispatch(LocalMessageType::CC_MainTaskFindBtnClicked);
  }
  // Runs ahead of all the routes below. The special target, an animal and the instance entry each
  // return early, so only the general route reaches GotoTip and CloseWindow2.
  onClose2();
  task_goto::StopTheSwipesGlide();
  if (id == kSpecialTarget) {
    Skip::Helper()->SkipToBuilding(kSpecialBuilding, false);
    return;
  }
  // Asked before the general route, so an animal found on the map wins over GotoTip.
  if (OnAnimalNpcFind(id)) return;
  if (id == kInstanceEntryTarget) {
    OpenView(kInstanceEntry, id);
    // After half a second the view may be gone, so it is looked up by name again instead of being
    // captured. If it, or its icon, is not there, no hand is shown.
    DelayedCall(kHandDelay, {this, [] {
                               const Ref<BaseUIView> entry =
                                   Game::UI()->GetVmByName(kInstanceEntry);
                               if (!entry || !Game::UI()->IsOpened(kInstanceEntry)) return;
                               const Handle<Node> icon = entry->gameobject->FindDeep("Root/Icon");
                               if (!icon) return;
                               ArrowSetting setting = ArrowSetting::DelayedTimeSetting(4);
                               setting.ArrowAnchor = static_cast<int>(ArrowAnchors::DirDown);
                               setting.SetOffset({5, 125});
                               setting.ArrowType = ArrowSetting::kHand;
                               ArrowHelper::Handle_To_UI_Only(icon, setting, kInstanceEntry);
                             }});
    return;
  }
  // A failed go-to is only reported; the steps after it still run and the window closes either
  // way.
  if (!_mainTask->GotoTip(id)) {
    Game::Sdk()->AnalyticsTrigger(
        AE_TaskNoFindTarget{.mainTaskId = _mainTask->MainTaskData()->id, .targetId = id});
  }
  SkipSpecialActivity();
  CloseWindow2();
}

// The animal that gives the item, if one stands on the map.
bool MainTaskWindowView::OnAnimalNpcFind(int itemId) {
  // The first row whose product matches decides. Later rows for the same item are not tried, even
  // when the first animal is not on the map.
  Ref<Farm_Animal> row;
  for (const Ref<Farm_Animal>& animal : Farm_Animal::All()) {
    if (animal->ProductGoodId == itemId) {
      row = animal;
      break;
    }
  }
  if (!row || row->AnimalId <= 0) return false;
  const Handle<FarmElfAI_Common> animal =
      FarmElfAIController::Instance().CheckAIModel(row->AnimalId);
  // False here sends the caller on to its other routes, so it must be returned before the camera
  // is touched.
  if (!animal) return false;
  // The position is copied once. The arrow points where the animal stood at the tap, even if it
  // walks on during the camera's half second, and the callback needs neither the animal nor the
  // window.
  const Vec3 at = animal->GetNode()->Position();
  CameraController::Instance()->SmoothMove(
      at, kAnimalMoveSeconds, {kNoOwner, [at] {
                                 ArrowHelper::Handle_To_Ground_Only(
                                     at, ArrowSetting::DelayedTimeSetting(4), std::nullopt, false);
                               }});
  return true;
}

// Only a type 156 task whose UIKey names the instance entry is finished here; for other tasks this
// does nothing.
void MainTaskWindowView::SkipSpecialActivity() {
  if (_mainTask->MainTaskData()->TaskType == kOpenUIFinish &&
      _mainTask->MainTaskData()->UIKey == kInstanceEntry)
    MainTaskModule::TryFinishTask(_mainTask);
}

}  // namespace thornvale
