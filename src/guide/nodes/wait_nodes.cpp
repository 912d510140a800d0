/*
 * Holds a guide flow until a game event comes, some seconds pass or the player chooses in a
 * dialogue. A step begins its wait by subscribing or by opening a timer; the handler or callback
 * then turns the status to Success, which the flow reads through OnUpdate. What a wait still holds
 * when its step is over, be it a subscription, a timer or the screen lock, is given back in
 * OnReset, which the base runs for started steps alone.
 */
#include "guide/nodes/wait_nodes.h"

#include <stdexcept>

#include "core/game.h"
#include "core/local_message_names.h"
#include "core/log.h"
#include "core/timer.h"
#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "engine/scene/node.h"
#include "services/guide/guide_service.h"
#include "services/input/gesture_service.h"
#include "tables/Guide2.h"
#include "ui/guide_lock.h"
#include "ui/ui_data_binder.h"

namespace thornvale {
namespace {

// The task strip's details window opens and closes with the strip; it never ends a wait.
constexpr char kMainTaskWindow[] = "MainTaskWindowView";

}  // namespace

// The event wait.

void WorkNode_Action_WaitEvent2::OnStart() {
  const Ref<const Guide2_GuideData> row = TableData();
  // MarkStarted stands in for the base OnStart on this path. Without it ResetOnce would pass over
  // OnReset, and the subscription taken below would outlast the step's end.
  if (row->ID < 1) {
    // A step without an id of its own reports its group's return point as the progress.
    MarkStarted();
    DispatchEvent(LocalMessageType::EVENT_GUIDE_START_ACTION,
                  GuideProgressPair{row->Group, row->returnId});
  } else {
    WorkNode_Action_FunctionBase2::OnStart();
  }
  mStatus = WorkFlowStatus::Running;
  const std::optional<LocalMessageType> event = FindLocalMessageType(row->WaitEvent);
  if (!event) {
    throw std::invalid_argument(Format("ID:{0}. EventName:{1}. Message:{2}", ID(), row->WaitEvent,
                                       "no event has that name"));
  }
  mEvent = *event;
  // A task that is already on the strip may have been announced before this step began, so waiting
  // for its event could hang the guide. With SendEventParams "120" and task 120 showing, the step
  // succeeds here and subscribes to nothing.
  if (ExistMainTask()) {
    mStatus = WorkFlowStatus::Success;
    return;
  }
  Listen(mEvent);
  _listening = true;
}

bool WorkNode_Action_WaitEvent2::ExistMainTask() const {
  const std::optional<int> task = TryParseInt(TableData()->SendEventParams);
  return task && MainTaskStripShows(*task);
}

void WorkNode_Action_WaitEvent2::handleEvent(const EventObject& event) {
  if (!event.Is(mEvent)) return;
  DisableInteraction();
  if (PassesFilter(event)) mStatus = WorkFlowStatus::Success;
}

// An empty UIName accepts any view but the details window, and empty SendEventParams accept any
// task. A payload without a task number reads as -1, so it does not match a row that asks for 120.
bool WorkNode_Action_WaitEvent2::PassesFilter(const EventObject& event) const {
  const Ref<const Guide2_GuideData> row = TableData();
  switch (event.Type()) {
    case LocalMessageType::EVENT_OPEN_VIEW:
    case LocalMessageType::EVENT_CLOSE_VIEW: {
      const std::string view = event.m_eventData.GetOr<std::string>();
      return view != kMainTaskWindow && (row->UIName.empty() || view == row->UIName);
    }
    case LocalMessageType::CC_GUIDE_ADD_MAIN_TASK: {
      if (row->SendEventParams.empty()) return true;
      const std::optional<int> task = TryParseInt(row->SendEventParams);
      return task && *task == event.m_eventData.GetOr<int>(-1);
    }
    default:
      return true;
  }
}

// Makes the named view's bound widgets inert once the awaited event comes.
void WorkNode_Action_WaitEvent2::DisableInteraction() {
  const Ref<const Guide2_GuideData> row = TableData();
  // The widgets are looked up once and kept for later events; while the list is empty, the next
  // event tries again. "7|9" collects the nodes bound to ids 7 and 9, and an empty id list takes
  // what FindGoByBinderData finds.
  if (selectBinder.empty() && !row->InteractionID_UIName.empty()) {
    const GuideViewLookup view = GetUGUIView(row->InteractionID_UIName);
    const Handle<UIDataBinder> binder = view.object ? view.object->Get<UIDataBinder>() : nullptr;
    if (!binder) {
      Log::Error("find binder data is null. {0}", view.object ? view.object->name : "");
    } else if (row->InteractionID_UI.empty()) {
      selectBinder = FindGoByBinderData(view.object);
    } else {
      for (const std::string& id : SplitString(row->InteractionID_UI, '|')) {
        selectBinder.push_back(binder->FindByID(ParseInt(id)));
      }
    }
  }
  for (const Handle<Node>& node : selectBinder) {
    if (!node) continue;
    Log::Debug("{0}.SetValue() isAvailable={1}, isOpen={2}, TableData={3}",
               "WorkNode_Action_WaitEvent2", false, false, ID());
    SetWidgetsAvailable(node, false);
  }
}

void WorkNode_Action_WaitEvent2::OnReset() {
  WorkNode_Action_UI2::OnReset();
  mStatus = WorkFlowStatus::Running;
  // mEvent is unsubscribed only if OnStart got as far as Listen; a step that succeeded at once has
  // nothing to drop.
  if (std::exchange(_listening, false)) StopListening(mEvent);
  selectBinder.clear();
}

// The time wait.

void WorkNode_Action_WaitTime2::OnStart() {
  WorkNode_Action_FunctionBase2::OnStart();
  const float seconds = TableData()->WaitTime;
  if (seconds <= 0) {
    status = WorkFlowStatus::Success;
    return;
  }
  status = WorkFlowStatus::Running;
  Injected<IGestureService>()->LockScreen(LockType::All);
  _locked = true;
  _timer =
      Timer::OpenOneTimerWithSecond(seconds, {this, &WorkNode_Action_WaitTime2::TimerCallBack});
}

void WorkNode_Action_WaitTime2::TimerCallBack() {
  // The timer has fired, so its id is forgotten and OnReset will not close it. The screen stays
  // locked until that reset.
  _timer.reset();
  status = WorkFlowStatus::Success;
}

// Only a lock that this step took is released, so that other features' locks hold.
void WorkNode_Action_WaitTime2::OnReset() {
  WorkNode_Action_FunctionBase2::OnReset();
  // A step stopped early closes its pending timer, or the callback would still fire on a step that
  // is over.
  if (const std::optional<int> timer = std::exchange(_timer, std::nullopt)) {
    Timer::CloseOneTimer(*timer);
  }
  if (!std::exchange(_locked, false)) return;
  Log::Debug("[ bug log] _OnReset  un LockType.All");
  Injected<IGestureService>()->UnlockScreen(LockType::All);
}

// The choice in a dialogue.

void WorkNode_Action_WaitChooseEvent2::Init() {
  Listen(LocalMessageType::CC_GUIDE_WAIT_CHOOSETALK);
}

// The status is left alone on purpose: a choice heard since Init has already made it Success, and
// setting it to Running here would lose that choice.
void WorkNode_Action_WaitChooseEvent2::OnStart() { WorkNode_Action_FunctionBase2::OnStart(); }

void WorkNode_Action_WaitChooseEvent2::handleEvent(const EventObject& event) {
  if (!event.Is(LocalMessageType::CC_GUIDE_WAIT_CHOOSETALK)) return;
  // Only the first choice counts, so a second one cannot join another guide. A choice without a
  // payload joins none but still ends the wait.
  StopListening(LocalMessageType::CC_GUIDE_WAIT_CHOOSETALK);
  if (event.m_eventData.HasValue()) Game::Guide()->JoinGuideInCur(event.m_eventData.GetOr<int>());
  mStatus = WorkFlowStatus::Success;
}

void WorkNode_Action_WaitChooseEvent2::OnReset() {
  WorkNode_Action_FunctionBase2::OnReset();
  mStatus = WorkFlowStatus::Running;
  StopListening(LocalMessageType::CC_GUIDE_WAIT_CHOOSETALK);
}

}  // namespace thornvale
