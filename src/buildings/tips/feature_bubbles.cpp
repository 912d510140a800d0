/*
 * Turns red-dot counts into bubbles over a building and gives those bubbles their taps. Each Init
 * method stores what placement needs, if anything, then passes its Show method to Bind, which
 * registers it with RedManager. The Show method later receives the node's count, fills the shared
 * redTipNode slot if it is empty, and sets visibility and face. Create leaves a filled slot alone,
 * so a second binding on the same component would keep the first one's template. Positions are not
 * set here: LateUpdate derives them from the anchor, height and offset.
 */
#include <algorithm>

#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_manager.h"
#include "buildings/red/mine_red_manager.h"
#include "buildings/red/red_util.h"
#include "buildings/repair/repair_building_data_module.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "buildings/tips/help_bubbles.h"
#include "buildings/tips/special_building_bubbles.h"
#include "core/game.h"
#include "core/timer.h"
#include "edit/edit_mode_manager.h"
#include "engine/anim/tween.h"
#include "engine/widgets/button.h"
#include "instances/balloon/ballon_duplicate_data_module.h"
#include "modes/merge/merge_game_building.h"
#include "modes/merge/merge_game_red_tip.h"
#include "net/net_manager.h"
#include "protos/duplicate.h"
#include "services/guide/guide_service.h"
#include "services/input/gesture_service.h"
#include "tables/Ground.h"
#include "tables/Guide2.h"
#include "tasks/main_task_module.h"
#include "ui/common/tip.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"
#include "util/node_extensions.h"
#include "util/timer_component.h"
#include "util/widget_extensions.h"
#include "world/on_tap_down.h"
#include "world/regions/unlock_util.h"
#include "world/world.h"
#include "world/world_controller.h"

// The bubbles of the buildings that open a feature of the island.
namespace thornvale {
namespace {

constexpr int kHandingIn = 3;
constexpr const char* kMergeEntrance = "MergeGameEntranceView";
// Spawn and DeSpawn both look the countdown text up by this path, so the two must stay on the same
// node.
constexpr const char* kDeleteTimeText = "bg/timeText";

// A repair with a timestamp above 0 counts as begun and blocks the bubble unless its state is
// kHandingIn: timestamp 50 with state 1 gives false, with state 3 it goes on to the tasks. A
// building without a lock row needs no tasks; otherwise no task in repairNeedTask may be left
// unfinished.
bool RepairMayStart(const RedTipBinding& ruin) {
  const auto repair = Injected<IRepairBuildingDataModule>()->Get(ruin.sid);
  if (repair && repair->timestamp > 0 && repair->buildingState != kHandingIn) return false;
  const auto lock = BuildingLockCfg::Instance().GetById(ruin.cid);
  return !lock || Injected<IMainTaskModule>()->FirstUnfinished(lock->repairNeedTask, true).empty();
}

void RepairTipClick(const Handle<BuildingEvent>& ruin) {
  if (EditModeManager::Instance().CurrentMode() != CConst::EditMode::Normal) return;
  // One non-null tap entry with isTap off is enough to refuse, and the player gets a message in
  // place of the repair.
  if (std::ranges::any_of(ruin->alltap(), [](const auto& tap) { return tap && !tap->isTap; })) {
    return Tip::T(Game::Localize("BossBattleTag_ClickError2"));
  }
  // Replays the tap at the building's own position, so the bubble leads through the world's normal
  // tap handling.
  WorldController::Instance()->OnTap(ruin->GetNode()->Position());
}

// With no guide on, the bubble leads where a tap on the sandbox itself does.
void TapMergeGame() {
  if (Game::Guide()->HasGoingGuide()) {
    OpenView(kMergeEntrance);
  } else {
    EnterMergeGameFromBuilding();
  }
}

void TapBallonDuplicate() {
  NetManager::Post(protos::GetBallonDuplicateInfo_C());
  OpenView("BallonDuplicateShowView");
}

void TapTransmitScene(const Handle<BuildingEvent>& building) {
  const auto tile = building->GetTabGroundTitle();
  // The guide is asked first and may take the tap for itself; the scene changes only when it does
  // not.
  if (tile && !World::GuideInterceptTap(tile->ID)) {
    BuildingManager::Instance().TransmitSceneEvent(tile->TapBehaviourParam);
  }
}

void ShowTimerFace(const Handle<Node>& bubble, bool counting) {
  bubble->Find("timerRoot")->SetActive(counting);
  bubble->Find("showRoot")->SetActive(!counting);
}

}  // namespace

void FarmBuildingRedTip::InitAchievement(const RedTipBinding& binding) {
  // PlaceOverBuilding uses this height only for a building without a "locktip".
  GetSpriteHeight();
  Bind(binding, &FarmBuildingRedTip::ShowAchievement);
}

void FarmBuildingRedTip::ShowAchievement(const RedTipBinding&, int) {
  if (Create(redTipNode, RedUtil::SetRedAchievement)) {
    SetOnClick(redTipNode->Find<Button>("parentTransform/bgImage"), [] {
      if (!Game::Guide()->HasGoingGuide()) {
        Game::Sequence()->Insert(
            ShowUIFormChunkSetting("AccountInfoView", true).Tagged("Open Grandpa cottage"));
      } else if (!ChestGuideRuns()) {
        OpenView("AccountInfoView");
      }
    });
  }
  redTipNode->SetActive(false);
}

void FarmBuildingRedTip::InitBaseBuiling(const RedTipBinding& binding) {
  GetSpriteHeight();
  Bind(binding, &FarmBuildingRedTip::ShowBaseBuilding);
}

void FarmBuildingRedTip::ShowBaseBuilding(const RedTipBinding& binding, int count) {
  Create(redTipNode, RedUtil::SetBaseBuilding);
  // Leaves before the tap and the faces are set and before the event goes out, so a hidden ruin
  // announces nothing.
  if (!GetNode()->ActiveInTree() || !RepairMayStart(binding)) return redTipNode->SetActive(false);
  redTipNode->SetActive(count > 0);
  // Set at each showing, unlike the handlers tied to Create, because it captures the building of
  // the current binding.
  SetOnClick(redTipNode->Find<Button>("bgImage"),
             {this, [ruin = binding.building] { RepairTipClick(ruin); }});
  // The count is compared with state codes here: a positive count equal to neither code shows the
  // bubble with both parts hidden.
  redTipNode->Find("bgImage/okParent")->SetActive(count == MineRedManager::kCovered);
  redTipNode->Find("bgImage/buildParent")->SetActive(count == MineRedManager::kLacking);
  Game::Event().Dispatch(LocalMessageType::TASK_UPDATE_READY_STATE);
}

void FarmBuildingRedTip::InitMergegame(const RedTipBinding& binding) {
  _anchor = Anchor::MergePoint;
  // The point is read once, as a world position, so the bubble does not follow "RedTip" if it
  // moves later.
  if (const Handle<Node> point = Find("RedTip")) _mergeRedPos = point->Position();
  Bind(binding, &FarmBuildingRedTip::ShowMergeGame);
}

void FarmBuildingRedTip::ShowMergeGame(const RedTipBinding& binding, int count) {
  if (Create(redTipNode, RedUtil::SetMergeGame)) {
    SetOnClick(redTipNode->Find<Button>("bgImage"), &TapMergeGame);
  }
  const auto game = MergeGameRedTip::Ins();
  // With count 0 and the timer open, the bubble shows its countdown; with count 2 it shows the
  // ready face even if the timer runs; with count 0 and no open timer it is hidden.
  const bool recharging = count < 1 && game && Timer::IsTimerOpen(game->timer);
  redTipNode->SetActive(count >= 1 || recharging);
  ShowTimerFace(redTipNode, recharging);
  if (recharging) redTipNode->GetOrAdd<RedNode_MergeGame>()->SetCountDown();
  if (const Handle<Node> marker = Find("Buildspot"); marker && binding.building) {
    marker->SetActive(MineRedManager::CanUpgradeNow(binding.building->GetModel()));
  }
}

void FarmBuildingRedTip::InitBallonDuplicate(const RedTipBinding& binding) {
  _anchor = Anchor::PointNode;
  redTipPosObj = Find("RedTip");
  // Without a "RedTip" node, PlaceBubbles falls back to PlaceAtBody, which lifts the bubble by
  // this height.
  GetSpriteHeight();
  Bind(binding, &FarmBuildingRedTip::ShowBallonDuplicate);
}

void FarmBuildingRedTip::ShowBallonDuplicate(const RedTipBinding&, int count) {
  if (Create(redTipNode, RedUtil::SetRedNodeBallonDuplicate)) {
    SetOnClick(redTipNode->Find<Button>("bgButton"), &TapBallonDuplicate);
  }
  // Before the airport opens, or without flights, the balloon offers nothing over it.
  redTipNode->SetActive(UnlockUtil::IsOpen(UnlockConst::UnlockID::AirPort) &&
                        !Injected<BallonDuplicateDataModule>()->AllDuplicateShow().empty());
  // The count picks only the face; visibility was settled above without it.
  ShowTimerFace(redTipNode, count > 0);
  if (count > 0) redTipNode->GetOrAdd<RedNode_BallonDuplicate>()->SetCountDown();
}

void FarmBuildingRedTip::InitElvesInstanceRedNode(const RedTipBinding& binding) {
  Bind(binding, &FarmBuildingRedTip::ShowElvesBuilding);
}

void FarmBuildingRedTip::ShowElvesBuilding(const RedTipBinding& binding, int count) {
  Create(redTipNode, RedUtil::SetElvesBuilding);
  redTipNode->SetActive(count > 0);
  if (count <= 0) return;
  redTipNode->GetOrAdd<RedNode_ElvesBuilding>()->SetData(
      Ground_tile::Get(binding.cid)->InstanceBuildingCharacterId);
}

void FarmBuildingRedTip::InitNpcTipRedNode(const RedTipBinding& binding) {
  Bind(binding, &FarmBuildingRedTip::ShowNpcTip);
}

void FarmBuildingRedTip::ShowNpcTip(const RedTipBinding& binding, int) {
  if (Create(redTipNode, RedUtil::SetNpcTipBuilding)) {
    // Given once, at creation: later showings keep this cid.
    redTipNode->GetOrAdd<RedNpcTipNode>()->SetBuildingCid(binding.cid);
  }
  redTipNode->SetActive(true);
}

void FarmBuildingRedTip::InitInstanceDelete(const RedTipBinding& binding) {
  Bind(binding, &FarmBuildingRedTip::ShowInstanceDelete);
}

void FarmBuildingRedTip::ShowInstanceDelete(const RedTipBinding&, int secondsLeft) {
  const Handle<Node> point = Find("deletetippos");
  if (Create(redTipNode, RedUtil::SetRedNodeInstanceDelete) && point) {
    // OffsetOf reads this at each placement: with a "locktip" it is added in world units before
    // projection, without one it is divided by the camera size.
    _offset[redTipNode] = point->LocalPosition();
  }
  // Clears the previous timer and its text first, so a repeated notice never leaves two countdowns
  // running. It also hides the bubble, which is all that 0 seconds or fewer needs.
  EndCountdown();
  if (secondsLeft <= 0) return;
  redTipNode->SetActive(true);
  // The timer must open before the text is spawned, since the text follows it by its id.
  timerid = Timer::OpenOneTimerWithSecond(secondsLeft, {this, &FarmBuildingRedTip::EndCountdown});
  TimerComponent::Spawn(redTipNode->Find(kDeleteTimeText))->SetTimer(timerid);
}

// Serves both as the reset before a new countdown and as the timer's own callback. It needs a
// filled redTipNode, so Create has to come first. Exchanging timerid for 0 keeps a later call from
// closing the same id again.
void FarmBuildingRedTip::EndCountdown() {
  redTipNode->SetActive(false);
  TimerComponent::DeSpawn(redTipNode->Find(kDeleteTimeText));
  Timer::CloseOneTimer(std::exchange(timerid, 0));
}

void FarmBuildingRedTip::TransmitScene(const RedTipBinding& binding) {
  Bind(binding, &FarmBuildingRedTip::ShowTransmitScene);
}

void FarmBuildingRedTip::ShowTransmitScene(const RedTipBinding& binding, int) {
  Create(redTipNode, RedUtil::SetTransmitScene);
  const Handle<Button> button = redTipNode->Find<Button>("bgImage");
  // The count plays no part: the bubble shows exactly when its template has a button to tap.
  redTipNode->SetActive(button != nullptr);
  if (button) SetOnClick(button, {this, [gate = binding.building] { TapTransmitScene(gate); }});
}

}  // namespace thornvale
