/*
 * Plays the opening of the chest for the level just reached, then passes its rewards to
 * RewardView. The button and a plain close both lead there, and mIsClickButton keeps one opening
 * of the popup from doing it twice. Era views and task dialogs continue from the callback handed
 * to RewardView, which differs between the two ways out.
 */
#include "activities/level_gift/views/level_gift_view.h"

#include "activities/enter_game/enter_game_popup.h"
#include "activities/level_gift/views/level_gift_level.h"
#include "core/event_system.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "tables/AgeLevelUp.h"
#include "tables/MainTask.h"
#include "tasks/era_upgrade_module.h"
#include "tasks/main_task.h"
#include "tasks/main_task_module.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr float kOpeningSeconds = 0.9f;
constexpr char kIdle[] = "levelgift3box_ide";
constexpr const char* kOpenings[] = {"levelgift1box_open", "levelgift2box_open",
                                     "levelgift3box_open"};
// The level up to which the level-2 guide task's dialog waits for the gift.
constexpr int kLevel2GuideLevel = 2;

void ResumeEraViews() { Injected<IEraUpgradeModule>()->SetPauseShowUI(false); }

}  // namespace

void LevelGiftView::InitUI() {
  _boxes.Find(*this);
  OnClick("button", {this, &LevelGiftView::Claim});
}

void LevelGiftView::onOpen(const Payload&) {
  mIsClickButton = false;
  mRewardAsseet.clear();
  _boxes.Reset();
  // Row n holds the gift for leaving level n: a player now at level 5 gets row 4, the one the
  // preview showed at level 4.
  if (const auto row = AgeLevelUp_Data::Get(LevelGiftLevel() - 1)) {
    if (row->LevelReward.empty()) return;
    mRewardAsseet = LevelGiftBoxes::Rewards(*row);
    PlayOpening(_boxes.Fill(mRewardAsseet));
  }
  Find<Text>("tileText")->SetText(Game::Localize("dengjilibao_rukou_title"));
  Find<Text>("buttonText")->SetText(Game::Localize("10030"));
}

void LevelGiftView::PlayOpening(Handle<Animator> animator) {
  if (!animator) return;
  _boxes.DisableAnimators();
  animator->SetEnabled(true);
  // Fill returns an animator just for one to three rewards, so this index stays within kOpenings.
  animator->Play(kOpenings[mRewardAsseet.size() - 1], 0);
  DelayedCall(kOpeningSeconds, {this, [this, animator] {
                                  // The handle is tested again because the chest may be gone once
                                  // the delay has passed.
                                  if (animator) animator->Play(kIdle, 0);
                                  _boxes.ShowLocks(false);
                                }});
}

void LevelGiftView::Claim() {
  // Must be set before CloseView, since onClose reads it to decide whether the rewards still have
  // to be shown.
  mIsClickButton = true;
  // The callback is static and has no owner, so it does not depend on this view, which closes
  // right away.
  OpenView("RewardView", RewardModule(mRewardAsseet, {kNoOwner, &AfterClaim}, true));
  CloseView();
}

void LevelGiftView::onClose() {
  BasePopup::onClose();
  if (!mIsClickButton) {
    OpenView("RewardView", RewardModule(mRewardAsseet, {kNoOwner, &AfterClosing}, true));
  }
  _boxes.DisableAnimators();
  const auto popups = Injected<IEnterGamePopupImpl>();
  if (popups->IsPopped()) popups->PopupNext();
}

// A new player's level-2 task keeps its dialog until the gift has been seen.
void LevelGiftView::PlayLevel2Dialog() {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  const auto tasks = Injected<IMainTaskModule>();
  if (!user || user->Level > kLevel2GuideLevel || !tasks->_Level2Guide) return;
  // Takes the task out of the module before playing it, so a later call finds none and the dialog
  // is not repeated.
  const Ref<IMainTask> task = std::exchange(tasks->_Level2Guide, nullptr);
  tasks->PlayDialog(task, task->MainTaskData()->FrontDialog);
}

void LevelGiftView::AfterClaim() {
  ResumeEraViews();
  PlayLevel2Dialog();
  EventSystem::Instance().Dispatch(LocalMessageType::GrowGiftHaveNewDataPopup2);
}

void LevelGiftView::AfterClosing() {
  PlayLevel2Dialog();
  ResumeEraViews();
  Injected<IMainTaskModule>()->PlayMFrontDialogQueue();
}

}  // namespace thornvale
