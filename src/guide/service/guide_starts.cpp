// Starting, queueing, stopping and resuming the guides.
#include <algorithm>

#include "activities/activity_info.h"
#include "activities/enter_game/enter_game_popup.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "edit/edit_mode_manager.h"
#include "guide/service/guide_service_impl.h"
#include "guide/work_flow.h"
#include "guide/work_flow_service.h"
#include "guide/workflow/guide_work_flow_engines.h"
#include "instances/instance_data_module.h"
#include "launch/farm_state_param.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "services/input/gesture_service.h"
#include "social/other_build_farm_state_param.h"
#include "tables/EnterGame.h"
#include "tables/Guide2.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

using GroupType = SequenceLineChunkGroupType;

// Both ends belong to the range that may start on another farm: 6003250 passes, 6003251 does not.
constexpr int kVisitGuideFirst = 6003010;
constexpr int kVisitGuideLast = 6003250;
// The first level at which guides wait for the popups: level 3 starts at once, level 4 may be
// held.
constexpr int kLevelBeforePopups = 4;
// A popup row with this data_param is the one that releases the held guides.
constexpr int kGuidePopupParam = 9;
// The guide that first frames the island, and how far out the camera may be for it.
constexpr int kZoomedGuide = 5200000;
constexpr float kZoomedOut = 10;
constexpr float kZoomSeconds = 0.5f;
constexpr char kHoleMaskView[] = "WorkNodeView_HoleMask2";
constexpr char kArrowView[] = "WorkNodeView_ArrowGuide2";
constexpr char kDialogueView[] = "WorkNodeView_StoryDialogView2";
constexpr char kLevelUpView[] = "AccountLevelUpView";

// The marks trace a request through the log: 1.1 means held for the popups, 2.5 queued behind a
// running guide, 2.3 run.
void Stage(std::string_view mark) { Log::Warning("GuideServiceImpl StartGuideInternal {0}", mark); }

Ref<IInstanceDataModule> Instances() { return GameApp::Resolve<IInstanceDataModule>(); }

// Also false when the module is missing or the instance id is 0, and RunGuide then closes the open
// views.
bool InMainCity() {
  const Ref<IInstanceDataModule> instances = Instances();
  return instances && instances->InstanceId() != 0 && instances->ExistMajorCity();
}

bool VisitingAnotherFarm() {
  return FarmStateParam::CurrentStateParam().CustomData.Is<OtherBuildFarmStateParam>();
}

}  // namespace

bool GuideServiceImpl::StartEnterGameGuide() {
  return StartGuide(GUIDE_BEGINNER_DEFAULT_GROUP_NAME);
}

bool GuideServiceImpl::StartGuide(int id) {
  return StartGuideInternal(id, GroupType::Other, false);
}

bool GuideServiceImpl::StartGuide(int id, GroupType groupType) {
  return StartGuideInternal(id, groupType, false);
}

bool GuideServiceImpl::StartGuide(const std::string& group) {
  return StartGuide(group, GroupType::Other);
}

bool GuideServiceImpl::StartGuide(const std::string& group, GroupType groupType) {
  const std::optional<int> first = FirstId(group);
  // A group without a first id gives false before anything is logged, held or queued.
  return first && StartGuideInternal(*first, groupType, false);
}

bool GuideServiceImpl::StartPanelGuide(int id) {
  return StartGuideInternal(id, GroupType::Other, true);
}

bool GuideServiceImpl::StartPanelGuide(const std::string& group) {
  const std::optional<int> first = FirstId(group);
  return first && StartGuideInternal(*first, GroupType::Other, true);
}

// While the popups after a login wait, a guide of a player past the first levels waits for the
// popup row that is the guide's own.
bool GuideServiceImpl::StartGuideInternal(int id, GroupType groupType, bool isPanelGuide) {
  Stage("1");
  const Ref<IInstanceDataModule> instances = Instances();
  const bool storyDuplicate = instances && instances->isStoryDuplicate();
  // Any one of these lets the guide through: a story duplicate, a level below 4, or no popup
  // waiting. NeedPopup is asked last, only when the first two fail.
  if (storyDuplicate || SelfLevel() < kLevelBeforePopups ||
      !Injected<IEnterGamePopupImpl>()->NeedPopup()) {
    return StartNow(id, groupType, isPanelGuide);
  }
  Stage("1.1");
  // Nothing is checked yet: StartNow tests the visit, the progress and the table row when IsPopup
  // releases the guide, because they may have changed by then.
  _guideQueue.push_back({id, groupType, isPanelGuide});
  return false;
}

// At home every id passes; on another farm only the visit range does.
bool GuideServiceImpl::MayStartWhileVisiting(int id) const {
  return !VisitingAnotherFarm() || (id >= kVisitGuideFirst && id <= kVisitGuideLast);
}

bool GuideServiceImpl::StartNow(int id, GroupType groupType, bool isPanelGuide) {
  bool started = false;
  // The lambda returns nothing, so the result leaves through started. It turns true only after
  // RunGuide has returned, so an exception on the way leaves it false.
  Log::Guard([&] {
    try {
      Stage("2.1");
      if (!MayStartWhileVisiting(id)) return;
      Stage("2.2");
      const Ref<const Guide2_GuideData> row = Guide2_GuideData::Get(id);
      // The null test on the row must stay ahead of RunGuide, which takes the row by reference.
      if (!IsCanRunGuideInternal(id) || !row) return;
      // A destroyed flow counts as no flow, so a leftover pointer does not block the next guide.
      if (_curRunningWOrkFlow && !_curRunningWOrkFlow->IsDestroyed()) {
        Stage("2.4");
        started = QueueBehindRunningGuide(id);
        return;
      }
      Stage("2.3");
      RunGuide(*row, groupType, isPanelGuide);
      started = true;
    } catch (...) {
      Log::Warning("GuideServiceImpl StartGuideInternal 2 error!");
      throw;
    }
  });
  return started;
}

bool GuideServiceImpl::QueueBehindRunningGuide(int id) {
  // An id that already waits is not added again, and the caller gets false although the guide is
  // still due to run.
  if (std::ranges::count(_queueGuideGroup, id) > 0) return false;
  Stage("2.5 end");
  _queueGuideGroup.push_back(id);
  // The save is requested when the guide is queued, not when its turn comes.
  SaveGuide(id);
  return true;
}

Ref<GuideWorkFlowEngine> GuideServiceImpl::NewEngine(int id, bool isPanelGuide,
                                                     const std::string& group) {
  const auto engine = MakeRef<GuideWorkFlowEngine>();
  engine->SetIsPanelGuide(isPanelGuide);
  engine->SetGuideId(id);
  // A flow that finishes by itself sends the same event, with the group as its payload, that
  // EndRunningGuide broadcasts for a stopped one.
  engine->SetFinishNotifyEvent(static_cast<int>(LocalMessageType::EVENT_GUIDE_GROUP_OVER),
                               {Payload(group)});
  return engine;
}

void GuideServiceImpl::RunGuide(const Guide2_GuideData& row, GroupType groupType,
                                bool isPanelGuide) {
  if (!InMainCity()) {
    Stage("2.3.1");
    Game::UI()->CloseAllViewIgnoreHudAndLevelUpPanel(true);
    // The call above spares the level-up panel, so it has to be closed on its own.
    if (Game::UI()->IsOpened(kLevelUpView)) Game::UI()->CloseView(kLevelUpView);
  }
  Broadcast(LocalMessageType::STARTGUIDE);
  _curGuideWorkFlow = NewEngine(row.ID, isPanelGuide, row.Group);
  Stage("2.3.2");
  const Ref<WorkFlow> flow = Injected<IWorkFlowService>()->Fork(_curGuideWorkFlow);
  RecordRunningGuide(flow, row.Group);
  // A panel guide starts on the spot, while any other becomes a chunk of the UI sequence and is
  // not started here. Both come after RecordRunningGuide, which must precede the first step.
  if (isPanelGuide) {
    Stage("2.3.6");
    flow->Start();
  } else {
    Stage("2.3.7");
    auto guide = GuideChunkSetting(groupType, flow, row.Group);
    guide.Tag = "Guide : " + row.Group;
    guide.NotBeDel = true;
    Game::Sequence()->Insert(guide);
    // The way back to the main scene is inserted after the guide's own chunk and with the same
    // group type.
    if (row.IsStill == 1) {
      Stage("2.3.8");
      auto back = BackToMainSceneSetting(groupType);
      back.Tag = "Guide Back To Main Scene : " + row.Group;
      back.NotBeDel = true;
      Game::Sequence()->Insert(back);
    }
    Stage("2.3.x end");
  }
  // The limit itself counts: at a size of 10 the camera goes to the default zoom in half a second,
  // at 9.9 it stays as it is.
  if (row.ID == kZoomedGuide &&
      CameraController::Instance()->MainCamera()->orthographicSize >= kZoomedOut) {
    CameraController::Instance()->SmoothScale(CConst::CameraZoomDefalut, kZoomSeconds);
  }
}

// The flow is the running guide before its first step starts, so that the step saves itself and
// may stop the guide.
void GuideServiceImpl::RecordRunningGuide(const Ref<WorkFlow>& flow, const std::string& group) {
  _curRunningWOrkFlow = flow;
  _curRunningGroup = group;
}

// Goes past the popups, the visit range and IsCanRunGuideInternal; only a missing row or a live
// flow keeps the guide from starting now. With a live flow the id is queued without a save, and
// its later start goes through the usual checks.
void GuideServiceImpl::ForceRunGuide(int id) {
  const Ref<const Guide2_GuideData> row = Guide2_GuideData::Get(id);
  if (!row) return;
  if (_curRunningWOrkFlow && !_curRunningWOrkFlow->IsDestroyed()) {
    if (std::ranges::count(_queueGuideGroup, id) == 0) _queueGuideGroup.push_back(id);
    return;
  }
  _curGuideWorkFlow = NewEngine(id, false, row->Group);
  const Ref<WorkFlow> flow = Injected<IWorkFlowService>()->Fork(_curGuideWorkFlow);
  // Sent while the new flow is neither recorded nor started, so listeners do not find it as the
  // running guide.
  Broadcast(LocalMessageType::ClearAllWork);
  RecordRunningGuide(flow, row->Group);
  flow->Start();
}

void GuideServiceImpl::ForceRunGuide(const std::string& group) {
  if (const std::optional<int> first = FirstId(group)) ForceRunGuide(*first);
}

void GuideServiceImpl::JoinGuideInCur(int startId) {
  // Asking twice in a row for the same id would add its fork twice, and without an engine there is
  // nothing to add to.
  if (startId == _recordStartID || !_curGuideWorkFlow) return;
  _recordStartID = startId;
  Injected<IWorkFlowService>()->AddFork(startId, _curGuideWorkFlow);
}

// Looks at the head only; a bridge guide further back gives false.
bool GuideServiceImpl::QueneExistBridgeGuide() const {
  return !_queueGuideGroup.empty() && _queueGuideGroup.front() == BrigeGuideId;
}

bool GuideServiceImpl::IsPopup(const Ref<EnterGame_Popup>& row) {
  if (!row || row->data_param != kGuidePopupParam) return false;
  bool any = false;
  // The member is emptied before the first start, so no held guide can be started twice. With two
  // held, the first may run and the second then finds a live flow and queues behind it.
  for (const HeldGuide& held : std::exchange(_guideQueue, {})) {
    // StartNow stands left of the or, because the other way round the first success would skip the
    // remaining guides, which are no longer in the queue.
    any = StartNow(held.id, held.groupType, held.isPanelGuide) || any;
  }
  return any;
}

// The end of a guide.

void GuideServiceImpl::OnGuideGroupOver() {
  // Has to be cleared before StartNextQueued, which does nothing while a live flow is recorded.
  _curRunningWOrkFlow = nullptr;
  _curRunningGroup.clear();
  Injected<IGestureService>()->UnlockScreen(LockType::All);
  StartNextQueued();
}

// Takes at most one id per call. An early return leaves the queue as it was, so a later call can
// try again.
void GuideServiceImpl::StartNextQueued() {
  if (_queueGuideGroup.empty() || guideState) return;
  if (_curRunningWOrkFlow && !_curRunningWOrkFlow->IsDestroyed()) return;
  const bool editing = EditModeManager::Instance().CurrentMode() != CConst::EditMode::Normal;
  if (_queueGuideGroup.front() == BrigeGuideId && editing) return;
  const int id = _queueGuideGroup.front();
  _queueGuideGroup.pop_front();
  // The id has left the queue by now: the popup check may move it to _guideQueue, and a refusal in
  // StartNow drops it.
  StartGuideInternal(id, GroupType::Other, false);
}

// A guide that ended during a change of scene starts the next one once the scene is there.
void GuideServiceImpl::SetQuenGuideSate(bool state) {
  guideState = state;
  if (!state) StartNextQueued();
}

void GuideServiceImpl::FreeScreenAndHud() {
  Injected<IGestureService>()->UnlockScreen(LockType::All);
  Game::UI()->ActivityUIInteraction(true);
}

// Ends the running guide as finished, not as interrupted: its group is saved as done even if steps
// were left. Without a running flow it does nothing, so a repeated call has no effect.
void GuideServiceImpl::EndRunningGuide(bool closeDialogue) {
  // Taking the pointer out first means that a nested call, for instance from a listener of the
  // events below, returns at once.
  const Ref<WorkFlow> flow = std::exchange(_curRunningWOrkFlow, nullptr);
  if (!flow) return;
  const Ref<const Guide2_GuideData> row = GetCurRunningGuideData(*flow);
  // Between its rows, the guide's own group.
  const std::string group = row ? row->Group : std::exchange(_curRunningGroup, {});
  if (closeDialogue) Game::UI()->CloseView(kDialogueView);
  // The row and group are read and saved while the flow still exists; Destroy comes after.
  if (!group.empty()) SaveGroupFinished(group);
  flow->Destroy();
  Game::UI()->CloseView(kHoleMaskView);
  Game::UI()->CloseView(kArrowView);
  Broadcast(LocalMessageType::CC_GUIDE_START_CAMERA);
  Broadcast(LocalMessageType::EVENT_GUIDE_GROUP_OVER, group);
  FreeScreenAndHud();
}

void GuideServiceImpl::StopCurRunningGuide() { EndRunningGuide(false); }

void GuideServiceImpl::ForceStopCurRunningGuide() { EndRunningGuide(true); }

// Unlike a stop, this saves no group as finished and broadcasts no end of a group. The queues are
// emptied before the flow is destroyed, so nothing is left to start next.
void GuideServiceImpl::ClearAllData() {
  _recordStartID = -99999;
  _guideDic.clear();
  _guideProgress.clear();
  _queueGuideGroup.clear();
  _guideQueue.clear();
  if (const Ref<WorkFlow> flow = std::exchange(_curRunningWOrkFlow, nullptr)) {
    flow->Destroy();
    Game::UI()->CloseView(kHoleMaskView);
    Game::UI()->CloseView(kArrowView);
    Broadcast(LocalMessageType::CC_GUIDE_START_CAMERA);
  }
  FreeScreenAndHud();
}

// A change of an activity ends a guide that belongs to it, as a stop would, so that what waits for
// the guide's end goes on and the HUD comes back.
void GuideServiceImpl::OnActivityChanged(const EventObject& event) {
  const Ref<const Guide2_GuideData> row = GetCurRunningGuideData();
  const auto activity = event.m_eventData.As<thornvale::ActivityInfo>();
  // Ignores the event when no row is running, when it carries no activity, or when the activity's
  // type differs from the row's TriggerScene.
  if (!row || !activity || row->TriggerScene != activity->ActivityData().activityType) return;
  StopCurRunningGuide();
}

// Return points.

int GuideServiceImpl::JumpReturnPoint() {
  std::vector<Ref<const Guide2_GuideData>> collected;
  // The chain of popups is showing once it has shown a row; on entering the island it has not.
  const Ref<IEnterGamePopupImpl> popups = Injected<IEnterGamePopupImpl>();
  const bool popupsShowing = popups->IsPopped() && popups->Popup();
  for (const auto& [group, progress] : _guideProgress) {
    if (progress < 1) continue;
    const Ref<const Guide2_GuideData> row = Guide2_GuideData::Get(progress);
    if (!row) {
      Log::Warning("guide data  is null. id:{0}", progress);
      continue;
    }
    // A negative nextId marks a row with nothing after it to resume; while the popups show, no row
    // is collected at all.
    if (row->nextId < 0 || !IsCanStartByActivity(*row) || popupsShowing) continue;
    collected.push_back(row);
  }
  if (SikuLaState && InMainCity()) SikuLaState = false;
  // Zero tells the caller that there was nothing to resume.
  if (collected.empty()) return 0;
  const auto first = std::ranges::find(collected, FishGuideFirstId, &Guide2_GuideData::ID);
  const auto second = std::ranges::find(collected, FishGuideSecondId, &Guide2_GuideData::ID);
  // The iterators compare by position, so the swap happens only if the second fish guide stands
  // before the first.
  if (first != collected.end() && second != collected.end() && second < first) {
    std::iter_swap(first, second);
  }
  for (const Ref<const Guide2_GuideData>& row : collected) {
    if (row->returnId <= 0) continue;
    if (popupsShowing && popups->IsGuidePriority()) popups->Interrupt();
    // The first start may run at once; the ones after it then queue behind it, so the order of
    // collected is the order of play.
    StartGuideInternal(row->returnId, GroupType::Other, false);
  }
  // This is the first row's returnId, even when it is not positive and the loop passed over that
  // row.
  return collected.front()->returnId;
}

}  // namespace thornvale
