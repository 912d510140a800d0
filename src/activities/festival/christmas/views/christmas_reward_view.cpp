/*
 * Shows the big reward split over the stages and offers two actions, buying all remaining stages
 * or collecting the whole. The buttons post through the data module, and handleEvent reacts to the
 * UpAll and CollectAll events by redrawing the buttons and running the train or the reward
 * animation. Collecting leads from PlayChristmas through AniComplete to GrantBigReward, which
 * opens the popup. handlerState remembers what happened while the window was open, and onClose
 * passes it on as an event that ChristmasView listens for.
 */
#include "activities/festival/christmas/views/christmas_reward_view.h"

#include "activities/activity_info.h"
#include "activities/festival/christmas/views/christmas_cars.h"
#include "activities/festival/christmas/views/christmas_view.h"
#include "core/event_system.h"
#include "engine/anim/skeleton.h"
#include "engine/render/particles.h"
#include "player/assets_extension.h"
#include "services/platform/sdk_service.h"
#include "tables/FestivalActivity.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tip.h"
#include "ui/inner_panel.h"
#include "ui/view_kit.h"
#include "ui/view_tools.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr float kCarStepSeconds = 1;
constexpr float kPlaceSeconds = 2;
constexpr double kRewardDelay = 1;

Ref<ChristmasDataModule> Christmas() { return GameApp::Resolve<ChristmasDataModule>(); }

// The position in the result is the child's position under the parent, which callers match to the
// stage list. A missing parent gives an empty list, and a child without the component gets one.
std::vector<Handle<ChristmasRewardView_Item>> ItemsOf(Handle<Node> parent) {
  std::vector<Handle<ChristmasRewardView_Item>> items;
  for (int index = 0; parent && index < parent->ChildCount(); ++index)
    items.push_back(parent->Child(index)->GetOrAdd<ChristmasRewardView_Item>());
  return items;
}

}  // namespace

// rewardsdata has to be set before RefreshState, which reads its ID and Title. The children of
// rewardParent are fixed places: with four of them and two rewards, the first two are filled and
// the others hidden. Rewards beyond the last place are not drawn.
void ChristmasRewardView_Item::SetData(Ref<FestivalActivity_RewardGroups> data, int position) {
  bgTip(unlockBg, true);
  bgTip(lockBg, false);
  index = position;
  rewardsdata = std::move(data);
  RefreshState();
  const auto rewards = CoverToMultassetsT(rewardsdata->UnlockReward);
  for (int slot = 0; rewardParent && slot < rewardParent->ChildCount(); ++slot) {
    const auto place = rewardParent->Child(slot);
    place->SetActive(slot < static_cast<int>(rewards.size()));
    if (slot >= static_cast<int>(rewards.size())) continue;
    if (const auto icon = place->FindDeep<Image>("rewardIcon"))
      LoadSprite(icon, rewards[slot].type, rewards[slot].id);
    if (const auto count = place->FindDeep<Text>("numText"))
      count->SetText("x" + std::to_string(rewards[slot].count));
  }
}

void ChristmasRewardView_Item::RefreshState() {
  const auto& held = Christmas()->festivalSeverData();
  // Stages count as done up to and including unlockStageId: with 3 held, stage 3 is unlocked and
  // stage 4 locked. This relies on IDs that rise with the stages. Without a record every stage is
  // locked.
  const bool locked = !held || held->unlockStageId < rewardsdata->ID;
  SelfSetActive(lockBg, locked);
  SelfSetActive(lockFlag, locked);
  SelfSetActive(unlockBg, !locked);
  if (rewardTileText)
    rewardTileText->SetText(
        Game::Localize(locked ? rewardsdata->Title : "christmas_up_yizhuangche"));
}

void ChristmasRewardView_Item::bgTip(Handle<Node> bgbutton, bool isunlocktip) {
  const auto button = bgbutton ? bgbutton->Get<Button>() : Handle<Button>();
  if (!button) return;
  const std::string key = isunlocktip ? "christmasbg_unlocktip" : "christmasbg_locktip";
  // The key is captured by value because the tap comes long after this call has returned.
  SetOnClick(button, {this, [key] { Tip::T(Game::Localize(key)); }});
}

void ChristmasRewardView::InitUI() {
  giftBoxView = Find("giftboxview");
  OnClick("closeBtn", {this, [] { BaseUIView::CloseView("ChristmasRewardView"); }});
  OnClick("collectComplete", {this, [] { BaseUIView::CloseView("ChristmasRewardView"); }});
  OnClick("collectBtn", {this, [this] {
                           dataModule->PostReward(nullptr, ChristmasHandlerState::CollectAllState);
                         }});
  // upAllPurchaseId is read at the tap, through this, so the purchase is the one RefreshBtn stored
  // last.
  OnClick("payBtn", {this, [this] {
                       dataModule->PostPay(upAllPurchaseId, ChristmasHandlerState::UpAllState);
                     }});
  OnClick("tipButton", {this, [this] { SelfSetActive(_tipsGo, true); }});
}

void ChristmasRewardView::CollectBtnHandler() {
  dataModule->PostReward(nullptr, ChristmasHandlerState::CollectAllState);
}

void ChristmasRewardView::PayBtnHandler() {
  dataModule->PostPay(upAllPurchaseId, ChristmasHandlerState::UpAllState);
}

void ChristmasRewardView::OnEscape() {
  if (!HideIfShown(_tipsGo)) BasePopup::OnEscape();
}

void ChristmasRewardView::onOpen(const Payload&) {
  dataModule = Christmas();
  // Has to come before the rest: the code below reads the record's unlockStageId without testing
  // the record again.
  if (ReopenWithRecord(*this, "ChristmasRewardView")) return;
  const auto group = dataModule->localFestivalData();
  if (!group) return Log::Error("{0}.onOpen() the festival's row is missing", getName());
  LoadChristmasPrefab(*this, Find("BgRoot"), group->RewardBgPrefab);
  LoadChristmasPrefab(*this, Find("FgRoot"), group->RewardFgPrefab);
  _tipsGo =
      BindChristmasTips(*this, LoadChristmasPrefab(*this, Find("TipsRoot"), group->TipsPrefab));
  // These lookups follow the prefab loading, so that nodes inside the loaded prefabs can be found
  // as well.
  const auto find = [this](std::string_view name) {
    return ViewTools::FindByPath(gameobject, name);
  };
  const auto cars = find("Cars");
  _cars = cars ? cars->Get<ChristmasCars>() : Handle<ChristmasCars>();
  _spine = find("FinalReward");
  _particleEffect = find("shengdan_ui_liwuhuode");
  _rewardSpine = find("RewardSpine");
  SelfSetActive(_rewardSpine, false);
  ShowChristmasCountdown(Find("timeText"));
  Find<Text>("titleText")->SetText(Game::Localize(group->Title));
  // Both are left from the last opening otherwise: an old handlerState would make onClose send its
  // event again, and an old curRewardItem would give UpdateAllStage a wrong start.
  handlerState = ChristmasHandlerState::None;
  curRewardItem = {};
  const auto& stages = dataModule->GetRewardList(0);
  const auto items = ItemsOf(Find("allRewardParent"));
  const int held = dataModule->festivalSeverData()->unlockStageId;
  for (int position = 0; position < static_cast<int>(stages.size()); ++position) {
    if (position >= static_cast<int>(items.size())) break;
    items[position]->SetData(stages[position], position);
    // Only the last stage done goes further. If it is at position 2, MoveToIndex(4) puts four cars
    // on the track with the leader at slot 3.
    if (stages[position]->ID != held) continue;
    curRewardItem = items[position];
    if (_cars) _cars->MoveToIndex(position + 2, false, kPlaceSeconds, {});
  }
  RefreshBtn();
  SelfSetActive(_spine, false);
  BindEvent(LocalMessageType::LimitActivityStateChange);
  BindEvent(LocalMessageType::ChristmasRewardView_UpAll);
  BindEvent(LocalMessageType::ChristmasRewardView_CollectAll);
}

// Three outcomes: stages left shows the purchase with its prices, all stages done shows the
// collect button, and a collected reward shows the closing button alone. upAllPurchaseId is
// renewed only while stages are left, which is also the only time payBtn is visible.
void ChristmasRewardView::RefreshBtn() {
  const auto& held = dataModule->festivalSeverData();
  const bool collected = held && held->isGet;
  if (dataModule->IsUpgradeComplete()) {
    SelfSetActive(Find("payBtn"), false);
    SelfSetActive(Find("collectBtn"), !collected);
    SelfSetActive(Find("collectComplete"), collected);
    SelfSetActive(giftBoxView, !collected);
    return;
  }
  SelfSetActive(Find("collectComplete"), false);
  upAllPurchaseId = dataModule->GetPurchaseId();
  SelfSetActive(Find("payBtn"), true);
  SelfSetActive(Find("collectBtn"), false);
  const auto sdk = GameApp::Resolve<ISdkService>();
  Find<Text>("nowPriceText")->SetText(sdk->GetSkuPrice(upAllPurchaseId));
  Find<Text>("oldPriceText")->SetText(sdk->GetBeforeDiscountSkuPrice(upAllPurchaseId));
}

// The stage rewards of every stage bought fly at once; the train then steps a car a second.
// It starts after the last stage done at opening: that stage's reward was paid when it was
// raised, and the train already stands at it (in the depot, one step short of stage 0, when
// none was done).
void ChristmasRewardView::UpdateAllStage() {
  // With five items and the opening stage at position 1, from is 2: items 2, 3 and 4 are redrawn
  // and pay their stage rewards, and the train runs UpdateGiftBoxItem(3, 5). curRewardItem is not
  // moved on here, so it keeps standing for the stage at opening.
  const int from = curRewardItem ? curRewardItem->index + 1 : 0;
  const auto items = ItemsOf(Find("allRewardParent"));
  std::vector<AssetsEntry> rewards;
  for (int position = from; position < static_cast<int>(items.size()); ++position) {
    items[position]->RefreshState();
    for (const auto& entry : CoverToMultassetsT(items[position]->rewardsdata->StageLevelReward))
      rewards.push_back(entry);
  }
  DropHelper::Drop(DropSetting(rewards), {});
  UpdateGiftBoxItem(from + 1, static_cast<int>(items.size()));
}

// Chains one train step to the next through the arrival callback. (3, 5) asks for 4, 5 and then 6
// cars, and the call with sindex 6 ends the chain. MoveToIndex kills the running moves at the
// start of each step, so steps do not overlap. If it refuses an index, no callback comes and the
// chain stops there.
void ChristmasRewardView::UpdateGiftBoxItem(int sindex, int eindex) {
  if (eindex < sindex || !_cars) return;
  _cars->MoveToIndex(sindex + 1, true, kCarStepSeconds,
                     {this, [this, sindex, eindex] { UpdateGiftBoxItem(sindex + 1, eindex); }});
}

void ChristmasRewardView::PlayParticle() {
  if (!_particleEffect) return;
  for (const auto& particles : _particleEffect->GetAllInChildren<engine::Particles>())
    particles->Play();
}

void ChristmasRewardView::StopParticle() {
  if (!_particleEffect) return;
  for (const auto& particles : _particleEffect->GetAllInChildren<engine::Particles>())
    particles->Stop();
}

void ChristmasRewardView::PlayChristmas() {
  SelfSetActive(_spine, true);
  const auto skeleton = _spine ? _spine->Get<engine::Skeleton>() : nullptr;
  // Without a skeleton no completion callback would ever come, so the reward popup is started
  // directly.
  if (!skeleton) {
    StartRoutine(GrantBigReward());
    return;
  }
  // The pose and tracks are reset so that the animation starts from its beginning, whatever was
  // played before.
  skeleton->SetToSetupPose();
  skeleton->ClearTracks();
  // Removing before adding keeps a single subscription if this runs twice. Both handlers are in
  // place before SetAnimation, so none of the animation's events are missed.
  skeleton->onEvent.RemoveAll(this);
  skeleton->onEvent.Add({this, &ChristmasRewardView::EventTrack});
  skeleton->onComplete.RemoveAll(this);
  skeleton->onComplete.Add({this, &ChristmasRewardView::AniComplete});
  skeleton->SetAnimation(0, "reward", false);
}

// The particles burst at the animation's "chufa".
void ChristmasRewardView::EventTrack(const engine::ClipEvent& e) {
  // Any event stops the particles, and the named one starts them afresh, so a burst still running
  // is restarted.
  StopParticle();
  if (e.name == "chufa") PlayParticle();
}

void ChristmasRewardView::AniComplete(engine::Playback&) {
  if (const auto skeleton = _spine ? _spine->Get<engine::Skeleton>() : nullptr) {
    // Unsubscribed before the routine starts, so that a further completion cannot open a second
    // popup.
    skeleton->onEvent.RemoveAll(this);
    skeleton->onComplete.RemoveAll(this);
  }
  SelfSetActive(_rewardSpine, false);
  StartRoutine(GrantBigReward());
}

// The popup lists the big reward: every stage's part, equal entries summed.
Task<> ChristmasRewardView::GrantBigReward() {
  // Holds a reference across the wait, because the window may be closed before the routine resumes
  // and its members are still used afterwards.
  const Ref<ChristmasRewardView> self(this);
  co_await Delay(kRewardDelay);
  SelfSetActive(_spine, false);
  // Entries are gathered stage by stage and merged at the end: 10 of an asset from one stage and
  // 15 from another are listed as 25.
  std::vector<AssetsEntry> parts;
  for (const auto& stage : dataModule->GetRewardList(0)) {
    for (const auto& entry : CoverToMultassetsT(stage->UnlockReward)) parts.push_back(entry);
  }
  OpenView("RewardView", RewardModule(MergeAllAssets(parts), {}, true));
}

void ChristmasRewardView::handleEvent(const EventObject& event) {
  using enum LocalMessageType;
  switch (event.Type()) {
    case ChristmasRewardView_CollectAll:
      RefreshBtn();
      SelfSetActive(_rewardSpine, true);
      StopParticle();
      PlayChristmas();
      // An earlier UpAllState is kept. onClose then sends ChristmasView_UpAll alone, and
      // ChristmasView's handler for it also refreshes the collected look when the record says
      // isGet, so both changes reach that window.
      if (handlerState == ChristmasHandlerState::None)
        handlerState = ChristmasHandlerState::CollectAllState;
      return;
    case ChristmasRewardView_UpAll:
      UpdateAllStage();
      RefreshBtn();
      handlerState = ChristmasHandlerState::UpAllState;
      return;
    // The event is shared by all limited activities, so the type is compared before the Christmas
    // windows are closed.
    case LimitActivityStateChange: {
      const auto info = event.m_eventData.As<ActivityInfo>();
      if (info && info->ActivityData().activityType == static_cast<int>(ChristmasDataModule::kType))
        CloseChristmasViews();
      return;
    }
    default:
      return;
  }
}

void ChristmasRewardView::onClose() {
  BasePopup::onClose();
  // ChristmasView learns of the change only now, so its cards and train move once this window is
  // closing. handlerState holds one value, so at most one of the two events goes out.
  if (handlerState == ChristmasHandlerState::UpAllState)
    EventSystem::Instance().Dispatch(LocalMessageType::ChristmasView_UpAll);
  if (handlerState == ChristmasHandlerState::CollectAllState)
    EventSystem::Instance().Dispatch(LocalMessageType::ChristmasView_CollectAll);
}

}  // namespace thornvale
