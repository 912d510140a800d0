/*
 * Presents the currencies of a level rise and flies them to the top bar. Opening fills the reward
 * cells, holds their amounts back from the bar, locks the interface and starts the entrance
 * routine, which unlocks it at its end. Collect then hides everything but the reward icons,
 * releases the hold, drops the rewards and closes the dialog. Closing gives back both the hold and
 * the lock, whatever stage was reached.
 */
#include "hud/views/account_level_up_view.h"

#include <algorithm>

#include "activities/sign_in/sign_data_module.h"
#include "core/serializable_data.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/layout.h"
#include "hud/drop_targets.h"
#include "services/input/gesture_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/AccountLevelUp.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/view_kit.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr char kAwardItemPath[] = "Prefab/UI/Account/LevelUp/AccountLevelUpAwardItem";
constexpr char kFanfare[] = "1003";
constexpr double kEntranceDelay = 0.5;
constexpr double kCloseDelay = 1;

class AccountLevelUpAwardItem : public BaseItem {
 public:
  void SetData(const AssetsEntry& reward) {
    LoadSprite(Find<Image>("icon"), reward.type, reward.id);
    SetContent(Find<Text>("number"), reward.count);
  }
};

}  // namespace

void AccountLevelUpView::InitUI() {
  SetTips(Find<Text>("BtnLang"), "10030");
  OnClick("CollectBtn", {this, &AccountLevelUpView::Collect});
}

void AccountLevelUpView::onOpen(const Payload& arg) {
  if (!arg.Is<LevelUpArgs>()) return;
  const LevelUpArgs& rise = arg.Get<LevelUpArgs>();
  _level = rise.level;
  // Without a starting level the rise counts as a single one: level 7 alone means from 6 to 7.
  _fromLevel = rise.fromLevel > 0 ? rise.fromLevel : _level - 1;
  SetContent(Find<Text>("LevelTxt"), _level);

  // Both lists are rebuilt together and keep the same order, since FlyRewards pairs a cell with
  // its reward by index.
  _rewards.clear();
  rewardList.clear();
  for (const auto& [id, count] : LevelRewards::RewardsOfRise(_fromLevel, _level, true)) {
    _rewards.push_back({AssetsType::Currency, id, count});
  }
  for (const auto& cell :
       FillList<AccountLevelUpAwardItem>(Find("AwardRoot"), kAwardItemPath, _rewards)) {
    rewardList.push_back(cell->GetNode());
    cell->GetNode()->SetLocalScale(Vec3(0));
  }
  RebuildLayout(Find("AwardRoot")->Parent());
  HoldRewardsOnTheBar();

  // The flag lets this dialog take the lock once, even if it is opened again while holding it, and
  // UnlockInput give it back once.
  if (!std::exchange(_locksInput, true)) Injected<IGestureService>()->LockScreen(LockType::OnlyUI);
  PlayUISound(kFanfare);
  DispatchEvent(LocalMessageType::CC_GUIDE_OPEN_LEVEUP_VIEW);
  StartRoutine(PlayEntrance());
}

void AccountLevelUpView::onClose() {
  // Needed when the dialog closes before Collect or before the entrance has ended; after a full
  // run both calls find nothing left to do.
  LetTheBarShowRewards();
  UnlockInput();
  rewardList.clear();
  DispatchEvent(LocalMessageType::CC_VIEW_ACCOUNT_LEVEL_UP, _level);
  CloseView("SkipFunTip");
  // Undoes the hiding that Collect began.
  UIUtil::RestoreAllExceptTargets();
  BaseDialog::onClose();
  Injected<SignDataModule>()->Popup();
}

Task<> AccountLevelUpView::PlayEntrance() {
  const float badgeGrowth = SerializableData::GetFloat(gameobject, "tileScaleTime", 0.2f);
  const float badgeRise = SerializableData::GetFloat(gameobject, "tileMoveTime", 0.3f);
  const float rewardGrowth = SerializableData::GetFloat(gameobject, "rewardScaleTime", 0.3f);
  const float rewardGap = SerializableData::GetFloat(gameobject, "rewardScaleDelay", 0.1f);

  // The badge and its two marks are siblings, so this holds while the dialog itself is scaled.
  const Handle<Node> badge = Find("TitleTipAnim");
  badge->SetLocalScale(Vec3(0));
  badge->SetLocalPosition(Find("TitleTipAnimStartPoint")->LocalPosition());
  Find("AwardAnim")->SetActive(false);
  Find("CollectBtn")->SetActive(false);
  co_await Delay(kEntranceDelay);

  TweenScale(badge, 1, badgeGrowth)->SetEase(Ease::OutBack);
  // The rise waits for the growth to end, so the two take 0.2 + 0.3 = 0.5 seconds by default,
  // which is the wait below.
  TweenLocalMove(badge, Find("TitleTipAnimEndPoint")->LocalPosition(), badgeRise)
      ->SetDelay(badgeGrowth);
  co_await DelayReal(badgeGrowth + badgeRise);

  Find("AwardAnim")->SetActive(true);
  // Starts one gap below zero so that the first cell gets no delay. With the defaults three cells
  // start at 0, 0.1 and 0.2, and the wait is 0.3 + 0.2 = 0.5 seconds.
  float delay = -rewardGap;
  for (const Handle<Node>& cell : rewardList) {
    TweenScale(cell, 1, rewardGrowth)->SetDelay(delay += rewardGap);
  }
  co_await DelayReal(rewardGrowth + delay);

  Find("CollectBtn")->SetActive(true);
  UnlockInput();
}

void AccountLevelUpView::UnlockInput() {
  if (std::exchange(_locksInput, false)) {
    Injected<IGestureService>()->UnlockScreen(LockType::OnlyUI);
  }
}

void AccountLevelUpView::Collect() {
  std::vector<Handle<Node>> icons;
  // Only the pictures stay visible; the flight starts from the callback of the hiding.
  for (const Handle<Node>& cell : rewardList) icons.push_back(cell->FindDeep<Node>("icon"));
  UIUtil::HideAllExceptTargets(gameobject, icons, {this, [this] { StartRoutine(FlyRewards()); }});
}

Task<> AccountLevelUpView::FlyRewards() {
  LetTheBarShowRewards();
  for (size_t i = 0; i < rewardList.size(); ++i) {
    DropSetting drop(_rewards[i].type, _rewards[i].id, _rewards[i].count, true);
    drop.straightLineFlyDirection = TipDirection::Up;
    DropHelper::Drop(drop.From(Vec2(rewardList[i]->Position())));
  }
  co_await DelayReal(kCloseDelay);
  CloseView();
  DispatchEvent(LocalMessageType::CC_GUIDE_CLICK_ACCOUNT_LEVELUP);
}

// The server granted the level's currencies with the rise, but they are the player's when the
// Collect flies them in: until then the top bar keeps them back, or its re-sync would count them
// under the dialog's shade and they would land on a counter that showed them already.
void AccountLevelUpView::HoldRewardsOnTheBar() {
  // Gives back an earlier hold first, because the assignment below would overwrite the record
  // needed to release it.
  LetTheBarShowRewards();
  _heldOnTheBar = HoldCurrenciesOnTheBar(_rewards);
}

// The flight holds what it carries again as it sets off.
void AccountLevelUpView::LetTheBarShowRewards() { ReleaseHeldCurrencies(_heldOnTheBar); }

}  // namespace thornvale
