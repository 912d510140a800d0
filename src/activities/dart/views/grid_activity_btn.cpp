/*
 * Drives an activity's main-screen button: whether it shows, its countdown, the count of the held
 * item, and a bar that animates progress records. A record from the progress event starts playing
 * at once or, while isPlayAni is set, waits in m_RecycleQueue. Playing runs a burst, then a reward
 * sequence if items were granted, and ends in RefreshProgress, whose finished tween clears
 * isPlayAni and takes the next record. The base class holds this flow and reads events, animator
 * states and view key from _kind; the dart and fane classes supply those values and the queries on
 * their own data.
 */
#include "activities/dart/views/grid_activity_btn.h"

#include "activities/activity_info.h"
#include "activities/dart/dart_activity_data.h"
#include "activities/fane/fane_activity_data.h"
#include "activities/limit_time_activity.h"
#include "core/game.h"
#include "core/timer.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "player/item_data_module.h"
#include "protos/activity.h"
#include "protos/dart.h"
#include "protos/fane.h"
#include "protos/offer_records.h"
#include "services/platform/sdk_service.h"
#include "tables/DartActivity.h"
#include "tables/FaneActivity.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"
#include "util/text_extensions.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

// A record that grants nothing holds the queue for 0.75 + 0.5 = 1.25 seconds. One that grants
// items takes 0.75 + sliderDuration + 0.2 + 1 + 0.5 seconds.
constexpr float kProgressSeconds = 0.5f;
constexpr float kAnimatorSeconds = 1.5f;
constexpr float kBurstSeconds = 0.75f;
constexpr float kBeforeReward = 0.2f;
constexpr float kRewardSeconds = 1;

template <class T = Node>
Handle<T> Child(const Handle<Node>& root, std::string_view name) {
  // A missing node gives an empty handle instead of a failure, so callers test the result before
  // using it.
  const Handle<Node> node = root->FindDeep(name);
  return node ? node->Get<T>() : Handle<T>();
}

int Held(int itemId) { return Injected<IItemDataModule>()->getItemNumById(itemId); }

}  // namespace

void GridActivityBtn::Initialize(int) {
  // Records still waiting are dropped, and the cleared flag lets the next record play at once.
  m_RecycleQueue.clear();
  isPlayAni = false;
  if (const auto ani = Child<Animator>(GetNode(), "ani")) ani->SetEnabled(false);
  // The exchange returns the old flag while setting it, so a repeated Initialize doesn't add a
  // second click handler.
  if (!std::exchange(_clickBound, true)) {
    if (const auto button = Child<Button>(GetNode(), "mainBtn"))
      button->onClick.Add({this, &GridActivityBtn::OnBtnClick});
  }
  SetActivityBtn();
  RefreshScoreView();
}

// Shown or hidden, the button goes on hearing its events from its first enable to its end.
void GridActivityBtn::OnEnable() {
  _isDestroyed = false;
  using enum LocalMessageType;
  for (const EventId kind :
       {EventId(ITEM_CHANGED), EventId(EVENT_ACCOUNT_LEVEL_UP), EventId(EVENT_ERA_LEVEL_UP),
        EventId(LimitActivityStateChange), EventId(RefreshLimitActivity),
        EventId(protos::GetAllActivity_C::kId), EventId(RefreshChampionMyRank),
        EventId(RefreshChampionTurnTableMyRank), EventId(_kind.progressEvent),
        EventId(_kind.finishedEvent), EventId(_kind.refreshCountEvent)}) {
    // Unsubscribing first keeps one subscription per event however often the node is enabled;
    // otherwise one record would be handled twice.
    Game::Event().unsubscribeEvent(kind, this);
    Game::Event().subscribeEvent(kind, this);
  }
}

void GridActivityBtn::OnDestroy() {
  _isDestroyed = true;
  Game::Event().UnsubscribeAll(this);
}

void GridActivityBtn::SetActivityBtn() { GetNode()->SetActive(isShowBtn && IsRunning()); }

void GridActivityBtn::RefreshScoreView() {
  // NetItemId reads through the bean without a check, so this test has to come first. The item id
  // is then stored before ShowHeldCount, which looks up the count by it.
  if (!HasBean()) return;
  netItemid = NetItemId();
  _commonCostViGiftBean = CurrentRecord();
  const auto activities = Injected<ILimitTimeActivityImp>();
  if (const auto info = activities->GetActivityInfo(_kind.type, 0);
      info && info->GetActivityState() == ActivityState::Starting) {
    AddTimerComponent(GetNode()->FindDeep("timeText"), activities->ActivityTimeID(_kind.type, 0));
  }
  ShowHeldCount();
  if (_commonCostViGiftBean)
    RefreshProgress(_commonCostViGiftBean->curCostVi, _commonCostViGiftBean->maxVi);
}

void GridActivityBtn::ShowHeldCount() {
  if (const auto count = Child<Text>(GetNode(), "netCountText")) SetContent(count, Held(netItemid));
}

// Every refresh ends, half a second later, in the step that plays the next waiting record.
void GridActivityBtn::RefreshProgress(int curVi, int maxVi) {
  const auto slider = Child<Slider>(GetNode(), "slider");
  if (!slider) return Log::Debug("{0} has no slider", "GridActivityBtn");
  // With 30 of 120 the bar goes to 0.25; a maximum of zero gives an empty bar instead of a
  // division by zero.
  const float to = maxVi > 0 ? static_cast<float>(curVi) / static_cast<float>(maxVi) : 0;
  // A tween still moving the slider is stopped first, so two don't pull it toward different
  // values.
  KillTweens(slider, false);
  TweenSliderValue(slider, slider->Value(), to, kProgressSeconds)->OnComplete({this, [this] {
                                                                                 SetisPlayAni(
                                                                                     false);
                                                                               }});
}

// Passing true only marks the button busy. Passing false also moves the queue on: the oldest
// waiting record plays, or, with none left, the count is set to what the player really holds.
void GridActivityBtn::SetisPlayAni(bool playing) {
  isPlayAni = playing;
  if (playing) return;
  if (m_RecycleQueue.empty()) return ShowHeldCount();
  const auto record = m_RecycleQueue.front();
  m_RecycleQueue.pop_front();
  Play(record);
}

void GridActivityBtn::Play(const Ref<protos::CommonCostViGiftBean>& record) {
  _commonCostViGiftBean = record;
  _getItemNum = record->getItemNum;
  _getShowItemNum = record->showNum;
  StartRoutine(PlayfishParticle());
}

void GridActivityBtn::PlayAnimatorState(const std::string& state) {
  const auto ani = Child<Animator>(GetNode(), "ani");
  if (!ani) return;
  ani->SetEnabled(true);
  ani->Play(state, 0.f);
  Timer::OpenOneTimerWithSecond(kAnimatorSeconds,
                                {ani, [ani](const Payload&) { ani->SetEnabled(false); }});
}

Task<> GridActivityBtn::PlayfishParticle() {
  // Marked busy before the first wait, so a record that arrives during the burst is queued and
  // doesn't start a second animation.
  SetisPlayAni(true);
  PlayAnimatorState(_kind.burstState);
  co_await Delay(kBurstSeconds);
  if (_getItemNum >= 1) {
    StartRoutine(FullAnimationSequence());
  } else if (_commonCostViGiftBean) {
    RefreshProgress(_commonCostViGiftBean->curCostVi, _commonCostViGiftBean->maxVi);
  }
}

// Plays the reward part without the burst, using the amounts stored by the last Play. It needs a
// record because the sequence ends by reading the progress from it.
void GridActivityBtn::StartCompleteAnimation() {
  if (_commonCostViGiftBean) StartRoutine(FullAnimationSequence());
}

// Fills the bar, shows the grant, then restarts the bar with the remaining progress. From 0.8,
// with a record of 10 out of 50, it slides to 1, drops to 0 and climbs to 0.2.
Task<> GridActivityBtn::FullAnimationSequence() {
  const auto slider = Child<Slider>(GetNode(), "slider");
  if (slider) co_await AnimateSlider(slider->Value(), 1, sliderDuration);
  co_await Delay(kBeforeReward);
  PlayAnimatorState(_kind.rewardState);
  const auto label = Child<Text>(GetNode(), "getbaitNumText");
  if (label) SetContent(label, "+" + std::to_string(_getItemNum));
  co_await Delay(kRewardSeconds);
  if (label) SetContent(label, "+" + std::to_string(_getShowItemNum));
  if (const auto count = Child<Text>(GetNode(), "netCountText")) {
    const int shown = TryParseInt(count->GetText()).value_or(0);
    // With countAddsGranted, a shown 12 and a grant of 3 become 15 whatever the player holds by
    // now, so queued grants appear one at a time. Text that isn't a number counts as 0.
    SetContent(count, _kind.countAddsGranted ? shown + _getItemNum : Held(netItemid));
  }
  // RefreshProgress starts from the slider's current value, so without this reset the bar would
  // slide backward from full.
  if (slider) slider->SetValueSilently(0);
  RefreshProgress(_commonCostViGiftBean->curCostVi, _commonCostViGiftBean->maxVi);
}

Task<> GridActivityBtn::AnimateSlider(float startValue, float endValue, float duration) {
  const auto slider = Child<Slider>(GetNode(), "slider");
  if (!slider) co_return;
  co_await TweenSliderValue(slider, startValue, endValue, duration)->Finished();
}

void GridActivityBtn::OnBtnClick() {
  Game::Sdk()->ViewButtonClick("CommonView", _kind.analyticsName, "");
  if (IsRunning()) {
    OpenView(_kind.viewKey);
  } else {
    Tip::T(Game::Localize("ACTIVITY_IS_NOT_OPEN"));
  }
}

void GridActivityBtn::handleEvent(const EventObject& event) {
  Log::Guard([&] {
    using enum LocalMessageType;
    const LocalMessageType kind = event.Type();
    if (kind == ITEM_CHANGED) {
      const auto count = Child<Text>(GetNode(), "netCountText");
      // Only a drop is shown at once: with 12 on display, holding 9 changes it to 9, but holding
      // 15 leaves it for the animation or another refresh to raise.
      if (count && TryParseInt(count->GetText()).value_or(0) > Held(netItemid)) ShowHeldCount();
    } else if (kind == _kind.progressEvent) {
      // Records that arrive while the button is hidden are discarded, not queued.
      if (!GetNode()->ActiveInTree() || _isDestroyed || !isShowBtn) return;
      const auto record = event.m_eventData.As<protos::CommonCostViGiftBean>();
      if (!record) return;
      if (isPlayAni) return m_RecycleQueue.push_back(record);
      Play(record);
    } else if (kind == _kind.finishedEvent) {
      SetActivityBtn();
    } else if (kind == _kind.refreshCountEvent) {
      ShowHeldCount();
    } else if (kind == RefreshChampionMyRank || kind == RefreshChampionTurnTableMyRank) {
      RefreshScoreView();
    } else if (kind == LimitActivityStateChange) {
      const auto info = event.m_eventData.As<ActivityInfo>();
      // State changes of other activities arrive here too and are ignored.
      if (!info || info->ActivityData().activityType != static_cast<int>(_kind.type)) return;
      SetActivityBtn();
      RefreshScoreView();
    } else {
      SetActivityBtn();
      RefreshScoreView();
    }
  });
}

DartActivityBtn::DartActivityBtn()
    : GridActivityBtn({ActivityType::DartActivity,
                       LocalMessageType::DartActivityCommonCostViGiftBean,
                       LocalMessageType::DartActivityGetFinish,
                       LocalMessageType::DartActivityGotoRefreshItemNum, "DartActivityAnimi",
                       "DartActivityAnimi_1", "DartActivityView", "DartActivityBtn_飞镖", true}) {}

bool DartActivityBtn::IsRunning() const { return Injected<IDartActivityDataImpl>()->IsRunning(0); }

bool DartActivityBtn::HasBean() const {
  return Injected<IDartActivityDataImpl>()->GetDartBean() != nullptr;
}

// Call only once HasBean is true, since the bean is read unchecked. The id comes from the cost of
// one throw, or is 0 when the group has no row.
int DartActivityBtn::NetItemId() const {
  const auto row =
      DartActivity_Data::Get(Injected<IDartActivityDataImpl>()->GetDartBean()->groupId);
  return row ? CovertToAssets(row->OnceCost).id : 0;
}

Ref<protos::CommonCostViGiftBean> DartActivityBtn::CurrentRecord() const {
  return Injected<IDartActivityDataImpl>()->GetCommonCostViGiftBean();
}

FaneActivityBtn::FaneActivityBtn()
    : GridActivityBtn({ActivityType::FaneActivity,
                       LocalMessageType::FaneActivityCommonCostViGiftBean,
                       LocalMessageType::FaneActivityGetFinish,
                       LocalMessageType::FaneActivityGotoRefreshItemNum, "FaneActivityBtn",
                       "FaneActivityBtn_1", "FaneActivityView", "FaneActivityBtn_神庙", false}) {}

bool FaneActivityBtn::IsRunning() const { return Injected<IFaneActivityDataImpl>()->IsRunning(0); }

bool FaneActivityBtn::HasBean() const {
  return Injected<IFaneActivityDataImpl>()->GetFaneBean() != nullptr;
}

// Needs the bean as well, but takes the id directly from the row instead of converting a cost.
int FaneActivityBtn::NetItemId() const {
  const auto row =
      FaneActivity_Data::Get(Injected<IFaneActivityDataImpl>()->GetFaneBean()->groupId);
  return row ? row->ItemId : 0;
}

Ref<protos::CommonCostViGiftBean> FaneActivityBtn::CurrentRecord() const {
  return Injected<IFaneActivityDataImpl>()->GetCommonCostViGiftBean();
}

}  // namespace thornvale
