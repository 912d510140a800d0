/*
 * Keeps a HUD button, its countdown, its net count and its bar in step with the fishing activity.
 * Initialize subscribes once and draws the first state; after that handleEvent drives the redraws.
 * A change of activity decides again whether the button shows, a change of items redraws the
 * figures, and a fishing record runs PlayfishParticle, which ends in the same redraw. The bar
 * follows the fishing module, except while a record's animation writes its own values.
 */
#include "hud/views/features_fishing_btn.h"

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "engine/anim/tween.h"
#include "engine/widgets/slider.h"
#include "modes/fishing/fishing_data_module.h"
#include "player/item_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/offer_records.h"
#include "services/platform/sdk_service.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr float kParticleSeconds = 1.5f;
constexpr float kFillSeconds = 0.2f;
constexpr float kFlySeconds = 0.5f;

Ref<ILimitTimeActivityImp> Activities() { return Injected<ILimitTimeActivityImp>(); }

template <class T = Node>
Handle<T> Child(const Handle<Node>& root, std::string_view name) {
  const Handle<Node> node = root->FindDeep(name);
  return node ? node->Get<T>() : Handle<T>();
}

}  // namespace

// The button hides itself, so it listens from its first set-up to its end, not while shown.
void FeaturesFishingBtn::Initialize(int) {
  // std::exchange returns the old flag and sets it in one step, so a repeated Initialize adds
  // neither a second click handler nor second subscriptions, yet still refreshes the button below.
  if (!std::exchange(_clickBound, true)) {
    if (const auto button = Child<Button>(GetNode(), "mainBtn")) {
      button->onClick.Add({this, &FeaturesFishingBtn::OnBtnClick});
    }
    using enum LocalMessageType;
    for (const auto kind : {FishingGiftDataUpdate, ITEM_CHANGED, LimitActivityStateChange}) {
      Game::Event().subscribeEvent(kind, this);
    }
  }
  SetActivityBtn();
  RefreshScoreView();
}

void FeaturesFishingBtn::OnDestroy() { Game::Event().UnsubscribeAll(this); }

// Shown exactly while fishing runs for a player of its level.
void FeaturesFishingBtn::SetActivityBtn() {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  const bool shown = isShowBtn && Activities()->IsFishingActivityStarting() && user &&
                     user->Level >= Activities()->GetFishingActivityUnlockLevel();
  GetNode()->SetActive(shown);
}

void FeaturesFishingBtn::RefreshScoreView() {
  // Only the countdown depends on a running reward activity; the net count and the bar are drawn
  // either way.
  if (const auto info = Activities()->GetActivityInfo(ActivityType::FiShingReward, 0);
      info && info->GetActivityState() == ActivityState::Starting) {
    AddTimerComponent(GetNode()->FindDeep("timeText"),
                      Activities()->ActivityTimeID(ActivityType::FiShingReward, 0));
  }
  SetContent(Child<Text>(GetNode(), "netCountText"),
             Game::DataItem()->getItemNumById(IFishingDataModule::kNetItemId));
  const auto fishing = Injected<IFishingDataModule>();
  RefreshProgress(fishing->curVi(), fishing->maxVi());
}

void FeaturesFishingBtn::RefreshProgress(int curVi, int maxVi) {
  if (const auto slider = Child<Slider>(GetNode(), "slider")) {
    // The casts come before the division, since integers would drop the fraction: 3 of 12 gives
    // 0.25, not 0. A maximum of zero or less gives an empty bar.
    slider->SetValueSilently(maxVi > 0 ? static_cast<float>(curVi) / static_cast<float>(maxVi) : 0);
  }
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
  if (event.Is(LocalMessageType::LimitActivityStateChange)) return SetActivityBtn();
  if (event.Is(LocalMessageType::ITEM_CHANGED)) return RefreshScoreView();
  // The events above are handled even while the button is hidden, since one of them may show it
  // again; a record is animated only on a visible button.
  if (!GetNode()->ActiveInTree() || !isShowBtn) return;
  if (!event.m_eventData.Is<Ref<protos::FishingGiftBean>>()) return;
  const auto bean = event.Data<Ref<protos::FishingGiftBean>>();
  PlayfishParticle(bean->getItemNum, bean->curCostVi, bean->maxVi);
}

// A burst for every record; a granted net fills the bar and flies into the button.
Task<> FeaturesFishingBtn::PlayfishParticle(int getItemNum, int curVi, int maxVi) {
  SelfSetActive(GetNode()->FindDeep("fishParticle"), false);
  SelfSetActive(GetNode()->FindDeep("fishParticle"), true);
  co_await Delay(kParticleSeconds);
  if (getItemNum >= 1) {
    SetContent(Child<Text>(GetNode(), "getbaitNumText"), "+" + std::to_string(getItemNum));
    SelfSetActive(GetNode()->FindDeep("getbaitNumText"), true);
    RefreshProgress(1, 1);
    co_await Delay(kFillSeconds);
    if (const auto bait = GetNode()->FindDeep("baitImg")) {
      // The place is read before the flight and put back after it, so that the next grant starts
      // from the same spot.
      const Vec3 home = bait->LocalPosition();
      TweenMove(bait, GetNode()->FindDeep("BgImg")->Position(), kFlySeconds);
      co_await Delay(kFlySeconds);
      bait->SetLocalPosition(home);
    }
    SelfSetActive(GetNode()->FindDeep("getbaitNumText"), false);
  }
  RefreshProgress(curVi, maxVi);
  RefreshScoreView();
}

}  // namespace thornvale
