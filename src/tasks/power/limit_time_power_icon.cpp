/*
 * Runs the timed task's button by looking at the data module's record once a second and whenever
 * an update event arrives. A running task gets its button after a delay, then its progress and
 * time left. A record with rewards is put in mLimitPowerBean, which stops the normal display until
 * ShowLimitPowerAward can play the award. That call clears mLimitPowerBean and mLimitPowerId, and
 * so lets the next task in. mLimitPowerId is the key of the task on the button, while
 * mLimitPowerShowAwardId is the key of the last award taken up and stays set, so one record isn't
 * awarded twice running.
 */
#include "tasks/power/limit_time_power_icon.h"

#include <algorithm>

#include "core/log.h"
#include "core/time_util.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/base/parse.h"
#include "engine/render/particles.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "guide/flowchart_helper.h"
#include "protos/assets.h"
#include "protos/task_records.h"
#include "tables/ActivityBlindbox.h"
#include "tables/ActivityCycleTask.h"
#include "tasks/power/limit_time_power_activity.h"
#include "ui/common/rewards/fly_reward_view.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/tween/value_tweens.h"
#include "ui/ui_service.h"
#include "util/node_extensions.h"
#include "util/text_extensions.h"
#include "util/time_ex.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr char kWindow[] = "LimitTimePowerActivityWindowView";
constexpr int kRunning = 1;
constexpr int kNoTask = -1;
constexpr float kOnceASecond = 1;
constexpr double kAwardWait = 3;
constexpr float kShowAfter = 2;
constexpr float kShowAfterAward = 3;
// Both limits are compared with the seconds left: 600 is ten minutes, 1794 is 29 minutes 54
// seconds.
constexpr int kRedFrom = 600;
constexpr int kPulseAgainFrom = 1794;
constexpr float kOpenScale = 1.28f;

bool AnyOpen(std::initializer_list<const char*> views) {
  const auto ui = Game::UI();
  return std::ranges::any_of(views, [&](const char* view) { return ui->IsOpened(view); });
}

// Rewinds each tween before playing it, since one that has already run would otherwise start from
// its end and show nothing.
void PlayTweens(Handle<Node> node) {
  if (!node) return;
  for (const auto& tween : node->GetAll<tweens::TweenScale>()) {
    tween->SetEnabled(true);
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  for (const auto& tween : node->GetAll<tweens::TweenAlphaAll>()) {
    tween->SetEnabled(true);
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

// Goes through the sequence line and doesn't open the window directly, so it takes its turn among
// the other queued views.
void QueueTheWindow() {
  Game::Sequence()->Insert(
      ShowUIFormChunkSetting(kWindow).Tagged("Show LimitTimePowerActivityWindowView"));
}

}  // namespace

// Leaves more room for longer targets: 999 gives 137, 1000 gives 150 and 10000 gives 160.
int LimitTimePowerIcon::BackgroundWidth(int target) {
  if (target < 1000) return 137;
  if (target < 10000) return 150;
  return 160;
}

void LimitTimePowerIcon::OnEnable() {
  // The nodes must be found before anything is hidden. The keys and a waiting award outlive a
  // disable, so a task already on the button comes back without a second opening.
  FindNodes();
  HidePanel();
  SelfSetActive(_LimitPowerTick, false);
  SelfSetActive(_LimitPowerEffect, false);
  for (const Handle<Node>& effect : LimitPowerEffects) SelfSetActive(effect, false);
  // The button is enabled again each time the HUD comes back; it keeps one subscription.
  UnBindEvent(LocalMessageType::LimitTimePowerActivityDataUpdate);
  BindEvent(LocalMessageType::LimitTimePowerActivityDataUpdate,
            {this, [this] { OnUpdateLimitTimePowerActivity(); }});
}

void LimitTimePowerIcon::FindNodes() {
  mLimitPowerActivityView = Find("LimitPowerActivityView");
  mLimitPowerBtn = Find("LimitPowerBtn");
  mLimitTimeActivityAnimator = mLimitPowerBtn ? mLimitPowerBtn->Get<Animator>() : nullptr;
  mLimitTimePowerText = Find<Text>("LimitTimePowerText");
  mLimitTimePowerPorgress = Find<Image>("LimitTimePowerPorgress");
  mLimitTimePowerLeftTimeText = Find<Text>("LimitTimePowerLeftTimeText");
  mLimitTimeBg = Find("LimitTimeBg");
  _LimitPowerTick = Find("LimitPowerActivityView/Tick");
  mLimitPowerOpenAni = Find("LimitPowerOpenAni");
  mLimitPowerCloseAni = Find("LimitPowerCloseAni");
  _LimitPowerEffect = Find("LimitPowerFx");
  _EnParticle = Find("EnParticle");
  // FindNodes runs at each enable, and without the clear the list would grow by four every time.
  LimitPowerEffects.clear();
  for (const char* name : {"LimitPowerFx1", "LimitPowerFx2", "LimitPowerFx3", "LimitPowerFx4"})
    LimitPowerEffects.push_back(Find(name));
  if (mLimitPowerBtn) {
    mLimitPowerBtn->GetOrAdd<Button>()->onClick.Set({this, [] { QueueTheWindow(); }});
  }
}

void LimitTimePowerIcon::Update() {
  mLimitTimeRefreshInternal += Clock::DeltaTime();
  if (mLimitTimeRefreshInternal >= kOnceASecond) {
    // The order matters: the record is read first, so a new award is noted before
    // ShowLimitPowerAward looks for one, and the time left is drawn last, once it is known whether
    // an award still waits.
    mLimitTimeRefreshInternal = 0;
    OnUpdateLimitTimePowerActivity();
    ShowLimitPowerAward();
    RefreshLimitPowerIcon();
  }
  // Asked every frame, not once a second, so the window is queued as soon as the screen is free.
  OfferTheWindow();
}

Ref<protos::CycleTaskBean> LimitTimePowerIcon::Bean() const {
  const auto module = Injected<LimitTimePowerActivityDataModule>();
  return module ? module->mLimitTimePowerData.mCycleTaskBean : nullptr;
}

std::string LimitTimePowerIcon::KeyOf(const protos::CycleTaskBean& bean) const {
  // The space keeps pairs apart that would otherwise run together: 1 and 23 give "1 23", 12 and 3
  // give "12 3".
  return std::to_string(bean.aid) + " " + std::to_string(bean.taskId);
}

int LimitTimePowerIcon::SecondsLeft(const protos::CycleTaskBean& bean) const {
  // An end time already past counts as 0, which the callers treat as over because they ask for at
  // least 1.
  return std::max(0, TimeUtil::GetSecond(CreateDateTimeFromJavaMillis(bean.endTime)));
}

void LimitTimePowerIcon::OnUpdateLimitTimePowerActivity() {
  const Ref<protos::CycleTaskBean> bean = Bean();
  if (!bean) return;
  const std::string key = KeyOf(*bean);
  const int left = SecondsLeft(*bean);
  mLimitTimeActivityLeftTime = left;
  const bool running = bean->activityState == kRunning && left >= 1;
  // A task with another key is not let in while mLimitPowerId is set, and no task is while an
  // award waits.
  if (running && !mLimitPowerBean && (mLimitPowerId == key || mLimitPowerId.empty())) {
    const double now = Clock::RealTime();
    const float delay = now - mDelayShowTipTime < kAwardWait ? kShowAfterAward : kShowAfter;
    const int taskId = bean->taskId;
    // This is scheduled again at each check while the task runs. The first call to arrive sets
    // mLimitPowerId, and the later ones just keep the panel shown. Key and task id are copied
    // because the record may be replaced before the delay is over.
    DelayedCall(delay, {this, [this, key, taskId] { ShowButton(key, taskId); }});
    if (mLimitPowerId == key) ShowProgress(*bean);
    RefreshLimitPowerIcon();
  }
  if (!running && left < 1 && Game::UI()->IsOpened(kWindow)) Game::UI()->CloseView(kWindow);
  // The award is noted once for each new key, however often the same record is seen. Holding the
  // record here keeps its rewards even if the module receives the next task meanwhile.
  if (mLimitPowerShowAwardId != key && !bean->reward.empty()) {
    mDelayShowTipTime = mLimitSettleTime = Clock::RealTime();
    mLimitPowerShowAwardId = key;
    mLimitPowerBean = bean;
  } else if (!running && !mLimitPowerBean) {
    // Not reached while an award waits, so the panel is still there for the tick and the closing
    // tweens.
    HidePanel();
  }
}

void LimitTimePowerIcon::ShowButton(std::string key, int taskId) {
  // Only a new key plays the opening and asks for the window. The task id is kept for the award,
  // by which time the module may already hold another task's record.
  if (mLimitPowerOpenAni && mLimitPowerId != key) {
    PlayOpen();
    mLimitPowerNeedTip = true;
    mLimitPowerId = key;
    mLastTaskId = taskId;
  }
  SelfSetActive(mLimitPowerActivityView, true);
  SelfSetActive(_LimitPowerTick, false);
  EventSystem::Instance().Dispatch(LocalMessageType::AdjustMainTaskView, true);
}

// The fill is worked out in floating point, and a target of nought fills nothing.
void LimitTimePowerIcon::ShowProgress(const protos::CycleTaskBean& bean) {
  SetContent(mLimitTimePowerText, Format("{0}/{1}", bean.curNum, bean.needNum));
  const float fill =
      bean.needNum > 0 ? std::clamp(static_cast<float>(bean.curNum) / bean.needNum, 0.0f, 1.0f) : 0;
  if (mLimitTimePowerPorgress) mLimitTimePowerPorgress->SetFillAmount(fill);
  // The spark follows the end of the ring: 30 of 120 gives a fill of 0.25 and an angle of 0.25 *
  // -360 + 180 = 90.
  if (_EnParticle) _EnParticle->SetLocalAngles({0, 0, fill * -360 + 180});
  if (mLimitTimeBg) {
    mLimitTimeBg->SetSize(
        {static_cast<float>(BackgroundWidth(bean.needNum)), mLimitTimeBg->Size().y});
  }
}

void LimitTimePowerIcon::HidePanel() {
  // This is called again and again while nothing runs; leaving early means the strip is told to
  // adjust once for each real hiding.
  if (!mLimitPowerActivityView || !mLimitPowerActivityView->ActiveSelf()) return;
  mLimitPowerActivityView->SetActive(false);
  EventSystem::Instance().Dispatch(LocalMessageType::AdjustMainTaskView, false);
}

void LimitTimePowerIcon::RefreshLimitPowerIcon() {
  const Ref<protos::CycleTaskBean> bean = Bean();
  // While an award waits, the time and colour stay as they were, even if the module's record has
  // changed.
  if (mLimitPowerBean || !bean || bean->activityState == kNoTask) return;
  const int left = SecondsLeft(*bean);
  mLimitTimeActivityLeftTime = left;
  if (left < 1) return HidePanel();
  SetContent(mLimitTimePowerLeftTimeText, TimeUtil::SecondToMinsString(left));
  // 599 seconds left is red and 600 is still green.
  const bool hurry = left < kRedFrom;
  if (mLimitTimePowerLeftTimeText)
    mLimitTimePowerLeftTimeText->color = hurry ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
  if (mLimitTimeActivityAnimator) {
    mLimitTimeActivityAnimator->SetEnabled(hurry);
    mLimitTimeActivityAnimator->Play(hurry ? "mainanim 0" : "mainanim 1");
  }
  if (IsOpen() && mLimitPowerId == KeyOf(*bean) && left <= kPulseAgainFrom && mLimitPowerOpenAni)
    PlayOpen();
}

bool LimitTimePowerIcon::IsOpen() const {
  if (!mLimitPowerActivityView || !mLimitPowerActivityView->ActiveSelf()) return false;
  const Handle<CanvasGroup> closing =
      mLimitPowerCloseAni ? mLimitPowerCloseAni->Get<CanvasGroup>() : Handle<CanvasGroup>{};
  // A panel that is merely active doesn't count: it must be scaled above 1.28, or its closing
  // group must have an alpha of exactly 0. Without that group the scale alone decides.
  return mLimitPowerActivityView->LocalScale().x > kOpenScale || (closing && closing->alpha == 0);
}

bool LimitTimePowerIcon::AwardHeldBack() const {
  // Gives the progress display three seconds from the moment the award was noted. After that a
  // guide flowchart or one of the listed views can still hold it; the award stays in
  // mLimitPowerBean and is tried again at the next check.
  if (mLimitSettleTime > 0 && Clock::RealTime() - mLimitSettleTime < kAwardWait) return true;
  return FlowchartHelper::IsFlowchart() ||
         AnyOpen({"AdorablePetSanctuaryView", "ElfTempleView", "PlantView2"});
}

void LimitTimePowerIcon::ShowLimitPowerAward() {
  if (!mLimitPowerBean || AwardHeldBack()) return;
  // The rewards are copied out as plain values, because the record is let go below, before the
  // delayed steps run.
  std::vector<AssetsEntry> assets;
  for (const auto& reward : mLimitPowerBean->reward)
    assets.push_back(
        {static_cast<AssetsType>(reward->AssetsType), reward->AssetsCid, reward->AssetsNum});
  SelfSetActive(_LimitPowerTick, true);
  // The steps overlap: the tick shows at once, the closing starts at 0.35 seconds, the award flies
  // at 0.5 and the effects start at 0.7.
  DelayedCall(0.35f, {this, [this] {
                        PlayClose();
                        DelayedCall(0.35f, {this, [this] { ShowLimitPowerEffect(); }});
                      }});
  const int taskId = mLastTaskId;
  DelayedCall(0.5f, {this, [this, assets, taskId] { ShowAward(assets, taskId); }});
  // Clearing both lets the next running task through in OnUpdateLimitTimePowerActivity. The
  // delayed calls don't need them, as they carry their own copies.
  mLimitPowerBean = nullptr;
  mLimitPowerId.clear();
}

void LimitTimePowerIcon::ShowLimitPowerEffect() {
  SelfSetActive(_LimitPowerEffect, true);
  for (const Handle<Node>& effect : LimitPowerEffects) {
    SelfSetActive(effect, true);
    if (const auto particles = effect ? effect->Get<Particles>() : nullptr) {
      // Looping is turned off so that each effect plays a single time. The nodes stay active
      // afterwards until OnEnable switches them off.
      particles->loop = false;
      particles->Play();
    }
  }
}

// Flies the task's box from a fixed point and opens the reward list when the flight reports back.
// If the task or the box can't be found, an error is logged and neither view opens. The callback
// has no owner, so the list doesn't depend on this button still being there.
void LimitTimePowerIcon::ShowAward(std::vector<AssetsEntry> assets, int taskId) {
  const Ref<ActivityCycleTask_Task> task = ActivityCycleTask_Task::Get(taskId);
  if (!task) return Log::Error("ActivityCycleTask_Task get failed id = {0}", taskId);
  const Ref<ActivityBlindbox_Data> box =
      ActivityBlindbox_Data::Get(TryParseInt(task->BlindBoxID).value_or(0));
  if (!box) return Log::Error("ActivityBlindbox_Data get failed id = {0}", task->BlindBoxID);
  const Vec2 start = UIUtil::WorldPos2CanvasPosWithCamera(mFlyPos);
  OpenView("FlyRewardView",
           FlyRewardViewData(
               {AssetsType::BlindBox, box->ID, 1}, box->Icon, Vec3(start, 0),
               FlyRewardViewData::EffectType::ShowType,
               {kNoOwner, [assets] { OpenView("RewardView", RewardModule(assets, {}, true)); }}));
}

void LimitTimePowerIcon::OfferTheWindow() {
  // The wish set by ShowButton is kept while a guide or another view is in the way, so the offer
  // is put off and not lost.
  if (!mLimitPowerNeedTip || FlowchartHelper::IsFlowchart()) return;
  if (AnyOpen({"MaintainView", "RewardView", "FlyRewardView", "PlantView2"}) ||
      Game::UI()->HaveViewOpen())
    return;
  // Dropped before queueing, so the next frame doesn't queue the window again; each newly shown
  // task offers it once.
  mLimitPowerNeedTip = false;
  QueueTheWindow();
}

void LimitTimePowerIcon::PlayOpen() { PlayTweens(mLimitPowerOpenAni); }
void LimitTimePowerIcon::PlayClose() { PlayTweens(mLimitPowerCloseAni); }

}  // namespace thornvale
