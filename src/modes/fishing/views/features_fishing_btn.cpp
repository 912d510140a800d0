/*
 * Runs the HUD button that leads into fishing: when it is visible, what it displays, and the
 * reward animation. Events enter through handleEvent, and React sorts them into a new count, a new
 * score, a full refresh or a granted record. A record is kept in _fishingGiftBean and _getItemNum,
 * which the animation routines read as they go. Initialize must run first, because it subscribes
 * to the events and stores the rest position and scale to which the flying image returns.
 */
#include "modes/fishing/views/features_fishing_btn.h"

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "core/log.h"
#include "engine/anim/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "modes/fishing/fishing_data_module.h"
#include "player/item_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity.h"
#include "protos/offer_records.h"
#include "services/platform/sdk_service.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr float kParticleSeconds = 1.5f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kGrowSeconds = 0.1f;
const Vec3 kPulsed{1.1f, 1.1f, 1};

Ref<ILimitTimeActivityImp> Activities() { return Injected<ILimitTimeActivityImp>(); }

template <class T = Node>
Handle<T> Child(const Handle<Node>& root, std::string_view name) {
  // Gives an empty handle when the node is missing, so callers can test one result for both a
  // missing node and a missing component.
  const Handle<Node> node = root->FindDeep(name);
  return node ? node->Get<T>() : Handle<T>();
}

// The reward sequence moves evenly.
Ref<engine::Tween> Evenly(const Ref<engine::Tween>& tween) {
  return tween->SetEase(engine::Ease::Linear);
}

}  // namespace

// The button hides itself, so it listens from its first set-up to its end, not while shown.
void FeaturesFishingBtn::Initialize(int) {
  // The exchange returns the old value, so the click and the events are bound on the first call
  // alone. A repeated Initialize goes on to the refresh below without doubling them.
  if (!std::exchange(_clickBound, true)) {
    if (const auto button = Child<Button>(GetNode(), "mainBtn")) {
      button->onClick.Add({this, &FeaturesFishingBtn::OnBtnClick});
    }
    using enum LocalMessageType;
    for (const EventId kind :
         {EventId(FishingGiftDataUpdate), EventId(ITEM_CHANGED), EventId(EVENT_ACCOUNT_LEVEL_UP),
          EventId(EVENT_ERA_LEVEL_UP), EventId(LimitActivityStateChange),
          EventId(RefreshLimitActivity), EventId(protos::GetAllActivity_C::kId),
          EventId(RefreshChampionMyRank), EventId(RefreshChampionTurnTableMyRank)}) {
      Game::Event().subscribeEvent(kind, this);
    }
  }
  if (const auto bait = GetNode()->FindDeep("baitImg")) {
    originalPosition = bait->LocalPosition();
    originalScale = bait->LocalScale();
  }
  SetActivityBtn();
  RefreshScoreView();
}

void FeaturesFishingBtn::OnDestroy() { Game::Event().UnsubscribeAll(this); }

// Shown exactly while fishing runs for a player of its level.
void FeaturesFishingBtn::SetActivityBtn() {
  // The user can be missing, and then the button is hidden. The host's isShowBtn can hide it as
  // well, but cannot show it while the activity is not running.
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  const bool shown = isShowBtn && Activities()->IsFishingActivityStarting() && user &&
                     user->Level >= Activities()->GetFishingActivityUnlockLevel();
  GetNode()->SetActive(shown);
}

void FeaturesFishingBtn::RefreshScoreView() {
  // The countdown is attached only while the activity is in its starting state; the count and the
  // bar are refreshed in either case.
  if (const auto info = Activities()->GetActivityInfo(ActivityType::FiShingReward, 0);
      info && info->GetActivityState() == ActivityState::Starting) {
    AddTimerComponent(GetNode()->FindDeep("timeText"),
                      Activities()->ActivityTimeID(ActivityType::FiShingReward, 0));
  }
  ShowHeldCount();
  const auto fishing = Injected<IFishingDataModule>();
  RefreshProgress(fishing->curVi(), fishing->maxVi());
}

void FeaturesFishingBtn::RefreshProgress(int curVi, int maxVi) {
  const auto slider = Child<Slider>(GetNode(), "slider");
  if (!slider) return Log::Debug("{0} has no slider", "FeaturesFishingBtn");
  // 30 of 120 gives 0.25. A maximum of 0, as before the first record, gives an empty bar instead
  // of a division by zero.
  slider->SetValueSilently(maxVi > 0 ? static_cast<float>(curVi) / static_cast<float>(maxVi) : 0);
}

void FeaturesFishingBtn::ShowHeldCount() {
  SetContent(Child<Text>(GetNode(), "netCountText"),
             Game::DataItem()->getItemNumById(IFishingDataModule::kNetItemId));
}

void FeaturesFishingBtn::ShowGranted() {
  const Handle<Node> label = GetNode()->FindDeep("getbaitNumText");
  SetContent(Child<Text>(GetNode(), "getbaitNumText"), "+" + std::to_string(_getItemNum));
  SelfSetActive(label, true);
}

void FeaturesFishingBtn::OnBtnClick() {
  Game::Sdk()->ViewButtonClick("CommonView", "Fishing_钓鱼", "");
  if (Activities()->IsFishingActivityStarting()) {
    OpenView("FishingView");
  } else {
    Tip::T(Game::Localize("ACTIVITY_IS_NOT_OPEN"));
  }
}

void FeaturesFishingBtn::handleEvent(const EventObject& event) {
  Log::Guard([&] { React(event); });
}

void FeaturesFishingBtn::React(const EventObject& event) {
  using enum LocalMessageType;
  // The net count is the one thing here that depends on items, so an item change does not touch
  // the visibility or the bar.
  if (event.Is(ITEM_CHANGED)) return ShowHeldCount();
  if (event.Is(RefreshChampionMyRank) || event.Is(RefreshChampionTurnTableMyRank)) {
    return RefreshScoreView();
  }
  if (event.Is(FishingGiftDataUpdate)) {
    return TakeRecord(event.m_eventData.GetOr<Ref<protos::FishingGiftBean>>());
  }
  // This event is sent for activities of other types too, and those are passed over. The remaining
  // subscribed events, such as a level-up, fall through to the full refresh.
  if (event.Is(LimitActivityStateChange)) {
    const auto info = event.m_eventData.As<ActivityInfo>();
    if (!info || info->ActivityData().activityType != static_cast<int>(ActivityType::FiShingReward))
      return;
  }
  SetActivityBtn();
  RefreshScoreView();
}

// Each record plays on its own: one that comes while another plays runs beside it.
void FeaturesFishingBtn::TakeRecord(const Ref<protos::FishingGiftBean>& record) {
  // The gift module broadcasts the same event without a record, and that one ends here. A record
  // that comes while the button is hidden is not kept for later.
  if (!GetNode()->ActiveInTree() || !isShowBtn || !record) return;
  _fishingGiftBean = record;
  _getItemNum = record->getItemNum;
  StartRoutine(PlayfishParticle());
}

void FeaturesFishingBtn::StartCompleteAnimation() { StartRoutine(FullAnimationSequence()); }

Task<> FeaturesFishingBtn::PlayfishParticle() {
  const Handle<Node> burst = GetNode()->FindDeep("fishParticle");
  // Switching the node off and on again restarts the burst if it is still active from an earlier
  // record.
  SelfSetActive(burst, false);
  SelfSetActive(burst, true);
  co_await Delay(kParticleSeconds);
  // With a net granted, the full sequence takes over and sets the bar at its end. With none, the
  // bar moves straight to the energy in the record.
  if (_getItemNum >= 1) {
    StartRoutine(FullAnimationSequence());
    co_return;
  }
  if (_fishingGiftBean) RefreshProgress(_fishingGiftBean->curCostVi, _fishingGiftBean->maxVi);
  RefreshScoreView();
}

// The button pulses and shows the nets granted, the bar fills, the net grows and flies into the
// button, and all is put back.
Task<> FeaturesFishingBtn::FullAnimationSequence() {
  const Handle<Node> button = GetNode();
  // Both this and the image's scale are reset before they grow, so a sequence that starts while
  // another runs does not build on a size already enlarged. With the default settings the sequence
  // takes about 1.1 seconds: 0.1 pulse, 0.2 fill, 0.1 growth, 0.2 pause and 0.5 flight.
  button->SetLocalScale(Vec3(1));
  co_await Evenly(TweenScale(button, kPulsed, kPulseSeconds))->Finished();
  ShowGranted();
  if (const auto slider = Child<Slider>(button, "slider")) {
    co_await Evenly(TweenSliderValue(slider, 0, 1, sliderDuration))->Finished();
  }
  const Handle<Node> bait = button->FindDeep("baitImg");
  if (bait) {
    bait->SetLocalScale(originalScale);
    co_await Evenly(TweenScale(bait, originalScale * (1 + scaleAmount), kGrowSeconds))->Finished();
  }
  // Not awaited: the button shrinks during the pause that follows. The pause and flight together
  // should outlast kPulseSeconds, or this late ShowGranted would write the label again after
  // ReturnImageToOriginal has emptied it.
  Evenly(TweenScale(button, Vec3(1), kPulseSeconds))->OnComplete({this, [this] { ShowGranted(); }});
  co_await Delay(pauseAfterScale);
  // If either node is missing, the flight is left out and the state is still put back below.
  if (const Handle<Node> target = button->FindDeep("BgImg"); bait && target) {
    co_await FlyImageToTarget(bait, target->Position(), flyDuration);
  }
  ReturnImageToOriginal();
}

// The image fades out on its way.
Task<> FeaturesFishingBtn::FlyImageToTarget(Handle<Node> img, Vec3 targetPos, float duration) {
  if (const auto image = img->Get<Image>()) {
    const Color start = image->color;
    // The fade is not awaited. It has the same duration as the move, so the image is fully
    // transparent when it arrives.
    Evenly(TweenColor(image, {start.r, start.g, start.b, 0}, duration));
  }
  co_await Evenly(TweenMove(img, targetPos, duration))->Finished();
}

void FeaturesFishingBtn::ReturnImageToOriginal() {
  SetContent(Child<Text>(GetNode(), "getbaitNumText"), "");
  if (const auto bait = GetNode()->FindDeep("baitImg")) {
    bait->SetLocalPosition(originalPosition);
    bait->SetLocalScale(originalScale);
    // The flight leaves the alpha at 0, so without this the image would stay invisible after the
    // first reward.
    if (const auto image = bait->Get<Image>()) image->color = {1, 1, 1, 1};
  }
  ShowHeldCount();
  // The sequence filled the bar to 1; this brings it to the energy that the record counts towards
  // the next net.
  if (_fishingGiftBean) RefreshProgress(_fishingGiftBean->curCostVi, _fishingGiftBean->maxVi);
}

}  // namespace thornvale
