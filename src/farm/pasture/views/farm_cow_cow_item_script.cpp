/*
 * Draws one animal of the pasture's view from its field record and keeps that drawing in step with
 * the record. SetData takes the record and the view, and Draw compares the record with what was
 * drawn last: a change goes through ShowState, anything else only renews the countdown. The end of
 * a meal arrives as an event and leads to Draw again. Dispose ends the events and timers and lets
 * go of the view, so handlers that can still be called test feedcowview first.
 */
#include "farm/pasture/views/farm_cow_cow_item_script.h"

#include "config/item_cfg.h"
#include "core/data_manager.h"
#include "core/log.h"
#include "core/timer.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/base/log.h"
#include "farm/pasture/views/farm_cow_food_item_script.h"
#include "farm/pasture/views/feed_cow_view.h"
#include "player/expend_discount_data.h"
#include "protos/flower.h"
#include "sdk/sdk_service_impl.h"
#include "services/guide/guide_service.h"
#include "tables/Farm.h"
#include "ui/common/asset_icons.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr char kFeedEffect[] = "toChengzhangEffect";
constexpr float kFeedEffectSeconds = 1.5f;
// The two bases keep the binding ids of products and animals apart: index 5 gives 1005 and 6. They
// would first meet at index 999, whose animal would take id 1000, the id of product 0.
constexpr int kProductBinderBase = 1000;
constexpr int kAnimalBinderBase = 1;

}  // namespace

void FarmCow_CowItemScript::Awake() {
  SelfSetActive(Find(kFeedEffect), false);
  OnClick(".", {this, &FarmCow_CowItemScript::OnTap});
  BindEvent(LocalMessageType::OnFarmCowTimeEnd, {this, &FarmCow_CowItemScript::OnFeedingEnded});
  ListenToGuide();
}

// Wraps each reaction in one shared test, so a guide message does nothing unless the cell has a
// view and a guide is running. The flags set here are read by OnTap and LocalChangeToCollect.
void FarmCow_CowItemScript::ListenToGuide() {
  const auto inGuide = [this](LocalMessageType id, auto react) {
    BindEvent(id, {this, [this, react] {
                     if (feedcowview && Game::Guide()->HasGoingGuide()) react();
                   }});
  };
  using enum LocalMessageType;
  inGuide(CC_GUIDE_FEED_COW_VIEW_CollectMilkAvailableMove,
          [this] { feedcowview->fooditemscript->isGuideLock = false; });
  // Allows the collect and locks the food item in one step. The message for NotAvailable withdraws
  // only the permission; the lock is lifted by AvailableMove.
  inGuide(CC_GUIDE_FEED_COW_VIEW_CollectMilkAvailable,
          [this] { isCanCollectMilk4Guide = feedcowview->fooditemscript->isGuideLock = true; });
  inGuide(CC_GUIDE_FEED_COW_VIEW_CollectMilkNotAvailable,
          [this] { isCanCollectMilk4Guide = false; });
  inGuide(CC_GUIDE_FEED_COW_VIEW_ClickMilkAvailable, [this] { isCanClickMilkGuide = true; });
  inGuide(CC_GUIDE_FEED_COW_VIEW_ClickMilkNotAvailable, [this] { isCanClickMilkGuide = false; });
}

// The view must already hold its farmdata, since the cell copies that reference before drawing. A
// transition plays only if the state or index differs from the last drawing.
void FarmCow_CowItemScript::SetData(Ref<FeedCowFieldData> record, Ref<FeedCowView> view,
                                    bool transition) {
  flowerfieldData = std::move(record);
  feedcowview = std::move(view);
  farmdata = feedcowview->farmdata;
  Draw(transition);
}

void FarmCow_CowItemScript::Dispose() {
  UnAllBindEvent();
  Timer::CloseOneTimer(timerid);
  StopCountdown();
  cowstate = CowState::LockState;
  // No drawn animal has this index, so the next SetData draws in full even if the new record is
  // locked, the state that the cell is reset to here.
  index_ = -1;
  feedcowview = nullptr;
}

// The added second matches the countdown label, which also runs one second past the end. The tip
// takes its price and its closing from this number.
int FarmCow_CowItemScript::GetLastTimes() const {
  return cowstate == CowState::FeedState ? flowerfieldData->GetCountDownTime() + 1 : 0;
}

Vec2 FarmCow_CowItemScript::ProductPosition() const { return Find("productState")->Position(); }

void FarmCow_CowItemScript::ProductEffect() {
  const Handle<Node> figure = Find("flowerSkeleton");
  if (figure->ChildCount() > 0) UIUtil::PlayParticleSystem(figure->Child(0));
}

// The effect goes off after 1.5 seconds, or sooner if ShowState draws the finished product first.
void FarmCow_CowItemScript::PlayFeedEffect() {
  const Handle<Node> effect = Find(kFeedEffect);
  if (!effect) return;
  UIUtil::PlayParticleSystem(effect);
  DelayedCall(kFeedEffectSeconds, {effect, [effect] { effect->SetActive(false); }});
}

void FarmCow_CowItemScript::Draw(bool transition) {
  // The data module restarts its timers at every change, so the label is always bound anew.
  if (cowstate == flowerfieldData->State() && index_ == flowerfieldData->Index())
    return ShowCountdown();
  // Both are stored before drawing, because ShowState picks its parts by cowstate and the binding
  // ids below are built from index_.
  cowstate = flowerfieldData->State();
  index_ = flowerfieldData->Index();
  // A failure while drawing one animal is logged and reported with its state, and does not reach
  // the caller, so the other cells can still be drawn.
  try {
    ShowState(transition);
    const Handle<Node> guideTarget = Find("productState/GuideBindRoot");
    // The guide points at its own node where the product has one, and at the whole product group
    // otherwise.
    UIDataBinder::DynamicBindProxy(index_ + kProductBinderBase, feedcowview->transform,
                                   guideTarget ? guideTarget : Find("productState"));
    UIDataBinder::DynamicBindProxy(index_ + kAnimalBinderBase, feedcowview->transform, GetNode());
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    SDKServiceImpl::TrackInServerActionLog(
        Format("UpdateFarmCowView_SetData_{0}", EnumName(cowstate)),
        Format("set_data_error:{0}", error.what()), LogType::Error);
  }
}

void FarmCow_CowItemScript::ShowState(bool transition) {
  // Stops the old countdown for every state; the feeding case below starts a new one.
  StopCountdown();
  SelfSetActive(Find("lockState"), cowstate == CowState::LockState);
  SelfSetActive(Find("unlockState"), cowstate == CowState::UnlockState);
  SelfSetActive(Find("feedState"), cowstate == CowState::FeedState);
  SelfSetActive(Find("productState"), cowstate == CowState::ProductState);
  // A locked animal is drawn at half opacity.
  Find<Skeleton>("flowerSkeleton")->SetColor({1, 1, 1, cowstate == CowState::LockState ? 0.5f : 1});

  switch (cowstate) {
    case CowState::LockState:
      Game::Data().ExpendDiscount->currencyDiamondDiscount(Find<Text>("lockState/GoldText"),
                                                           farmdata->GetAnimalGoldNum);
      return Animate("idle");
    case CowState::UnlockState:
      SetTips(Find<Text>("UnlockText"), "79", ItemCfg::Instance().GetName(farmdata->AnimalFoodId));
      LoadSprite(Find<Image>("hungryFoodImage"), farmdata->AnimalFoodId);
      SelfSetActive(Find("UnlockText"), false);
      return Animate("idle");
    case CowState::FeedState:
      LoadSprite(Find<Image>("feedImage"), farmdata->AnimalFoodId);
      ShowCountdown();
      if (transition) UIUtil::PlayDoTween(Find("feedState"));
      return Animate("chengzhangidle", transition ? "idletochengzhang" : nullptr);
    case CowState::ProductState:
      LoadSprite(Find<Image>("productItemImage"), farmdata->ProductGoodId);
      SelfSetActive(Find(kFeedEffect), false);
      if (transition) UIUtil::PlayDoTween(Find("productState"));
      return Animate("kaihuaidle", transition ? "chengzhangtokaihua" : nullptr);
    case CowState::ReqIng:
      // No group matches this state, so all four are hidden by now, and the figure keeps the
      // animation it was playing.
      return;
  }
}

// The label counts a timer of its own down to the end of the meal. A label writes whole seconds
// cut toward zero, so the timer runs one second past the end and the label reads the seconds left
// rounded up, as the speed-up tip does; the module's timer, cut to whole seconds when it started,
// read one or two seconds less than the tip.
void FarmCow_CowItemScript::ShowCountdown() {
  StopCountdown();
  if (cowstate != CowState::FeedState) return;
  ToTimeShowForSecond(Find<Text>("countdownTime"), GetLastTimes());
  // If SecondsLeft gives 4.3, the timer runs 5.3 seconds and the label, cutting the fraction,
  // shows 5. The callback is empty because the end of the meal is handled by OnFeedingEnded.
  countdownTimer = Timer::OpenOneTimerWithSecond(flowerfieldData->SecondsLeft() + 1,
                                                 {kNoOwner, [](const Payload&) {}});
  AddTimerComponent(Find("countdownTime"), countdownTimer, false);
}

void FarmCow_CowItemScript::StopCountdown() {
  // Zeroes the id as it closes the timer, so CountdownTimer() gives 0 for an animal that is not
  // feeding.
  Timer::CloseOneTimer(std::exchange(countdownTimer, 0));
}

void FarmCow_CowItemScript::Animate(const char* loop, const char* transition) {
  const Handle<Skeleton> figure = Find<Skeleton>("flowerSkeleton");
  // Tracks and pose are cleared first, so that nothing of the previous animation shows through in
  // the new one.
  figure->ClearTracks();
  figure->SetToSetupPose();
  if (transition) {
    figure->SetAnimation(0, transition, false);
    // Queued on the same track, the loop starts when the transition has played once.
    figure->AddAnimation(0, loop, true);
  } else {
    figure->SetAnimation(0, loop, true);
  }
}

void FarmCow_CowItemScript::OnFeedingEnded(const EventObject& event) {
  const auto reply = event.m_eventData.As<protos::FlowerBuildingNewUpdateData_S>();
  // The event reaches the cells of other fields too, so building and index must both match. The
  // state is tested first: a cell without a record is in LockState, so the null record is not
  // touched. It also drops an end that comes after the animal has left feeding.
  if (cowstate != CowState::FeedState || reply->buildingSid != flowerfieldData->buildingID ||
      reply->gridInfo->grid_index != index_) {
    return;
  }
  ProductEffect();
  // The record takes the new field before Draw, which reads the state from it.
  flowerfieldData->fieldInfo = reply->gridInfo;
  Draw(true);
}

}  // namespace thornvale
