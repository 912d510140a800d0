/*
 * Shows a bubble for one ranking entry and starts the trip to its island. SetUID stores the entry,
 * shows the bubble and starts the countdown that hides it; OnJumpBtn later travels with the stored
 * values. Every way of hiding ends in OnDisable, which stops the countdown.
 */
#include "activities/ranking/views/ranking_activity_visit.h"

#include "activities/ranking/champion_ranking.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/anim/tween.h"
#include "engine/widgets/button.h"
#include "social/other_build_farm_data_module.h"
#include "social/other_farm_jump_button.h"
#include "tables/Unlock.h"
#include "ui/common/tip.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

// The row of the level at which visits open.
constexpr int kVisitUnlock = 146;

}  // namespace

void RankingActivityVisit::Awake() {
  baseObject::Awake();
  _jumpBtn = Find<Button>("JumpBtn");
  _img1 = Find("JumpBtn/NotVisited");
  _img2 = Find("JumpBtn/Visited");
  if (_jumpBtn) SetOnClick(_jumpBtn, {this, &RankingActivityVisit::OnJumpBtn});
  if (const auto bg = Find<Button>("Bg")) SetOnClick(bg, {this, &RankingActivityVisit::OnBgBtn});
}

void RankingActivityVisit::OnDisable() {
  CloseTimer();
  baseObject::OnDisable();
}

void RankingActivityVisit::SetUID(const Ref<IChampionRankingData>& rankingData, float duration) {
  _npcId = rankingData->robotId();
  _uid = rankingData->userId();
  _name = rankingData->userName();
  _duration = duration;
  // uid() prefers the robot's id over the player's and reads the fields just stored. With neither
  // id the bubble is not brought up.
  if (uid() == 0) return;
  GetNode()->SetActive(true);
  // An earlier countdown would hide the new bubble too soon: with 3 seconds, one reused after 2
  // would vanish 1 second later. A duration of 0 or less sets no countdown.
  CloseTimer();
  if (_duration > 0) {
    _timerId = DelayedCall(_duration, {this, [this] {
                                         // Dropped first, because hiding the node leads to
                                         // CloseTimer, which would otherwise kill the tween while
                                         // its callback runs.
                                         _timerId = nullptr;
                                         GetNode()->SetActive(false);
                                       }});
  }
  const auto farms = GameApp::Resolve<IOtherBuildFarmDataModule>();
  const bool visited = farms && farms->HasVisit(uid());
  if (_img2) _img2->SetActive(visited);
  if (_img1) _img1->SetActive(!visited);
}

void RankingActivityVisit::OnBgBtn() { GetNode()->SetActive(false); }

void RankingActivityVisit::OnJumpBtn() {
  const auto farms = GameApp::Resolve<IOtherBuildFarmDataModule>();
  if (!farms || !farms->VisitISUnlock()) {
    const auto unlock = Unlock_Data::Get(kVisitUnlock);
    Tip::T(Game::Localize("tip_levNotEnough", unlock ? unlock->Level : 0));
    return;
  }
  _routines.Start(VisitOtherFarm(_npcId, uid(), _name));
}

void RankingActivityVisit::CloseTimer() {
  if (_timerId) _timerId->Kill();
  _timerId = nullptr;
}

}  // namespace thornvale
