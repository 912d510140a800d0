/*
 * Shows the tasks of the flight held by the balloon module and starts the fight of the chosen one.
 * Opening or a server reply rebuilds the items, and choosing one calls back into the view, which
 * deselects the others and shows the boss. The fight button leads to a coroutine that records the
 * task, closes the views and enters the battle state after a fade. Opened with a link, the view
 * shows no tasks but passes the player on and closes. Otherwise, closing it returns to the flight
 * list.
 */
#include "instances/balloon/views/ballon_duplicate_task_view.h"

#include <algorithm>

#include "account/icons/jump_func.h"
#include "battle/battle_boss_selected_data_module.h"
#include "battle/battle_state_param.h"
#include "battle/game_battle_cache.h"
#include "battle/game_manager.h"
#include "battle/views/battle_boss_process_view.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "core/client_state.h"
#include "core/constants/c_const_enums.h"
#include "core/coroutine_manager.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "farm/store/store_counts.h"
#include "instances/balloon/ballon_duplicate_data_module.h"
#include "navigation/skip_moves.h"
#include "net/net_manager.h"
#include "protos/duplicate.h"
#include "services/guide/guide_service.h"
#include "services/input/gesture_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/BallonDuplicate.h"
#include "tables/Boss.h"
#include "tables/Character.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/screen_mask_view.h"
#include "ui/ui_data_binder.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "world/screen_hold.h"

namespace thornvale {
namespace {

constexpr char kViewKey[] = "BallonDuplicateTaskView";
constexpr char kShowView[] = "BallonDuplicateShowView";
constexpr int kAwardSlots = 3;
// The flight whose rewards are shown as pictures, not as assets.
constexpr int kPictureRewards = 3;
constexpr float kFadeSeconds = 0.5f;
constexpr char kBossDress[] = "BallonDuplicateBoss";
constexpr int kBalloonBuilding = static_cast<int>(CConst::BuildingIds::ExploreBuilding);
// Where the balloon is won before the player has it.
constexpr int kVacantDoor = static_cast<int>(CConst::BuildingIds::VacantDoor);
constexpr float kLinkCloseSeconds = 0.1f;

Ref<BallonDuplicateDataModule> Balloon() { return Injected<BallonDuplicateDataModule>(); }

// Gives 0 when the chosen type has no record. The difference is not clamped, so callers test for
// <= 0 rather than == 0.
int ChallengesLeft() {
  const auto info = Balloon()->CurChooseInfo();
  return info ? info->allCount - info->curCount : 0;
}

// When both demands fail, the level is the reason given. With progress 2 and level 30, a task of
// Chater 2 asking level 30 is Enable, Chater 3 asking 25 is Disable_Progress, and Chater 3 asking
// 35 is Disable_Level.
BallonTaskState StateOf(const BallonDuplicate_Boss& task, int progress) {
  const int level = PlayerLevel();
  if (progress >= task.Chater && level >= task.BossPosFingting) return BallonTaskState::Enable;
  return level < task.BossPosFingting ? BallonTaskState::Disable_Level
                                      : BallonTaskState::Disable_Progress;
}

// A free function with its arguments by value, because the item that started it belongs to the
// view closed here and must not be needed after the wait.
Task<> StartFight(int taskId, Ref<BattleStateParam> battle) {
  Game::Guide()->Next();
  Balloon()->SetCurBattleId(taskId);
  Game::UI()->CloseView(kViewKey);
  {
    // The hold lives to the end of this block, so it spans the fade and is gone before the battle
    // state starts.
    const ScreenHold hold(GameApp::Resolve<IGestureService>());
    // Closing the task view makes its onClose open the flight list again, so this has to come
    // after that close.
    GameApp::Resolve<IUIService>()->CloseAllViewIgnoreHudAndLevelUpPanel(false);
    OpenView("ScreenMaskView", ScreenMaskParam{.IsOpen = false, .Time = kFadeSeconds});
    co_await Delay(kFadeSeconds);
  }
  GameBattle_Cache::RequestData(battle);
  GameApp::Instance()->activeState(ClientState::STATE_BATTLE, battle);
}

}  // namespace

void BallonDuplicateTaskItem::SetData(int id, BallonTaskState state,
                                      Callback<void(int)> chooseAction) {
  _id = id;
  _curState = state;
  _chooseAction = std::move(chooseAction);
  _boss = BallonDuplicate_Boss::Get(id);
  _awardStr = _boss ? _boss->Itemid : std::string();
  RefreshInfo();
  RefreshState();
  // A tap on a closed task does nothing, yet the view may still call Choose(true) on one, for
  // instance when no task is open.
  OnClick(".", {this, [this] {
                  if (_curState == BallonTaskState::Enable) Choose(true);
                }});
  OnClick("Award/FightBtn", {this, &BallonDuplicateTaskItem::OnFightClick});
}

void BallonDuplicateTaskItem::RefreshInfo() {
  if (!_boss) return;
  const auto ids = BallonTaskBosses(*_boss);
  if (const auto shown = ids.empty() ? nullptr : Boss_Boss::Get(ids.back())) {
    SetContent(Find<Text>("NameTxt"), Game::Localize(shown->BossName));
    LoadSprite(Find<Image>("Head/HeadIcon"),
               GameApp::Resolve<BattleBossSelectedDataModule>()->GetIcon4Boss(shown->ID));
  }
  SetContent(Find<Text>("Rank/RankTxt"), Game::Localize("37", _boss->BossPosFingting));
}

void BallonDuplicateTaskItem::RefreshState() {
  // Everything is switched off first, so the cases below need only switch on their own parts and
  // nothing of an earlier state remains.
  SelfSetActive(Find("Award/FightBtn"), false);
  SelfSetActive(Find("Disable"), false);
  SelfSetActive(Find("Enable"), false);
  SelfSetActive(Find("Choose"), false);
  SelfSetActive(Find("Award"), false);
  SetContent(Find<Text>("DisableHint"), "");
  SelfSetActive(Find("DisableHint"), _curState != BallonTaskState::Enable);
  switch (_curState) {
    case BallonTaskState::Disable_Progress:
      SelfSetActive(Find("Disable"), true);
      SetContent(Find<Text>("DisableHint"), Game::Localize("Name_BallonDuplicate_chapter"));
      break;
    case BallonTaskState::Disable_Level:
      SelfSetActive(Find("Disable"), true);
      SetContent(Find<Text>("DisableHint"),
                 Game::Localize("Name_BallonDuplicate_level", _boss ? _boss->BossPosFingting : 0));
      break;
    case BallonTaskState::Enable:
      SelfSetActive(Find("Enable"), true);
      SelfSetActive(Find("Award"), true);
      RefreshRewards();
      break;
  }
}

// The hero flight's rewards are only pictures; the others are assets, each with its tip.
void BallonDuplicateTaskItem::RefreshRewards() {
  const bool pictures = _boss && _boss->Type == kPictureRewards;
  const auto paths = Split(_awardStr, '|', EmptyParts::kSkip);
  const auto rewards = pictures ? std::vector<AssetsEntry>{} : CoverToMultassetsT(_awardStr);
  _assetsCount = static_cast<int>(pictures ? paths.size() : rewards.size());
  // Two rewards fill cells 1 and 2 and hide cell 3; with five, the first three are shown and the
  // rest have no cell.
  for (int slot = 0; slot < kAwardSlots; ++slot) {
    const Handle<Node> cell = Find("Award/" + std::to_string(slot + 1));
    SelfSetActive(cell, slot < _assetsCount);
    if (slot >= _assetsCount || !cell) continue;
    if (pictures) {
      LoadSprite(cell->Find<Image>("Icon"), std::string(paths[slot]));
      SetContent(cell->Find<Text>("Count"), "");
      continue;
    }
    TipControlExtension::TipItems(cell, TipDirection::Left, rewards[slot], TipTrigger::Pressed);
    LoadSprite(cell->Find<Image>("Icon"), UIUtil::GetItemIcon(rewards[slot]));
    SetContent(cell->Find<Text>("Count"), std::to_string(rewards[slot].count));
  }
}

void BallonDuplicateTaskItem::Choose(bool on) {
  SelfSetActive(Find("Choose"), on);
  // Starts at the second cell: with three rewards, choosing hides Award/2 and Award/3 while
  // Award/1 stays beside the fight button. Deselecting brings them back, and the bound on
  // _assetsCount keeps cells without a reward hidden.
  for (int slot = 1; slot < std::min(_assetsCount, kAwardSlots); ++slot)
    SelfSetActive(Find("Award/" + std::to_string(slot + 1)), !on);
  SelfSetActive(Find("Award/FightBtn"), on && _curState == BallonTaskState::Enable);
  // Deselecting must stop before the callback: OnChooseTaskItem calls Choose(false) on the other
  // items, and calling back from there would choose again without end.
  if (!on) return;
  ResetFightBtn();
  if (_chooseAction) _chooseAction(_id);
  const auto info = Balloon()->CurChooseInfo();
  const int left = ChallengesLeft();
  // With 2 of 3 left this reads "2/3"; at zero or below the first number is a coloured 0.
  SetContent(
      Find<Text>("Award/FightBtn/FightCount"),
      Format("{0}/{1}", left > 0 ? std::to_string(left) : Format("<color=#e86d69>{0}</color>", 0),
             info ? info->allCount : 0));
}

void BallonDuplicateTaskItem::ResetFightBtn() {
  if (const auto image = Find<Image>("Award/FightBtn"))
    image->SetGrey(!Balloon()->CanFight || ChallengesLeft() <= 0);
}

void BallonDuplicateTaskItem::OnFightClick() {
  PlayNormalUIBtnSound();
  if (!Balloon()->CanFight) return Tip::T(Game::Localize("txt_dontchoosehero"));
  // These are the conditions that grey the button, checked again at the tap. A missing team gets a
  // tip, spent challenges get no answer.
  if (ChallengesLeft() <= 0 || !_boss) return;
  const auto ids = BallonTaskBosses(*_boss);
  if (ids.empty()) return;
  auto battle = MakeRef<BattleStateParam>();
  battle->Tp = CConst::BattleBossType::Activity;
  // The fight begins at the task's first boss, although the item and the panel show its last.
  battle->curLevelId = ids.front();
  battle->curBossId = ids.front();
  battle->UseBalloon = true;
  CoroutineManager::CreateCoroutine(CoroutineManagerType::ChangeState,
                                    StartFight(_id, std::move(battle)));
}

// The handlers read the fields at the tap, so they follow the current choice. _bossInfo is null
// until a chosen task's boss has been found, hence the checks.
void BallonDuplicateTaskView::InitUI() {
  OnClick("CloseBtn", {this, [this] { CloseView(); }});
  OnClick("hintPanelBtn", {this, [this] {
                             PlayNormalUIBtnSound();
                             if (_bossInfo) OpenView("BattleBossInfoTip", _bossInfo->ID);
                           }});
  OnClick("nextPanelBtn", {this, [this] {
                             PlayNormalUIBtnSound();
                             OpenView("BattleBossProcessView",
                                      MakeRef<BattleBossProcessData>(_chooseProgressId));
                           }});
  OnClick("battlePanelBtn", {this, [this] {
                               PlayNormalUIBtnSound();
                               if (_bossInfo) OpenView("ChooseHeroView", _bossInfo->ID);
                             }});
}

void BallonDuplicateTaskView::onOpen(const Payload& arg) {
  _isneedOpenParent = true;
  // A link returns before any event is bound, so replies arriving while it is followed do not
  // rebuild the items.
  if (arg.Is<JumpFunc>()) return FollowLink(arg.Get<JumpFunc>());
  // The id of the task to preselect, or 0 when the view was opened without one.
  _curTaskId = arg.GetOr<int>();
  BindEvent(protos::GetBallonDuplicateInfo_C::kId, {this, [this] { RefreshTaskItem(); }});
  // The tasks of a flight tapped after the one shown may come while this view is open: they take
  // the place of those shown, whose fight would go out with the later flight and be refused.
  BindEvent(protos::GetBallonDuplicateTask_C::kId, {this, &BallonDuplicateTaskView::ShowTheFlight});
  BindEvent(LocalMessageType::BallonFightState, {this, [this] {
                                                   for (const auto& cell : _chooseItemLst)
                                                     cell->ResetFightBtn();
                                                 }});
  ShowTheFlight();
  SetDefaultSquad();
}

void BallonDuplicateTaskView::ShowTheFlight() {
  RefreshTaskItem();
  if (const auto row = BallonDuplicate_Data::Get(Balloon()->CurChooseTaskType()))
    SetContent(Find<Text>("TitleTxt"), Game::Localize(row->Name));
}

void BallonDuplicateTaskView::FollowLink(const JumpFunc& link) {
  _isneedOpenParent = false;
  // Holds link by reference, so it may be called only before FollowLink returns; the reply handler
  // below gets the flight number as a copy instead.
  const auto answer = [&link](bool led) {
    if (link.Callback) link.Callback(led);
  };
  const auto buildings = Injected<IBuildingDataModule>();
  if (buildings->GetBuildingByCid(kBalloonBuilding, true)) {
    answer(true);
    const int flight = TryParseInt(link.Param).value_or(0);
    // The info reply must come before the task request, because storing it resets progress to -1
    // and the task reply then sets it. This view closes in between, and the module opens the task
    // view anew when the tasks arrive. A failed request just closes the view.
    NetManager::Post(protos::GetBallonDuplicateInfo_C(),
                     {this,
                      [this, flight](const Ref<protos::GetBallonDuplicateInfo_S>&) {
                        CloseView();
                        protos::GetBallonDuplicateTask_C request;
                        request.id = flight;
                        NetManager::Post(request);
                      }},
                     {this, [this](int) { CloseView(); }});
    return;
  }
  if (const auto door = buildings->GetBuildingByCid(kVacantDoor, true)) {
    // Hidden at once, though the view itself closes a moment later.
    gameobject->SetActive(false);
    skip_moves::GlideAndPoint(door->Cell(),
                              ArrowSetting::DelayedTimeSetting(skip_moves::kArrowSeconds));
    answer(true);
    DelayedCall(kLinkCloseSeconds, {this, [this] { CloseView(); }});
    return;
  }
  CloseView();
  Tip::TL("share_not_unlock");
  answer(false);
}

void BallonDuplicateTaskView::RefreshTaskItem() {
  ClearItem();
  _chooseItemLst.clear();
  const auto balloon = Balloon();
  const auto progress = balloon->AllDuplicateTypeDic().find(balloon->CurChooseTaskType());
  const int passed = progress == balloon->AllDuplicateTypeDic().end() ? -1 : progress->second;
  const Handle<Node> root = Find("TaskItemRoot");
  const std::vector<int>& tasks = balloon->AllTask();
  for (int index = 0; index < std::ssize(tasks); ++index) {
    const int id = tasks[index];
    const auto row = BallonDuplicate_Boss::Get(id);
    if (!row) continue;
    const auto cell = AddItem<BallonDuplicateTaskItem>(kItem, root);
    cell->SetData(id, StateOf(*row, passed), {this, &BallonDuplicateTaskView::OnChooseTaskItem});
    _chooseItemLst.push_back(cell);
    // The number follows the place in AllTask, not among the items shown: if the second of three
    // ids has no row, the items are bound as 1 and 3.
    UIDataBinder::DynamicBindProxy(index + 1, gameobject, cell->Find("Award/FightBtn"));
  }
  if (_chooseItemLst.empty()) return;
  // The first item is the fallback, the last open one replaces it, and the preselected task
  // overrides both even if closed. With open, open, closed and no preselection, the second is
  // chosen.
  auto chosen = _chooseItemLst.front();
  for (const auto& cell : _chooseItemLst) {
    if (cell->State() == BallonTaskState::Enable) chosen = cell;
  }
  for (const auto& cell : _chooseItemLst) {
    if (_curTaskId > 0 && cell->Id() == _curTaskId) chosen = cell;
  }
  // Has to follow the filling of _chooseItemLst, since the callback goes through that list to
  // deselect the others.
  chosen->Choose(true);
}

void BallonDuplicateTaskView::OnChooseTaskItem(int id) {
  for (const auto& cell : _chooseItemLst) {
    if (cell->Id() != id) cell->Choose(false);
  }
  _chooseProgressId = id;
  const auto task = BallonDuplicate_Boss::Get(id);
  if (!task) return;
  const auto ids = BallonTaskBosses(*task);
  if (ids.empty()) return;
  _orgBossId = ids.front();
  SetContent(Find<Text>("battleproTxt"), Format("1/{0}", ids.size()));
  if (const auto boss = Boss_Boss::Get(ids.back())) SetBossInfo(*boss);
}

void BallonDuplicateTaskView::SetBossInfo(const Boss_Boss& info) {
  const auto team = GameApp::Resolve<BattleBossSelectedDataModule>();
  _bossInfo = Boss_Boss::Get(info.ID);
  SetContent(Find<Text>("NameTxt"), Game::Localize(info.BossName));
  ShowBossFigure(info);
  LoadSprite(Find<Image>("roleIcon"), team->GetIcon4Boss(info.ID));
  GameManager::Instance().currenBossId = info.ID;
  _enemyAttack = team->GetEnemyAttack(info);
  SetContent(Find<Text>("FightTxt"), Game::Localize("61") + " " + std::to_string(_enemyAttack));
}

// The last of the boss's team stands for it, mirrored to face the heroes.
void BallonDuplicateTaskView::ShowBossFigure(const Boss_Boss& info) {
  // Released before the early return, so a boss without a leader does not keep the previous boss's
  // figure.
  bossItem.Release();
  const auto fighters = Split(info.Boss, ',', EmptyParts::kSkip);
  const auto leader =
      fighters.empty() ? nullptr : Character_PropertyData::Get(ParseInt(fighters.back()));
  if (!leader) return;
  // A scale of zero or less falls back to 1; 1.2 gives (-1.2, 1.2, 1.2), the negative x doing the
  // mirroring.
  const float scale = leader->scaleValue > 0 ? leader->scaleValue : 1;
  if (const auto figure =
          bossItem.Show(kBossDress, leader->modelId, Find<RawImage>("enemyModelParent")))
    figure->SetLocalScale({-scale, scale, scale});
}

void BallonDuplicateTaskView::SetDefaultSquad() {
  const auto team = GameApp::Resolve<BattleBossSelectedDataModule>();
  // The stored team takes precedence. If it leaves no one selected, up to three heroes fill the
  // slots from 0, so two heroes take slots 0 and 1.
  team->LoadStoredTeam();
  if (team->SelectedPlayerCount() == 0) {
    const auto heroes = team->GetSelectedPlayers();
    for (int slot = 0; slot < std::min<int>(heroes.size(), 3); ++slot)
      team->AddSelectedPlayer(slot, heroes[slot]);
  }
  if (team->SelectedPlayerCount() > 0) Balloon()->CanFight = true;
}

void BallonDuplicateTaskView::onClose() {
  _chooseItemLst.clear();
  bossItem.Release();
  BasePopup::onClose();
  // FollowLink clears the flag, so a followed link does not bring up the flight list. Otherwise
  // fresh records are requested as the list opens.
  if (!_isneedOpenParent) return;
  NetManager::Post(protos::GetBallonDuplicateInfo_C());
  OpenView(kShowView);
}

}  // namespace thornvale
