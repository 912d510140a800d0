/*
 * Runs the Scura entrance button with its count and red badge, and a queue of short tips about
 * changed orders. A RefreshLimitActivity event may carry orders; they wait in one static queue,
 * and the first opens at once when no timer runs. Each tip starts a timer, whose end closes the
 * tip and opens the next queued order or another one ready to hand in. A nonzero timerId means
 * that a tip is up, so whatever ends a tip goes through CloseTips, which keeps the timer, the id
 * and the node in step.
 */
#include "activities/scura/views/time_limit_icon.h"

#include "activities/limit_time_activity.h"
#include "activities/scura/scura_utility.h"
#include "activities/scura/time_limit_activity_module.h"
#include "activities/scura/views/scura_widgets.h"
#include "core/container.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/log.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "navigation/skip.h"
#include "player/utility.h"
#include "protos/activity_records.h"
#include "protos/ranking.h"
#include "protos/scura.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/TActivityQuenloLibrary.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr char kView[] = "ScuraActivityView";
constexpr char kButton[] = "TimeLimitActivityBtn_斯库拉比赛";
constexpr float kTipSeconds = 3;
constexpr float kTipGrowSeconds = 0.3f;
constexpr float kTipStartScale = 0.8f;
constexpr float kTipLeft = 268;

Ref<TimeLimitActivityModule> Scura() { return Injected<TimeLimitActivityModule>().Get(); }

Handle<Node> NodeOf(const Handle<engine::Button>& button) {
  return button ? button->GetNode() : Handle<Node>();
}

}  // namespace

// One queue for all instances, so Dispose or an accepted tap on either tip button empties it for
// every entrance.
std::deque<Ref<protos::QuenloLibraryTaskBean>> TimeLimitIcon::taskBeans;

bool TimeLimitIcon::IsOpen() const { return Scura()->IsOpen(); }

bool TimeLimitIcon::IsRedState() const { return redObj && redObj->ActiveSelf(); }

void TimeLimitIcon::Initialize(BaseHud& baseView) {
  ActivityIconBaseView::Initialize(baseView);
  if (timeLimitActivityBtn)
    timeLimitActivityBtn->onClick.Set({this, &TimeLimitIcon::OnTimeLimitActivityBtnClick});
  if (taskSkipBtn) taskSkipBtn->onClick.Set({this, &TimeLimitIcon::OnSkipClick});
  if (nextSkipBtn) nextSkipBtn->onClick.Set({this, &TimeLimitIcon::OnNextClick});
  CloseTips();
  // Dispose unregisters with the same node, callback and 0, so change both calls together. The
  // callback has an empty body; the button's state is read in SetLimitActivityBtn instead.
  Injected<ILimitTimeActivityImp>()->RegistActivity(
      ActivityType::QuenloLibrary, NodeOf(timeLimitActivityBtn),
      {this, &TimeLimitIcon::OnTimeLimitActivityChangeState}, 0);
  SetLimitActivityBtn();
  SeverRewardNum();
  ShowCount();
}

// With a todayTaskNum of 3 and a limit of 10 this reads 3/10; before the board's data is there it
// reads 0/10.
void TimeLimitIcon::ShowCount() {
  if (!timeLimitActivityTxt) return;
  const int limit = Scura()->GetDailyTaskLimit();
  const auto board = Scura()->orderData();
  timeLimitActivityTxt->SetText(board && board->sikulaData
                                    ? Format("{0}/{1}", board->sikulaData->todayTaskNum, limit)
                                    : Format("0/{0}", limit));
}

void TimeLimitIcon::Dispose() {
  ActivityIconBaseView::Dispose();
  taskBeans.clear();
  CloseTips();
  if (timeLimitActivityBtn) timeLimitActivityBtn->onClick.Clear();
  // An exception from unregistering is logged here and does not leave Dispose; the tips and the
  // click handler are already cleared by then.
  try {
    Injected<ILimitTimeActivityImp>()->UnRegisterActivity(
        ActivityType::QuenloLibrary, NodeOf(timeLimitActivityBtn),
        {this, &TimeLimitIcon::OnTimeLimitActivityChangeState}, 0);
    const Handle<Node> node = NodeOf(timeLimitActivityBtn);
    if (node && node->ActiveSelf()) node->SetActive(false);
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
  }
}

void TimeLimitIcon::SubscribeEvents(EventSystem& events) {
  using enum LocalMessageType;
  for (const EventId id : {EventId(RefreshLimitActivity), EventId(OnActivityBtnShow),
                           EventId(CC_TimeLimitAward_RewardBoxNum_Refresh),
                           EventId(CC_TimeLimitAward_RewardBoxNumFlyend_Refresh),
                           EventId(protos::TryGetActivityItemBox_C::kId)}) {
    events.subscribeEvent(id, this);
  }
}

void TimeLimitIcon::UnSubscribeEvents(EventSystem& events) { events.UnsubscribeAll(this); }

void TimeLimitIcon::handleEvent(const EventObject& event) {
  using enum LocalMessageType;
  if (event.Is(RefreshLimitActivity)) {
    if (event.m_eventData.Is<std::vector<Ref<protos::QuenloLibraryTaskBean>>>()) {
      for (const auto& bean : event.Data<std::vector<Ref<protos::QuenloLibraryTaskBean>>>())
        taskBeans.push_back(bean);
      // Only an idle icon opens a tip here. If three orders arrive at once, the first shows now
      // and OnTipOver brings the other two, one every three seconds; orders that arrive meanwhile
      // join the end.
      if (timerId == 0 && !taskBeans.empty()) {
        taskBean = taskBeans.front();
        taskBeans.pop_front();
        OpenTips();
      }
    }
    SetLimitActivityBtn();
    SeverRewardNum();
  } else if (!event.Is(OnActivityBtnShow)) {
    SeverRewardNum();
  }
}

void TimeLimitIcon::SetLimitActivityBtn() {
  const Handle<Node> node = NodeOf(timeLimitActivityBtn);
  if (Injected<ILimitTimeActivityImp>()->GetActivityState(ActivityType::QuenloLibrary, 0) !=
      ActivityState::Starting) {
    SelfSetActive(node, false);
    return;
  }
  // Without board data the button keeps its present state and the data is requested; the next
  // RefreshLimitActivity runs this check again.
  if (!Scura()->orderData()) return Scura()->RequestScuraTask();
  SelfSetActive(node, true);
  if (timeLimitActivityEndIconObj) SelfSetActive(timeLimitActivityEndIconObj->GetNode(), false);
  if (timeLimitTimeTxt) SelfSetActive(timeLimitTimeTxt->GetNode(), false);
  if (Utility::IsMajorCityScene()) Game::Guide()->SetSiKuLaGuideState();
  ShowCount();
}

void TimeLimitIcon::SeverRewardNum() { SetRed(0); }

// The count is always taken afresh.
void TimeLimitIcon::SetRed(int) {
  const int count = Scura()->GetReceiveTaskNum(false);
  // At 0 the badge hides and its old number is left alone, since the next nonzero count writes it
  // afresh.
  SelfSetActive(redObj, count >= 1);
  if (count < 1 || !redObj) return;
  const Handle<Node> number = ViewTools::FindByPath(redObj, "bg/num");
  SelfSetActive(number, true);
  if (const auto text = number ? number->Get<Text>() : nullptr)
    text->SetText(std::to_string(count));
}

// A tip whose order has no row shows nothing, and the queue still moves on after its time.
void TimeLimitIcon::OpenTips() {
  try {
    SelfSetActive(taskTips, true);
    // Ends a growth still running from the previous tip, which would otherwise pull the scale
    // against the new one.
    KillTweens(taskTips);
    taskTips->SetLocalScale(Vec3(kTipStartScale, kTipStartScale, 1));
    TweenScale(taskTips, Vec3(1), kTipGrowSeconds);
    const bool ready = ScuraUtility::IsReceive(*taskBean);
    SelfSetActive(taskRoot, ready);
    SelfSetActive(nextRoot, !ready);
    if (ready) {
      ShowTip(taskRoot, taskIconImg, taskNumTxt, taskDescTxt);
    } else {
      ShowTip(nextRoot, nextIconImg, nextNumTxt, nextDescTxt);
    }
  } catch (const std::exception& error) {
    Log::Debug("The Scura task's tip shows nothing: {0}", error.what());
  }
  // Started outside the try block, so a tip that failed to fill still gets a timerId and OnTipOver
  // still runs.
  timerId =
      Timer::OpenOneTimerWithSecond(kTipSeconds, {this, [this](const Payload&) { OnTipOver(); }});
}

void TimeLimitIcon::ShowTip(Handle<Node> root, Handle<engine::Image> icon,
                            Handle<engine::Text> count, Handle<engine::Text> desc) {
  // Both layouts are put in place even though one is hidden: x goes to 0 with y kept, then the
  // left edge is set.
  for (const Handle<Node>& part : {taskRoot, nextRoot}) {
    const Handle<Node> item = part ? ViewTools::FindByPath(part, "ItemRoot2") : Handle<Node>();
    if (!item) continue;
    item->SetAnchoredPosition({0, item->AnchoredPosition().y});
    ScreenUtility::SetLeft(item, kTipLeft);
  }
  const auto row = TActivityQuenloLibrary_Data::Get(taskBean->primaryKey);
  if (!row) return;
  if (icon) LoadSprite(icon, row->TsakIcon);
  if (count) count->SetText(Format("{0} / {1}", taskBean->currentNumber, taskBean->completeNumber));
  if (desc) SetTextWithEllipsis(desc, ScuraUtility::GetDescText(*taskBean, *row));
}

// After a ready order the next taken one follows, so two ready orders take turns until something
// changes.
void TimeLimitIcon::OnTipOver() {
  // The timer has already fired, so its id is cleared first and CloseTips only hides the node
  // rather than closing a spent timer.
  timerId = 0;
  CloseTips();
  if (!taskBeans.empty()) {
    taskBean = taskBeans.front();
    taskBeans.pop_front();
    return OpenTips();
  }
  if (!taskBean || !ScuraUtility::IsReceive(*taskBean)) return;
  const auto board = Scura()->orderData();
  if (!board || !board->sikulaData) return;
  // The first ready order in board order with another taskId wins. With A, B and C ready, A is
  // followed by B, and B by A.
  for (const auto& grid : board->sikulaData->quenloLibraryTaskBean) {
    if (grid->gridState == static_cast<int>(GridState::RECEIVE) &&
        grid->taskId != taskBean->taskId) {
      taskBean = grid;
      return OpenTips();
    }
  }
}

void TimeLimitIcon::CloseTips() {
  if (timerId != 0) {
    Timer::CloseOneTimer(timerId, false);
    timerId = 0;
  }
  SelfSetActive(taskTips, false);
}

void TimeLimitIcon::OnTimeLimitActivityBtnClick() {
  Game::Sdk()->ViewButtonClick("CommonView", kButton, "");
  if (!Scura()->orderData()) return;
  PlayNormalUIBtnSound();
  OpenView(kView);
}

void TimeLimitIcon::OnSkipClick() {
  taskBeans.clear();
  CloseTips();
  PlayNormalUIBtnSound();
  OpenView(kView);
}

void TimeLimitIcon::OnNextClick() {
  // Does nothing for an order whose two counts are equal. Below, the queue is emptied but taskBean
  // is kept, because the jump still needs it.
  if (!taskBean || taskBean->completeNumber == taskBean->currentNumber) return;
  taskBeans.clear();
  CloseTips();
  Skip::ByTask(taskBean);
  PlayNormalUIBtnSound();
}

}  // namespace thornvale
